#pragma once
// The three kinds of message, shown through the message dialog. A message requested while
// another is up fills the request and shows nothing.
#include <cstdint>
#include <string>

namespace farmdb {

inline constexpr const char* kErrorTitle = "خــــطـــــأ";
inline constexpr const char* kNoticeTitle = "معلومة";
inline constexpr const char* kQuestionTitle = "استفسار";

// The answers a question leaves in MsgResult; 0 is neither (the dialog was closed).
inline constexpr std::int16_t kAnswerYes = 1;
inline constexpr std::int16_t kAnswerNo = 2;

// Fills the message request and, when no dialog is up, shows the dialog and waits.
void ShowMessage(const std::string& title, const std::string& text, std::int16_t icon,
                 std::int16_t buttons);

void ShowError(const std::string& text);
void ShowNotice(const std::string& text);
// Asks a question with Yes and No; returns MsgResult (1 Yes, 2 No, 0 otherwise).
std::int16_t AskQuestion(const std::string& text, const std::string& title = kQuestionTitle);

}  // namespace farmdb
