// The single-month climate form as designed: the heading, the month list, the nine boxes one
// under the other with their labels and units, and the four buttons along the bottom.
#include <string>
#include <vector>

#include "farmdb/climate/frmClm.h"
#include "farmdb/shell/handlers.h"
#include "platform/forms/builders.h"
#include "platform/forms/fonts.h"

namespace farmdb {
namespace {

using forms::BoxDecl;
using forms::Rect;

// Each row, right to left: the label, the box, the unit.
constexpr int kLabelLeft = 3600;
// Each row runs right to left: the label spans 3600 to 6045, the box 2160 to 3495 and the unit 240
// to 1815. That leaves a 240 margin on each side of the 6285-wide client area.
constexpr int kLabelWidth = 2445;
constexpr int kBoxLeft = 2160;
constexpr int kBoxWidth = 1335;
constexpr int kUnitLeft = 240;
constexpr int kUnitWidth = 1575;
// All rows share this height: the month list, the nine boxes and the unit labels.
constexpr int kRowHeight = 345;
constexpr int kMonthTop = 720;
// Row i starts at 1260 + 465·i, so the last row (i = 8) spans 4980 to 5325, above the buttons at
// 5700. The month list at 720 sits one step plus 75 above the first row.
constexpr int kFirstRowTop = 1260;
constexpr int kRowStep = 465;
constexpr int kButtonTop = 5700;

// Used for the month list, every label and box, and the unit captions; only the heading and the
// buttons differ.
const forms::Style kFormStyle{"MS Sans Serif", 8.25};
const forms::Style kButtonStyle{"Simplified Arabic", 12, true, forms::Rgb(255, 224, 192)};

// One row of the form: the box's name, which is also its column; the label's name and caption; and
// the unit label's name and caption.
struct Row {
  const char* box;
  const char* label;
  const char* caption;
  const char* unit;
  const char* unitCaption;
};

// The position in this table is the row index i passed to RowTop. Both ClimateBoxes and the unit
// loop in BuildControls index it, so a box and its unit share a row.
constexpr Row kRows[] = {
    {"avg_tc", "Label5", "متوسط درجة الحرارة", "Label6", " درجة مئوية "},
    {"avg_rh", "Label7", "متوسط الرطوبة النسبية", "Label11", "%"},
    {"ash", "Label8", "عدد ساعات سطوع الشمس الفعلى", "Label12", "ساعة"},
    {"msh", "Label9", "عدد ساعات سطوع الشمس القصوى", "Label13", "ساعة"},
    {"ra", "Label10", "الاشعاع الذاتى", "Label16", "وحدة"},
    {"dws", "Label2", "سرعة الرياح اليومية", "Label17", "كيلو/ساعة"},
    {"max_rh", "Label3", "الحد الأقصى للرطوبة النسبية", "Label18", "%"},
    {"mws", "Label14", "متوسط سرعة الرياح", "Label19", "كيلو/ساعة"},
    {"nws", "Label15", "سرعة الرياح الليلية", "Label21", "كيلو/ساعة"},
};

int RowTop(std::size_t row) { return kFirstRowTop + static_cast<int>(row) * kRowStep; }

// The control name is set equal to the column name so that BindTo ties each box to the
// climate_table column of that name. WriteMonth also relies on this, since it writes each box
// under its objectName.
std::vector<BoxDecl> ClimateBoxes() {
  std::vector<BoxDecl> decls;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    BoxDecl decl;
    decl.control = row.box;
    decl.column = row.box;
    decl.labelName = row.label;
    decl.label = row.caption;
    decl.box = Rect{kBoxLeft, RowTop(i), kBoxWidth, kRowHeight};
    decl.labelPlace = Rect{kLabelLeft, RowTop(i), kLabelWidth, kRowHeight};
    decls.push_back(decl);
  }
  return decls;
}

}  // namespace

