#pragma once
// What a check of the program gives: the text the user is shown when the check refuses what
// was typed, nothing when it passes. Every check, of a box left, a save or an update, answers
// this way; the caller shows the text through its form's kind of message and ends its action.
#include <optional>
#include <string>
#include <string_view>

namespace farmdb {

using Refusal = std::optional<std::string>;

// Refuses with the text when the check fails.
inline Refusal RefuseWhen(bool fails, std::string_view text) {
  if (fails) return std::string(text);
  return std::nullopt;
}

// The first refusal of the checks, run in their order: callables giving a Refusal.
template <typename Checks, typename Run>
Refusal FirstRefusal(const Checks& checks, Run run) {
  for (const auto& check : checks) {
    if (Refusal refusal = run(check)) return refusal;
  }
  return std::nullopt;
}

}  // namespace farmdb
