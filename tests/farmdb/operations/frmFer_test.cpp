// The fertilization form: its boxes, the columns it writes, and no leave checks.
#include "farmdb/operations/frmFer.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using optest::Field;

class FertilizationTest : public optest::OperationFormTest {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    Open("frmFer");
  }
  // The downcast is valid only because SetUp opened "frmFer".
  farmdb::frmFer& Fer() { return static_cast<farmdb::frmFer&>(Form()); }
};

TEST_F(FertilizationTest, SaveAndUpdateWriteEveryColumn) {
  // Four lists have no entries: their texts are typed. A quantity with a unit word after its
  // number stays in the box and is stored as its number.
  const std::vector<Field> saved{
      {"FertName", "اسم السماد", "سلفات نشادر", -1, "fertilizer_name", "سلفات نشادر"},
      {"Advisor", "مصدر العملية", "", 1, "advisor", "النظام"},
      {"Unit", "الوحدة", "كجم", -1, "unit", "كجم"},
      {"Date1", "التاريخ", "7-4-2024", -1, "date", "07/04/2024"},
      {"FerQty", "كمية السماد", "3 كجم", -1, "fertilizer_qty", "3"},
      {"Method", "الطريقة", "نثر", -1, "methode_of_application", "نثر"},
      {"Tool", "الاداة", "يدوى", -1, "tool", "يدوى"},
      {"Remark", "ملاحظات", "بعد الرى", -1, "remark", "بعد الرى"},
  };
  ExpectLabels(saved);
  Fill(saved);
  // Filling every box, the odd quantity included, brings up no message, since this form checks
  // nothing when a box is left.
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(Fer().FerQty->Text(), "3 كجم");
  Click(Fer().Save);
  ExpectStored(saved, "select * from fertilization_op_table where foid = 1");

  // Emptied boxes store differently: an empty quantity is written as 0, while an empty unit, tool
  // or remark is written as empty text.
  const std::vector<Field> updated{
      {"FertName", "اسم السماد", "يوريا", -1, "fertilizer_name", "يوريا"},
      {"Advisor", "مصدر العملية", "", 0, "advisor", "المستخدم"},
      {"Unit", "الوحدة", "", -1, "unit", ""},
      {"Date1", "التاريخ", "08/04/2024", -1, "date", "08/04/2024"},
      {"FerQty", "كمية السماد", "", -1, "fertilizer_qty", "0"},
      {"Method", "الطريقة", "مع الرى", -1, "methode_of_application", "مع الرى"},
      {"Tool", "الاداة", "", -1, "tool", ""},
      {"Remark", "ملاحظات", "", -1, "remark", ""},
  };
  Fill(updated);
  Click(Fer().Update);
  ExpectStored(updated, "select * from fertilization_op_table where foid = 1");
}

// The check comes only at Save: the non-date stays in its box with no message, then Save shows one
// date message and stores no row.
TEST_F(FertilizationTest, ADateThatIsNoDateStaysInItsBoxButIsNotStored) {
  TypeInto("Date1", "الاسبوع القادم");
  LeaveTo();
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(Fer().Date1->Text(), "الاسبوع القادم");
  Click(Fer().Save);
  ASSERT_EQ(dialogs_.Texts(), std::vector<std::string>{"التاريخ غير صحيح"});
  EXPECT_EQ(Count("fertilization_op_table"), 0);
}

}  // namespace
