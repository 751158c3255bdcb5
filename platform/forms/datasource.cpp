/*
 * Keeps one recordset open on a database and feeds its current row to bound boxes. Refresh opens
 * the record source with its parameters and hooks the recordset's move and retake listeners.
 * ShowCurrentRow then passes each bound column's text to its box's setter. Walk objects count
 * nested walks and raise WalkEnded when the last one ends.
 */
#include "platform/forms/datasource.h"

#include "platform/forms/combobox.h"
#include "platform/forms/memo_box.h"
#include "platform/forms/textbox.h"

namespace forms {

DataSource::DataSource(QObject* parent) : QObject(parent) {}

DataSource::Walk::Walk(DataSource& source) : source_(source) { ++source_.walks_; }

DataSource::Walk::~Walk() {
  if (--source_.walks_ == 0) emit source_.WalkEnded();
}

void DataSource::SetDatabase(std::shared_ptr<db::Database> database) {
  database_ = std::move(database);
}

void DataSource::SetRecordSource(const std::string& recordSource) {
  recordSource_ = recordSource;
  // A plain record source drops the parameters of an earlier one.
  params_.clear();
}

void DataSource::SetRecordSource(const std::string& recordSource, std::vector<db::Value> params) {
  recordSource_ = recordSource;
  params_ = std::move(params);
}

void DataSource::Requery(const std::string& recordSource) {
  SetRecordSource(recordSource);
  Refresh();
}

void DataSource::Refresh() {
  if (!database_) throw db::DbError("The data source has no database.");
  // The new recordset is opened before the old one is closed, so an open that throws leaves the
  // old recordset in place.
  auto fresh = database_->OpenRecordset(recordSource_, params_);
  if (recordset_) recordset_->Close();
  recordset_ = std::move(fresh);
  if (!recordset_->Eof()) recordset_->MoveFirst();
  // From here on, each move of the recordset refreshes the bound boxes and emits Moved.
  recordset_->SetMoveListener([this] { ShowCurrentRow(); });
  recordset_->SetRetakeListener([this] { emit RowsRetaken(); });
  emit Refreshed();
  ShowCurrentRow();
}

void DataSource::Bind(TextBox* box, const std::string& column) {
  bound_.emplace_back(column, [box](const std::string& text) { box->SetText(text); });
}

void DataSource::Bind(ComboBox* box, const std::string& column) {
  bound_.emplace_back(column, [box](const std::string& text) { box->SetText(text); });
}

void DataSource::Bind(MemoBox* box, const std::string& column) {
  bound_.emplace_back(column, [box](const std::string& text) { box->SetText(text); });
}

void DataSource::ShowCurrentRow() {
  // With an empty recordset, or one before its first or past its last row, each bound box gets the
  // empty text.
  const bool hasRow = recordset_ && !recordset_->Eof() && !recordset_->Bof();
  for (const auto& [column, show] : bound_) {
    show(hasRow ? recordset_->Field(column).AsText() : std::string());
  }
  emit Moved();
}

}  // namespace forms
