// The start form as designed: its window, heading, frames, lists, farm boxes and buttons.
#include <QApplication>
#include <QCloseEvent>
#include <utility>

#include "farmdb/registry/farm_boxes.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/form_styles.h"
#include "farmdb/shell/handlers.h"
#include "platform/forms/builders.h"
#include "platform/forms/twips.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

using forms::Rect;
using forms::Style;

// The start form that hands out the chosen farm.
frmPlant* g_instance = nullptr;

const QColor kButtonColour = forms::Rgb(255, 224, 192);
const Style kButtonStyle{"Simplified Arabic", 12, true, kButtonColour};
const Style kQuestionStyle{"Simplified Arabic", 9.75, true};
const Style kLabelStyle{"Simplified Arabic", 8.25};
const Style kBoxStyle{"MS Sans Serif", 8.25};

}  // namespace

frmPlant::frmPlant(std::string databaseFile)
    : forms::Form(nullptr), databaseFile_(std::move(databaseFile)), farmBoxes_(FarmBoxes()) {
  g_instance = this;
  RegisterFarmProvider({[this] {
                          FarmKey key;
                          key.gid = rt::Val(GovCombo->BoundText());
                          key.did = rt::Val(DirCombo->BoundText());
                          key.fid = rt::Val(FrmCombo->BoundText());
                          return key;
                        },
                        [this] { return FrmCombo->Text(); }});
  SetUpDataForm(*this, "frmPlant", "بيانات المزرعة");
  SetClientSizeTwips(7950, 7800);
  MoveTwips(3420, 1860);

  Data1 = new forms::DataSource(this);
  Data2 = new forms::DataSource(this);
  Data3 = new forms::DataSource(this);
  Data4 = new forms::DataSource(this);
  Data5 = new forms::DataSource(this);
  Data6 = new forms::DataSource(this);
  Data27 = new forms::DataSource(this);
  Data1->SetRecordSource("sector_table");
  Data2->SetRecordSource("governorate_table");
  Data3->SetRecordSource("directorate_table");
  Data4->SetRecordSource("farm_table");
  Data5->SetRecordSource("farm_table");
  Data6->SetRecordSource("select_table");
  Data27->SetRecordSource("soil_analysis_table");

  BuildHeading();
  BuildSelection();
  BuildFarmBoxes();
  BuildButtons();
  farmBoxes_.BindTo(*Data4);
  ConnectHandlers();
}

frmPlant::~frmPlant() {
  if (g_instance == this) {
    g_instance = nullptr;
    WithdrawFarmProvider();
  }
}

void frmPlant::BuildHeading() {
  Label1 = forms::MakeHeading(this, "Label1", "بيانات المزرعة", Rect{120, 60, 7710, 450},
                              Style{"Simplified Arabic", 12, true});
  Frame1 = forms::MakeFrame(this, "Frame1", "", Rect{120, 540, 7710, 960}, kBoxStyle);

  a2 = forms::MakeButton(Frame1, "a2", "التربة والمياه", Rect{6090, 240, 1500, 540}, kButtonStyle);
  a3 = forms::MakeButton(Frame1, "a3", "المناخ", Rect{4860, 240, 1110, 540}, kButtonStyle);
  a5 = forms::MakeButton(Frame1, "a5", "تحليل التربة", Rect{6090, 240, 1500, 540}, kButtonStyle);
  a6 = forms::MakeButton(Frame1, "a6", "تحليل المياه", Rect{4860, 240, 1110, 540}, kButtonStyle);
  a5->setVisible(false);
  a6->setVisible(false);

  Frame2 = forms::MakeFrame(Frame1, "Frame2", "", Rect{120, 90, 4620, 810}, kBoxStyle);
  auto question = [&](const char* name, const char* caption, int left) {
    auto* label =
        forms::MakeLabel(Frame2, name, caption, Rect{left, 60, 2220, 330}, kQuestionStyle);
    label->setAlignment(Qt::AlignCenter);
    return label;
  };
  Label34_0 = question("Label34_0", "هل تم تحليل التربة", 2340);
  Label35 = question("Label35", "هل تم تحليل المياه", 60);
  CmdYes11 = forms::MakeButton(Frame2, "CmdYes11", "نعم", Rect{3480, 390, 960, 375}, kButtonStyle);
  CmdNo11 = forms::MakeButton(Frame2, "CmdNo11", "لا", Rect{2400, 390, 960, 375}, kButtonStyle);
  CmdYes22 = forms::MakeButton(Frame2, "CmdYes22", "نعم", Rect{1200, 390, 960, 375}, kButtonStyle);
  CmdNo22 = forms::MakeButton(Frame2, "CmdNo22", "لا", Rect{120, 390, 960, 375}, kButtonStyle);
  // A screen reader names each answer by its question and the answer.
  auto answer = [](forms::CommandButton* button, const forms::Label* asked) {
    button->setAccessibleName(asked->text() + "؟ " + button->text());
  };
  answer(CmdYes11, Label34_0);
  answer(CmdNo11, Label34_0);
  answer(CmdYes22, Label35);
  answer(CmdNo22, Label35);
}

