// The window placement form: its placement kept in the user's settings, the View menu, and the
// forms it unloads when it closes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTest>
#include <memory>

#include "farmdb/shell/frmMain.h"
#include "platform/forms/settings.h"
#include "platform/runtime/strict_number.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"

namespace {

using farmdb::frmMain;

// Tests the main window: where it opens, the View menu, and what it unloads when it closes. Its
// placement is kept in the settings section "Settings" under the keys MainLeft, MainTop, MainWidth
// and MainHeight, in twips at 15 per pixel. The fixture points both settings formats at a fresh
// temporary folder, so each test starts with nothing stored. A test stores values first and then
// calls Open, because the form reads the settings while it loads. CloseWindow runs the close and
// its pending events before a test reads back what was stored.
class MainFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The settings of this test live in its own folder.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                       QString::fromStdString(dir_.path()));
    // Both the native and the INI formats are redirected, so settings written in either format
    // land in the temporary folder.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       QString::fromStdString(dir_.path()));
    QCoreApplication::setApplicationName("OrvaneDb");
  }
  void TearDown() override {
    // form_ is null if the test never opened the form; a form the test has already closed is only
    // hidden again.
    if (form_) form_->hide();
    form_.reset();
  }

  static std::string Stored(const char* key) {
    return forms::GetSetting("OrvaneDb", "Settings", key, "absent");
  }
  static void Store(const char* key, const std::string& value) {
    forms::SaveSetting("OrvaneDb", "Settings", key, value);
  }
  // A missing or non-numeric value becomes -1e9, so it cannot equal any pixel value times 15 and
  // the check fails.
  static double StoredNumber(const char* key) { return rt::ToNumber(Stored(key)).value_or(-1e9); }

  void Open() {
    form_ = std::make_unique<frmMain>();
    form_->ShowModeless();
    // Menu clicks and the close act on the active window, so Open waits until the window is really
    // active.
    QApplication::setActiveWindow(form_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
  }

  // The user closes the window with its close button.
  void CloseWindow() {
    form_->close();
    // Runs the events posted by the close, including the writing of the settings, before the test
    // inspects anything.
    QApplication::processEvents();
  }

  // The user opens the View menu and clicks one of its items.
  void ClickMenuItem(QAction* item) {
    QApplication::setActiveWindow(form_.get());
    QMenuBar* bar = form_->menuBar;
    // Clicks the centre of the View title in the menu bar, then waits for its popup to be exposed
    // before clicking the item inside it.
    QTest::mouseClick(bar, Qt::LeftButton, {},
                      bar->actionGeometry(form_->mnuView->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form_->mnuView));
    QTest::mouseClick(form_->mnuView, Qt::LeftButton, {},
                      form_->mnuView->actionGeometry(item).center());
    QApplication::processEvents();
  }

  TempDir dir_;
  std::unique_ptr<frmMain> form_;
};

TEST_F(MainFormTest, FirstRunOpensAtTheDefaults) {
  Open();
  EXPECT_EQ(form_->windowTitle().toStdString(), "Project1");
  // 1000 twips / 15 = 66.7, which rounds to 67 pixels; 6500 / 15 = 433.3, which rounds to 433.
  EXPECT_EQ(form_->pos(), QPoint(67, 67)) << "1000 twips";
  EXPECT_EQ(form_->size(), QSize(433, 433)) << "6500 twips";
  EXPECT_EQ(Stored("MainLeft"), "absent") << "nothing is stored before the form closes";
}

TEST_F(MainFormTest, TheStoredPlacementIsUsedAndClosingStoresThePlacementInTwips) {
  Store("MainLeft", "1500");
  Store("MainTop", "750");
  Store("MainWidth", "7200");
  Store("MainHeight", "4800");
  Open();
  // 1500/15 = 100 and 750/15 = 50 for the position; 7200/15 = 480 and 4800/15 = 320 for the size.
  EXPECT_EQ(form_->pos(), QPoint(100, 50));
  EXPECT_EQ(form_->size(), QSize(480, 320));
  form_->move(200, 120);
  form_->resize(500, 400);
  CloseWindow();
  // Each pixel value is multiplied by 15: 200 gives 3000, 120 gives 1800, 500 gives 7500 and 400
  // gives 6000.
  EXPECT_EQ(Stored("MainLeft"), "3000");
  EXPECT_EQ(Stored("MainTop"), "1800");
  EXPECT_EQ(Stored("MainWidth"), "7500");
  EXPECT_EQ(Stored("MainHeight"), "6000");
}

TEST_F(MainFormTest, ClosedMaximisedStoresItsPlacementAsItIsThen) {
  Open();
  form_->showMaximized();
  QTRY_VERIFY(form_->isMaximized());
  // Waits until the width passes the default of 433, so the geometry recorded next is the
  // maximised one.
  QTRY_VERIFY(form_->width() > 433);
  const QRect maximised(form_->pos(), form_->size());
  CloseWindow();
  EXPECT_EQ(StoredNumber("MainLeft"), maximised.x() * 15);
  EXPECT_EQ(StoredNumber("MainTop"), maximised.y() * 15);
  EXPECT_EQ(StoredNumber("MainWidth"), maximised.width() * 15);
  EXPECT_EQ(StoredNumber("MainHeight"), maximised.height() * 15);
}

