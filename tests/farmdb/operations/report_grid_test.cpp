// The report's grids as the user sees them: each grid's caption, its column captions in
// column order with the column each shows, and the rows a grid adds for the chosen farm.
#include <QAbstractItemModel>
#include <ostream>
#include <string>
#include <vector>

#include "tests/farmdb/operations/report_fixture.h"
#include "tests/support_gui/farm_forms.h"

namespace reptest {
namespace {

using farmdb::frmRep;

struct ShownColumn {
  const char* caption;
  const char* column;
};

struct GridCase {
  const char* name;
  const char* opText;
  const char* table;
  const char* idColumn;
  forms::BoundGrid* frmRep::*grid;
  const char* caption;
  std::vector<ShownColumn> columns;  // column 0 first
};

void PrintTo(const GridCase& c, std::ostream* os) { *os << c.name; }

// The columns of every grid but the irrigation grid: five shared ones (the method column
// named as the grid's table names it), then the grid's own.
std::vector<ShownColumn> Columns(const char* method, std::initializer_list<ShownColumn> own) {
  std::vector<ShownColumn> columns{{" المـــلاحظــــــــــات", "remark"},
                                   {"المـــصـــــــــــدر", "advisor"},
                                   {"الآدوات", "tool"},
                                   {"الـطـــــــريــــقـة", method},
                                   {"الــوحـــدة", "unit"}};
  columns.insert(columns.end(), own);
  return columns;
}

// The protection grid's columns, which the diagnosis and treatment grid shares.
std::vector<ShownColumn> ProtectionColumns() {
  return Columns("method_of_application", {{"كـمـيـة الـمادة", "material_qty"},
                                           {"أســم الــمادة", "material_name"},
                                           {"إســم الـمــرض", "disorder"},
                                           {"الـتــاريـخ", "date"}});
}

const std::vector<GridCase>& Grids() {
  static const std::vector<GridCase> grids{
      GridCase{"Irrigation",
               "رى",
               "irrigation_op_table",
               "ioid",
               &frmRep::DBGridIrr,
               "عمليـــــــــــــات الــــــــــــــــــــــــــرى",
               {{"المــــــلاحظـــــــــــــــات", "remark1"},
                {"المـصـــدر", "advisor"},
                {"الوحدة", "unit"},
                {"الكمـــيـة", "water_qty"},
                {"الــتـــاريــــخ", "date1"}}},
      GridCase{"Fertilization", "تسميد", "fertilization_op_table", "foid", &frmRep::DBGridFer,
               "الــتــــســــــــــــــــــــــــــمـيــــد",
               Columns("methode_of_application", {{"كـــمـيـة الـســــماد", "fertilizer_qty"},
                                                  {"أســــم الســـــماد", "fertilizer_name"},
                                                  {"الـتـاريخ", "date"}})},
      GridCase{"Caring", "عناية", "caring_op_table", "coid", &frmRep::DBGridCare,
               "عمليـــــــــات العـنــــــايـة",
               Columns("method_of_application", {{"كـمـيـة الـمادة", "material_qty"},
                                                 {"أســم الــمادة", "material_name"},
                                                 {"إســم الـعـمـلــيــة", "op_name"},
                                                 {"الـتــاريـخ", "date"}})},
      GridCase{"Protection", "وقاية", "protection_op_table", "poid", &frmRep::DBGridProtec,
               "عمليـــــــــات الوقـــايـة", ProtectionColumns()},
      GridCase{"DiagnosisTreatment", "تشخيص و علاج", "diagnosis_treatment_op_table", "toid",
               &frmRep::DBGridDiaTre, "عمليات التشخيص و العلاج", ProtectionColumns()},
      GridCase{"Harvest", "حصاد", "harvest_op_table", "hoid", &frmRep::DBGridHarv,
               "عـــــــمـلـيات الحـــــــــصاد",
               Columns("method_of_application",
                       {{"الـكـــمـيـة ", "qty"}, {"الرتبة", "rank"}, {"الـتـاريخ", "date"}})}};
  return grids;
}

class ReportGridTest : public ReportFormTest, public ::testing::WithParamInterface<GridCase> {};

// A row of the chosen farm on a day of its own holds in every column that column's name; the
// search of that day shows it, each column under its caption.
TEST_P(ReportGridTest, ShowsItsCaptionAndEachColumnUnderItsCaption) {
  const GridCase& c = GetParam();
  std::string columns = std::string("gid, did, fid, ") + c.idColumn;
  std::string values = "10, 100, 1, 9";
  for (const ShownColumn& shown : c.columns) {
    columns += std::string(", ") + shown.column;
    const bool date = std::string(shown.column).starts_with("date");
    values += date ? std::string(", '10/03/2024'") : std::string(", '") + shown.column + "'";
  }
  Exec(std::string("insert into ") + c.table + " (" + columns + ") values (" + values + ")");
  ChooseKind(c.opText);
  TypeDate(form_->Date1, "10/03/2024");
  TypeDate(form_->Date2, "10/03/2024");
  Click(form_->Search1);

  forms::BoundGrid* grid = form_.get()->*c.grid;
  EXPECT_TRUE(grid->isVisible());
  EXPECT_EQ(grid->Caption(), c.caption);
  ASSERT_EQ(GridRows(grid), 1);
  const QAbstractItemModel* model = grid->Model();
  ASSERT_EQ(model->columnCount(), static_cast<int>(c.columns.size()));
  for (int col = 0; col < model->columnCount(); ++col) {
    const ShownColumn& shown = c.columns[static_cast<std::size_t>(col)];
    EXPECT_EQ(model->headerData(col, Qt::Horizontal).toString().toStdString(), shown.caption)
        << "column " << col;
    const bool date = std::string(shown.column).starts_with("date");
    EXPECT_EQ(model->index(0, col).data().toString().toStdString(),
              date ? "10 مارس، 2024" : shown.column)
        << "column " << col;
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, ReportGridTest, ::testing::ValuesIn(Grids()),
                         [](const ::testing::TestParamInfo<GridCase>& grid) {
                           return std::string(grid.param.name);
                         });

// A row added in the harvest grid takes the chosen farm's next id, whatever ids the farm's
// neighbour of the same directorate holds, and leaves the other farms' rows as they were.
struct NewRowCase {
  const char* name;
  bool farmHasRows;
  double id;  // the added row's id
};

void PrintTo(const NewRowCase& c, std::ostream* os) { *os << c.name; }

class ReportNewRowTest : public ReportFormTest, public ::testing::WithParamInterface<NewRowCase> {};

TEST_P(ReportNewRowTest, TakesTheChosenFarmsNextId) {
  const NewRowCase& c = GetParam();
  const std::string farm = "gid = 10 and did = 100 and fid = 1";
  Exec("update harvest_op_table set hoid = 9 where gid = 10 and did = 100 and fid = 2");
  if (!c.farmHasRows) Exec("delete from harvest_op_table where " + farm);
  const auto others =
      guitest::StoredRows("select * from harvest_op_table where not (" + farm + ") order by rowid");
  ChooseKind("حصاد");
  TypeDate(form_->Date1, "01/03/2024");
  TypeDate(form_->Date2, "31/03/2024");
  Click(form_->Search1);
  EditCell(form_->DBGridHarv, form_->DBGridHarv->Model()->NewRowLine(), 0, "جديد");
  EXPECT_TRUE(dialogs_.Shown().empty());
  EXPECT_EQ(Count("select hoid from harvest_op_table where remark = 'جديد' and " + farm), c.id);
  EXPECT_EQ(
      guitest::StoredRows("select * from harvest_op_table where not (" + farm + ") order by rowid"),
      others);
}

INSTANTIATE_TEST_SUITE_P(Farms, ReportNewRowTest,
                         ::testing::Values(NewRowCase{"FirstRowOfAFarmWithoutRows", false, 1},
                                           NewRowCase{"NextAfterTheFarmsLargestId", true, 6}),
                         [](const ::testing::TestParamInfo<NewRowCase>& row) {
                           return std::string(row.param.name);
                         });

}  // namespace
}  // namespace reptest
