// Wiring of the start form's controls to their handlers.
#include <string>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {
namespace {

template <typename Handler>
auto Guarded(frmPlant* form, Handler handler) {
  return farmdb::Guarded([form, handler](auto... args) { (form->*handler)(args...); });
}

}  // namespace

void frmPlant::ConnectHandlers() {
  BuildMenuBar();
  connect(SecCombo, &forms::DbCombo::Click, this, Guarded(this, &frmPlant::SecCombo_Click));
  connect(GovCombo, &forms::DbCombo::Click, this, Guarded(this, &frmPlant::GovCombo_Click));
  connect(DirCombo, &forms::DbCombo::Change, this, Guarded(this, &frmPlant::DirCombo_Change));
  connect(FrmCombo, &forms::DbCombo::Click, this, Guarded(this, &frmPlant::FrmCombo_Click));
  connect(NewRec_0, &forms::CommandButton::Click, this,
          [handler = Guarded(this, &frmPlant::NewRec_Click)] { handler(0); });

  connect(type1, &forms::ComboBox::Click, this, Guarded(this, &frmPlant::type1_Click));
  connect(irrigation_method, &forms::ComboBox::Click, this,
          Guarded(this, &frmPlant::irrigation_method_Click));
  connect(control_of_water, &forms::ComboBox::Click, this,
          Guarded(this, &frmPlant::control_of_water_Click));
  connect(plantation_date, &forms::TextBox::Click, this,
          Guarded(this, &frmPlant::plantation_date_Click));
  connect(plantation_date, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::plantation_date_LostFocus));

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
            [handler = Guarded(this, &frmPlant::TypingCheck), box = box, text = text] {
              handler(box, text);
            });
  }
  connect(nt, &forms::TextBox::LostFocus, this, Guarded(this, &frmPlant::nt_LostFocus));
  connect(number_of_dripper, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::number_of_dripper_LostFocus));
  connect(organic_manure_qty, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::organic_manure_qty_LostFocus));
  connect(plastic_age, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::plastic_age_LostFocus));
  connect(r_dist, &forms::TextBox::LostFocus, this, Guarded(this, &frmPlant::r_dist_LostFocus));
  connect(t_dist, &forms::TextBox::LostFocus, this, Guarded(this, &frmPlant::t_dist_LostFocus));
  connect(rate_of_dripper_flow, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::rate_of_dripper_flow_LostFocus));
  connect(user_suggested_interval, &forms::TextBox::LostFocus, this,
          Guarded(this, &frmPlant::user_suggested_interval_LostFocus));

  connect(Save, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::Save_Click));
  connect(Update, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::Update_Click));
  connect(Delete, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::Delete_Click));

  connect(CmdYes11, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::CmdYes11_Click));
  connect(CmdNo11, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::CmdNo11_Click));
  connect(CmdYes22, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::CmdYes22_Click));
  connect(CmdNo22, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::CmdNo22_Click));
  connect(a5, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::a5_Click));
  connect(a6, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::a6_Click));
  connect(a2, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::a2_Click));
  connect(a3, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::a3_Click));
  connect(Quit, &forms::CommandButton::Click, this, Guarded(this, &frmPlant::Quit_Click));
}

}  // namespace farmdb
