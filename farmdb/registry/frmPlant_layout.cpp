// Laying out the farm boxes by farm type and irrigation method, and the planting-date entry.
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/messages.h"
#include "platform/runtime/date.h"

namespace farmdb {
namespace {

// Sets the visibility of every listed widget at once; an empty list changes nothing.
void Show(std::initializer_list<QWidget*> widgets, bool shown) {
  for (QWidget* w : widgets) w->setVisible(shown);
}

}  // namespace

// Clearing first keeps repeated type changes from duplicating entries. Drip is always offered;
// `type1_Click` adds flooding only for open fields.
void frmPlant::SetIrrigationEntries(bool withFlooding) {
  irrigation_method->Clear();
  irrigation_method->AddItem(kDrip);
  if (withFlooding) irrigation_method->AddItem(kFlooding);
}

void frmPlant::ShowDripBoxes(bool shown) {
  Show({number_of_dripper, Label12, Label33, rate_of_dripper_flow, Label24, control_of_dripper,
        Label25},
       shown);
}

void frmPlant::ShowFloodingBoxes(bool shown) {
  Show({control_of_water, Label17, user_suggested_interval, Label29}, shown);
}

// Shows the greenhouse-only boxes and sets the unit captions to greenhouse units. `Label33`
// changes only when the flag is true, and `LoadedFarmLayout` passes false.
void frmPlant::GreenhouseLayout(bool withDripperUnit) {
  Show({equipment, Label22, plastic_age, Label23, tunnel_painting, Label28}, true);
  Label30->SetCaption("(م2)");
  Label31->SetCaption("(م3/صوبة)");
  Label32->SetCaption("(صوبة)");
  if (withDripperUnit) Label33->SetCaption("(للصوبة)");
  Show({nt, Label10, Label32}, true);
  // A greenhouse counts plants in `nt` instead of giving row and plant distances.
  Show({t_dist, Label9, r_dist, Label11}, false);
}

void frmPlant::OpenFieldLayout(bool withDripperUnit) {
  Show({equipment, Label22, plastic_age, Label23, tunnel_painting, Label28}, false);
  // The hidden greenhouse boxes are emptied, not just hidden, so switching back to greenhouse
  // shows them blank.
  tunnel_painting->SetText("");
  plastic_age->SetText("");
  equipment->SetText("");
  Label30->SetCaption("(فدان)");
  Label31->SetCaption("(م3/فدان)");
  Label32->SetCaption("(فدان)");
  if (withDripperUnit) Label33->SetCaption("(للفدان)");
  Show({nt, Label10, Label32}, false);
  Show({t_dist, Label9, r_dist, Label11}, true);
}

// Any type other than the two known texts leaves the layout and the irrigation entries as they
// are.
void frmPlant::type1_Click() {
  const std::string type = type1->Text();
  if (type == kGreenhouse) {
    GreenhouseLayout(true);
    SetIrrigationEntries(false);
  } else if (type == kOpenField) {
    OpenFieldLayout(true);
    SetIrrigationEntries(true);
  }
}

// Any text other than drip, including an empty one, takes the flooding branch. The other method's
// boxes are emptied, and `Label33`'s unit follows the farm type.
void frmPlant::irrigation_method_Click() {
  if (irrigation_method->Text() == kDrip) {
    ShowDripBoxes(true);
    ShowFloodingBoxes(false);
    user_suggested_interval->SetText("");
    control_of_water->SetText("");
    if (type1->Text() == kOpenField) {
      Label33->SetCaption("(للفدان)");
    } else if (type1->Text() == kGreenhouse) {
      Label33->SetCaption("(للصوبة)");
    }
  } else {
    ShowDripBoxes(false);
    rate_of_dripper_flow->SetText("");
    number_of_dripper->SetText("");
    control_of_dripper->SetText("");
    ShowFloodingBoxes(true);
  }
}

void frmPlant::control_of_water_Click() {
  // `WriteFarmRow` stores the flood interval only under this same `kNo` condition.
  user_suggested_interval->setEnabled(control_of_water->Text() == kNo);
}

// Unlike `irrigation_method_Click`, an empty or unknown method changes nothing here. With flooding
// and water control other than `kNo`, the interval is emptied and disabled.
void frmPlant::LoadedFarmLayout() {
  const std::string method = irrigation_method->Text();
  if (method == kDrip) {
    ShowDripBoxes(true);
    ShowFloodingBoxes(false);
    user_suggested_interval->SetText("");
    control_of_water->SetText("");
  } else if (method == kFlooding) {
    ShowDripBoxes(false);
    rate_of_dripper_flow->SetText("");
    number_of_dripper->SetText("");
    control_of_dripper->SetText("");
    ShowFloodingBoxes(true);
    if (control_of_water->Text() == kNo) {
      user_suggested_interval->setEnabled(true);
    } else {
      user_suggested_interval->setEnabled(false);
      user_suggested_interval->SetText("");
    }
  }

  const std::string type = type1->Text();
  if (type == kGreenhouse) {
    GreenhouseLayout(false);
  } else if (type == kOpenField) {
    OpenFieldLayout(false);
  }

  // A loaded date is shown year-first, the same order `Calendar1_Click` writes.
  if (!plantation_date->Text().empty()) {
    plantation_date->SetText(rt::ReformatDate(plantation_date->Text(), rt::DateFormat::YearFirst));
  }
}

// With `withOptionalBoxes` false, only the main boxes are shown, and the optional drip and
// flooding boxes keep their current visibility.
void frmPlant::FullLayout(bool withOptionalBoxes) {
  Show({nt, t_dist, r_dist, plantation_date, type1, area1, equipment, plastic_age, tunnel_painting,
        Label10, Label9, Label11, Label6, Label14, Label12, Label33},
       true);
  if (withOptionalBoxes) {
    Show({Label22, Label23, Label28}, true);
    ShowDripBoxes(true);
    ShowFloodingBoxes(true);
  }
  HideCalendar();
}

void frmPlant::plantation_date_Click() {
  // Raising keeps the calendar above the controls it overlaps.
  Calendar1()->setVisible(true);
  Calendar1()->raise();
}

void frmPlant::Calendar1_Click() {
  Calendar1()->setVisible(false);
  plantation_date->SetText(rt::FormatDate(Calendar1()->Value(), rt::DateFormat::YearFirst));
}

// An empty box is skipped. Any other text is rewritten day-first before `IsDate` tests it; failing
// text brings an error and is cleared.
void frmPlant::plantation_date_LostFocus() {
  if (plantation_date->Text().empty()) return;
  const std::string text = rt::ReformatDate(plantation_date->Text(), rt::DateFormat::DayFirst);
  plantation_date->SetText(text);
  if (!rt::IsDate(text)) {
    ShowError("تاريخ الزراعه غير صحيح ");
    plantation_date->SetText("");
  }
}

}  // namespace farmdb
