// The site assessment form as designed: its window, the title naming the farm, the eight
// boxes one under the other with their labels and units, and the four buttons along the
// bottom.
#include <string>
#include <vector>

#include "farmdb/shell/form_styles.h"
#include "farmdb/sitedata/frmAss.h"
#include "platform/forms/builders.h"
#include "platform/forms/fonts.h"

namespace farmdb {
namespace {

using forms::BoxDecl;
using forms::BoxKind;
using forms::Rect;
using forms::Store;

// The client area in twips; the title's width and the buttons' places below are worked out from
// kFormWidth, so changing it moves them.
constexpr int kFormWidth = 7200;
constexpr int kFormHeight = 5160;

// Each row, right to left: the label, the box, the unit.
constexpr int kLabelLeft = 3480;
// The label spans 3480..6960, the box 1560..3360 and the unit 240..1440, leaving 120 twips between
// columns and 240 at each edge of the 7200-wide form.
constexpr int kLabelWidth = 3480;
constexpr int kBoxLeft = 1560;
constexpr int kBoxWidth = 1800;
constexpr int kUnitLeft = 240;
constexpr int kUnitWidth = 1200;
// Rows 360 high every 420 leave 60 between them; the eighth row's top is 960 + 7 * 420 = 3900 and
// it ends at 4260, above the buttons at 4440.
constexpr int kRowHeight = 360;
constexpr int kFirstRowTop = 960;
constexpr int kRowStep = 420;
constexpr int kButtonTop = 4440;

const forms::Style kTitleStyle{"MS Sans Serif", 13.5};
const forms::Style kLabelStyle{"Simplified Arabic", 10};
// The boxes and the buttons keep the form's own face.
const forms::Style& kBoxStyle = styles::kForm;
const forms::Style& kButtonStyle = styles::kForm;

// store decides how a box's text is kept; NumberRefusal tests only Store::Number boxes, so Boron,
// kept as text, is not tested there.
struct Row {
  const char* control;
  const char* column;
  const char* label;
  const char* unit;  // nullptr: no unit
  Store store;
};

// The boxes in the order Save and Update write them.
constexpr Row kRows[] = {
    {"Boron", "boron", "البورون ", "جزء فى المليون", Store::Text},
    {"RSC", "rsc", "كربونات الصوديوم المتبقية", "جزء فى المليون", Store::Number},
    {"Chloride_sulphate", "chloride_sulphate", "سلفات الكلوريد", "%", Store::Number},
    {"SAR", "sar", "نسبة الصوديوم المتبادل", "%", Store::Number},
    {"Profile_depth", "profile_depth", "عمق القطاع", nullptr, Store::Number},
    {"Ca_carbonate", "ca_carbonate", "نسبة كربونات الكالسيوم", "%", Store::Number},
    {"Max_d_tc_ss", "max_d_tc_ss", "اعلى درجة حرارة خلال الربيع و الصيف", "درجة", Store::Number},
    {"Min_d_rh_ss", "min_d_rh_ss", "اقل رطوبة نسبية فى الربيع و الصيف", "%", Store::Number},
};

// The top of a zero-based row: row 2 (Chloride_sulphate) sits at 960 + 2 * 420 = 1800.
int RowTop(std::size_t row) { return kFirstRowTop + static_cast<int>(row) * kRowStep; }

// One text box per row, in kRows order, which is the order Save and Update write; each label is
// named lbl_ plus the control.
std::vector<BoxDecl> AssessmentBoxes() {
  std::vector<BoxDecl> decls;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    decls.push_back({row.control,
                     row.column,
                     BoxKind::Text,
                     {},
                     std::string("lbl_") + row.control,
                     row.label,
                     Rect{kBoxLeft, RowTop(i), kBoxWidth, kRowHeight},
                     Rect{kLabelLeft, RowTop(i), kLabelWidth, kRowHeight},
                     row.store});
  }
  return decls;
}

}  // namespace

// boxes_ gets its declarations in the initializer; the body then needs Data8 before BindTo and the
// buttons before ConnectHandlers.
frmAss::frmAss(QWidget* parent) : forms::Form(parent), boxes_(AssessmentBoxes()) {
  setObjectName("frmAss");
  setWindowTitle("تقييم الموقع");
  SetBorder(forms::Border::FixedSingle, false, false);
  SetClientSizeTwips(kFormWidth, kFormHeight);
  setFont(forms::DesignFont(styles::kForm.family, styles::kForm.points));

  // The title spans the width less 240 on each side; Form_Load replaces this caption with one
  // naming the chosen farm.
  Label1 = forms::MakeLabel(this, "Label1", "بيانات تقييم الموقع <اسم المزرعة>",
                            Rect{240, 240, kFormWidth - 480, 480}, kTitleStyle);
  Label1->setAlignment(Qt::AlignCenter);

  Data8 = new forms::DataSource(this);
  Data8->SetRecordSource("soil_assessment_table");

  BuildBoxes();
  BuildButtons();
  boxes_.BindTo(*Data8);
  ConnectHandlers();
}

void frmAss::BuildBoxes() {
  // A BoxDecl carries no unit, so the units are made here, beside each row's box.
  boxes_.Build(this, kBoxStyle, kLabelStyle);
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    const Row& row = kRows[i];
    if (row.unit != nullptr) {
      forms::MakeUnit(this, std::string("unit_") + row.control, row.unit,
                      Rect{kUnitLeft, RowTop(i), kUnitWidth, kRowHeight}, kLabelStyle);
    }
  }
  // Looked up by control name after Build; each name must match a kRows control.
  Boron = boxes_.TextBoxOf("Boron");
  RSC = boxes_.TextBoxOf("RSC");
  Chloride_sulphate = boxes_.TextBoxOf("Chloride_sulphate");
  SAR = boxes_.TextBoxOf("SAR");
  Profile_depth = boxes_.TextBoxOf("Profile_depth");
  Ca_carbonate = boxes_.TextBoxOf("Ca_carbonate");
  Max_d_tc_ss = boxes_.TextBoxOf("Max_d_tc_ss");
  Min_d_rh_ss = boxes_.TextBoxOf("Min_d_rh_ss");
}

void frmAss::BuildButtons() {
  // Right to left: Save, Update, Delete, Quit.
  constexpr int kWidth = 1380;
  constexpr int kGap = 360;
  auto button = [&](const char* name, const char* caption, int fromRight) {
    // Right-aligned 240 from the edge, each step 1740 further left: Save at 5580, Update at 3840,
    // Delete at 2100, Quit at 360.
    const int left = kFormWidth - 240 - kWidth - fromRight * (kWidth + kGap);
    return forms::MakeButton(this, name, caption, Rect{left, kButtonTop, kWidth, 480},
                             kButtonStyle);
  };
  Save = button("Save", "حفظ", 0);
  Update = button("Update", "تعديل", 1);
  Delete = button("Delete", "الغاء", 2);
  Quit = button("Quit", "خروج", 3);
}

}  // namespace farmdb
