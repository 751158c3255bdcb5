#include "text_buffer.h"
#include "sp_runtime.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

TEST(TextBuffer, GrowsByDoublingWhenFull) {
  // A 512-character text fills the first block; its terminating zero
  // doubles the buffer, as the 513th character of a longer one does.
  struct Case {
    int characters;
    std::int32_t cap;
  };
  for (const Case c : {Case{511, 512}, Case{512, 1024}, Case{513, 1024}, Case{1100, 2048}}) {
    SCOPED_TRACE(c.characters);
    text_buffer tb{static_cast<char*>(SP_malloc(kTextBufferFirstSize)), 0, kTextBufferFirstSize};
    std::string expected;
    for (int i = 0; i < c.characters; ++i) {
      const char ch = static_cast<char>('a' + i % 26);
      expected.push_back(ch);
      ASSERT_EQ(text_buffer_putc(ch, &tb), ch);
    }
    ASSERT_EQ(text_buffer_putc('\0', &tb), 0);
    EXPECT_EQ(tb.cap, c.cap);
    EXPECT_EQ(tb.len, c.characters + 1);
    EXPECT_EQ(std::string(tb.buf), expected);
    std::free(tb.buf);
  }
}

TEST(TextBuffer, ReturnsTheCharacterWidenedWithItsSign) {
  text_buffer tb{static_cast<char*>(SP_malloc(kTextBufferFirstSize)), 0, kTextBufferFirstSize};
  EXPECT_EQ(text_buffer_putc(static_cast<char>(0xD8), &tb), -40);
  std::free(tb.buf);
}

TEST(TextBuffer, BufferThatCannotGrowRefusesWithoutWriting) {
  char guard[1] = {'g'};
  // No room and no size to double, or a size whose double overflows.
  for (const std::int32_t cap : {0, INT32_MAX / 2 + 1}) {
    text_buffer tb{guard, cap, cap};
    EXPECT_EQ(text_buffer_putc('x', &tb), -1);
    EXPECT_EQ(tb.len, cap);
    EXPECT_EQ(tb.buf, guard);
    EXPECT_EQ(guard[0], 'g');
  }
}

}  // namespace