// boxes_ is filled in the initializer list because BuildControls calls boxes_.Build.
frmClm::frmClm(QWidget* parent) : forms::Form(parent), boxes_(ClimateBoxes()) {
  setObjectName("frmClm");
  setWindowTitle(" بيانات المناخ");
  SetBorder(forms::Border::Sizable, true, true);
  // The buttons end at 5700 + 495 = 6195, which leaves 525 below them.
  SetClientSizeTwips(6285, 6720);
  setFont(forms::DesignFont(kFormStyle.family, kFormStyle.points));
  BuildControls();
  // This must follow BuildControls, since On needs the control pointers it sets.
  ConnectHandlers();
}

void frmClm::BuildControls() {
  Label1 = forms::MakeLabel(this, "Label1", " بيانات المناخ <اسم المزرعة>", {240, 120, 5805, 420},
                            {"MS Sans Serif", 12});

  month = forms::MakeDropDownList(this, "month", {kBoxLeft, kMonthTop, kBoxWidth, kRowHeight},
                                  kFormStyle,
                                  {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"});
  Label4 = forms::MakeLabel(this, "Label4", "الشهر",
                            {kLabelLeft, kMonthTop, kLabelWidth, kRowHeight}, kFormStyle, month);

  // The nine named pointers can be fetched only after Build has made the boxes.
  boxes_.Build(this, kFormStyle, kFormStyle);
  avg_tc = boxes_.TextBoxOf("avg_tc");
  avg_rh = boxes_.TextBoxOf("avg_rh");
  ash = boxes_.TextBoxOf("ash");
  msh = boxes_.TextBoxOf("msh");
  ra = boxes_.TextBoxOf("ra");
  dws = boxes_.TextBoxOf("dws");
  max_rh = boxes_.TextBoxOf("max_rh");
  mws = boxes_.TextBoxOf("mws");
  nws = boxes_.TextBoxOf("nws");
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    forms::MakeUnit(this, kRows[i].unit, kRows[i].unitCaption,
                    {kUnitLeft, RowTop(i), kUnitWidth, kRowHeight}, kFormStyle);
  }
  // This label is placed just right of the last unit: left 240 + 1575 + 45 = 1860, top 4980 + 165
  // = 5145.
  Label20 = forms::MakeLabel(this, "Label20", "Label20",
                             {kUnitLeft + kUnitWidth + 45, RowTop(8) + 165, 255, 15}, kFormStyle);

  // The buttons step 1470 leftward (4710, 3240, 1770), each 1335 wide, so there is a 135 gap
  // between them. Quit sits apart at 300.
  NewRec =
      forms::MakeButton(this, "NewRec", "سجل جديد", {4710, kButtonTop, 1335, 495}, kButtonStyle);
  Save = forms::MakeButton(this, "Save", "حفظ", {3240, kButtonTop, 1335, 495}, kButtonStyle);
  Update = forms::MakeButton(this, "Update", "تعديل", {1770, kButtonTop, 1335, 495}, kButtonStyle);
  Quit = forms::MakeButton(this, "Quit", "خروج", {300, kButtonTop, 1335, 495}, kButtonStyle);

  Data7 = new forms::DataSource(this);
  Data7->setObjectName("Data7");
  Data7->SetRecordSource("climate_table");
  // Binding needs Data7, so it comes after the data source is made.
  boxes_.BindTo(*Data7);
}

void frmClm::ConnectHandlers() {
  On(month, &forms::DropDownList::Click, this, &frmClm::month_Click);
  On(NewRec, &forms::CommandButton::Click, this, &frmClm::NewRec_Click);
  On(Save, &forms::CommandButton::Click, this, &frmClm::Save_Click);
  On(Update, &forms::CommandButton::Click, this, &frmClm::Update_Click);
  On(Quit, &forms::CommandButton::Click, this, &frmClm::Quit_Click);
}

// Quit_Click unloads the form.
void frmClm::Quit_Click() { Unload(); }

}  // namespace farmdb
