// The start form as designed: its window, heading, frames, lists, farm boxes and buttons.
#include <QApplication>
#include <QCloseEvent>

#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/farm_key.h"
#include "platform/forms/fonts.h"
#include "platform/forms/twips.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

using forms::TwipsRect;

frmPlant* g_instance = nullptr;

// Rows of the two field columns, in twips.
constexpr int kFirstRowTop = 1600;
constexpr int kRowStep = 390;
constexpr int kBoxHeight = 345;

struct Column {
  int boxLeft, boxWidth, labelLeft, labelWidth, unitLeft, unitWidth;
};
constexpr Column kRight{4500, 1500, 6000, 1920, 3810, 690};
constexpr Column kLeft{720, 1170, 1890, 1920, 30, 690};

int RowTop(int row) { return kFirstRowTop + row * kRowStep; }

const QColor kButtonColour = forms::Rgb(255, 224, 192);

}  // namespace

frmPlant* frmPlant::Instance() { return g_instance; }

frmPlant::frmPlant() : forms::Form(nullptr) {
  g_instance = this;
  RegisterFarmProvider({[this] {
                          FarmKey key;
                          key.gid = rt::Val(GovCombo->BoundText());
                          key.did = rt::Val(DirCombo->BoundText());
                          key.fid = rt::Val(FrmCombo->BoundText());
                          return key;
                        },
                        [this] { return FrmCombo->Text(); }});
  setObjectName("frmPlant");
  setWindowTitle("بيانات المزرعة");
  SetBorder(forms::Border::FixedSingle, false, false);
  SetClientSizeTwips(7950, 7800);
  MoveTwips(3420, 1860);
  setFont(forms::DesignFont("MS Sans Serif", 8.25));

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
  BindFarmBoxes();
  ConnectHandlers();
}

frmPlant::~frmPlant() {
  if (g_instance == this) {
    g_instance = nullptr;
    WithdrawFarmProvider();
  }
}

