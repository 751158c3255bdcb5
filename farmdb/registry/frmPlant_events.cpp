// Wiring of the start form's controls to their handlers.
#include "farmdb/registry/frmPlant.h"

namespace farmdb {

void frmPlant::ConnectHandlers() {
  connect(SecCombo, &forms::DbCombo::Click, this, &frmPlant::SecCombo_Click);
  connect(GovCombo, &forms::DbCombo::Click, this, &frmPlant::GovCombo_Click);
  connect(DirCombo, &forms::DbCombo::Change, this, &frmPlant::DirCombo_Change);
  connect(FrmCombo, &forms::DbCombo::Click, this, &frmPlant::FrmCombo_Click);
  connect(NewRec_0, &forms::CommandButton::Click, this, [this] { NewRec_Click(0); });

  connect(type1, &forms::ComboBox::Click, this, &frmPlant::type1_Click);
  connect(irrigation_method, &forms::ComboBox::Click, this, &frmPlant::irrigation_method_Click);
  connect(control_of_water, &forms::ComboBox::Click, this, &frmPlant::control_of_water_Click);
  connect(plantation_date, &forms::TextBox::Click, this, &frmPlant::plantation_date_Click);
  connect(plantation_date, &forms::TextBox::LostFocus, this,
          &frmPlant::plantation_date_LostFocus);
  connect(Calendar1, &forms::Calendar::Click, this, &frmPlant::Calendar1_Click);

  const std::pair<forms::TextBox*, const char*> typingChecks[] = {
      {area1, "مساحة المزرعة غير صحيحة"},
      {nt, "أدخل عدد النباتات صحيح"},
      {number_of_dripper, "أدخل عدد النقاطات الصحيح "},
      {organic_manure_qty, "أدخل كمية السماد العضوى الصحيحة"},
      {plastic_age, "ادخل عمر البلاستيك الصحيح "},
      {r_dist, "ادخل المسافه بين الصفوف الصحيحة "},
      {rate_of_dripper_flow, "أدخل القيمة الرقمية الصحيحة لمعدل تصريف النقاط "},
      {t_dist, " ادخل المسافه بين النباتات الصحيحة "},
      {user_suggested_interval, "ادخل مناوبات الرى بالغمر الصحيح"},
  };
  for (const auto& [box, text] : typingChecks) {
    connect(box, &forms::TextBox::Change, this,
            [this, box = box, text = text] { TypingCheck(box, text); });
  }
  connect(nt, &forms::TextBox::LostFocus, this, &frmPlant::nt_LostFocus);
  connect(number_of_dripper, &forms::TextBox::LostFocus, this,
          &frmPlant::number_of_dripper_LostFocus);
  connect(organic_manure_qty, &forms::TextBox::LostFocus, this,
          &frmPlant::organic_manure_qty_LostFocus);
  connect(plastic_age, &forms::TextBox::LostFocus, this, &frmPlant::plastic_age_LostFocus);
  connect(r_dist, &forms::TextBox::LostFocus, this, &frmPlant::r_dist_LostFocus);
  connect(t_dist, &forms::TextBox::LostFocus, this, &frmPlant::t_dist_LostFocus);
  connect(rate_of_dripper_flow, &forms::TextBox::LostFocus, this,
          &frmPlant::rate_of_dripper_flow_LostFocus);
  connect(user_suggested_interval, &forms::TextBox::LostFocus, this,
          &frmPlant::user_suggested_interval_LostFocus);

  connect(Save, &forms::CommandButton::Click, this, &frmPlant::Save_Click);
  connect(Update, &forms::CommandButton::Click, this, &frmPlant::Update_Click);
}

}  // namespace farmdb
