// The start form's menu bar, driven by the keyboard: its menus and entries, each opener
// without a farm (its own refusal) and with one (its form shown modally, the start form
// taking input again only once that form is closed).
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/forms/form.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::StartFormTest;
using Texts = std::vector<std::string>;

constexpr const char* kChooseFarm = "اختار مزرعة اولا";
constexpr const char* kEnterOrChooseFarm =
    "من فضلك ادخل بيانات المزرعة ثم احفظها او اختار مزرعة اولا";

// An entry of the forms menu: its caption (the opened form's caption) and the refusal
// shown when no farm is chosen.
struct Opener {
  std::string name;
  std::string caption;
  std::string refusal;
};

void PrintTo(const Opener& c, std::ostream* os) { *os << c.name; }

const std::vector<Opener> kOpeners = {
    {"OpenIrr", "عملية الرى", kChooseFarm},
    {"OpenFer", "عملية التسميد", kChooseFarm},
    {"OpenProtec", "عملية الوقاية", kChooseFarm},
    {"OpenCare", "عملية العناية", kChooseFarm},
    {"OpenDIaTre", "عملية التشخيص و العلاج", kChooseFarm},
    {"OpenHarv", "عملية الحصاد", kChooseFarm},
    {"OpenRep", "تقارير", kChooseFarm},
    {"OpenAss", "تقييم الموقع", kEnterOrChooseFarm},
};

std::string Caption(const QAction* action) { return action->text().remove('&').toStdString(); }

class MenuTest : public StartFormTest {
 protected:
  QMenuBar* Bar() { return form_->findChild<QMenuBar*>(); }

  // A key pressed on the start form's window, through the window system as a user presses
  // it: a window that a modal form blocks does not get it.
  void PressOnStartForm(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form_->windowHandle(), key, modifiers);
    Settle();
  }
  // A key pressed in the open menu.
  void PressInMenu(Qt::Key key) {
    QWidget* menu = QApplication::activePopupWidget();
    ASSERT_NE(menu, nullptr) << "no menu is open";
    QTest::keyClick(menu, key);
    Settle();
  }
  std::string OpenMenu() {
    QWidget* menu = QApplication::activePopupWidget();
    return menu ? menu->objectName().toStdString() : std::string();
  }
  // The captions of the open menu's entries, separators left out.
  Texts OpenMenuEntries() {
    Texts entries;
    if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      for (const QAction* action : menu->actions()) {
        if (!action->isSeparator()) entries.push_back(Caption(action));
      }
    }
    return entries;
  }

  // F10, then down the forms menu to the entry and Enter.
  void ChooseFromForms(const std::string& caption) {
    Activate();
    PressOnStartForm(Qt::Key_F10);
    ASSERT_EQ(OpenMenu(), "mnuForms");
    const Texts entries = OpenMenuEntries();
    const auto at = std::find(entries.begin(), entries.end(), caption);
    ASSERT_NE(at, entries.end()) << "no entry " << caption;
    for (auto i = entries.begin(); i <= at; ++i) PressInMenu(Qt::Key_Down);
    PressInMenu(Qt::Key_Return);
  }

  void ChooseAFarm() { ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب"); }
};

TEST_F(MenuTest, F10OpensTheFormsMenuAndTheArrowsMoveRightToLeft) {
  Activate();
  PressOnStartForm(Qt::Key_F10);
  EXPECT_EQ(OpenMenu(), "mnuForms");
  Texts captions;
  for (const Opener& opener : kOpeners) captions.push_back(opener.caption);
  EXPECT_EQ(OpenMenuEntries(), captions);

  // The next menu stands to the left on a right-to-left form.
  PressInMenu(Qt::Key_Left);
  EXPECT_EQ(OpenMenu(), "mnuProgram");
  EXPECT_EQ(OpenMenuEntries(), Texts{"إنهاء البرنامج"});
  PressInMenu(Qt::Key_Right);
  EXPECT_EQ(OpenMenu(), "mnuForms");

  // Escape closes the menu, a second Escape leaves the bar.
  PressInMenu(Qt::Key_Escape);
  EXPECT_EQ(OpenMenu(), "");
  PressOnStartForm(Qt::Key_Escape);
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_TRUE(form_->isVisible());
}

