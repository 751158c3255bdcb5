#pragma once
// Answers the modal dialogs that handlers show, and records what each showed, so that a
// handler that asks can be run end to end in a test.
#include <QAccessible>
#include <QObject>
#include <QTimer>
#include <deque>
#include <string>
#include <vector>

class QWidget;

namespace guitest {

// Ok, Yes and No click that button; Enter presses the Enter key on the button that has the
// focus; Close uses the window's close button.
enum class Answer { Ok, Yes, No, Enter, Close };

struct ShownDialog {
  std::string title;
  std::string text;
  std::vector<std::string> buttons;  // captions of the visible buttons
  std::string picture;               // "error", "information", "both" or ""
  std::string focused;               // caption of the button that has the focus
  std::string owner;                 // object name of the window it belongs to, "" for none
  bool dialogWindow = false;         // a dialog window (no taskbar entry of its own)
  // What a screen reader is told of it: what it is, its name and description, and the names
  // of the pictures it shows.
  QAccessible::Role role = QAccessible::NoRole;
  std::string name;
  std::string description;
  std::vector<std::string> pictureNames;
};

class DialogAnswerer : public QObject {
  Q_OBJECT
 public:
  DialogAnswerer();
  ~DialogAnswerer() override;

  // The next dialog that appears gets this answer (answers are used in order). A dialog that
  // appears with no answer queued is recorded and closed with its close button.
  void Queue(Answer answer);
  void Queue(std::initializer_list<Answer> answers);

  // Windows of that object name are the test's own to work (a data form it drives while the
  // form is shown modally): they are neither recorded nor closed.
  void LetBe(const std::string& objectName) { letBe_.push_back(objectName); }

  const std::vector<ShownDialog>& Shown() const { return shown_; }
  // The texts of the dialogs shown so far.
  std::vector<std::string> Texts() const;
  void Clear() { shown_.clear(); }

 private:
  void Poll();
  QTimer timer_;
  std::deque<Answer> answers_;
  std::vector<ShownDialog> shown_;
  std::vector<std::string> letBe_;
  QWidget* handling_ = nullptr;
};

// Reads a dialog as the user sees it.
ShownDialog ReadDialog(QWidget* dialog);

}  // namespace guitest
