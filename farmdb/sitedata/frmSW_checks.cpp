// The soil and water boxes' checks while typing and on leaving a box. They only report: no
// box's text is changed, the focus goes where the user sent it, and a check that runs while
// another message is up shows nothing.
#include <optional>
#include <string>

#include "farmdb/shell/messages.h"
#include "farmdb/sitedata/frmSW.h"
#include "farmdb/sitedata/frmSW_rules.h"
#include "platform/runtime/strict_number.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

using soil_water::Range;

// How a box is tested when it is left: an empty text passes or is refused; its value is the
// number of its text, or the text must be numeric; then its range.
struct Leaving {
  const char* missing;  // nullptr: an empty text passes
  bool numericOnly;     // a text that is not numeric fails the range
  Range range;
  const char* outside;
};

constexpr Leaving kPhLeaving{nullptr, true, soil_water::kPh,
                             "يسمح النظام بادخال قيمة حموضة التربة من 6 الى 10"};
constexpr Leaving kEcLeaving{nullptr, true, soil_water::kEc,
                             "يسمح النظام بادخال قيمة ملوحة التربة من 0.3 الى 5"};
constexpr Leaving kEciwLeaving{nullptr, true, soil_water::kEciw,
                               "يسمح النظام بادخال قيمة ملوحة مياه الرى من 0.1 الى 3.5 "};
constexpr Leaving kFcLeaving{" ادخل السعة الحقلية", false, soil_water::kFc,
                             "يسمح النظام بادخال السعة الحقلية من 5 الى 50 "};
constexpr Leaving kPwpLeaving{" ادخل نقطة الذبول", false, soil_water::kPwp,
                              "يسمح النظام بادخال نقطة الذبول من 2 الى 40"};
constexpr Leaving kSpLeaving{nullptr, false, soil_water::kSp,
                             "يسمح النظام بادخال درجة تشبع التربة من 10 الى 80"};
constexpr Leaving kSbdLeaving{nullptr, false, soil_water::kSbd,
                              "يسمح النظام بادخال الكثافة الظاهرية للتربة من 0.5 الى 2.5"};

// Reports the box's first failing test; true when the box passed and holds a value.
bool Passes(const forms::TextBox* box, const Leaving& leaving) {
  const std::string text = box->Text();
  if (text.empty()) {
    if (leaving.missing != nullptr) ShowError(leaving.missing);
    return false;
  }
  const std::optional<double> value =
      leaving.numericOnly ? rt::ToNumber(text) : std::optional<double>(rt::Val(text));
  if (!value || !leaving.range.Holds(*value)) {
    ShowError(leaving.outside);
    return false;
  }
  return true;
}

double Number(const forms::TextBox* box) { return rt::Val(box->Text()); }
bool Empty(const forms::TextBox* box) { return box->Text().empty(); }

}  // namespace

void frmSW::TypingCheck(forms::TextBox* box, const char* errorText) {
  const std::string text = box->Text();
  if (text.empty() || rt::IsNumeric(text)) return;
  ShowError(errorText);
}

void frmSW::ph_LostFocus() { Passes(ph, kPhLeaving); }

void frmSW::ec_LostFocus() { Passes(ec, kEcLeaving); }

void frmSW::eciw_LostFocus() { Passes(eciw, kEciwLeaving); }

void frmSW::fc_LostFocus() {
  if (!Passes(fc, kFcLeaving)) return;
  // Without a wilting point neither cross rule is tested.
  if (Empty(pwp)) return;
  if (!(Number(pwp) < Number(fc))) {
    ShowError("لا يسمح النظام بادخال السعة الحقلية اقل من او تساوى نقطة الذبول");
    return;
  }
  if (!Empty(sp) && !(Number(fc) < Number(sp))) {
    ShowError(" لا يسمح النظام بادخال السعة الحقلية اكبر من او تساوى درجة تشبع التربة");
  }
}

void frmSW::pwp_LostFocus() {
  if (!Passes(pwp, kPwpLeaving)) return;
  if (!Empty(fc) && !(Number(pwp) < Number(fc))) {
    ShowError("لا يسمح النظام بادخال نقطة الذبول اكبر من او تساوى السعة الحقلية");
  }
}

void frmSW::sp_LostFocus() {
  if (!Passes(sp, kSpLeaving)) return;
  if (!Empty(fc) && !(Number(fc) < Number(sp))) {
    ShowError("لا يسمح النظام بادخال درجة تشبع التربة اقل من او تساوى السعة الحقلية");
  }
}

void frmSW::sbd_LostFocus() { Passes(sbd, kSbdLeaving); }

}  // namespace farmdb
