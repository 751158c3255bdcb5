// The protection form and its twin, the diagnosis and treatment form: the same boxes, lists
// and columns under their own names, and rows of their own.
#include "farmdb/operations/frmDIaTre.h"
#include "farmdb/operations/frmProtec.h"
#include "tests/farmdb/operations/operation_fixture.h"

namespace {

using optest::Field;

// One record per twin holds what differs between them: form, table, id column, the two material
// box names (spelled differently on each form) and the caption.
struct Twin {
  std::string form;
  std::string table;
  std::string id;
  std::string materialName;
  std::string materialQty;
  std::string caption;
};

// Test names show the form's name.
void PrintTo(const Twin& t, std::ostream* os) { *os << t.form; }

// This fixture opens no form in SetUp; each test opens the form its parameter names.
class ProtectionTwinsTest : public optest::OperationFormTest,
                            public ::testing::WithParamInterface<Twin> {};

// The labels, the other box names and the columns are shared by both twins; only the material
// boxes are named from the parameter.
TEST_P(ProtectionTwinsTest, SaveAndUpdateWriteEveryColumnWithTheEntriesAsListed) {
  const Twin& t = GetParam();
  Open(t.form);
  EXPECT_EQ(Form().Label1->Caption(), t.caption);
  // Entries keep their quotes and blanks; the product list's last entry has no closing quote.
  const std::vector<Field> saved{
      {"Date1", "التاريخ", "15/6/2024", -1, "date", "15/06/2024"},
      {"Disorder", "اسم المرض", "", 38, "disorder", "'ضرر الملوحة '"},
      {t.materialName, "اسم المادة", "", 48, "material_name", "'فيرتمك 1.8%+زيت ك زد"},
      {t.materialQty, "كمية المادة", "250", -1, "material_qty", "250"},
      {"Unit", "الوحدة", "", 0, "unit", "'لتر/100 لتر ماء'"},
      {"Methode", "الطريقة", "", 5, "method_of_application", "معالجه التربه"},
      {"Tool", "الاداة", "", 1, "tool", "'الرش باستخدام الموتور'"},
      {"Advisor", "مصدر العملية", "", 1, "advisor", "النظام"},
      {"Remark", "ملاحظات", "بعد الغروب", -1, "remark", "بعد الغروب"},
  };
  ExpectLabels(saved);
  Fill(saved);
  Click(Form().Save);
  // The query is built from the twin's own table and id column, so each twin checks only its own
  // row 1.
  const std::string sql = "select * from " + t.table + " where " + t.id + " = 1";
  ExpectStored(saved, sql);

  // Date, quantity, method, advisor and remark are left as saved; the check after Update confirms
  // the quantity is still 250.
  const std::vector<Field> updated{
      {"Disorder", "اسم المرض", "", 9, "disorder", "'عفن الجذور  الأرملارى'"},
      {t.materialName, "اسم المادة", "", 16, "material_name", "' فيريدان 10%'"},
      {"Unit", "الوحدة", "", 6, "unit", "'سم3  /100 لتر ماء'"},
      {"Tool", "الاداة", "", 0, "tool", "'يدوى'"},
  };
  Fill(updated);
  Click(Form().Update);
  ExpectStored(updated, sql);
  EXPECT_EQ(Row(sql).at("material_qty"), "250");
}

TEST_P(ProtectionTwinsTest, ListsHoldTheirEntries) {
  Open(GetParam().form);
  // ListOf finds a list by box name, so the product list is fetched under the twin's own material
  // box name.
  const auto* disorder = Form().Boxes().ListOf("Disorder");
  const auto* product = Form().Boxes().ListOf(GetParam().materialName);
  const auto* unit = Form().Boxes().ListOf("Unit");
  // These counts are asserted before any entry is read, so a shorter list stops the test instead
  // of reading past its end.
  ASSERT_EQ(disorder->count(), 39);
  ASSERT_EQ(product->count(), 49);
  ASSERT_EQ(unit->count(), 15);
  EXPECT_EQ(disorder->List(0), "'القوباء'");
  EXPECT_EQ(disorder->List(16), "'جعل  الورد  الزغبى'");
  EXPECT_EQ(product->List(23), "'مخلوط العناصر الصغرى '");
  EXPECT_EQ(product->List(26), "' اورتيس 5% معلق+زيت ك زد'");
  EXPECT_EQ(unit->List(7), "'كجم كبريتات النحاس + 1.5 كجم جير حى +100 لتر ماء'");
  EXPECT_EQ(Form().Boxes().ListOf("Methode")->count(), 6);
}

// The name generator turns each twin's form name into the test name, matching PrintTo.
INSTANTIATE_TEST_SUITE_P(Twins, ProtectionTwinsTest,
                         ::testing::Values(Twin{"frmProtec", "protection_op_table", "poid",
                                                "MaterialName", "MaterialQty", "عملية الوقاية"},
                                           Twin{"frmDIaTre", "diagnosis_treatment_op_table", "toid",
                                                "Material_Name", "Material_Qty",
                                                "عملية التشخيص و العلاج"}),
                         [](const auto& param) { return param.param.form; });

class TwinRowsTest : public optest::OperationFormTest {};

// Both rows share farm 10/100/1 and id 1 and differ only in table and disorder text, so each form
// must read only its own table.
TEST_F(TwinRowsTest, ARowOfOneTwinIsNeverShownOnTheOther) {
  Exec(
      "insert into protection_op_table (gid, did, fid, poid, date, disorder) "
      "values (10, 100, 1, 1, '01/01/2024', 'وقاية')");
  Exec(
      "insert into diagnosis_treatment_op_table (gid, did, fid, toid, date, disorder) "
      "values (10, 100, 1, 1, '02/01/2024', 'تشخيص')");
  Open("frmProtec");
  EXPECT_EQ(Shown("Disorder"), "وقاية");
  // The first form is closed with Quit before the second opens.
  Click(Form().Quit);
  Open("frmDIaTre");
  EXPECT_EQ(Shown("Disorder"), "تشخيص");
  // Moving to the last row keeps the same text, so the protection table's row never joins this
  // form's rows.
  Click(Form().Last);
  EXPECT_EQ(Shown("Disorder"), "تشخيص");
}

}  // namespace
