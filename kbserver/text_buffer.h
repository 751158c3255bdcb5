// The memory behind the stream that an exception is written to.
#pragma once

#include <cstdint>

struct text_buffer {
  char* buf;         // the characters, from SP_malloc
  std::int32_t len;  // characters stored so far
  std::int32_t cap;  // bytes allocated
};

inline constexpr std::int32_t kTextBufferFirstSize = 512;

// Stores c at position len, first doubling the buffer with SP_realloc when
// it is full. Returns c widened with its sign, or -1 when the buffer cannot
// grow; the characters stored so far are then kept as they were.
int text_buffer_putc(char c, text_buffer* tb);
