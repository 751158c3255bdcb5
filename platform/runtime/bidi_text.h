#pragma once
// Texts of another direction inside a message of right-to-left text: each is isolated, so that
// the text around it does not reorder its letters and signs (nor it the text around).
#include <string>

namespace rt {

// Isolated in the direction of its own first strong letter (an engine's English words).
inline std::string Isolated(const std::string& text) { return "\u2068" + text + "\u2069"; }

// Isolated left to right whatever letters it holds (a path, whose folders may bear Arabic
// names). Each '/' is followed by a left-to-right mark: a slash between two Arabic names would
// otherwise join them into one right-to-left run and show the two folders the wrong way round.
inline std::string IsolatedLeftToRight(const std::string& text) {
  std::string shown = "\u2066";
  for (const char c : text) {
    shown += c;
    if (c == '/') shown += "\u200E";
  }
  return shown + "\u2069";
}

}  // namespace rt
