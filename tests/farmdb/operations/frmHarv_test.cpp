// The harvest form: its boxes and the columns it writes.
#include "farmdb/operations/frmHarv.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using optest::Field;

class HarvestTest : public optest::OperationFormTest {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    Open("frmHarv");
  }
  // The downcast is valid only because SetUp opened "frmHarv".
  farmdb::frmHarv& Harv() { return static_cast<farmdb::frmHarv&>(Form()); }
};

// Rank is picked at entry 2, whose text is what gets stored; the quantity's label ends in a blank.
TEST_F(HarvestTest, SaveAndUpdateWriteEveryColumn) {
  const std::vector<Field> saved{
      {"Date1", "التاريخ", "20/11/2024", -1, "date", "20/11/2024"},
      {"Rank", "الدرجة", "", 2, "rank", "تصدير"},
      {"Qty", "الكمية ", "4.25", -1, "qty", "4.25"},
      {"Unit", "الوحدة", "طن", -1, "unit", "طن"},
      {"Methode", "الطريقة", "يدوى", -1, "method_of_application", "يدوى"},
      {"Tool", "الاداة", "مقص", -1, "tool", "مقص"},
      {"Advisor", "مصدر العملية", "", 0, "advisor", "المستخدم"},
      {"Remark", "ملاحظات", "القطفة الاولى", -1, "remark", "القطفة الاولى"},
  };
  ExpectLabels(saved);
  Fill(saved);
  Click(Harv().Save);
  ExpectStored(saved, "select * from harvest_op_table where hoid = 1");

  // A grade typed instead of picked is stored as typed.
  const std::vector<Field> updated{
      {"Rank", "الدرجة", "فرز ثالث", -1, "rank", "فرز ثالث"},
      {"Qty", "الكمية ", "6", -1, "qty", "6"},
  };
  // Only Rank and Qty are refilled, so the other six columns must keep what Save wrote.
  Fill(updated);
  Click(Harv().Update);
  ExpectStored(updated, "select * from harvest_op_table where hoid = 1");
}

// Unit, Methode and Tool are lists with no entries at all; their texts can only be typed.
TEST_F(HarvestTest, ListsAndCaption) {
  EXPECT_EQ(Harv().Rank->count(), 3);
  EXPECT_EQ(Harv().Rank->List(0), "أولى");
  for (const auto* empty : {Harv().Unit, Harv().Methode, Harv().Tool}) {
    EXPECT_EQ(empty->count(), 0);
  }
  EXPECT_EQ(Harv().Label1->Caption(), "عملية الحصاد");
}

}  // namespace
