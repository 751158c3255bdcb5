#pragma once
// A start form filled as a user fills it for a valid greenhouse or open-field farm, and the
// stored rows of farm_table read back as text.
#include <QTest>
#include <functional>
#include <map>
#include <string>

#include "farmdb/registry/farm_texts.h"
#include "farmdb/shell/Module1.h"
#include "platform/db/recordset.h"
#include "tests/support_gui/farm_forms.h"
#include "tests/support_gui/start_form.h"

namespace farmtest {

inline constexpr const char* kSector = "القطاع الأول";
inline constexpr const char* kGovernorate = "المحافظة أ";
inline constexpr const char* kDirectorate = "مركز أ1";       // did 100: farms 1 and 2
inline constexpr const char* kEmptyDirectorate = "مركز أ2";  // did 101: no farm
inline constexpr const char* kNull = guitest::kNull;

// Every column of the first row that the condition selects, as text; Null as kNull. Empty
// when no row matches.
inline std::map<std::string, std::string> StoredRow(const std::string& where) {
  return guitest::FirstStoredRow("select * from farm_table where " + where);
}

// One field broken on an otherwise valid form, and the refusal it must bring.
struct BrokenField {
  const char* what;
  std::function<void(farmdb::frmPlant*)> breakIt;
  const char* text;
};

class FarmEntryTest : public guitest::StartFormTest {
 protected:
  void ChoosePlace(const std::string& directorate = kEmptyDirectorate) {
    Pick(form_->SecCombo, kSector);
    Pick(form_->GovCombo, kGovernorate);
    Pick(form_->DirCombo, directorate);
  }

  // A greenhouse of 540 m2 with drip irrigation, planted in November; every check passes and
  // the drippers (1500 for 1200 plants) bring no question.
  void FillGreenhouse(const std::string& name = "صوبة جديدة",
                      const std::string& directorate = kEmptyDirectorate) {
    auto* f = form_.get();
    ChoosePlace(directorate);
    f->FrmCombo->SetText(name);
    f->plantation_date->SetText("20/11/2003");
    Pick(f->type1, farmdb::kGreenhouse);
    Pick(f->irrigation_method, farmdb::kDrip);
    f->area1->SetText("540");
    Pick(f->equipment, "نظام تدفئة");
    f->plastic_age->SetText("2");
    Pick(f->tunnel_painting, farmdb::kYes);
    FillCommon();
    Pick(f->organic_manure_name, farmdb::kCattle);
    f->organic_manure_qty->SetText("5");
    f->nt->SetText("1200");
    f->number_of_dripper->SetText("1500");
    f->rate_of_dripper_flow->SetText("4");
    Pick(f->control_of_dripper, farmdb::kYes);
    Settle();
  }

  // An open field of 2 feddan flooded without water control, planted in January: rows 80 cm
  // and plants 35 cm apart, an interval of 8 days.
  void FillOpenField(const std::string& name = "حقل جديد",
                     const std::string& directorate = kEmptyDirectorate) {
    auto* f = form_.get();
    ChoosePlace(directorate);
    f->FrmCombo->SetText(name);
    f->plantation_date->SetText("15/01/2004");
    Pick(f->type1, farmdb::kOpenField);
    Pick(f->irrigation_method, farmdb::kFlooding);
    f->area1->SetText("2");
    FillCommon();
    Pick(f->organic_manure_name, "حمام");
    f->organic_manure_qty->SetText("20");
    f->t_dist->SetText("35");
    f->r_dist->SetText("80");
    Pick(f->control_of_water, farmdb::kNo);
    f->user_suggested_interval->SetText("8");
    Settle();
  }

  // The same open field watered by drip: 10000 drippers per feddan, 4 l/h, with control.
  void FillOpenFieldDrip(const std::string& name = "حقل بالتنقيط") {
    FillOpenField(name);
    auto* f = form_.get();
    Pick(f->irrigation_method, farmdb::kDrip);
    f->number_of_dripper->SetText("10000");
    f->rate_of_dripper_flow->SetText("4");
    Pick(f->control_of_dripper, farmdb::kNo);
    Settle();
  }

  void Click(QWidget* button) {
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
  }

  long long Farms() { return Count("select count(*) from farm_table"); }

 private:
  void FillCommon() {
    auto* f = form_.get();
    Pick(f->mulch_used1, farmdb::kYes);
    Pick(f->water_source, "نهر");
    Pick(f->drainage_system, "جيد");
    Pick(f->agriculture_method, "شتل");
    Pick(f->variety_name, "الوادى");
    Pick(f->previous_crop, "بقولية");
    Pick(f->phosphor_fertilizer_name, "سوبر فوسفات");
  }
};

}  // namespace farmtest