void frmPlant::BuildSelection() {
  auto list = [&](const char* name, int row, const char* labelName, const char* caption,
                  forms::Label*& label) {
    auto* combo = new forms::DbCombo(this);
    combo->setObjectName(name);
    const Rect place = FieldBoxPlace(FieldColumn::Right, row);
    combo->setGeometry(forms::TwipsRect(place.left, place.top, place.width, place.height));
    label = forms::MakeLabel(this, labelName, caption, FieldLabelPlace(FieldColumn::Right, row),
                             kLabelStyle, combo);
    return combo;
  };
  SecCombo = list("SecCombo", 0, "Label5", "اسم القطاع", Label5);
  GovCombo = list("GovCombo", 1, "Label3", "اسم المحافظة", Label3);
  DirCombo = list("DirCombo", 2, "Label2", "اسم المركز", Label2);
  FrmCombo = list("FrmCombo", 3, "Label4", "اسم المزرعة", Label4);

  SecCombo->SetRowSource(Data1);
  SecCombo->SetListField("sname");
  SecCombo->SetBoundColumn("sid");
  GovCombo->SetRowSource(Data2);
  GovCombo->SetListField("gname");
  GovCombo->SetBoundColumn("gid");
  DirCombo->SetRowSource(Data3);
  DirCombo->SetListField("dname");
  DirCombo->SetBoundColumn("did");
  FrmCombo->SetRowSource(Data5);
  FrmCombo->SetListField("fname");
  FrmCombo->SetBoundColumn("fid");
}

