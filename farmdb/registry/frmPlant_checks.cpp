// The farm boxes' checks while typing and on leaving a box. They only report: no box's text
// is changed and nothing is stored. Every message goes through the message request, so a
// check that runs while another message is up (the dialog took the focus from the box)
// shows nothing, and the dripper question then reads no answer.
#include <optional>
#include <string>

#include "farmdb/registry/box_readings.h"
#include "farmdb/registry/farm_rules.h"
#include "farmdb/registry/farm_texts.h"
#include "farmdb/registry/frmPlant.h"
#include "farmdb/shell/messages.h"
#include "platform/runtime/date.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

// Shared by the plants, drippers and manure checks, since each of their limits is worked out from
// the area.
constexpr const char* kAreaFirst = "ادخل مساحة المزرعة اولا ";
// The dripper count's own typing error, also given for a count that no 32-bit whole number
// holds.
constexpr const char* kDripperCountWrong = "أدخل عدد النقاطات الصحيح ";

}  // namespace

// Runs while a box is typed in. An empty box or a box the layout hides is let pass, and any other
// text that IsNumeric rejects gets the box's own error.
void frmPlant::TypingCheck(forms::TextBox* box, const char* errorText) {
  const std::string text = box->Text();
  if (text.empty() || !Shown(box)) return;
  if (rt::IsNumeric(text)) return;
  ShowError(errorText);
}

void frmPlant::nt_LostFocus() {
  if (Empty(area1)) {
    ShowError(kAreaFirst);
    return;
  }
  const Bounds bounds = PlantsBounds(Number(area1));
  // Both bounds are 0 for an area from 0 to just under 3.18 m2. For example, area 3 gives 5.56 and
  // 9.44, and both are cut to 0. That area is reported as wrong before the plants box is read.
  if (bounds.lo == 0.0 && bounds.hi == 0.0) {
    ShowError("من فضلك ادخل مساحة المزرعة الصحيحة ");
    return;
  }
  if (!Shown(nt) || Empty(nt)) return;
  if (InBounds(Number(nt), bounds)) return;
  ShowError("يسمح النظام بادخال عدد النباتات من " + WholeNumberText(bounds.lo) + "الى  " +
            WholeNumberText(bounds.hi));
}

void frmPlant::number_of_dripper_LostFocus() {
  if (!Shown(number_of_dripper)) return;
  if (Empty(number_of_dripper)) {
    ShowError("أدخل عدد النقاطات");
    return;
  }
  const std::optional<std::int32_t> count = rt::ToInt32(Number(number_of_dripper));
  if (!count) {
    ShowError(kDripperCountWrong);
    return;
  }
  if (Empty(area1)) {
    ShowError(kAreaFirst);
    return;
  }

  std::optional<Bounds> bounds;
  // The plant spacing box tells the layout apart: hidden means greenhouse and shown means open
  // field. The type list must also agree, or no range is checked.
  if (!Shown(t_dist)) {
    // Greenhouse layout: per greenhouse, from the plants count.
    if (type1->Text() != kGreenhouse || !Shown(nt)) return;
    if (Empty(nt)) {
      ShowError("ادخل عدد النباتات اولا ");
      return;
    }
    bounds = GreenhouseDripperBounds(Number(nt));
  } else {
    // Open-field layout: per feddan, from the spacings.
    if (Empty(t_dist)) {
      ShowError("ادخل المسافة بين النباتات اولا ");
      return;
    }
    // A shown plant spacing with a hidden row spacing gives no bounds, so the check ends without a
    // message.
    if (!Shown(r_dist)) return;
    if (Empty(r_dist)) {
      ShowError("ادخل المسافة بين الصفوف اولا ");
      return;
    }
    if (type1->Text() != kOpenField) return;
    bounds = OpenFieldDripperBounds(Number(r_dist), Number(t_dist));
    // A spacing of 0 gives no bounds; the spacing checks report it.
    if (!bounds) return;
  }

  // For example, spacings of 80 and 40 cm give 3200, so 4593.75 to 18375 drippers per feddan are
  // allowed. A count of 5000 passes and 4000 brings the question. In a greenhouse, 300 plants
  // allow 150 to 600.
  if (InBounds(static_cast<double>(*count), *bounds)) return;
  DrippersAnsweredNo(*bounds);
}

