// The forms layer's events behave as the forms rely on.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <utility>

#include "platform/db/database.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo.h"
#include "platform/forms/fonts.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/textbox.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"
#include "tests/support_gui/lists.h"

namespace {

// Shown and active, because focus events only reach widgets in the active window; the second box
// is moved 40 pixels down so the two boxes don't overlap. The form owns both boxes as their
// parent.
struct ShownForm {
  forms::Form form;
  forms::TextBox* box;
  forms::TextBox* other;
  ShownForm() {
    box = new forms::TextBox(&form);
    other = new forms::TextBox(&form);
    other->move(0, 40);
    form.ShowModeless();
    QApplication::setActiveWindow(&form);
    // Waits until the window system reports the form active; before that, the setFocus calls in
    // the tests would send no focus events.
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
};

TEST(TextBox, ChangeRunsForTypedAndProgramTexts) {
  ShownForm f;
  int changes = 0;
  QObject::connect(f.box, &forms::TextBox::Change, [&] { ++changes; });
  // A text set by the program counts as a change too, so one call here and one for the typed key
  // make 2.
  f.box->SetText("12");
  EXPECT_EQ(changes, 1);
  f.box->setFocus();
  // End puts the cursor after "12", so the typed "3" gives "123" and not "312".
  QTest::keyClick(f.box, Qt::Key_End);
  QTest::keyClicks(f.box, "3");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(f.box->Text(), "123");
}

TEST(TextBox, LostFocusRunsForAnotherControlAndForAModalDialog) {
  ShownForm f;
  // Each loss of focus records whether a modal dialog was up at that moment, so the vector's size
  // counts the losses.
  std::vector<bool> dialogUp;
  QObject::connect(f.box, &forms::TextBox::LostFocus,
                   [&] { dialogUp.push_back(QApplication::activeModalWidget() != nullptr); });
  f.box->setFocus(Qt::MouseFocusReason);
  f.other->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(dialogUp.size(), 1u);
  EXPECT_FALSE(dialogUp[0]);

  f.box->setFocus(Qt::MouseFocusReason);
  // The answerer closes the queued box with Ok so MsgBox returns. The box takes the focus while it
  // is up, so the second recorded loss sees a modal widget.
  guitest::DialogAnswerer answerer;
  answerer.Queue(guitest::Answer::Ok);
  forms::MsgBox("نص", forms::MsgButtons::Ok, forms::MsgIcon::Information, "عنوان");
  ASSERT_EQ(dialogUp.size(), 2u) << "the dialog taking the focus is a loss of focus";
  EXPECT_TRUE(dialogUp[1]);
}

// The standard box is announced as the toolkit announces its message box, an alert named by
// its title, with the message as its description too; its picture has a name.
TEST(MsgBox, AScreenReaderIsToldTheMessageAndThePictureByName) {
  // pictures holds the names expected for the box's picture; the case with no icon expects none.
  struct Case {
    forms::MsgIcon icon;
    forms::MsgButtons buttons;
    std::vector<std::string> pictures;
  };
  const Case cases[] = {
      {forms::MsgIcon::Critical, forms::MsgButtons::Ok, {"خطأ"}},
      {forms::MsgIcon::Information, forms::MsgButtons::Ok, {"معلومة"}},
      {forms::MsgIcon::None, forms::MsgButtons::YesNo, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.icon));
    guitest::DialogAnswerer answerer;
    // Close rather than a button, so the same answer ends both the Ok boxes and the Yes/No box.
    answerer.Queue(guitest::Answer::Close);
    forms::MsgBox("لا توجد بيانات للتعديل", c.buttons, c.icon, "عنوان");
    // Exactly one dialog per MsgBox call; more would mean the box opened a second window.
    ASSERT_EQ(answerer.Shown().size(), 1u);
    const guitest::ShownDialog& shown = answerer.Shown()[0];
    EXPECT_EQ(shown.role, QAccessible::AlertMessage);
    EXPECT_EQ(shown.name, "عنوان");
    EXPECT_EQ(shown.description, "لا توجد بيانات للتعديل");
    EXPECT_EQ(shown.pictureNames, c.pictures);
  }
}

// A shown form with an editable list and a text box to leave it for.
struct ListForm {
  forms::Form form;
  forms::ComboBox* list;
  forms::TextBox* other;
  // Counters for the list's Click and Change, read by the tests after each step.
  int clicks = 0;
  int changes = 0;
  ListForm() {
    list = new forms::ComboBox(&form);
    list->setGeometry(10, 10, 120, 24);
    list->AddItem("نعم");
    list->AddItem("لا");
    other = new forms::TextBox(&form);
    other->setGeometry(10, 60, 120, 24);
    form.resize(200, 120);
    QObject::connect(list, &forms::ComboBox::Click, [this] { ++clicks; });
    QObject::connect(list, &forms::ComboBox::Change, [this] { ++changes; });
    form.ShowModeless();
    QApplication::setActiveWindow(&form);
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
  // Clicks into the list's text, types and stays there.
  void Type(const QString& text) {
    // Clicks into the text part, then selects all and deletes so the typed text replaces whatever
    // the list showed.
    QTest::mouseClick(list->lineEdit(), Qt::LeftButton);
    list->lineEdit()->selectAll();
    QTest::keyClick(list->lineEdit(), Qt::Key_Delete);
    for (const QChar ch : text) {
      // Each character goes as its own key press with no key code, only the text, so Arabic
      // letters are typed exactly as given.
      QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
      QApplication::sendEvent(list->lineEdit(), &press);
    }
  }
};

TEST(ComboBox, APickInTheOpenedListClicksByMouseOrByKeys) {
  ListForm f;
  // A text set by the program must leave clicks at 0, so it is done before any pick.
  f.list->SetText("لا");
  EXPECT_EQ(f.clicks, 0) << "a text set by the program is no click";
  ASSERT_TRUE(guitest::PickWithMouse(f.list, "نعم"));
  EXPECT_EQ(f.clicks, 1);
  EXPECT_EQ(f.changes, 1);
  EXPECT_EQ(f.list->Text(), "نعم");
  ASSERT_TRUE(guitest::PickWithKeys(f.list, "لا"));
  EXPECT_EQ(f.clicks, 2);
  EXPECT_EQ(f.list->Text(), "لا");
  // The entry already shown is picked again: Click still counts, but Change stays where the first
  // pick left it.
  ASSERT_TRUE(guitest::PickWithMouse(f.list, "لا"));
  EXPECT_EQ(f.clicks, 3) << "picking the shown entry is a click";
  EXPECT_EQ(f.changes, 2) << "but no change";
}

TEST(ComboBox, ATypedEntryIsNoPickWhenLeftConfirmedWheeledOrArrowed) {
  ListForm f;
  f.Type("لا");
  EXPECT_EQ(f.changes, 2) << "typing runs Change";
  // Return in an editable list may not add or pick the typed entry; ListsAndClearing checks the
  // entry count.
  QTest::keyClick(f.list->lineEdit(), Qt::Key_Return);
  QTest::mouseClick(f.other, Qt::LeftButton);
  EXPECT_TRUE(f.other->hasFocus());
  EXPECT_EQ(f.clicks, 0) << "Enter and leaving the list pick nothing";
  EXPECT_EQ(f.list->Text(), "لا");

  // One notch down (angle delta -120) with no pixel delta, sent straight to the closed list.
  QWheelEvent wheel(QPointF(5, 5), f.list->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, -120),
                    Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(f.list, &wheel);
  EXPECT_EQ(f.list->Text(), "لا") << "the wheel leaves a closed list as it is";

  // Tab focus puts the keyboard on the list itself, so the Up key reaches the list and not its
  // text part.
  f.list->setFocus(Qt::TabFocusReason);
  QTest::keyClick(f.list, Qt::Key_Up);
  EXPECT_TRUE(f.list->view()->isVisible()) << "an arrow key opens the list";
  // Closing the opened list without a pick must leave both the text and the click count unchanged.
  guitest::CloseList(f.list);
  EXPECT_EQ(f.list->Text(), "لا");
  EXPECT_EQ(f.clicks, 0);
}

TEST(ComboBox, TypingTheStartOfAnEntryCompletesNothing) {
  ListForm f;
  f.Type("ن");
  EXPECT_EQ(f.list->Text(), "ن");
  // The text part is read directly, so a completed tail would show here even if Text() held only
  // what was typed.
  EXPECT_EQ(f.list->lineEdit()->text().toStdString(), "ن") << "nothing selected after the cursor";
  QTest::mouseClick(f.other, Qt::LeftButton);
  EXPECT_EQ(f.list->Text(), "ن");
  EXPECT_EQ(f.clicks, 0);
}

// Where the widget draws in ink (dark pixels), inside a frame of `inset` pixels.
QRect InkIn(QWidget* widget, int inset = 3) {
  // Pixels with lightness below 100 (of 255) count as ink. For a 120 x 24 box with an inset of 3,
  // columns 3 to 116 and rows 3 to 20 are scanned.
  const QImage image = widget->grab().toImage();
  int left = image.width();
  int right = -1;
  int top = image.height();
  int bottom = -1;
  for (int x = inset; x < image.width() - inset; ++x) {
    for (int y = inset; y < image.height() - inset; ++y) {
      if (QColor(image.pixel(x, y)).lightness() < 100) {
        left = std::min(left, x);
        right = std::max(right, x);
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  }
  // With no ink, left stays at the width and right at -1, so the rectangle is invalid; the height
  // test checks this with isValid.
  return QRect(QPoint(left, top), QPoint(right, bottom));
}

// The columns of the box, inside its frame, where its text is drawn in ink.
std::pair<int, int> InkedColumns(QLineEdit* edit) {
  const QRect ink = InkIn(edit);
  return {ink.left(), ink.right()};
}

TEST(Alignment, BoxesAndListsShowTheirTextAgainstTheRightEdgeWhateverItsDirection) {
  ListForm f;
  f.form.setLayoutDirection(Qt::RightToLeft);
  // Both the box and the list's text part are handled as QLineEdit, so one loop checks both.
  for (QLineEdit* edit : {static_cast<QLineEdit*>(f.other), f.list->lineEdit()}) {
    for (const char* text : {"نص عربى", "12.5", "abc"}) {
      SCOPED_TRACE(std::string(text) + " in " + edit->metaObject()->className());
      edit->setText(QString::fromUtf8(text));
      const auto [left, right] = InkedColumns(edit);
      // 12 pixels is the allowed gap: ink must end within 12 pixels of the right edge and start
      // more than 12 pixels from the left.
      EXPECT_GT(right, edit->width() - 12) << "the text lies against the box's right edge";
      EXPECT_GT(left, 12) << "not against its left edge";
    }
  }
}

TEST(Alignment, AListShowsItsTextAtTheHeightATextBoxShowsIt) {
  ListForm f;
  f.form.setLayoutDirection(Qt::RightToLeft);
  // The design font at 8.25 points, the size the forms use, so text heights match theirs.
  f.form.setFont(forms::DesignFont("MS Sans Serif", 8.25));
  for (const int height : {19, 21, 25, 32}) {
    for (const char* text : {"محافظات القناة", "12.5"}) {
      SCOPED_TRACE(std::to_string(height) + " pixels high, " + text);
      f.list->setGeometry(10, 10, 160, height);
      f.other->setGeometry(10, 60, 130, height);
      f.list->SetText(text);
      f.other->SetText(text);
      // Without focus no text cursor is drawn, so the only ink measured is the text.
      f.list->clearFocus();  // no text cursor drawn
      f.other->clearFocus();
      // Lets the new geometry and text take effect before the widgets are grabbed.
      QApplication::processEvents();
      // The list's text part (it has no frame of its own), where it stands in the list.
      QLineEdit* edit = f.list->lineEdit();
      // Inset 0 because the text part has no frame. Translating by its position gives the ink in
      // the list's coordinates, the same frame of reference as the box's ink in its own
      // coordinates.
      const QRect listInk = InkIn(edit, 0).translated(edit->pos());
      const QRect boxInk = InkIn(f.other);
      ASSERT_TRUE(listInk.isValid() && boxInk.isValid());
      // Both centers are measured from their own widget's top, so a 1 pixel difference is all that
      // is allowed.
      EXPECT_NEAR(listInk.center().y(), boxInk.center().y(), 1)
          << "the list's text sits " << listInk.top() << " pixels down, the box's "
          << boxInk.top();
    }
  }
}

TEST(ComboBox, APickedLongEntryShowsItsStart) {
  ListForm f;
  // 60 pixels is narrower than the long entry, so the start and end views differ.
  f.list->setFixedWidth(60);
  f.list->AddItem("سوبر فوسفات ثلاثى");
  ASSERT_TRUE(guitest::PickWithMouse(f.list, "سوبر فوسفات ثلاثى"));
  QLineEdit* edit = f.list->lineEdit();
  QTest::mouseClick(f.other, Qt::LeftButton);  // the list is left: no text cursor drawn
  const QImage shown = edit->grab().toImage();
  // Moving the cursor scrolls the text into view, giving reference images of the end and of the
  // start; the image taken after the pick must match the start.
  edit->setCursorPosition(static_cast<int>(edit->text().size()));
  const QImage end = edit->grab().toImage();
  edit->setCursorPosition(0);
  const QImage start = edit->grab().toImage();
  EXPECT_NE(start, end) << "the entry is longer than the box";
  EXPECT_EQ(shown, start) << "the box shows the entry's start";
}

TEST(ComboBox, ListsAndClearing) {
  forms::ComboBox list;
  list.AddItem("نعم");
  list.AddItem("لا");
  EXPECT_EQ(list.List(1), "لا");
  // An index past the last entry gives an empty text, both just past it and far past it.
  EXPECT_EQ(list.List(2), "");
  EXPECT_EQ(list.List(35), "");
  list.SetText("كلام آخر");
  EXPECT_EQ(list.Text(), "كلام آخر");
  EXPECT_EQ(list.ListCount(), 2) << "typing never adds entries";
  // Clear empties both the shown text and the entries.
  list.Clear();
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.ListCount(), 0);
}

TEST(CommandButton, EnterOrSpaceOnTheFocusedButtonPressesItEnterElsewhereNothing) {
  ShownForm f;
  // Owned by the form; show() is needed because the form is already shown when the button is
  // added.
  auto* button = new forms::CommandButton(&f.form);
  button->move(0, 80);
  button->show();
  int clicks = 0;
  QObject::connect(button, &forms::CommandButton::Click, [&] { ++clicks; });
  button->setFocus(Qt::TabFocusReason);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(clicks, 1);
  // The keypad Enter key presses the button just as Return does.
  QTest::keyClick(button, Qt::Key_Enter, Qt::KeypadModifier);
  EXPECT_EQ(clicks, 2);
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(clicks, 3);
  f.box->setFocus(Qt::TabFocusReason);
  // With focus in a text box, Return reaches no button, so the count stays at 3.
  QTest::keyClick(f.box, Qt::Key_Return);
  EXPECT_EQ(clicks, 3) << "no button is the form's default";
}

// A temporary database of three sectors, two of them (ids 1 and 3) named alike, feeding a list
// that shows sname and is bound to sid.
class BoundTest : public ::testing::Test {
 protected:
  void SetUp() override {
    BuildTestDatabase(dir_.File("t.mdb"));
    database_ = db::Database::Open(dir_.File("t.mdb"));
    database_->Execute("INSERT INTO sector_table VALUES (1, 'أ'), (2, 'ب'), (3, 'أ')");
    source_.SetDatabase(database_);
    source_.SetRecordSource("sector_table");
    combo_.SetRowSource(&source_);
    combo_.SetListField("sname");
    combo_.SetBoundColumn("sid");
  }
  // Members are destroyed in reverse order, so the combo and the data source go first, then the
  // database, and last the directory that holds its file.
  TempDir dir_;
  std::shared_ptr<db::Database> database_;
  forms::DataSource source_;
  forms::DbCombo combo_;
};

TEST_F(BoundTest, BoundTextFollowsTheShownName) {
  // Refresh loads the three rows into the list; before that the list has no entries.
  source_.Refresh();
  ASSERT_EQ(combo_.count(), 3);
  EXPECT_EQ(combo_.BoundText(), "");
  combo_.SetText("ب");
  EXPECT_EQ(combo_.BoundText(), "2");
  combo_.SetText("اسم جديد");
  EXPECT_EQ(combo_.BoundText(), "") << "a typed name names no row";
  // The entry picked wins when two rows share a name.
  combo_.setCurrentIndex(2);
  EXPECT_EQ(combo_.BoundText(), "3");
}

TEST_F(BoundTest, SettingBoundTextChoosesTheRowWithoutAClick) {
  source_.Refresh();
  int clicks = 0;
  int changes = 0;
  QObject::connect(&combo_, &forms::DbCombo::Click, [&](short) { ++clicks; });
  QObject::connect(&combo_, &forms::DbCombo::Change, [&] { ++changes; });
  combo_.SetBoundText("2");
  EXPECT_EQ(combo_.Text(), "ب");
  EXPECT_EQ(combo_.BoundText(), "2");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(changes, 0);
}

TEST_F(BoundTest, BoundBoxesShowTheCurrentRowAndNeverWriteBack) {
  forms::TextBox name;
  // The field is given as SNAME while the column is sname.
  source_.Bind(&name, "SNAME");
  source_.SetRecordSource("select * from sector_table where sid = 2");
  source_.Refresh();
  EXPECT_EQ(name.Text(), "ب");
  // The box is edited before the next refresh, so an edit written back would show in the database
  // read below.
  name.SetText("تغيير");
  source_.SetRecordSource("select * from sector_table where sid < 0");
  source_.Refresh();
  EXPECT_EQ(name.Text(), "") << "no row shows the empty text";
  // Read straight from the database, the row still holds its first name.
  auto rs = database_->OpenRecordset("select sname from sector_table where sid = 2");
  EXPECT_EQ(rs->Field("sname").AsText(), "ب");
}

}  // namespace
