#pragma once
// A main-window frame with a toolbar strip, a status-bar strip and a View menu, which keeps its
// place and size in the user's settings from one run to the next; closing it unloads the
// program's other loaded forms. No part of the program shows it.
#include <string>

#include "platform/forms/controls.h"
#include "platform/forms/form.h"

class QAction;
class QFileDialog;
class QMenu;
class QMenuBar;

namespace farmdb {

class frmMain : public forms::Form {
  Q_OBJECT
 public:
  explicit frmMain(QWidget* parent = nullptr);

  // The settings this form keeps: section "Settings" under the application's title.
  static std::string AppTitle();
  static constexpr const char* kSection = "Settings";

  forms::PictureBox* tbToolBar;
  forms::PictureBox* sbStatusBar;
  forms::PictureBox* imlIcons;
  QFileDialog* dlgCommonDialog;

  QMenuBar* menuBar;
  QMenu* mnuView;
  QAction* mnuViewToolbar;
  QAction* mnuViewStatusBar;
  QAction* mnuViewBar2;
  QAction* mnuViewRefresh;
  QAction* mnuViewOptions;

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void mnuViewToolbar_Click();
  void mnuViewStatusBar_Click();
  void mnuViewRefresh_Click();
  void mnuViewOptions_Click();
};

}  // namespace farmdb
