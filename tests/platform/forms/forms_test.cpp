// The forms layer's events behave as the forms rely on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "platform/db/database.h"
#include "platform/forms/combobox.h"
#include "platform/forms/controls.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo.h"
#include "platform/forms/form.h"
#include "platform/forms/msgbox.h"
#include "platform/forms/textbox.h"
#include "tests/support/test_db.h"
#include "tests/support_gui/dialogs.h"

namespace {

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
    EXPECT_TRUE(QTest::qWaitForWindowActive(&form));
  }
};

TEST(TextBox, ChangeRunsForTypedAndProgramTexts) {
  ShownForm f;
  int changes = 0;
  QObject::connect(f.box, &forms::TextBox::Change, [&] { ++changes; });
  f.box->SetText("12");
  EXPECT_EQ(changes, 1);
  f.box->setFocus();
  QTest::keyClick(f.box, Qt::Key_End);
  QTest::keyClicks(f.box, "3");
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(f.box->Text(), "123");
}

TEST(TextBox, LostFocusRunsForAnotherControlAndForAModalDialog) {
  ShownForm f;
  std::vector<bool> dialogUp;
  QObject::connect(f.box, &forms::TextBox::LostFocus,
                   [&] { dialogUp.push_back(QApplication::activeModalWidget() != nullptr); });
  f.box->setFocus(Qt::MouseFocusReason);
  f.other->setFocus(Qt::MouseFocusReason);
  ASSERT_EQ(dialogUp.size(), 1u);
  EXPECT_FALSE(dialogUp[0]);

  f.box->setFocus(Qt::MouseFocusReason);
  guitest::DialogAnswerer answerer;
  answerer.Queue(guitest::Answer::Ok);
  forms::MsgBox("نص", forms::MsgButtons::Ok, forms::MsgIcon::Information, "عنوان");
  ASSERT_EQ(dialogUp.size(), 2u) << "the dialog taking the focus is a loss of focus";
  EXPECT_TRUE(dialogUp[1]);
}

TEST(ComboBox, ClickOnlyOnAPickAndClearEmptiesTheText) {
  forms::ComboBox list;
  list.AddItem("نعم");
  list.AddItem("لا");
  int clicks = 0;
  QObject::connect(&list, &forms::ComboBox::Click, [&] { ++clicks; });
  list.SetText("لا");
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(list.Text(), "لا");
  list.setCurrentIndex(0);
  emit list.activated(0);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.Text(), "نعم");
  EXPECT_EQ(list.List(1), "لا");
  EXPECT_EQ(list.List(2), "");
  EXPECT_EQ(list.List(35), "");
  list.SetText("كلام آخر");
  EXPECT_EQ(list.Text(), "كلام آخر");
  EXPECT_EQ(list.ListCount(), 2) << "typing never adds entries";
  list.Clear();
  EXPECT_EQ(list.Text(), "");
  EXPECT_EQ(list.ListCount(), 0);
}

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
  TempDir dir_;
  std::shared_ptr<db::Database> database_;
  forms::DataSource source_;
  forms::DbCombo combo_;
};

TEST_F(BoundTest, BoundTextFollowsTheShownName) {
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
  source_.Bind(&name, "SNAME");
  source_.SetRecordSource("select * from sector_table where sid = 2");
  source_.Refresh();
  EXPECT_EQ(name.Text(), "ب");
  name.SetText("تغيير");
  source_.SetRecordSource("select * from sector_table where sid < 0");
  source_.Refresh();
  EXPECT_EQ(name.Text(), "") << "no row shows the empty text";
  auto rs = database_->OpenRecordset("select sname from sector_table where sid = 2");
  EXPECT_EQ(rs->Field("sname").AsText(), "ب");
}

}  // namespace
