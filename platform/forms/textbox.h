#pragma once
// A text box with the toolkit's events: Change on every change of its text (typed or set by
// program), LostFocus whenever it loses the focus within the program (also to one of the
// program's own modal dialogs), Click on a mouse click into it.
#include <QLineEdit>
#include <string>

namespace forms {

class TextBox : public QLineEdit {
  Q_OBJECT
 public:
  explicit TextBox(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& text);
  // Gives the box the input focus.
  void SetFocus();

 signals:
  void Change();
  void LostFocus();
  void Click();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
};

}  // namespace forms
