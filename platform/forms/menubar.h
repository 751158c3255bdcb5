#pragma once
// A form's menu bar. It stands above the form's controls, as a window's menu does: the form
// grows by the bar's height and every control keeps its place below the bar. The keyboard
// reaches it as a window's menu: F10 opens the first menu, Alt with a menu's access key (the
// letter after '&' in its caption) opens that menu, the arrows move, Enter chooses and Escape
// closes.
#include <QMenuBar>
#include <string>

#include "platform/forms/builders.h"

class QAction;
class QMenu;

namespace forms {

class Form;

class MenuBar : public QMenuBar {
  Q_OBJECT
 public:
  // Puts the bar at the top of the form; build it once the form's controls are placed.
  MenuBar(Form* form, const Style& style);

  // A menu at the end of the bar (right to left on a right-to-left form).
  QMenu* AddMenu(const std::string& name, const std::string& caption);
  // An item at the end of the menu; its Triggered runs when the user chooses it.
  QAction* AddItem(QMenu* menu, const std::string& name, const std::string& caption);

 private:
  // Fits the bar to its contents; the form's controls move by the change of its height.
  void Fit();

  Form* form_;
  QFont font_;
  int height_ = 0;
};

}  // namespace forms