bool frmPlant::DrippersAnsweredNo(const Bounds& range) {
  const std::int16_t answer =
      AskQuestion("يسمح النظام بادخال عدد النقاطات من " + WholeNumberText(range.lo) + "الى " +
                  WholeNumberText(range.hi) + "هل تريد الاستمرار ?ه");
  // Yes, or no answer at all, returns false and leaves the focus where it went.
  if (answer != kAnswerNo) return false;
  number_of_dripper->SetFocus();
  return true;
}

void frmPlant::organic_manure_qty_LostFocus() {
  if (Empty(organic_manure_qty)) {
    ShowError("ادخل كمية السماد العضوى ");
    return;
  }
  if (Empty(area1)) {
    ShowError(kAreaFirst);
    return;
  }
  const std::string type = type1->Text();
  const bool openField = type == kOpenField;
  // A type other than the two known texts, including an empty one, gets no manure limit.
  if (!openField && type != kGreenhouse) return;
  const std::string kind = organic_manure_name->Text();
  if (kind.empty()) {
    ShowError("ادخل نوع السماد العضوى");
    return;
  }
  const bool cattle = kind == kCattle;
  if (openField) {
    // For other kinds, leaving the box allows 30 while save allows 33.6, so a quantity of 32 is
    // reported here but passes on save.
    const double limit = cattle ? kOpenFieldCattleManureLimit : kOpenFieldManureLimitOnLeaving;
    if (Number(organic_manure_qty) > limit) {
      ShowError("لا يسمح النظام بادخال كمية السماد العضوى اكثر من " + rt::NumberText(limit));
    }
  } else {
    // For example, a 540 m2 greenhouse allows 8.1, rounded to 8, of cattle manure and 4.32,
    // rounded to 4, of other kinds.
    const double limit = GreenhouseManureLimit(Number(area1), cattle);
    if (Number(organic_manure_qty) > limit) {
      ShowError("لا يسمح النظام بادخال كمية السماد العضوى اكثر من  " + WholeNumberText(limit));
    }
  }
}

// A hidden box skips the empty-box message but still goes through the 0 to 3 check.
void frmPlant::plastic_age_LostFocus() {
  if (Shown(plastic_age) && Empty(plastic_age)) {
    ShowError("ادخل عمر البلاستيك الصحيح ");
    return;
  }
  if (Outside(plastic_age, 0, 3)) ShowError("لا يسمح النظام بادخال عمر البلاستيك اكثر من 3 سنوات ");
}

void frmPlant::r_dist_LostFocus() {
  if (!Shown(r_dist)) return;
  if (Outside(r_dist, 70, 90)) ShowError("يسمح النظام بادخال المسافات بين الصفوف من 70 الى 90 ");
}

void frmPlant::t_dist_LostFocus() {
  if (!Shown(t_dist)) return;
  if (Outside(t_dist, 25, 50)) {
    ShowError("يسمح النظام بادخال المسافات بين النباتات من 25 الى 50");
  }
}

void frmPlant::rate_of_dripper_flow_LostFocus() {
  if (!Shown(rate_of_dripper_flow)) return;
  if (Empty(rate_of_dripper_flow)) {
    ShowError("أدخل معدل تصريف النقاط");
    return;
  }
  if (Outside(rate_of_dripper_flow, 2, 10))
    ShowError("يسمح النظام بادخال معدل تصريف النقاط من 2 الى 10");
}

// The limit depends on the planting month, so the date is read and checked first, even while the
// interval box is hidden. A valid date is kept in PlantDate.
void frmPlant::user_suggested_interval_LostFocus() {
  const std::string dateText = plantation_date->Text();
  if (dateText.empty()) {
    ShowError("لابد من ادخال تاريخ الزراعة اولا");
    return;
  }
  const std::optional<rt::Date> date = rt::ParseDate(dateText);
  if (!date) {
    ShowError("تاريخ الزراعه غير صحيح ");
    return;
  }
  PlantDate = *date;
  const int limit = IntervalLimitDays(PlantDate.month);
  // For example, planted in May the limit is 7 days and an interval of 8 is reported. Planted in
  // November, 8 passes and 11 is reported.
  if (Number(user_suggested_interval) > limit && Shown(user_suggested_interval)) {
    ShowError(limit == 10 ? " لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 10 ايام"
                          : "لا يسمح النظام بزراعة الطماطم تحت المناوبة اكثر من 7 ايام");
  }
}

}  // namespace farmdb
