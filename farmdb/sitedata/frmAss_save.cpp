// Save stores the farm's assessment row when it has none, without testing a value; Update
// tests four values against their ranges and edits the stored row.
#include <string>

#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/messages.h"
#include "farmdb/shell/number_texts.h"
#include "farmdb/sitedata/frmAss.h"
#include "platform/forms/msgbox.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

using forms::MsgButtons;
using forms::MsgIcon;

std::string AssessmentQuery(const FarmKey& key) {
  return " Select * from soil_assessment_table" + key.WhereClause();
}

void Refuse(const std::string& text) {
  forms::MsgBox(text, MsgButtons::Ok, MsgIcon::Critical, kErrorTitle);
}

void Tell(const std::string& text) {
  forms::MsgBox(text, MsgButtons::Ok, MsgIcon::Information, kNoticeTitle);
}

// A numeric text at its value; thousands commas are part of a numeric text.
double NumericValue(std::string text) {
  std::erase(text, ',');
  return rt::Val(text);
}

// Numeric and, at its value, within lo..hi (both included).
bool InRange(const std::string& text, double lo, double hi) {
  if (!rt::IsNumeric(text)) return false;
  const double value = NumericValue(text);
  return value >= lo && value <= hi;
}

struct RangeTest {
  forms::TextBox* frmAss::*box;
  double lo;
  double hi;
  const char* refusal;
};

// The four range tests of an update, in their order.
constexpr RangeTest kRangeTests[] = {
    {&frmAss::Boron, 0.01, 5, "البورون من 0.01 إلى 5 "},
    {&frmAss::RSC, 0.01, 5, "كربونات الصوديوم المتبقية من 0.01 إلى 5 "},
    {&frmAss::Ca_carbonate, 0.01, 100, "نسبة كربونات الكالسيوم من 0.01 إلى 100 "},
    {&frmAss::SAR, 0.01, 100, "نسبة الصوديوم المتبادل من 0.01 إلى 100 "},
};

}  // namespace

void frmAss::WriteAssessment(db::Recordset& row) const {
  const FarmKey key = ReadFarmKey();
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("fid", key.fid);
  boxes_.Write(row);
}

Refusal frmAss::NumberRefusal() const {
  // A box stored as a number whose number no double holds would be stored as an infinity: it
  // is refused as a number typed wrong. Not with a range's message: Save tests no range, and
  // Update has tested the ranges before.
  for (const forms::BoxDecl& decl : boxes_.Decls()) {
    if (decl.store == forms::Store::Number && !rt::ValFits(boxes_.Text(decl.control))) {
      return kEnterNumber;
    }
  }
  return std::nullopt;
}

void frmAss::Save_Click() {
  if (const Refusal refusal = NumberRefusal()) {
    Refuse(*refusal);
    return;
  }
  AssessmentRs = AppDb->OpenRecordset(AssessmentQuery(ReadFarmKey()));
  if (!AssessmentRs->Eof()) {
    Refuse(" السجل موجود من قبل فى جدول تقييم الموقع ");
    return;
  }
  AssessmentRs->AddNew();
  WriteAssessment(*AssessmentRs);
  AssessmentRs->Update();
  Tell("تم تخزين السجل فى جدول تقييم الموقع ");
  AssessmentRs->Close();
}

Refusal frmAss::UpdateRefusal() const {
  if (Refusal refusal = FirstRefusal(kRangeTests, [this](const RangeTest& test) {
        return RefuseWhen(!InRange((this->*test.box)->Text(), test.lo, test.hi), test.refusal);
      })) {
    return refusal;
  }
  return NumberRefusal();
}

void frmAss::Update_Click() {
  if (const Refusal refusal = UpdateRefusal()) {
    Refuse(*refusal);
    return;
  }
  AssessmentRs = AppDb->OpenRecordset(AssessmentQuery(ReadFarmKey()));
  if (AssessmentRs->Eof()) {
    Refuse("لا توجد بيانات للتعديل");
    return;
  }
  AssessmentRs->Edit();
  WriteAssessment(*AssessmentRs);
  AssessmentRs->Update();
  Tell("تم تعديل السجل فى جدول تقييم الموقع ");
}

}  // namespace farmdb
