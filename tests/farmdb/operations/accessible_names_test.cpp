// A screen reader names every control of an operation form by its label, the remark box's
// scroll bars included.
#include <QAccessible>
#include <QPlainTextEdit>
#include <QScrollBar>

#include "tests/farmdb/operations/operation_fixture.h"
#include "tests/support_gui/accessibility.h"

namespace {

using guitest::AccessibleName;

// Each test here opens the irrigation form before its body runs, so Box() finds that form's
// controls.
class OperationNamesTest : public optest::OperationFormTest {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    Open("frmIrr");
  }
};

TEST_F(OperationNamesTest, EveryControlAUserReachesHasAName) {
  // Comparing with an empty vector makes a failure print every entry UnnamedControls returned, not
  // just a count.
  EXPECT_EQ(guitest::UnnamedControls(form_.get()), std::vector<std::string>{});
}

TEST_F(OperationNamesTest, ListsHoldingAnEntryAndTheRemarkAreNamedByTheirLabels) {
  // Both lists get a picked entry and the remark gets several lines plus one long line, so the
  // names are checked on filled controls.
  Pick("UnitCombo", 1);
  Pick("AdvisorCombo", 0);
  TypeInto("Remark1", "سطر\nسطر\nسطر\nسطر\nسطر\nسطر\nسطر سطر سطر سطر سطر سطر سطر سطر سطر");
  const std::pair<const char*, const char*> cases[] = {
      {"DateM", "التاريخ"},
      {"water_qty", "كمية المياه"},
      {"UnitCombo", "الوحدة"},
      {"AdvisorCombo", "مصدر العملية"},
      {"Remark1", "ملاحظات"},
  };
  for (const auto& [control, name] : cases) {
    EXPECT_EQ(AccessibleName(Box(control)), name) << control;
  }
  auto* remark = qobject_cast<QPlainTextEdit*>(Box("Remark1"));
  ASSERT_NE(remark, nullptr);
  // The remark's two scroll bars are widgets of their own, and each must give the remark's label
  // as its name too.
  for (QScrollBar* bar : {remark->verticalScrollBar(), remark->horizontalScrollBar()}) {
    EXPECT_EQ(AccessibleName(bar), "ملاحظات");
  }
}

}  // namespace
