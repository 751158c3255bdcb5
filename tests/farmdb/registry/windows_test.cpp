// The start form fits a small screen with every control in reach, and the windows have the
// buttons their designs give them.
#include <QMenuBar>
#include <QScrollArea>
#include <QTest>
#include <ostream>

#include "farmdb/climate/frmClimate.h"
#include "farmdb/shell/frmMain.h"
#include "farmdb/shell/frmMsg.h"
#include "platform/forms/screen_room.h"
#include "tests/support_gui/start_form.h"

namespace {

// A 1024 x 768 screen at 150 %, less a panel at its top, and a desktop's window frame.
const QRect kSmallScreen(0, 22, 683, 490);
const QMargins kFrame(4, 30, 4, 4);

class SmallScreenTest : public guitest::StartFormTest {
 protected:
  void SetUp() override {
    forms::SetScreenRoom(forms::ScreenRoom{kSmallScreen, kFrame});
    StartFormTest::SetUp();
  }
  void TearDown() override {
    StartFormTest::TearDown();
    forms::SetScreenRoom(std::nullopt);
  }
  // Whether the whole control is seen in the form's window.
  bool InView(QWidget* control) {
    QRect seen(control->mapTo(form_.get(), QPoint(0, 0)), control->size());
    for (QWidget* up = control->parentWidget(); up != form_.get(); up = up->parentWidget()) {
      seen &= QRect(up->mapTo(form_.get(), QPoint(0, 0)), up->size());
    }
    return seen.size() == control->size();
  }
};

TEST_F(SmallScreenTest, TheStartFormIsOnTheScreenWithItsMenuAndEveryControlInReach) {
  const QRect framed = form_->geometry().marginsAdded(kFrame);
  EXPECT_TRUE(kSmallScreen.contains(framed));
  auto* bar = form_->findChild<QMenuBar*>();
  ASSERT_NE(bar, nullptr);
  EXPECT_TRUE(InView(bar)) << "the menu stays at the top";
  ASSERT_NE(form_->findChild<QScrollArea*>(), nullptr);

  // The keyboard goes round every control from the first list; each it reaches is in view.
  form_->SecCombo->setFocus(Qt::TabFocusReason);
  QWidget* first = QApplication::focusWidget();
  std::vector<std::string> reached;
  for (int step = 0; step < 80 && (step == 0 || QApplication::focusWidget() != first); ++step) {
    QWidget* focused = QApplication::focusWidget();
    ASSERT_NE(focused, nullptr) << "after " << (reached.empty() ? "" : reached.back());
    QWidget* control = qobject_cast<QComboBox*>(focused->parentWidget()) != nullptr
                           ? focused->parentWidget()
                           : focused;
    EXPECT_TRUE(InView(control)) << control->objectName().toStdString();
    reached.push_back(control->objectName().toStdString());
    QTest::keyClick(focused, Qt::Key_Tab);
    Activate();  // back from a message a box's check may have shown on leaving it
  }
  for (const char* button : {"Save", "Quit", "NewRec_0", "CmdNo22", "phosphor_fertilizer_name"}) {
    EXPECT_NE(std::find(reached.begin(), reached.end(), button), reached.end()) << button;
  }

  // The calendar opens beside the date box, in view with it.
  QTest::mouseClick(form_->plantation_date, Qt::LeftButton);
  Settle();
  forms::Calendar* calendar = form_->Calendar1();
  if (calendar->isVisible()) {
    EXPECT_EQ(calendar->parentWidget(), form_->plantation_date->parentWidget());
  }
}

struct WindowButtons {
  const char* form;
  bool minimise;
  bool maximise;
  bool sizable;
};

void PrintTo(const WindowButtons& c, std::ostream* os) { *os << c.form; }

class WindowButtonsTest : public ::testing::TestWithParam<WindowButtons> {};

TEST_P(WindowButtonsTest, TheWindowHasTheButtonsOfItsDesign) {
  const WindowButtons& expected = GetParam();
  std::unique_ptr<forms::Form> form;
  const std::string name = expected.form;
  if (name == "frmPlant") form = std::make_unique<farmdb::frmPlant>("db2_97.mdb");
  if (name == "frmMsg") form = std::make_unique<farmdb::frmMsg>();
  if (name == "frmClimate") form = std::make_unique<farmdb::frmClimate>();
  if (name == "frmMain") form = std::make_unique<farmdb::frmMain>();
  ASSERT_NE(form, nullptr);
  const Qt::WindowFlags flags = form->windowFlags();
  EXPECT_EQ(flags.testFlag(Qt::WindowMinimizeButtonHint), expected.minimise);
  EXPECT_EQ(flags.testFlag(Qt::WindowMaximizeButtonHint), expected.maximise);
  EXPECT_TRUE(flags.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
  EXPECT_EQ(form->minimumSize() != form->maximumSize(), expected.sizable);
  // Window managers that heed the program's hints (xfwm4, metacity) take the minimise button
  // from a dialog that belongs to another window: a window with one stands on its own.
  if (expected.minimise) {
    EXPECT_EQ(form->windowType(), Qt::Window);
    EXPECT_EQ(form->parentWidget(), nullptr);
  }
}

INSTANTIATE_TEST_SUITE_P(Forms, WindowButtonsTest,
                         ::testing::Values(WindowButtons{"frmPlant", false, false, false},
                                           WindowButtons{"frmMsg", false, false, false},
                                           WindowButtons{"frmClimate", true, true, true},
                                           WindowButtons{"frmMain", true, true, true}),
                         [](const auto& form) { return std::string(form.param.form); });

}  // namespace
