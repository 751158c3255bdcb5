#include "platform/forms/focus_rules.h"

#include <QApplication>
#include <QWidget>

namespace forms {

bool FocusLeftWithinProgram(const QFocusEvent* event) {
  switch (event->reason()) {
    case Qt::PopupFocusReason:
      return false;
    case Qt::ActiveWindowFocusReason:
      // Another window of ours took the focus (a modal dialog); when the program as a
      // whole was left there is no active window of ours.
      return QApplication::activeWindow() != nullptr ||
             QApplication::activeModalWidget() != nullptr;
    default:
      return true;
  }
}

bool FocusStaysIn(const QWidget* window) {
  const QWidget* now = QApplication::focusWidget();
  return now != nullptr && now->window() == window;
}

}  // namespace forms
