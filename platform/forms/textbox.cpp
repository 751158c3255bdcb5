#include "platform/forms/textbox.h"

#include <QFocusEvent>
#include <QMouseEvent>

#include "platform/forms/focus_rules.h"
#include "platform/forms/text_centre.h"
#include "platform/forms/text_length.h"

namespace forms {

TextBox::TextBox(QWidget* parent) : QLineEdit(parent) {
  // Right-aligned whatever the direction of the text and of the form.
  setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  HoldAnyLength(*this);
  CentreText(*this);
  connect(this, &QLineEdit::textChanged, this, [this] { emit Change(); });
}

std::string TextBox::Text() const { return text().toStdString(); }

void TextBox::SetText(const std::string& value) {
  setText(QString::fromStdString(value));
  setCursorPosition(0);  // a text set by the program shows from its start
}

void TextBox::SetFocus() { setFocus(Qt::OtherFocusReason); }

void TextBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  if (FocusLeftWithinProgram(event)) emit LostFocus();
}

void TextBox::mousePressEvent(QMouseEvent* event) {
  QLineEdit::mousePressEvent(event);
  if (event->button() == Qt::LeftButton) emit Click();
}

}  // namespace forms
