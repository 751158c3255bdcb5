/*
 * Passes each message to frmMsg through the shared request globals: the dialog reads them when it
 * loads and writes MsgResult when a button is pressed.
 */
#include "farmdb/shell/messages.h"

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/frmMsg.h"

namespace farmdb {

void ShowMessage(const std::string& title, const std::string& text, std::int16_t icon,
                 std::int16_t buttons) {
  MsgTitle = title;
  MsgText = text;
  MsgIcon = icon;
  MsgButtons = buttons;
  // MsgShowing is -1 from frmMsg's load until its unload sets it back to 0.
  if (MsgShowing != 0) return;
  frmMsg dialog;
  dialog.ShowModal();
}

void ShowError(const std::string& text) { ShowMessage(kErrorTitle, text, 1, 1); }

void ShowNotice(const std::string& text) { ShowMessage(kNoticeTitle, text, 2, 1); }

std::int16_t AskQuestion(const std::string& text, const std::string& title) {
  ShowMessage(title, text, 2, 2);
  return MsgResult;
}

}  // namespace farmdb
