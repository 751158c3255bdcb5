// The irrigation form: its boxes, the columns it writes, its lists.
#include <QTest>

#include "farmdb/operations/frmIrr.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using optest::Field;

class IrrigationTest : public optest::OperationFormTest {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    Open("frmIrr");
  }
  // The downcast is valid only because SetUp opened "frmIrr".
  farmdb::frmIrr& Irr() { return static_cast<farmdb::frmIrr&>(Form()); }
};

// This form writes date1 and remark1, not date and remark; the date "5/3/2024" is stored padded as
// "05/03/2024".
TEST_F(IrrigationTest, SaveAndUpdateWriteEveryColumn) {
  const std::vector<Field> saved{
      {"DateM", "التاريخ", "5/3/2024", -1, "date1", "05/03/2024"},
      {"water_qty", "كمية المياه", "1200.5", -1, "water_qty", "1200.5"},
      {"UnitCombo", "الوحدة", "", 1, "unit", "متر مكعب"},
      {"AdvisorCombo", "مصدر العملية", "", 1, "advisor", "النظام"},
      {"Remark1", "ملاحظات", "رى بعد الظهر", -1, "remark1", "رى بعد الظهر"},
  };
  ExpectLabels(saved);
  Fill(saved);
  Click(Irr().Save);
  ExpectStored(saved, "select * from irrigation_op_table where ioid = 1");

  // A unit typed instead of picked is stored as typed.
  const std::vector<Field> updated{
      {"DateM", "التاريخ", "2024/3/6", -1, "date1", "06/03/2024"},
      {"water_qty", "كمية المياه", "80", -1, "water_qty", "80"},
      {"UnitCombo", "الوحدة", "جالون ", -1, "unit", "جالون "},
      {"AdvisorCombo", "مصدر العملية", "", 0, "advisor", "المستخدم"},
      {"Remark1", "ملاحظات", "", -1, "remark1", ""},
  };
  Fill(updated);
  Click(Irr().Update);
  ExpectStored(updated, "select * from irrigation_op_table where ioid = 1");
  // Update rewrote row 1 in place; no second row was added.
  EXPECT_EQ(Count("irrigation_op_table"), 1);
}

TEST_F(IrrigationTest, ARemarkKeepsItsLines) {
  TypeInto("DateM", "01/01/2024");
  TypeInto("Remark1", "السطر الاول");
  // Return inside the remark starts a new line instead of leaving the box, so the stored text
  // holds "\n" between the two parts.
  QTest::keyClick(Irr().Remark1, Qt::Key_Return);
  QTest::keyClicks(Irr().Remark1, "2");
  Click(Irr().Save);
  EXPECT_EQ(Row("select remark1 from irrigation_op_table").at("remark1"), "السطر الاول\n2");
}

// 31 February is no day, so this wrong date has a valid shape. Only the date message may show,
// focus must have moved on to the quantity box, and unlike the fertilization form the wrong date
// is cleared from its box.
TEST_F(IrrigationTest, TabOutOfAWrongDateShowsTheDateMessageAlone) {
  TypeInto("DateM", "31/02/2024");
  QTest::keyClick(Irr().DateM, Qt::Key_Tab);
  Settle();
  Activate();
  Settle();
  EXPECT_EQ(dialogs_.Texts(), std::vector<std::string>{"تاريخ   العمليه غير صحيح"});
  EXPECT_TRUE(Irr().water_qty->hasFocus()) << "the quantity box the tab went to";
  EXPECT_EQ(Irr().DateM->Text(), "");
}

TEST_F(IrrigationTest, ListsOfferTheirEntries) {
  EXPECT_EQ(Irr().UnitCombo->count(), 2);
  EXPECT_EQ(Irr().UnitCombo->List(0), "لتر");
  EXPECT_EQ(Irr().AdvisorCombo->count(), 2);
  EXPECT_EQ(Irr().AdvisorCombo->List(0), "المستخدم");
  EXPECT_EQ(Irr().Label1->Caption(), "عملية الرى");
  // The caption and the window title carry the same text.
  EXPECT_EQ(Irr().windowTitle().toStdString(), "عملية الرى");
}

}  // namespace
