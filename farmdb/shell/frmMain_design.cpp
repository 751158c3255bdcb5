// The window placement form as designed: the View menu, the toolbar strip at the top, the
// status-bar strip at the bottom, the icon strip and the common dialog.
#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>
#include <QStyle>
#include <QVBoxLayout>

#include "farmdb/shell/frmMain.h"
#include "platform/forms/twips.h"

namespace farmdb {
namespace {

// Builds a boxed strip whose background is filled. Its width comes from the layout and the caller
// fixes its height.
forms::PictureBox* MakeStrip(QWidget* parent, const char* name) {
  auto* strip = new forms::PictureBox(parent);
  strip->setObjectName(name);
  strip->setFrameShape(QFrame::Box);
  strip->setAutoFillBackground(true);
  return strip;
}

}  // namespace

frmMain::frmMain(QWidget* parent) : forms::Form(parent) {
  setObjectName("frmMain");
  setWindowTitle("Project1");
  setWindowIcon(style()->standardIcon(QStyle::SP_DesktopIcon));
  SetBorder(forms::Border::Sizable, true, true);
  // Sizes on this form are given in twips and converted by the forms helpers.
  SetClientSizeTwips(4680, 3195);

  menuBar = new QMenuBar(this);
  menuBar->setObjectName("menuBar");
  mnuView = menuBar->addMenu("&View");
  mnuView->setObjectName("mnuView");
  mnuViewToolbar = mnuView->addAction("&Toolbar");
  mnuViewToolbar->setObjectName("mnuViewToolbar");
  mnuViewToolbar->setCheckable(true);
  // Both entries start checked because both strips are shown when the form is built.
  mnuViewToolbar->setChecked(true);
  mnuViewStatusBar = mnuView->addAction("Status &Bar");
  mnuViewStatusBar->setObjectName("mnuViewStatusBar");
  mnuViewStatusBar->setCheckable(true);
  mnuViewStatusBar->setChecked(true);
  // addSeparator returns the separator as an action, which is kept so it can carry an object name
  // like the other entries.
  mnuViewBar2 = mnuView->addSeparator();
  mnuViewBar2->setObjectName("mnuViewBar2");
  mnuViewRefresh = mnuView->addAction("&Refresh");
  mnuViewRefresh->setObjectName("mnuViewRefresh");
  mnuViewOptions = mnuView->addAction("&Options...");
  mnuViewOptions->setObjectName("mnuViewOptions");

  tbToolBar = MakeStrip(this, "tbToolBar");
  // The fixed heights keep both strips the same size when the window is resized.
  tbToolBar->setFixedHeight(forms::Twips(420));
  sbStatusBar = MakeStrip(this, "sbStatusBar");
  sbStatusBar->setFixedHeight(forms::Twips(270));

  // Between the two strips: the client area, holding the icon strip.
  auto* client = new QWidget(this);
  client->setObjectName("client");
  imlIcons = new forms::PictureBox(client);
  imlIcons->setObjectName("imlIcons");
  // The client widget has no layout, so the icon strip stays at this fixed place, 120 twips in
  // from the client area's top left corner.
  imlIcons->setGeometry(forms::TwipsRect(120, 120, 1200, 480));
  imlIcons->setAutoFillBackground(true);
  imlIcons->setBackgroundRole(QPalette::Base);  // the system's window colour
  imlIcons->setFrameShape(QFrame::Box);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // setMenuBar places the menu above every widget of the layout, whatever the margins.
  layout->setMenuBar(menuBar);
  layout->addWidget(tbToolBar);
  // A stretch of 1 gives the client area all the extra height when the window grows.
  layout->addWidget(client, 1);
  layout->addWidget(sbStatusBar);

  dlgCommonDialog = new QFileDialog(this);
  dlgCommonDialog->setObjectName("dlgCommonDialog");
  // The dialog uses Qt's own widget dialog rather than the native one, and it stays hidden until
  // something shows it.
  dlgCommonDialog->setOption(QFileDialog::DontUseNativeDialog);
  dlgCommonDialog->setVisible(false);

  // Qt drops triggered's checked argument, because the handlers take none.
  connect(mnuViewToolbar, &QAction::triggered, this, &frmMain::mnuViewToolbar_Click);
  connect(mnuViewStatusBar, &QAction::triggered, this, &frmMain::mnuViewStatusBar_Click);
  connect(mnuViewRefresh, &QAction::triggered, this, &frmMain::mnuViewRefresh_Click);
  connect(mnuViewOptions, &QAction::triggered, this, &frmMain::mnuViewOptions_Click);
}

}  // namespace farmdb