void frmPlant::BuildHeading() {
  Label1 = new forms::Label(this);
  Label1->setObjectName("Label1");
  Label1->SetCaption("بيانات المزرعة");
  Label1->setFont(forms::DesignFont("Simplified Arabic", 12, true));
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setGeometry(TwipsRect(120, 60, 7710, 450));

  Frame1 = new forms::Frame(this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(TwipsRect(120, 540, 7710, 960));

  auto frameButton = [&](QWidget* parent, const char* name, const char* caption, int left, int top,
                         int width, int height) {
    auto* button = new forms::CommandButton(parent);
    button->setObjectName(name);
    button->SetCaption(caption);
    button->setFont(forms::DesignFont("Simplified Arabic", 12, true));
    button->SetBackColor(kButtonColour);
    button->setGeometry(TwipsRect(left, top, width, height));
    return button;
  };
  a2 = frameButton(Frame1, "a2", "التربة والمياه", 6090, 240, 1500, 540);
  a3 = frameButton(Frame1, "a3", "المناخ", 4860, 240, 1110, 540);
  a5 = frameButton(Frame1, "a5", "تحليل التربة", 6090, 240, 1500, 540);
  a6 = frameButton(Frame1, "a6", "تحليل المياه", 4860, 240, 1110, 540);
  a5->setVisible(false);
  a6->setVisible(false);

  Frame2 = new forms::Frame(Frame1);
  Frame2->setObjectName("Frame2");
  Frame2->setGeometry(TwipsRect(120, 90, 4620, 810));

  auto question = [&](const char* name, const char* caption, int left) {
    auto* label = new forms::Label(Frame2);
    label->setObjectName(name);
    label->SetCaption(caption);
    label->setFont(forms::DesignFont("Simplified Arabic", 9.75, true));
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(TwipsRect(left, 60, 2220, 330));
    return label;
  };
  Label34_0 = question("Label34_0", "هل تم تحليل التربة", 2340);
  Label35 = question("Label35", "هل تم تحليل المياه", 60);
  CmdYes11 = frameButton(Frame2, "CmdYes11", "نعم", 3480, 390, 960, 375);
  CmdNo11 = frameButton(Frame2, "CmdNo11", "لا", 2400, 390, 960, 375);
  CmdYes22 = frameButton(Frame2, "CmdYes22", "نعم", 1200, 390, 960, 375);
  CmdNo22 = frameButton(Frame2, "CmdNo22", "لا", 120, 390, 960, 375);
}

namespace {

forms::Label* MakeLabel(QWidget* parent, const char* name, const char* caption,
                        const Column& column, int row, QWidget* buddy) {
  auto* label = new forms::Label(parent);
  label->setObjectName(name);
  label->SetCaption(caption);
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  label->setFont(forms::DesignFont("Simplified Arabic", 8.25));
  label->setWordWrap(false);
  label->setGeometry(TwipsRect(column.labelLeft, RowTop(row) - (kRowStep - kBoxHeight) / 2,
                               column.labelWidth, kRowStep));
  label->setBuddy(buddy);
  return label;
}

template <typename Box>
Box* MakeBox(QWidget* parent, const char* name, const Column& column, int row) {
  auto* box = new Box(parent);
  box->setObjectName(name);
  box->setGeometry(TwipsRect(column.boxLeft, RowTop(row), column.boxWidth, kBoxHeight));
  return box;
}

forms::ComboBox* MakeList(QWidget* parent, const char* name, const Column& column, int row,
                          std::initializer_list<const char*> entries) {
  auto* list = MakeBox<forms::ComboBox>(parent, name, column, row);
  for (const char* entry : entries) list->AddItem(entry);
  list->SetText("");
  return list;
}

forms::Label* MakeUnit(QWidget* parent, const char* name, const Column& column, int row) {
  auto* unit = new forms::Label(parent);
  unit->setObjectName(name);
  // The unit stands right beside its box, which lies to its right.
  unit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  unit->setWordWrap(false);
  unit->setGeometry(TwipsRect(column.unitLeft, RowTop(row), column.unitWidth, kBoxHeight));
  return unit;
}

}  // namespace

void frmPlant::BuildSelection() {
  auto list = [&](const char* name, int row) {
    auto* combo = MakeBox<forms::DbCombo>(this, name, kRight, row);
    return combo;
  };
  SecCombo = list("SecCombo", 0);
  GovCombo = list("GovCombo", 1);
  DirCombo = list("DirCombo", 2);
  FrmCombo = list("FrmCombo", 3);
  Label5 = MakeLabel(this, "Label5", "اسم القطاع", kRight, 0, SecCombo);
  Label3 = MakeLabel(this, "Label3", "اسم المحافظة", kRight, 1, GovCombo);
  Label2 = MakeLabel(this, "Label2", "اسم المركز", kRight, 2, DirCombo);
  Label4 = MakeLabel(this, "Label4", "اسم المزرعة", kRight, 3, FrmCombo);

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
  using forms::ComboBox;
  using forms::TextBox;
  // Right column, under the four lists.
  plantation_date = MakeBox<TextBox>(this, "plantation_date", kRight, 4);
  Label7 = MakeLabel(this, "Label7", "تاريخ الزراعة", kRight, 4, plantation_date);
  type1 = MakeList(this, "type1", kRight, 5, {"حقل مكشوف", "صوب"});
  Label21 = MakeLabel(this, "Label21", "نوع المزرعة", kRight, 5, type1);
  area1 = MakeBox<TextBox>(this, "area1", kRight, 6);
  Label8 = MakeLabel(this, "Label8", "مساحة المزرعة", kRight, 6, area1);
  Label30 = MakeUnit(this, "Label30", kRight, 6);
  equipment = MakeList(this, "equipment", kRight, 7, {"نظام تدفئة", "نظام تبريد", "لا يوجد"});
  Label22 = MakeLabel(this, "Label22", "المعدات", kRight, 7, equipment);
  plastic_age = MakeBox<TextBox>(this, "plastic_age", kRight, 8);
  Label23 =
      MakeLabel(this, "Label23", "عمر البلاستيك                 (سنة  )", kRight, 8, plastic_age);
  tunnel_painting = MakeList(this, "tunnel_painting", kRight, 9, {"نعم", "لا"});
  Label28 = MakeLabel(this, "Label28", "طلاء البلاستيك", kRight, 9, tunnel_painting);
  mulch_used1 = MakeList(this, "mulch_used1", kRight, 10, {"نعم", "لا"});
  Label27 = MakeLabel(this, "Label27", "استخدام المالش", kRight, 10, mulch_used1);
  water_source = MakeList(this, "water_source", kRight, 11, {"نهر", "بئر", "نهر+بئر"});
  Label13 = MakeLabel(this, "Label13", "مصدر المياه", kRight, 11, water_source);
  organic_manure_name = MakeList(this, "organic_manure_name", kRight, 12,
                                 {"دجاج تسمين", "دجاج بياض", "أبقار", "حمام", "خيول"});
  Label16 = MakeLabel(this, "Label16", "السماد العضوى", kRight, 12, organic_manure_name);
  organic_manure_qty = MakeBox<TextBox>(this, "organic_manure_qty", kRight, 13);
  Label18 = MakeLabel(this, "Label18", "كمية السماد العضوى", kRight, 13, organic_manure_qty);
  Label31 = MakeUnit(this, "Label31", kRight, 13);
  Label31->setFont(forms::DesignFont("Arial", 8.25));

  // Left column.
  drainage_system = MakeList(this, "drainage_system", kLeft, 0, {"جيد", "عادى", "سيىء"});
  Label15 = MakeLabel(this, "Label15", "نظام الصرف", kLeft, 0, drainage_system);
  agriculture_method = MakeList(this, "agriculture_method", kLeft, 1, {"بذرة", "شتل"});
  Label26 = MakeLabel(this, "Label26", "طريقة الزراعة", kLeft, 1, agriculture_method);
  nt = MakeBox<TextBox>(this, "nt", kLeft, 2);
  Label10 = MakeLabel(this, "Label10", "عدد النباتات", kLeft, 2, nt);
  Label32 = MakeUnit(this, "Label32", kLeft, 2);
  Label32->setVisible(false);
  variety_name = MakeList(this, "variety_name", kLeft, 3,
                          {"الوادى",
                           "جى سى779",
                           "أليكس61",
                           "أسترن ب",
                           "بيتو86",
                           "بيتو بيرد",
                           "بريجاد",
                           "س ل 150",
                           "كاسل روك",
                           "دورا",
                           "اكسترا ايمار ميند",
                           "فاكولتا38",
                           "فلوريدا",
                           "جى سى12",
                           "هاجين6130",
                           "جاكال",
                           "مادير",
                           "مارمند",
                           "نيم1400",
                           "نيماروك",
                           "سارا",
                           "سوبر أسترن ب",
                           "سوبر مارمند",
                           "تايفون",
                           "تى واى",
                           "فى اف ان8",
                           "فينا",
                           "لامك",
                           "تركواز",
                           "كومات",
                           "نومى",
                           "كرستينا",
                           "أخرى"});
  Label6 = MakeLabel(this, "Label6", "اسم الصنف", kLeft, 3, variety_name);
  t_dist = MakeBox<TextBox>(this, "t_dist", kLeft, 4);
  Label9 = MakeLabel(this, "Label9", "المسافة بين النباتات (سم)        ", kLeft, 4, t_dist);
  r_dist = MakeBox<TextBox>(this, "r_dist", kLeft, 5);
  Label11 = MakeLabel(this, "Label11", "المسافة بين الصفوف (سم)", kLeft, 5, r_dist);
  irrigation_method = MakeList(this, "irrigation_method", kLeft, 6, {"تنقيط", "غمر"});
  Label14 = MakeLabel(this, "Label14", "نظام الري", kLeft, 6, irrigation_method);
  number_of_dripper = MakeBox<TextBox>(this, "number_of_dripper", kLeft, 7);
  Label12 = MakeLabel(this, "Label12", "عدد النقاطات ", kLeft, 7, number_of_dripper);
  Label33 = MakeUnit(this, "Label33", kLeft, 7);
  rate_of_dripper_flow = MakeBox<TextBox>(this, "rate_of_dripper_flow", kLeft, 8);
  Label24 =
      MakeLabel(this, "Label24", "معدل تصريف النقاط (لتر/ساعة)ه", kLeft, 8, rate_of_dripper_flow);
  control_of_dripper = MakeList(this, "control_of_dripper", kLeft, 9, {"نعم", "لا"});
  Label25 = MakeLabel(this, "Label25", "السيطرة على النقاط", kLeft, 9, control_of_dripper);
  control_of_water = MakeList(this, "control_of_water", kLeft, 10, {"نعم", "لا"});
  Label17 = MakeLabel(this, "Label17", "السيطرة على المياه", kLeft, 10, control_of_water);
  user_suggested_interval = MakeBox<TextBox>(this, "user_suggested_interval", kLeft, 11);
  Label29 = MakeLabel(this, "Label29", "مناوبات الرى بالأيام", kLeft, 11, user_suggested_interval);
  previous_crop = MakeList(this, "previous_crop", kLeft, 12, {"بقولية", "نجيلية", "أخرى"});
  Label19 = MakeLabel(this, "Label19", "المحصول السابق", kLeft, 12, previous_crop);
  phosphor_fertilizer_name = MakeList(this, "phosphor_fertilizer_name", kLeft, 13,
                                      {"سوبر فوسفات", "سوبر فوسفات ثلاثى", "حمض فوسفوريك"});
  Label20 = MakeLabel(this, "Label20", "السماد الفوسفاتى", kLeft, 13, phosphor_fertilizer_name);

  Calendar1 = new forms::Calendar(this);
  Calendar1->setObjectName("Calendar1");
  Calendar1->setGeometry(TwipsRect(1680, 2880, 4215, 3135));
  Calendar1->setVisible(false);
  Calendar1->raise();
}

void frmPlant::BuildButtons() {
  auto button = [&](const char* name, const char* caption, int left) {
    auto* b = new forms::CommandButton(this);
    b->setObjectName(name);
    b->SetCaption(caption);
    b->setFont(forms::DesignFont("Simplified Arabic", 12, true));
    b->SetBackColor(kButtonColour);
    b->setGeometry(TwipsRect(left, 7200, 1380, 480));
    return b;
  };
  Quit = button("Quit", "خروج", 6390);
  Delete = button("Delete", "الغاء", 4950);
  Update = button("Update", "تعديل", 3510);
  Save = button("Save", "حفظ", 2070);
  NewRec_0 = button("NewRec_0", "سجل جديد", 630);
  Delete->setVisible(false);
}

void frmPlant::BindFarmBoxes() {
  Data4->Bind(plantation_date, "plantation_date");
  Data4->Bind(type1, "type");
  Data4->Bind(area1, "area");
  Data4->Bind(equipment, "equipment");
  Data4->Bind(plastic_age, "plastic_age");
  Data4->Bind(tunnel_painting, "tunnel_painting");
  Data4->Bind(mulch_used1, "mulch_used");
  Data4->Bind(water_source, "water_source");
  Data4->Bind(organic_manure_name, "organic_manure_name");
  Data4->Bind(organic_manure_qty, "organic_manure_qty");
  Data4->Bind(drainage_system, "drainage_system");
  Data4->Bind(agriculture_method, "agriculture_method");
  Data4->Bind(nt, "no_of_cult");
  Data4->Bind(variety_name, "variety_name");
  Data4->Bind(t_dist, "t_dist");
  Data4->Bind(r_dist, "r_dist");
  Data4->Bind(irrigation_method, "irrigation_method");
  Data4->Bind(number_of_dripper, "number_of_dripper");
  Data4->Bind(rate_of_dripper_flow, "rate_of_dripper_flow");
  Data4->Bind(control_of_dripper, "control_of_dripper");
  Data4->Bind(control_of_water, "control_of_water");
  Data4->Bind(user_suggested_interval, "user_suggested_interval");
  Data4->Bind(previous_crop, "previous_crop");
  Data4->Bind(phosphor_fertilizer_name, "phosphor_fertilizer_name");
}

void frmPlant::Form_Unload() {
  // Closing the start form ends the program.
  QCoreApplication::quit();
}

}  // namespace farmdb
