/*
 * Wraps the plain text editor as a right-to-left box without line wrapping that reports text
 * changes and focus loss through its own signals.
 */
#include "platform/forms/memo_box.h"

#include <QFocusEvent>
#include <QTextOption>

#include "platform/forms/focus_rules.h"

namespace forms {

MemoBox::MemoBox(QWidget* parent) : QPlainTextEdit(parent) {
  setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  setLineWrapMode(QPlainTextEdit::NoWrap);  // with a horizontal scroll bar, lines run on
  // Tab moves to the next control instead of inserting a tab character.
  setTabChangesFocus(true);
  QTextOption option = document()->defaultTextOption();
  // Absolute alignment keeps lines at the right edge whatever direction each paragraph's own text
  // would give.
  option.setAlignment(Qt::AlignRight | Qt::AlignAbsolute);
  option.setTextDirection(Qt::RightToLeft);
  document()->setDefaultTextOption(option);
  // textChanged fires for typing and for setPlainText alike, so Change follows both.
  connect(this, &QPlainTextEdit::textChanged, this, [this] { emit Change(); });
}

std::string MemoBox::Text() const { return toPlainText().toStdString(); }

void MemoBox::SetText(const std::string& text) {
  setPlainText(QString::fromStdString(text));
  moveCursor(QTextCursor::Start);  // a text set by the program shows from its start
}

void MemoBox::SetFocus() { setFocus(Qt::OtherFocusReason); }

void MemoBox::focusOutEvent(QFocusEvent* event) {
  QPlainTextEdit::focusOutEvent(event);
  if (FocusLeftWithinProgram(event)) emit LostFocus();
}

}  // namespace forms
