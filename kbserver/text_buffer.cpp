/*
 * Appends one character to a text_buffer, doubling its capacity through SP_realloc whenever len
 * reaches cap.
 */
#include "text_buffer.h"

#include "sp_runtime.h"

#include <cstddef>
#include <limits>

int text_buffer_putc(char c, text_buffer* tb) {
  if (tb->len == tb->cap) {
    // A capacity of zero cannot grow by doubling, and doubling above half the int32 maximum would
    // overflow; both are refused.
    if (tb->cap <= 0 || tb->cap > std::numeric_limits<std::int32_t>::max() / 2) return -1;
    const std::int32_t grown = tb->cap * 2;
    void* moved = SP_realloc(tb->buf, static_cast<std::size_t>(grown));
    if (moved == nullptr) return -1;
    tb->buf = static_cast<char*>(moved);
    tb->cap = grown;
  }
  tb->buf[tb->len] = c;
  ++tb->len;
  return static_cast<signed char>(c);
}
