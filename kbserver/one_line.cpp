/*
 * Copies text byte by byte, replacing each line-break sequence in kEscapes with its escape.
 */
#include "one_line.h"

namespace {

struct Escape {
  std::string_view text;
  std::string_view escape;
};

constexpr Escape kEscapes[] = {
    {"\n", "\\n"},
    {"\r", "\\r"},
    {"\v", "\\v"},
    {"\f", "\\f"},
    {"\xC2\x85", "\\u0085"},
    {"\xE2\x80\xA8", "\\u2028"},
    {"\xE2\x80\xA9", "\\u2029"},
};

}  // namespace

std::string one_line(std::string_view text) {
  std::string line;
  line.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    const std::string_view rest = text.substr(i);
    const Escape* found = nullptr;
    for (const Escape& e : kEscapes) {
      // No entry is a prefix of another, so at most one entry matches.
      if (rest.starts_with(e.text)) found = &e;
    }
    if (found != nullptr) {
      line += found->escape;
      i += found->text.size();
    } else {
      // Other bytes pass unchanged, including a lone 0xC2 or invalid UTF-8.
      line += text[i];
      ++i;
    }
  }
  return line;
}
