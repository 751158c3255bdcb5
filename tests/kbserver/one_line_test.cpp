#include "one_line.h"

#include <gtest/gtest.h>

namespace {

TEST(OneLine, LineBreaksAreEscaped) {
  struct Case {
    const char* text;
    const char* line;
  };
  const Case cases[] = {
      {"", ""},
      {"kb_error(it's,[1,2])", "kb_error(it's,[1,2])"},
      {"first\nsecond", "first\\nsecond"},
      {"a\r\nb\n", "a\\r\\nb\\n"},
      {"\v\f", "\\v\\f"},
      // The Unicode line breaks, in UTF-8; other letters and a lone lead byte are kept.
      {"next\xC2\x85line", "next\\u0085line"},
      {"\xE2\x80\xA8"
       "and"
       "\xE2\x80\xA9",
       "\\u2028and\\u2029"},
      {"مزرعة\tالشمال", "مزرعة\tالشمال"},
      {"\xE2\x80", "\xE2\x80"},
      {"C:\\kb\\new", "C:\\kb\\new"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(one_line(c.text), c.line);
  }
}

}  // namespace
