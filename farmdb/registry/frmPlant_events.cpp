// Wiring of the start form's controls to their handlers.
#include <string>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/handlers.h"

namespace farmdb {

// Builds the menu bar before any control is wired, then connects each control's event to its
// handler. `On` binds a member handler directly. `NewRec_0` and the typing checks go through
// `connect` with a `Guarded` lambda, because their handlers take arguments that the event does not
// carry.
void frmPlant::ConnectHandlers() {
  BuildMenuBar();
  On(SecCombo, &forms::DbCombo::Click, this, &frmPlant::SecCombo_Click);
  On(GovCombo, &forms::DbCombo::Click, this, &frmPlant::GovCombo_Click);
  // The directorate list reacts to `Change`, not `Click` like the other three lists, so
  // `DirCombo_Change` refills the farm list each time the directorate text changes.
  On(DirCombo, &forms::DbCombo::Change, this, &frmPlant::DirCombo_Change);
  On(FrmCombo, &forms::DbCombo::Click, this, &frmPlant::FrmCombo_Click);
  connect(NewRec_0, &forms::CommandButton::Click, this, Guarded([this] { NewRec_Click(0); }));

  On(type1, &forms::ComboBox::Click, this, &frmPlant::type1_Click);
  On(irrigation_method, &forms::ComboBox::Click, this, &frmPlant::irrigation_method_Click);
  On(control_of_water, &forms::ComboBox::Click, this, &frmPlant::control_of_water_Click);
  // Clicking the date box opens the calendar; leaving it reformats and tests the date.
  On(plantation_date, &forms::TextBox::Click, this, &frmPlant::plantation_date_Click);
  On(plantation_date, &forms::TextBox::LostFocus, this, &frmPlant::plantation_date_LostFocus);

  // Pairs each numeric box with the message `TypingCheck` receives on every change. Adding a row
  // here gives a box its typing check. `area1` is the only box here without a `LostFocus` handler
  // below.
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
    // The init-captures copy the box pointer and message into each lambda, because a structured
    // binding cannot be captured directly before C++20.
    connect(box, &forms::TextBox::Change, this,
            Guarded([this, box = box, text = text] { TypingCheck(box, text); }));
  }
  On(nt, &forms::TextBox::LostFocus, this, &frmPlant::nt_LostFocus);
  On(number_of_dripper, &forms::TextBox::LostFocus, this, &frmPlant::number_of_dripper_LostFocus);
  On(organic_manure_qty, &forms::TextBox::LostFocus, this, &frmPlant::organic_manure_qty_LostFocus);
  On(plastic_age, &forms::TextBox::LostFocus, this, &frmPlant::plastic_age_LostFocus);
  On(r_dist, &forms::TextBox::LostFocus, this, &frmPlant::r_dist_LostFocus);
  On(t_dist, &forms::TextBox::LostFocus, this, &frmPlant::t_dist_LostFocus);
  On(rate_of_dripper_flow, &forms::TextBox::LostFocus, this,
     &frmPlant::rate_of_dripper_flow_LostFocus);
  On(user_suggested_interval, &forms::TextBox::LostFocus, this,
     &frmPlant::user_suggested_interval_LostFocus);

  On(Save, &forms::CommandButton::Click, this, &frmPlant::Save_Click);
  On(Update, &forms::CommandButton::Click, this, &frmPlant::Update_Click);
  On(Delete, &forms::CommandButton::Click, this, &frmPlant::Delete_Click);

  On(CmdYes11, &forms::CommandButton::Click, this, &frmPlant::CmdYes11_Click);
  On(CmdNo11, &forms::CommandButton::Click, this, &frmPlant::CmdNo11_Click);
  On(CmdYes22, &forms::CommandButton::Click, this, &frmPlant::CmdYes22_Click);
  On(CmdNo22, &forms::CommandButton::Click, this, &frmPlant::CmdNo22_Click);
  On(a5, &forms::CommandButton::Click, this, &frmPlant::a5_Click);
  On(a6, &forms::CommandButton::Click, this, &frmPlant::a6_Click);
  // `a2` and `a3` open the `frmSW` and `frmClimate` forms for the chosen farm.
  On(a2, &forms::CommandButton::Click, this, &frmPlant::a2_Click);
  On(a3, &forms::CommandButton::Click, this, &frmPlant::a3_Click);
  // `Quit_Click` asks whether to leave with the farm chosen: No unloads the form, Yes runs
  // `ConfirmSelection`.
  On(Quit, &forms::CommandButton::Click, this, &frmPlant::Quit_Click);
}

}  // namespace farmdb
