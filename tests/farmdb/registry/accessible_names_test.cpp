// A screen reader names every control of the start form by its label, whatever it holds.
#include <QAccessible>
#include <QLineEdit>
#include <QTest>

#include "tests/support_gui/accessibility.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/start_form.h"

namespace {

using guitest::AccessibleName;
using guitest::AccessibleText;
using guitest::StartFormTest;

using AccessibleNamesTest = StartFormTest;

// UnnamedControls lists the controls of the form that a user can reach but that have no accessible
// name; comparing with an empty vector makes a failure print each of them.
TEST_F(AccessibleNamesTest, EveryControlAUserReachesHasAName) {
  EXPECT_EQ(guitest::UnnamedControls(form_.get()), std::vector<std::string>{});
}

TEST_F(AccessibleNamesTest, TheCalendarOpenedFromTheDateBoxLeavesNoControlUnnamed) {
  // Clicking the date box opens the calendar, and Settle lets it show before it is asserted
  // visible, so the second check covers the calendar's own controls as well.
  QTest::mouseClick(form_->plantation_date, Qt::LeftButton);
  guitest::Settle();
  ASSERT_TRUE(form_->Calendar1()->isVisible());
  EXPECT_EQ(guitest::UnnamedControls(form_.get()), std::vector<std::string>{});
}

TEST_F(AccessibleNamesTest, BoxesAndListsAreNamedByTheirLabelsEvenWhenTheyHoldAValue) {
  ChooseGreenhouse();  // the farm's record fills the lists
  struct Case {
    QWidget* control;
    const char* name;
  };
  const Case cases[] = {
      {form_->SecCombo, "اسم القطاع"},
      {form_->FrmCombo, "اسم المزرعة"},
      {form_->type1, "نوع المزرعة"},
      {form_->irrigation_method, "نظام الري"},
      {form_->plantation_date, "تاريخ الزراعة"},
      {form_->t_dist, "المسافة بين النباتات (سم)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->objectName().toStdString());
    EXPECT_EQ(AccessibleName(c.control), c.name);
    // Only the lists get these checks: the held value must come through the Value text without
    // replacing the name, and the editable text part must be child 0 of the list's accessible
    // node, found back at index 0, so a reader that moves into it still hears the label.
    if (auto* list = qobject_cast<QComboBox*>(c.control)) {
      EXPECT_FALSE(list->currentText().isEmpty()) << "the list holds a value";
      EXPECT_EQ(AccessibleText(list, QAccessible::Value), list->currentText().toStdString());
      EXPECT_EQ(AccessibleName(list->lineEdit()), c.name) << "its text part too";
      QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
      EXPECT_EQ(face->role(), QAccessible::ComboBox);
      ASSERT_GE(face->childCount(), 1);
      EXPECT_EQ(face->child(0)->object(), list->lineEdit());
      EXPECT_EQ(face->indexOfChild(face->child(0)), 0);
    }
  }
}

TEST_F(AccessibleNamesTest, TheAnalysisAnswersAreNamedByTheirQuestionAndAnswer) {
  // Each yes and no button carries its question before its answer, so buttons with the same
  // caption still get different names.
  EXPECT_EQ(AccessibleName(form_->CmdYes11), "هل تم تحليل التربة؟ نعم");
  EXPECT_EQ(AccessibleName(form_->CmdNo11), "هل تم تحليل التربة؟ لا");
  EXPECT_EQ(AccessibleName(form_->CmdYes22), "هل تم تحليل المياه؟ نعم");
  EXPECT_EQ(AccessibleName(form_->CmdNo22), "هل تم تحليل المياه؟ لا");
  EXPECT_EQ(AccessibleName(form_->Save), "حفظ");
}

}  // namespace
