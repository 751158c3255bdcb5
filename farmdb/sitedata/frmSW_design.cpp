// The soil and water form as designed: its window, title, the nine boxes in two columns with
// their labels and units, and the four buttons along the bottom.
#include <iterator>

#include "farmdb/shell/form_styles.h"
#include "farmdb/sitedata/frmSW.h"
#include "farmdb/sitedata/frmSW_rules.h"
#include "platform/forms/builders.h"
#include "platform/forms/twips.h"

namespace farmdb {
namespace {

using forms::BoxKind;
using forms::Rect;
using forms::Store;

constexpr int kFormWidth = 9000;
constexpr int kFormHeight = 4680;
constexpr int kBoxHeight = 360;
constexpr int kBoxWidth = 1500;
constexpr int kLabelWidth = 1920;
constexpr int kUnitWidth = 780;

// A column: the label at the right, its box to the left of it, the unit left of the box.
constexpr RowPlaces kRight{.labelLeft = 6960,
                           .labelWidth = kLabelWidth,
                           .boxLeft = 5400,
                           .boxWidth = kBoxWidth,
                           .unitLeft = 4560,
                           .unitWidth = kUnitWidth,
                           .height = kBoxHeight};
constexpr RowPlaces kLeft{.labelLeft = 2520,
                          .labelWidth = kLabelWidth,
                          .boxLeft = 960,
                          .boxWidth = kBoxWidth,
                          .unitLeft = 120,
                          .unitWidth = kUnitWidth,
                          .height = kBoxHeight};

// Row tops in twips; the soil salinity's note takes a line under its label.
constexpr int kRightRows[] = {840, 1320, 1800, 2640, 3120};
constexpr int kLeftRows[] = {840, 1320, 1800, 2280};
constexpr int kNoteTop = 2160;
constexpr int kButtonTop = 3840;

// A box whose text is stored as its number, at the places of the row at `top`.
forms::BoxDecl NumberBox(const char* control, const char* column, const char* label,
                         const RowPlaces& at, int top) {
  forms::BoxDecl decl =
      at.DeclareAt(top, BoxKind::Text, control, column, std::string("lbl_") + control, label);
  decl.store = Store::Number;
  return decl;
}

const forms::Style kBoxStyle{QStringLiteral("Simplified Arabic"), 10, false};
const forms::Style kLabelStyle{QStringLiteral("Simplified Arabic"), 10, true};
const forms::Style kNoteStyle{QStringLiteral("Simplified Arabic"), 8.25, false};

}  // namespace

frmSW::frmSW(QWidget* parent) : forms::Form(parent) {
  SetUpDataForm(*this, "frmSW", "بيانات التربة و المياه");
  SetClientSizeTwips(kFormWidth, kFormHeight);

  Label1 = forms::MakeHeading(this, "Label1", "بيانات التربة و المياه <اسم المزرعة>",
                              {120, 120, kFormWidth - 240, 540}, styles::kTitle);

  Data5 = new forms::DataSource(this);
  Data6 = new forms::DataSource(this);
  Data5->SetRecordSource("soil_table");
  Data6->SetRecordSource("water_table");

  BuildBoxes();
  BuildButtons();
  ConnectHandlers();
}

frmSW::~frmSW() = default;

void frmSW::BuildBoxes() {
  // The texture has no unit beside it: it takes the unit's room for its entries.
  forms::BoxDecl textureBox = kRight.DeclareAt(kRightRows[0], BoxKind::List, "texture", "texture",
                                               "lbl_texture", "قوام التربة");
  textureBox.entries = {std::begin(soil_water::kTextures), std::end(soil_water::kTextures)};
  textureBox.box = {kRight.unitLeft, kRightRows[0], kRight.labelLeft - kRight.unitLeft - 60,
                    kBoxHeight};
  soilBoxes_ = forms::BoundBoxes({
      std::move(textureBox).Keep(texture),
      NumberBox("ph", "ph", "حموضة التربة", kRight, kRightRows[1]).Keep(ph),
      NumberBox("ec", "ec", "ملوحة التربة", kRight, kRightRows[2]).Keep(ec),
      NumberBox("water_table_level", "water_table_level", "مستوى  الماء الارضى", kRight,
                kRightRows[3])
          .Keep(water_table_level),
      NumberBox("fc", "fc", "السعة الحقلية", kLeft, kLeftRows[0]).Keep(fc),
      NumberBox("pwp", "pwp", "نقطة الذبول", kLeft, kLeftRows[1]).Keep(pwp),
      NumberBox("sp", "SP", "درجة تشبع التربة", kLeft, kLeftRows[2]).Keep(sp),
      NumberBox("sbd", "SBD", "الكثافة الظاهرية للتربة", kLeft, kLeftRows[3]).Keep(sbd),
  });
  waterBoxes_ = forms::BoundBoxes(
      {NumberBox("eciw", "eciw", "ملوحة مياه الري", kRight, kRightRows[4]).Keep(eciw)});
  soilBoxes_.Build(this, kBoxStyle, kLabelStyle);
  waterBoxes_.Build(this, kBoxStyle, kLabelStyle);

  // Every box is written right to left, its text aligned right.
  for (QLineEdit* box : {ph, ec, water_table_level, fc, pwp, sp, sbd, eciw}) {
    box->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
  }

  forms::MakeLabel(this, "lbl_ec_note", "(مستخلص عجينة التربة المشبعة)",
                   {kRight.labelLeft, kNoteTop, kFormWidth - kRight.labelLeft, 420}, kNoteStyle);

  forms::MakeUnit(this, "unit_ec", "ميليموز", kRight.UnitAt(kRightRows[2]), kLabelStyle);
  forms::MakeUnit(this, "unit_water_table_level", "متر", kRight.UnitAt(kRightRows[3]), kLabelStyle);
  forms::MakeUnit(this, "unit_eciw", "ميليموز", kRight.UnitAt(kRightRows[4]), kLabelStyle);
  forms::MakeUnit(this, "unit_fc", "%", kLeft.UnitAt(kLeftRows[0]), kLabelStyle);
  forms::MakeUnit(this, "unit_pwp", "%", kLeft.UnitAt(kLeftRows[1]), kLabelStyle);
  forms::MakeUnit(this, "unit_sp", "%", kLeft.UnitAt(kLeftRows[2]), kLabelStyle);

  soilBoxes_.BindTo(*Data5);
  waterBoxes_.BindTo(*Data6);

  // The focus goes down the right column, then down the left one.
  QWidget* previous = texture;
  for (QWidget* next :
       std::initializer_list<QWidget*>{ph, ec, water_table_level, eciw, fc, pwp, sp, sbd}) {
    setTabOrder(previous, next);
    previous = next;
  }
}

void frmSW::BuildButtons() {
  constexpr int kButtonWidth = 1800;
  constexpr int kButtonHeight = 540;
  auto button = [&](const char* name, const char* caption, int left) {
    return forms::MakeButton(this, name, caption, {left, kButtonTop, kButtonWidth, kButtonHeight},
                             styles::kButton);
  };
  // Right to left along the bottom.
  Save = button("Save", "حفظ", 6840);
  Update = button("Update", "تعديل", 4680);
  Delete = button("Delete", "الغاء", 2520);
  Quit = button("Quit", "خروج", 360);
  Delete->setVisible(false);
}

}  // namespace farmdb