TEST_F(MainFormTest, ClosedMinimisedKeepsTheEarlierValues) {
  Store("MainLeft", "1500");
  Store("MainTop", "750");
  Store("MainWidth", "7200");
  Store("MainHeight", "4800");
  Open();
  form_->move(200, 120);
  form_->resize(500, 400);
  // The window was moved and resized before it was minimised, yet the values stored earlier must
  // stay as they were.
  form_->showMinimized();
  QTRY_VERIFY(form_->isMinimized());
  CloseWindow();
  EXPECT_EQ(Stored("MainLeft"), "1500");
  EXPECT_EQ(Stored("MainTop"), "750");
  EXPECT_EQ(Stored("MainWidth"), "7200");
  EXPECT_EQ(Stored("MainHeight"), "4800");
}

TEST_F(MainFormTest, AStoredValueThatIsNoNumberFallsBackToItsDefault) {
  Store("MainLeft", "1500");
  Store("MainTop", "سطر");
  Store("MainWidth", "wide");
  Store("MainHeight", "1e40");
  Open();
  // MainLeft 1500 gives 100. The non-numeric top falls back to 1000 twips, which gives 67. The
  // width "wide" and the height "1e40" both fall back to 6500 twips, which gives 433.
  EXPECT_EQ(form_->pos(), QPoint(100, 67));
  EXPECT_EQ(form_->size(), QSize(433, 433));
}

TEST_F(MainFormTest, TheToolbarAndStatusBarItemsToggleWithTheirCheckMarks) {
  Open();
  EXPECT_TRUE(form_->tbToolBar->isVisible());
  EXPECT_TRUE(form_->mnuViewToolbar->isChecked());
  EXPECT_TRUE(form_->sbStatusBar->isVisible());
  EXPECT_TRUE(form_->mnuViewStatusBar->isChecked());

  // Each click flips both the bar's visibility and the item's check mark, and leaves the other bar
  // as it was.
  ClickMenuItem(form_->mnuViewToolbar);
  EXPECT_FALSE(form_->tbToolBar->isVisible());
  EXPECT_FALSE(form_->mnuViewToolbar->isChecked());
  EXPECT_TRUE(form_->sbStatusBar->isVisible());
  ClickMenuItem(form_->mnuViewToolbar);
  EXPECT_TRUE(form_->tbToolBar->isVisible());
  EXPECT_TRUE(form_->mnuViewToolbar->isChecked());

  ClickMenuItem(form_->mnuViewStatusBar);
  EXPECT_FALSE(form_->sbStatusBar->isVisible());
  EXPECT_FALSE(form_->mnuViewStatusBar->isChecked());
  EXPECT_TRUE(form_->tbToolBar->isVisible());
  ClickMenuItem(form_->mnuViewStatusBar);
  EXPECT_TRUE(form_->sbStatusBar->isVisible());
  EXPECT_TRUE(form_->mnuViewStatusBar->isChecked());
}

TEST_F(MainFormTest, RefreshShowsItsMessageAndOptionsDoesNothing) {
  Open();
  guitest::DialogAnswerer dialogs;
  dialogs.Queue(guitest::Answer::Ok);
  ClickMenuItem(form_->mnuViewRefresh);
  // QTRY polls because the dialog opens only after the menu click has been processed.
  QTRY_COMPARE(dialogs.Shown().size(), std::size_t{1});
  EXPECT_EQ(dialogs.Shown()[0].text, "Refresh Code goes here!");
  EXPECT_EQ(dialogs.Shown()[0].title, "OrvaneDb");
  EXPECT_EQ(dialogs.Shown()[0].picture, "");
  EXPECT_EQ(dialogs.Shown()[0].buttons, (std::vector<std::string>{"موافق"}));

  ClickMenuItem(form_->mnuViewOptions);
  // Gives Options 100 ms to show any dialog; the count must stay at the single Refresh dialog.
  QTest::qWait(100);
  EXPECT_EQ(dialogs.Shown().size(), 1u);
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(MainFormTest, ClosingUnloadsEveryLoadedFormButTheFirst) {
  forms::Form first;
  first.ShowModeless();
  Open();
  forms::Form later;
  later.ShowModeless();
  // LoadedForms lists the forms in the order they were shown.
  ASSERT_EQ(forms::Form::LoadedForms(), (std::vector<forms::Form*>{&first, form_.get(), &later}));
  QApplication::setActiveWindow(form_.get());
  CloseWindow();
  // Only the form loaded before the main window survives its close; later forms and the main
  // window itself are unloaded.
  EXPECT_TRUE(first.Loaded());
  EXPECT_TRUE(first.isVisible());
  EXPECT_FALSE(later.Loaded());
  EXPECT_FALSE(later.isVisible());
  EXPECT_FALSE(form_->Loaded());
  EXPECT_EQ(forms::Form::LoadedForms(), (std::vector<forms::Form*>{&first}));
  first.Unload();
}

}  // namespace