TEST_F(MenuTest, AltWithAMenusAccessKeyOpensIt) {
  for (const auto& [letter, menu] : {std::pair{u'ا', "mnuForms"}, std::pair{u'إ', "mnuProgram"}}) {
    Activate();
    QTest::sendKeyEvent(QTest::Click, form_->windowHandle(), static_cast<Qt::Key>(letter),
                        QString(QChar(letter)), Qt::AltModifier);
    Settle();
    EXPECT_EQ(OpenMenu(), menu);
    PressInMenu(Qt::Key_Escape);
    PressOnStartForm(Qt::Key_Escape);
  }
}

TEST_F(MenuTest, TheMenuBarStandsAboveTheFormWhichGrowsByItsHeight) {
  const int bar = Bar()->height();
  ASSERT_GT(bar, 0);
  EXPECT_EQ(Bar()->geometry().top(), 0);
  EXPECT_EQ(Bar()->width(), form_->width());
  // 7800 twips of client area below the bar, as designed.
  EXPECT_EQ(form_->height(), bar + (7800 + 7) / 15);
  EXPECT_EQ(form_->minimumSize(), form_->maximumSize());
  // Every control lies below the bar and within the window.
  for (QWidget* control : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
    if (control == Bar() || control->isWindow()) continue;
    EXPECT_GE(control->y(), bar) << control->objectName().toStdString();
    EXPECT_LE(control->geometry().bottom(), form_->height()) << control->objectName().toStdString();
  }
  // The heading keeps its designed place below the bar.
  EXPECT_EQ(form_->Label1->y(), bar + (60 + 7) / 15);
}

class OpenerTest : public MenuTest, public ::testing::WithParamInterface<Opener> {};

TEST_P(OpenerTest, WithoutAFarmShowsItsRefusal) {
  ChooseFromForms(GetParam().caption);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].text, GetParam().refusal);
  EXPECT_EQ(dialogs_.Shown()[0].title, "خــــطـــــأ");
  EXPECT_EQ(dialogs_.Shown()[0].picture, "error");
}

TEST_P(OpenerTest, WithAFarmShowsTheFormModally) {
  ChooseAFarm();
  dialogs_.Clear();

  // While the opened form is up (probed as it is being closed), the start form takes neither
  // keys nor clicks.
  std::string shownTitle;
  bool startBlocked = false;
  auto probe = [&](QObject* watched, QEvent* event) {
    auto* opened = qobject_cast<forms::Form*>(watched);
    if (event->type() != QEvent::Close || !opened || opened == form_.get() || !shownTitle.empty()) {
      return;
    }
    shownTitle = opened->windowTitle().toStdString();
    const bool modal = QApplication::activeModalWidget() == opened &&
                       QGuiApplication::modalWindow() == opened->windowHandle();
    QTest::keyClick(form_->windowHandle(), Qt::Key_F10);
    const QPoint newRec = form_->NewRec_0->mapTo(form_.get(), form_->NewRec_0->rect().center());
    QTest::mouseClick(form_->windowHandle(), Qt::LeftButton, {}, newRec);
    startBlocked = modal && QApplication::activePopupWidget() == nullptr;
  };
  struct Filter : QObject {
    std::function<void(QObject*, QEvent*)> probe;
    bool eventFilter(QObject* watched, QEvent* event) override {
      probe(watched, event);
      return false;
    }
  } filter;
  filter.probe = probe;
  qApp->installEventFilter(&filter);
  ChooseFromForms(GetParam().caption);
  qApp->removeEventFilter(&filter);

  // The form was shown (and closed with its window's close button by the answerer).
  EXPECT_EQ(shownTitle, GetParam().caption);
  EXPECT_TRUE(startBlocked);
  ASSERT_EQ(dialogs_.Shown().size(), 1u);
  EXPECT_EQ(dialogs_.Shown()[0].title, GetParam().caption);
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
  // The click on "سجل جديد" did not reach the start form.
  EXPECT_EQ(form_->FrmCombo->Text(), "مزرعة الصوب");

  // Closed, the start form takes input again.
  Activate();
  PressOnStartForm(Qt::Key_F10);
  EXPECT_EQ(OpenMenu(), "mnuForms");
  PressInMenu(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(Forms, OpenerTest, ::testing::ValuesIn(kOpeners),
                         [](const auto& row) { return row.param.name; });

}  // namespace
