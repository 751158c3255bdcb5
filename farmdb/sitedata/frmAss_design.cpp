// The site assessment form as designed: its window, the title naming the farm, the eight
// boxes one under the other with their labels and units, and the four buttons along the
// bottom.
#include <string>
#include <vector>

#include "farmdb/shell/form_styles.h"
#include "farmdb/sitedata/frmAss.h"
#include "platform/forms/builders.h"

namespace farmdb {
namespace {

using forms::BoxKind;
using forms::Rect;
using forms::Store;

constexpr int kFormWidth = 7200;
constexpr int kFormHeight = 5160;

// Each row, right to left: the label, the box, the unit.
constexpr RowPlaces kPlaces{.labelLeft = 3480,
                            .labelWidth = 3480,
                            .boxLeft = 1560,
                            .boxWidth = 1800,
                            .unitLeft = 240,
                            .unitWidth = 1200,
                            .height = 360,
                            .firstTop = 960,
                            .step = 420};
constexpr int kButtonTop = 4440;

const forms::Style kTitleStyle{"MS Sans Serif", 13.5};
const forms::Style kLabelStyle{"Simplified Arabic", 10};
// The boxes and the buttons keep the form's own face.
const forms::Style& kBoxStyle = styles::kForm;
const forms::Style& kButtonStyle = styles::kForm;

struct Row {
  const char* control;
  forms::TextBox* frmAss::*member;
  const char* column;
  const char* label;
  const char* unit;  // nullptr: no unit
  Store store;
};

// The boxes in the order Save and Update write them.
constexpr Row kRows[] = {
    {"Boron", &frmAss::Boron, "boron", "البورون ", "جزء فى المليون", Store::Text},
    {"RSC", &frmAss::RSC, "rsc", "كربونات الصوديوم المتبقية", "جزء فى المليون", Store::Number},
    {"Chloride_sulphate", &frmAss::Chloride_sulphate, "chloride_sulphate", "سلفات الكلوريد", "%",
     Store::Number},
    {"SAR", &frmAss::SAR, "sar", "نسبة الصوديوم المتبادل", "%", Store::Number},
    {"Profile_depth", &frmAss::Profile_depth, "profile_depth", "عمق القطاع", nullptr,
     Store::Number},
    {"Ca_carbonate", &frmAss::Ca_carbonate, "ca_carbonate", "نسبة كربونات الكالسيوم", "%",
     Store::Number},
    {"Max_d_tc_ss", &frmAss::Max_d_tc_ss, "max_d_tc_ss", "اعلى درجة حرارة خلال الربيع و الصيف",
     "درجة", Store::Number},
    {"Min_d_rh_ss", &frmAss::Min_d_rh_ss, "min_d_rh_ss", "اقل رطوبة نسبية فى الربيع و الصيف", "%",
     Store::Number},
};

}  // namespace

frmAss::frmAss(QWidget* parent) : forms::Form(parent) {
  SetUpDataForm(*this, "frmAss", "تقييم الموقع");
  SetClientSizeTwips(kFormWidth, kFormHeight);

  Label1 = forms::MakeHeading(this, "Label1", "بيانات تقييم الموقع <اسم المزرعة>",
                              Rect{240, 240, kFormWidth - 480, 480}, kTitleStyle);

  Data8 = new forms::DataSource(this);
  Data8->SetRecordSource("soil_assessment_table");

  BuildBoxes();
  BuildButtons();
  boxes_.BindTo(*Data8);
  ConnectHandlers();
}

void frmAss::BuildBoxes() {
  std::vector<forms::BoxDecl> decls;
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    forms::BoxDecl decl = kPlaces.Declare(i, BoxKind::Text, row.control, row.column,
                                          std::string("lbl_") + row.control, row.label);
    decl.store = row.store;
    decls.push_back(std::move(decl).Keep(this->*row.member));
  }
  boxes_ = forms::BoundBoxes(std::move(decls));
  boxes_.Build(this, kBoxStyle, kLabelStyle);
  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i) {
    const Row& row = kRows[i];
    if (row.unit != nullptr) {
      forms::MakeUnit(this, std::string("unit_") + row.control, row.unit, kPlaces.Unit(i),
                      kLabelStyle);
    }
  }
}

void frmAss::BuildButtons() {
  // Right to left: Save, Update, Delete, Quit.
  constexpr int kWidth = 1380;
  constexpr int kGap = 360;
  auto button = [&](const char* name, const char* caption, int fromRight) {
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
