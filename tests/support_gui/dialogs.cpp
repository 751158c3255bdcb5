/*
 * Answers modal dialogs in GUI tests. A 5 ms timer polls for the active modal widget, records it
 * through ReadDialog, and then gives it the next queued Answer or closes it. ReadDialog reads both
 * a QMessageBox and the program's own message forms, which it recognises by the object names of
 * their children, and it also records what the accessibility interface reports. handling_ keeps
 * Poll from taking the same dialog again while its answer is still being given.
 */
#include "tests/support_gui/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace guitest {

DialogAnswerer::DialogAnswerer() {
  // The timer fires only while an event loop runs, such as the one inside a dialog's exec, so that
  // is when dialogs get answered.
  timer_.setInterval(5);
  connect(&timer_, &QTimer::timeout, this, &DialogAnswerer::Poll);
  timer_.start();
}

DialogAnswerer::~DialogAnswerer() { timer_.stop(); }

// Answers go in at the back and Poll takes them from the front, so they are used in the order
// queued.
void DialogAnswerer::Queue(Answer answer) { answers_.push_back(answer); }

void DialogAnswerer::Queue(std::initializer_list<Answer> answers) {
  for (Answer a : answers) answers_.push_back(a);
}

std::vector<std::string> DialogAnswerer::Texts() const {
  std::vector<std::string> texts;
  for (const auto& d : shown_) texts.push_back(d.text);
  return texts;
}

ShownDialog ReadDialog(QWidget* dialog) {
  ShownDialog shown;
  shown.title = dialog->windowTitle().toStdString();
  // owner is the object name of the top-level window, not of the direct parent.
  if (QWidget* owner = dialog->parentWidget())
    shown.owner = owner->window()->objectName().toStdString();
  shown.dialogWindow = dialog->windowType() == Qt::Dialog && dialog->isModal();
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    shown.text = box->text().toStdString();
    // Only the Critical and Information icons are mapped; other icons leave picture empty.
    switch (box->icon()) {
      case QMessageBox::Critical:
        shown.picture = "error";
        break;
      case QMessageBox::Information:
        shown.picture = "information";
        break;
      default:
        break;
    }
  } else {
    // The program's own message form: the text comes from the label txtMsg, and the picture from
    // whether PicE and PicI are visible, giving "both" when both are.
    if (auto* label = dialog->findChild<QLabel*>("txtMsg"))
      shown.text = label->text().toStdString();
    auto* e = dialog->findChild<QWidget*>("PicE");
    auto* i = dialog->findChild<QWidget*>("PicI");
    const bool error = e && e->isVisibleTo(dialog);
    const bool info = i && i->isVisibleTo(dialog);
    shown.picture = error && info ? "both" : error ? "error" : info ? "information" : "";
  }
  if (QAccessibleInterface* face = QAccessible::queryAccessibleInterface(dialog)) {
    shown.role = face->role();
    shown.name = face->text(QAccessible::Name).toStdString();
    shown.description = face->text(QAccessible::Description).toStdString();
  }
  // Every visible label that holds a pixmap counts as a picture. A label without an accessible
  // interface records an empty name, so there is still one entry per picture.
  for (auto* picture : dialog->findChildren<QLabel*>()) {
    if (picture->isVisibleTo(dialog) && !picture->pixmap().isNull()) {
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(picture);
      shown.pictureNames.push_back(face != nullptr ? face->text(QAccessible::Name).toStdString()
                                                   : std::string());
    }
  }
  for (auto* button : dialog->findChildren<QAbstractButton*>()) {
    if (button->isVisibleTo(dialog)) shown.buttons.push_back(button->text().toStdString());
    // Focus is checked apart from visibility, and when several buttons report focus, the last one
    // in findChildren order wins.
    if (button->hasFocus()) shown.focused = button->text().toStdString();
  }
  return shown;
}

namespace {

QAbstractButton* FindButton(QWidget* dialog, Answer answer) {
  // Buttons of a QMessageBox are matched by role, Ok going to AcceptRole. With no button of that
  // role, the result is nullptr and Poll closes the box.
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    for (QAbstractButton* b : box->buttons()) {
      const auto role = box->buttonRole(b);
      if ((answer == Answer::Yes && role == QMessageBox::YesRole) ||
          (answer == Answer::No && role == QMessageBox::NoRole) ||
          (answer == Answer::Ok && role == QMessageBox::AcceptRole)) {
        return b;
      }
    }
    return nullptr;
  }
  // Poll handles Enter and Close itself, so only Yes, No and Ok reach here; any answer other than
  // Yes or No maps to cmdMsgOk.
  const char* name = answer == Answer::Yes  ? "cmdMsgYes"
                     : answer == Answer::No ? "cmdMsgNo"
                                            : "cmdMsgOk";
  auto* b = dialog->findChild<QAbstractButton*>(name);
  // A hidden button counts as absent, so the dialog is closed instead of being answered through a
  // button the user cannot see.
  return b && b->isVisibleTo(dialog) ? b : nullptr;
}

}  // namespace

void DialogAnswerer::Poll() {
  QWidget* dialog = QApplication::activeModalWidget();
  // Polls do nothing when there is no modal widget, when it is hidden, or when it is the dialog
  // already being answered.
  if (!dialog || !dialog->isVisible() || dialog == handling_) return;
  for (const std::string& name : letBe_) {
    if (dialog->objectName().toStdString() == name) return;
  }
  // Answer only once the dialog has taken the focus, as a user can (the box it took the focus
  // from has had its focus-loss event by then); off screen the activation comes a little later.
  static int waited = 0;
  // waited is static, so all answerers share it. After 40 polls, about 200 ms at 5 ms each, the
  // dialog is answered even if it never became active.
  if (QApplication::activeWindow() != dialog && ++waited < 40) return;
  waited = 0;
  handling_ = dialog;
  shown_.push_back(ReadDialog(dialog));
  // With no answer queued, the dialog is recorded and then closed.
  Answer answer = Answer::Close;
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  if (answer == Answer::Enter) {
    QWidget* focused = QApplication::focusWidget();
    QTest::keyClick(focused ? focused : dialog, Qt::Key_Return);
    handling_ = nullptr;
    return;
  }
  // When the queued answer has no matching button, the dialog is closed, so a test does not hang
  // on it.
  QAbstractButton* button = answer == Answer::Close ? nullptr : FindButton(dialog, answer);
  if (button) {
    button->click();
  } else {
    dialog->close();
  }
  handling_ = nullptr;
}

}  // namespace guitest
