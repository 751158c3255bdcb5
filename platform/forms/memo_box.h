#pragma once
// A text box of several lines with both scroll bars: Change on every change of its text (typed
// or set by program), LostFocus whenever it loses the focus within the program.
#include <QPlainTextEdit>
#include <string>

namespace forms {

class MemoBox : public QPlainTextEdit {
  Q_OBJECT
 public:
  explicit MemoBox(QWidget* parent = nullptr);

  std::string Text() const;
  void SetText(const std::string& text);
  void SetFocus();

 signals:
  void Change();
  void LostFocus();

 protected:
  void focusOutEvent(QFocusEvent* event) override;
};

}  // namespace forms