void frmPlant::BuildFarmBoxes() {
  farmBoxes_.Build(this, kBoxStyle, kLabelStyle);
  auto text = [&](const char* control, forms::TextBox*& box, forms::Label*& label) {
    box = farmBoxes_.TextBoxOf(control);
    label = farmBoxes_.LabelOf(control);
  };
  auto list = [&](const char* control, forms::ComboBox*& box, forms::Label*& label) {
    box = farmBoxes_.ListOf(control);
    label = farmBoxes_.LabelOf(control);
  };
  text("plantation_date", plantation_date, Label7);
  list("type1", type1, Label21);
  text("area1", area1, Label8);
  list("equipment", equipment, Label22);
  text("plastic_age", plastic_age, Label23);
  list("tunnel_painting", tunnel_painting, Label28);
  list("mulch_used1", mulch_used1, Label27);
  list("water_source", water_source, Label13);
  list("organic_manure_name", organic_manure_name, Label16);
  text("organic_manure_qty", organic_manure_qty, Label18);
  list("drainage_system", drainage_system, Label15);
  list("agriculture_method", agriculture_method, Label26);
  text("nt", nt, Label10);
  list("variety_name", variety_name, Label6);
  text("t_dist", t_dist, Label9);
  text("r_dist", r_dist, Label11);
  list("irrigation_method", irrigation_method, Label14);
  text("number_of_dripper", number_of_dripper, Label12);
  text("rate_of_dripper_flow", rate_of_dripper_flow, Label24);
  list("control_of_dripper", control_of_dripper, Label25);
  list("control_of_water", control_of_water, Label17);
  text("user_suggested_interval", user_suggested_interval, Label29);
  list("previous_crop", previous_crop, Label19);
  list("phosphor_fertilizer_name", phosphor_fertilizer_name, Label20);

  // Units of the area, the manure, the plants and the drippers, beside their boxes.
  auto unit = [&](const char* name, FieldColumn column, int row, const Style& style) {
    return forms::MakeUnit(this, name, "", FieldUnitPlace(column, row), style);
  };
  Label30 = unit("Label30", FieldColumn::Right, 6, kBoxStyle);
  Label31 = unit("Label31", FieldColumn::Right, 13, Style{"Arial", 8.25});
  Label32 = unit("Label32", FieldColumn::Left, 2, kBoxStyle);
  Label33 = unit("Label33", FieldColumn::Left, 7, kBoxStyle);
  Label32->setVisible(false);

  // The plastic age's caption is too wide for one line of its column: it takes two lines, the
  // age and its unit, centred on the box's row and clear of the form's edge.
  const Rect age = FieldLabelPlace(FieldColumn::Right, 8);
  Label23->setWordWrap(true);
  Label23->setGeometry(forms::TwipsRect(age.left, age.top - 120, 1350, age.height + 240));

  // The calendar is made when it is first shown; it takes its place in the tab order after
  // the farm boxes, as the last control that takes the focus so far.
  calendarTabAfter_ = previousInFocusChain();
  while (calendarTabAfter_ != this && calendarTabAfter_->focusPolicy() == Qt::NoFocus) {
    calendarTabAfter_ = calendarTabAfter_->previousInFocusChain();
  }
}

forms::Calendar* frmPlant::Calendar1() {
  if (calendar1_ != nullptr) return calendar1_;
  // The calendar opens beside the date box, on its left, from the date box's row down: it
  // covers neither the date box nor the selection lists.
  const Rect date = FieldBoxPlace(FieldColumn::Right, 4);
  // It stands among the farm boxes, in the container that holds them (which scrolls them on a
  // screen too small for the form).
  calendar1_ = new forms::Calendar(plantation_date->parentWidget());
  calendar1_->setObjectName("Calendar1");
  // The controls made at start have been moved down below the menu bar since: the calendar
  // stands at the date box's row where that is now.
  QRect place = forms::TwipsRect(date.left - 90 - 4215, date.top, 4215, 3135);
  place.moveTop(plantation_date->y());
  calendar1_->setGeometry(place);
  calendar1_->setVisible(false);
  calendar1_->raise();
  QWidget::setTabOrder(calendarTabAfter_, calendar1_);
  On(calendar1_, &forms::Calendar::Click, this, &frmPlant::Calendar1_Click);
  return calendar1_;
}

void frmPlant::HideCalendar() {
  if (calendar1_ != nullptr) calendar1_->setVisible(false);
}

void frmPlant::BuildButtons() {
  auto button = [&](const char* name, const char* caption, int left) {
    return forms::MakeButton(this, name, caption, Rect{left, 7200, 1380, 480}, kButtonStyle);
  };
  Quit = button("Quit", "خروج", 6390);
  Delete = button("Delete", "الغاء", 4950);
  Update = button("Update", "تعديل", 3510);
  Save = button("Save", "حفظ", 2070);
  NewRec_0 = button("NewRec_0", "سجل جديد", 630);
  Delete->setVisible(false);
}

void frmPlant::Form_Unload() {
  // Closing the start form ends the program.
  QCoreApplication::quit();
}

}  // namespace farmdb
