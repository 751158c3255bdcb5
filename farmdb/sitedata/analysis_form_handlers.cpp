// The analysis form's handlers: load, the answer list, the change checks, New record, Save,
// Update, Delete and Quit.
#include "farmdb/shell/Module1.h"
#include "farmdb/shell/farm_key.h"
#include "farmdb/shell/handlers.h"
#include "farmdb/shell/messages.h"
#include "farmdb/shell/number_texts.h"
#include "farmdb/sitedata/analysis_form.h"
#include "platform/db/database.h"
#include "platform/runtime/text.h"

namespace farmdb {
namespace {

constexpr const char* kDeleteQuestion = "هل تريد الغاء السجل ?";

}  // namespace

void AnalysisForm::ConnectHandlers() {
  On(Answer, &forms::ComboBox::Click, this, &AnalysisForm::Answer_Click);
  for (const AnalysisQuantity& q : kind_.quantities) {
    forms::TextBox* box = boxes_.TextBoxOf(q.control);
    connect(box, &forms::TextBox::Change, this, Guarded([this, box] { Quantity_Change(box); }));
  }
  On(NewRec, &forms::CommandButton::Click, this, &AnalysisForm::NewRec_Click);
  On(Save, &forms::CommandButton::Click, this, &AnalysisForm::Save_Click);
  On(Update, &forms::CommandButton::Click, this, &AnalysisForm::Update_Click);
  On(Delete, &forms::CommandButton::Click, this, &AnalysisForm::Delete_Click);
  On(Quit, &forms::CommandButton::Click, this, &AnalysisForm::Quit_Click);
}

void AnalysisForm::Form_Load() {
  AnalysisRs = AppDb->OpenRecordset(AnalysisQuery(kind_));
  if (!AnalysisRs->Eof()) {
    const db::Value answer = AnalysisRs->Field(kind_.answerColumn);
    if (answer.IsNull()) {
      // The form stays open with nothing shown: Update can give the row its answer.
      ShowError(kind_.texts.nullAnswer);
      return;
    }
    Answer->SetText(answer.AsText());
    // A quantity without a value shows an empty box.
    for (const AnalysisQuantity& q : kind_.quantities) {
      boxes_.SetText(q.control, AnalysisRs->Field(q.column).AsText());
    }
  }
  ApplyEnablingRule();
  const FarmKey key = ReadFarmKey();
  Source->Requery(AnalysisQuery(kind_));
  Source->Recordset()->FindFirst("gid = " + key.G() + " and did = " + key.D());
}

void AnalysisForm::ApplyEnablingRule() {
  const bool enabled = Answer->Text() != kAnalysisNo;
  for (const AnalysisQuantity& q : kind_.quantities) boxes_.Widget(q.control)->setEnabled(enabled);
}

void AnalysisForm::Answer_Click() { ApplyEnablingRule(); }

void AnalysisForm::Quantity_Change(forms::TextBox* box) {
  if (!rt::IsNumeric(box->Text())) ShowError(kEnterNumber);
}

void AnalysisForm::NewRec_Click() {
  Answer->SetText("");
  boxes_.Clear();
}

void AnalysisForm::WriteFilled(db::Recordset& row) const {
  const FarmKey key = ReadFarmKey();
  row.SetField("gid", key.gid);
  row.SetField("did", key.did);
  row.SetField("fid", key.fid);
  const std::string answer = Answer->Text();
  if (!answer.empty()) row.SetField(kind_.answerColumn, answer);
  boxes_.Write(row,
               [this](const forms::BoxDecl& decl) { return !boxes_.Text(decl.control).empty(); });
}

void AnalysisForm::Save_Click() {
  AnalysisRs = AppDb->OpenRecordset(AnalysisQuery(kind_));
  if (!AnalysisRs->Eof()) {
    ShowError(kind_.texts.exists);
    AnalysisRs->Close();
    return;
  }
  if (Answer->Text().empty()) {
    // The new row is dropped before anything of it is stored.
    ShowError(kind_.texts.noAnswer);
    return;
  }
  if (QuantityRefused()) return;
  AnalysisRs->AddNew();
  WriteFilled(*AnalysisRs);
  AnalysisRs->Update();
  ShowNotice(kind_.texts.saved);
  AnalysisRs->Close();
}

void AnalysisForm::Update_Click() {
  AnalysisRs = AppDb->OpenRecordset(AnalysisQuery(kind_));
  if (AnalysisRs->Eof()) {
    ShowError(kind_.texts.nothingToUpdate);
    return;
  }
  if (QuantityRefused()) return;
  // An empty list or an empty box leaves its stored value as it is.
  AnalysisRs->Edit();
  WriteFilled(*AnalysisRs);
  AnalysisRs->Update();
  ShowNotice(kind_.texts.updated);
}

void AnalysisForm::Delete_Click() {
  if (AskQuestion(kDeleteQuestion) == kAnswerNo) return;
  AppDb->Execute(std::string("delete from ") + kind_.table + ReadFarmKey().WhereClause() + " and " +
                     kind_.answerColumn + " = ?",
                 {Answer->Text()});
  NewRec_Click();
  ShowNotice(kind_.texts.deleted);
}

bool AnalysisForm::QuantityRefused() const {
  // A number beyond the range of a double would be stored as an infinity.
  for (const AnalysisQuantity& q : kind_.quantities) {
    if (!rt::ValFits(boxes_.Text(q.control))) {
      ShowError(kEnterNumber);
      return true;
    }
  }
  return false;
}

void AnalysisForm::Quit_Click() { Unload(); }

}  // namespace farmdb
