// The program's start: the hand-off table emptied, only the sector list filled.
#include "tests/support_gui/start_form.h"

#include <QApplication>
#include <QTest>
#include <fstream>
#include <string>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/messages.h"
#include "tests/support_gui/farm_forms.h"

namespace {

using guitest::StartFormTest;

TEST_F(StartFormTest, LoadEmptiesTheHandOffTableAndFillsOnlyTheSectorList) {
  EXPECT_EQ(Count("select count(*) from select_table"), 0);
  EXPECT_EQ(form_->SecCombo->count(), 2);
  EXPECT_EQ(form_->GovCombo->count(), 0);
  EXPECT_EQ(form_->DirCombo->count(), 0);
  EXPECT_EQ(form_->FrmCombo->count(), 0);
  for (QComboBox* list : {form_->GovCombo, form_->DirCombo, form_->FrmCombo}) {
    EXPECT_EQ(list->currentText().toStdString(), "");
  }
  EXPECT_EQ(form_->area1->Text(), "");
  EXPECT_FALSE(form_->Calendar1()->isVisible());
  EXPECT_TRUE(form_->nt->isVisible());
  EXPECT_FALSE(form_->Label32->isVisible()) << "the plants unit keeps its designed state";
  EXPECT_FALSE(form_->Delete->isVisible());
  EXPECT_FALSE(form_->a5->isVisible());
  EXPECT_EQ(farmdb::MsgShowing, 0);
}

// SQLite counts every change of the file in its header.
long long FileChangeCounter(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  unsigned char header[28] = {};
  in.read(reinterpret_cast<char*>(header), sizeof header);
  return (static_cast<long long>(header[24]) << 24) | (header[25] << 16) | (header[26] << 8) |
         header[27];
}

TEST_F(StartFormTest, AStartWithTheHandOffTableEmptyWritesNothing) {
  const std::string file = dir_.File("db2_97.mdb");
  form_->hide();
  form_.reset();
  farmdb::AppDb.reset();
  const long long before = FileChangeCounter(file);
  form_ = std::make_unique<farmdb::frmPlant>(file);
  ASSERT_TRUE(guitest::ShowActive(*form_));
  EXPECT_EQ(FileChangeCounter(file), before);
  EXPECT_EQ(Count("select count(*) from select_table"), 0);
  EXPECT_EQ(form_->SecCombo->count(), 2);
}

TEST_F(StartFormTest, EnterOnAFocusedButtonPressesIt) {
  for (QWidget* button :
       {static_cast<QWidget*>(form_->Save), static_cast<QWidget*>(form_->Update)}) {
    SCOPED_TRACE(button->objectName().toStdString());
    dialogs_.Clear();
    dialogs_.Queue(guitest::Answer::Enter);
    Activate();
    button->setFocus(Qt::TabFocusReason);
    QTest::keyClick(button, Qt::Key_Return);
    Settle();
    // The first check of the save and of the update refuses: no sector is chosen.
    EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"ادخل اسم القطاع"});
  }
}

TEST_F(StartFormTest, TheMessageDialogIsTheStartFormsModalChild) {
  dialogs_.Queue({guitest::Answer::Ok, guitest::Answer::Ok});
  QTest::mouseClick(form_->Save, Qt::LeftButton);  // refused: no sector
  Settle();
  // A message while the program is not the active one still belongs to the start form.
  QApplication::setActiveWindow(nullptr);
  farmdb::ShowError("خطأ");
  ASSERT_EQ(dialogs_.Shown().size(), 2u);
  for (const auto& shown : dialogs_.Shown()) {
    EXPECT_EQ(shown.owner, "frmPlant");
    EXPECT_TRUE(shown.dialogWindow);
  }
}

}  // namespace
