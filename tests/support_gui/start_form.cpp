/*
 * Builds a small farm database in a temporary folder for each test, fills it with lookup and farm
 * rows, then opens a frmPlant on that file and shows it as the active window. The helper steps
 * drive the form as a user would, using clicks and keys from the list and dialog support. Each
 * step makes the form active first and lets pending events run afterwards. Exec and Count work on
 * the shared farmdb::AppDb, which TearDown resets only after the form is hidden and destroyed.
 */
#include "tests/support_gui/start_form.h"

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "farmdb/shell/Module1.h"
#include "platform/db/database.h"
#include "platform/db/recordset.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/lists.h"

namespace guitest {

// SetUp cuts this text at every ';', so no value may contain one. Farm 7 pairs governorate 11 with
// directorate 100, which the directorate rows put under governorate 10. Farms 1 and 2 write their
// dates in different orders ('20/05/2003' and '2004/01/15').
const char* const kFixtureSql = R"SQL(
INSERT INTO sector_table VALUES (1, 'القطاع الأول'), (2, 'القطاع الثانى');
INSERT INTO governorate_table VALUES (10, 'المحافظة أ', 1), (11, 'المحافظة ب', 1),
                                     (20, 'المحافظة ج', 2);
INSERT INTO directorate_table VALUES (100, 'مركز أ1', 10), (101, 'مركز أ2', 10),
                                     (110, 'مركز ب1', 11), (200, 'مركز ج1', 20);
INSERT INTO farm_table (gid, did, sid, fid, fname, area, plantation_date, irrigation_method,
  number_of_dripper, rate_of_dripper_flow, control_of_dripper, mulch_used, organic_manure_name,
  organic_manure_qty, previous_crop, phosphor_fertilizer_name, variety_name, water_source,
  control_of_water, drainage_system, type, no_of_cult, equipment, tunnel_painting, plastic_age,
  agriculture_method)
VALUES (10, 100, 1, 1, 'مزرعة الصوب', 540, '20/05/2003', 'تنقيط', '1500', '4', 'نعم', 'نعم',
  'أبقار', '5', 'بقولية', 'سوبر فوسفات', 'الوادى', 'نهر', 'نعم', 'جيد', 'صوب', '1200',
  'نظام تدفئة', 'نعم', 2, 'شتل');
INSERT INTO farm_table (gid, did, sid, fid, fname, area, plantation_date, irrigation_method,
  user_suggested_interval, mulch_used, organic_manure_name, organic_manure_qty, previous_crop,
  phosphor_fertilizer_name, r_dist, t_dist, variety_name, water_source, control_of_water,
  drainage_system, type, agriculture_method)
VALUES (10, 100, 1, 2, 'مزرعة الحقل', 2, '2004/01/15', 'غمر', '8', 'لا', 'حمام', '20',
  'نجيلية', 'سوبر فوسفات ثلاثى', '80', '35', 'فينا', 'بئر', 'لا', 'عادى', 'حقل مكشوف', 'بذرة');
INSERT INTO farm_table (gid, did, sid, fid, fname, area, type, irrigation_method)
VALUES (11, 100, 1, 7, 'مزرعة غريبة', 3, 'صوب', 'تنقيط');
)SQL";

void StartFormTest::SetUp() {
  BuildTestDatabase(dir_.File("db2_97.mdb"));
  {
    // The handle lives only in this block, so its life ends before the form opens the same file.
    auto database = db::Database::Open(dir_.File("db2_97.mdb"));
    database->Execute("INSERT INTO select_table VALUES (1, 1, 1, 1)");
    // The fixture rows go in statement by statement.
    std::string sql = kFixtureSql;
    std::size_t start = 0;
    // For "A; B;\n" the loop runs "A" and " B", then stops because no ';' follows the last
    // newline.
    while (true) {
      const std::size_t end = sql.find(';', start);
      if (end == std::string::npos) break;
      const std::string statement = sql.substr(start, end - start);
      // Pieces of only blanks, tabs and newlines, as between ";;", are not sent to the database.
      if (statement.find_first_not_of(" \n\t") != std::string::npos) database->Execute(statement);
      start = end + 1;
    }
  }
  // Resets the shared farmdb::MsgShowing before the form is built, so a value left by an earlier
  // test does not carry over.
  farmdb::MsgShowing = 0;
  form_ = std::make_unique<farmdb::frmPlant>(dir_.File("db2_97.mdb"));
  // A fatal failure here ends SetUp, and gtest then skips the test body.
  ASSERT_TRUE(ShowActive(*form_));
}

void StartFormTest::TearDown() {
  if (form_) {
    form_->hide();
    form_.reset();
  }
  farmdb::AppDb.reset();
}

void StartFormTest::Exec(const std::string& sql) { farmdb::AppDb->Execute(sql); }

long long StartFormTest::Count(const std::string& sql) { return guitest::Count(sql); }

// findText runs before any click, so a missing entry fails with its name. The early return from a
// failed ASSERT also skips Settle.
void StartFormTest::Pick(QComboBox* list, const std::string& entry) {
  const int at = list->findText(QString::fromStdString(entry), Qt::MatchExactly);
  ASSERT_GE(at, 0) << "no entry " << entry;
  Activate();
  ASSERT_TRUE(PickWithMouse(list, entry)) << "the list did not take the pick of " << entry;
  Settle();
}

void StartFormTest::PickByKeys(QComboBox* list, const std::string& entry) {
  Activate();
  ASSERT_TRUE(PickWithKeys(list, entry)) << "the list did not take the pick of " << entry;
  Settle();
}

// Each Pick checks the list's entries as they stand at that moment, so the sector, governorate,
// directorate and farm must be picked in this order.
void StartFormTest::ChooseFarm(const std::string& sector, const std::string& governorate,
                               const std::string& directorate, const std::string& farm) {
  Pick(form_->SecCombo, sector);
  Pick(form_->GovCombo, governorate);
  Pick(form_->DirCombo, directorate);
  Pick(form_->FrmCombo, farm);
}

void StartFormTest::ChooseGreenhouse() {
  ChooseFarm("القطاع الأول", "المحافظة أ", "مركز أ1", "مزرعة الصوب");
}

void StartFormTest::TypeInto(QWidget* box, const std::string& text) {
  Activate();
  ClickAndType(box, text);
}

void StartFormTest::TabAndType(QWidget* box, const std::string& text) {
  // A box without an edit fails the assertion before any focus change.
  QLineEdit* edit = EditOf(box);
  ASSERT_NE(edit, nullptr);
  Activate();
  box->setFocus(Qt::TabFocusReason);
  // Ctrl+A followed by Delete empties the edit, so the typed text replaces what it held.
  QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClick(edit, Qt::Key_Delete);
  TypeKeys(edit, text);
  Settle();
}

void StartFormTest::LeaveTo(QWidget* next) {
  // With no target given, the focus goes to the Save button.
  if (!next) next = form_->Save;
  Activate();
  next->setFocus(Qt::MouseFocusReason);
  Settle();
}

void StartFormTest::Activate() {
  // Without the activation focus changes raise no focus events.
  ActivateUnlessModal(form_.get());
}

void StartFormTest::Settle() { guitest::Settle(); }

}  // namespace guitest
