// The caring form: its boxes, the columns it writes, its task list; no unit and no tool.
#include "farmdb/operations/frmCare.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using optest::Field;
using optest::kNull;

class CaringTest : public optest::OperationFormTest {
 protected:
  void SetUp() override {
    OperationFormTest::SetUp();
    Open("frmCare");
  }
  // The downcast holds only because SetUp opened "frmCare"; calling Care() on any other form would
  // be undefined.
  farmdb::frmCare& Care() { return static_cast<farmdb::frmCare&>(Form()); }
};

// Each Field gives the box, its label, the text typed, the list entry picked (-1 when the text is
// typed instead), the column and the value expected in it.
TEST_F(CaringTest, SaveAndUpdateWriteEveryColumnAndLeaveUnitAndToolEmpty) {
  // A task picked from the list keeps its quotes and its trailing blank.
  const std::vector<Field> saved{
      {"Date1", "التاريخ", "1/10/2024", -1, "date", "01/10/2024"},
      {"OpName", "اسم العملية", "", 12, "op_name", "'العزيق فى حدائق الموالح المثمرة' "},
      {"Material_name", "اسم المادة", "", 0, "material_name", "'لا توجد مادة'"},
      {"Material_Qty", "كمية المادة", "0.5", -1, "material_qty", "0.5"},
      {"Methode", "الطريقة", "", 4, "method_of_application", "الدهان"},
      {"Advisor", "مصدر العملية", "", 0, "advisor", "المستخدم"},
      {"Remark", "ملاحظات", "الحوض الشرقى", -1, "remark", "الحوض الشرقى"},
  };
  ExpectLabels(saved);
  Fill(saved);
  Click(Care().Save);
  // The table starts empty, so the first Save is expected to give the row coid 1.
  const std::string sql = "select * from caring_op_table where coid = 1";
  ExpectStored(saved, sql);
  // The caring form has no unit or tool box, so both columns must stay NULL after Save and after
  // Update.
  EXPECT_EQ(Row(sql).at("unit"), kNull);
  EXPECT_EQ(Row(sql).at("tool"), kNull);

  // A task typed by the user is stored as typed.
  const std::vector<Field> updated{
      {"OpName", "اسم العملية", "تسميد ورقى", -1, "op_name", "تسميد ورقى"},
      {"Material_name", "اسم المادة", "نترات", -1, "material_name", "نترات"},
      {"Methode", "الطريقة", "", 0, "method_of_application", "الرش الكيماوى"},
  };
  // Only three boxes are refilled; the rest keep the saved values, which is why the date is
  // checked unchanged after Update.
  Fill(updated);
  Click(Care().Update);
  ExpectStored(updated, sql);
  EXPECT_EQ(Row(sql).at("date"), "01/10/2024");
  EXPECT_EQ(Row(sql).at("unit"), kNull);
}

TEST_F(CaringTest, TheTaskListHoldsTheThirteenTasks) {
  // The count is asserted before List(10) is read, so a shorter list fails here rather than at an
  // index past its end.
  ASSERT_EQ(Care().OpName->count(), 13);
  EXPECT_EQ(Care().OpName->List(0), "'تسوية التربة' ");
  EXPECT_EQ(Care().OpName->List(10), "'استبدال صنف بصنف آخر فى حدائق الموالح المثمرة' ");
  EXPECT_EQ(Care().Methode->count(), 5);
  EXPECT_EQ(Care().Label1->Caption(), "عملية العناية");
}

// The window runs left to right while each listed control runs right to left; the streamed object
// name tells which control failed.
TEST_F(CaringTest, TheFormRunsLeftToRightAndItsControlsRightToLeft) {
  EXPECT_EQ(Care().layoutDirection(), Qt::LeftToRight);
  const std::vector<QWidget*> controls{Care().Date1,  Care().OpName, Care().Remark,
                                       Care().Label4, Care().Save,   Care().Label1};
  for (QWidget* control : controls) {
    EXPECT_EQ(control->layoutDirection(), Qt::RightToLeft) << control->objectName().toStdString();
  }
}

}  // namespace
