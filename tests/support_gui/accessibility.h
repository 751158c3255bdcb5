#pragma once
// What a screen reader is told of a control, read through the toolkit's accessibility interface.
#include <QAccessible>
#include <QWidget>
#include <string>
#include <vector>

namespace guitest {

inline std::string AccessibleText(QObject* control, QAccessible::Text kind) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control);
  return face != nullptr ? face->text(kind).toStdString() : std::string("<no interface>");
}

inline std::string AccessibleName(QObject* control) {
  return AccessibleText(control, QAccessible::Name);
}

// The controls of a window that a user can reach with the keyboard and that a screen reader
// announces with no name.
inline std::vector<std::string> UnnamedControls(QWidget* window) {
  std::vector<std::string> unnamed;
  for (QWidget* control : window->findChildren<QWidget*>()) {
    if (!control->isVisibleTo(window) || !(control->focusPolicy() & Qt::TabFocus)) continue;
    if (AccessibleName(control).empty()) {
      unnamed.push_back(control->objectName().toStdString() + " (" +
                        control->metaObject()->className() + " in " +
                        control->parentWidget()->objectName().toStdString() + ")");
    }
  }
  return unnamed;
}

}  // namespace guitest
