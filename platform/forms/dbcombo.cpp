#include "platform/forms/dbcombo.h"

#include <QLineEdit>
#include <QMouseEvent>

#include "platform/db/recordset.h"
#include "platform/forms/datasource.h"
#include "platform/forms/dbcombo_model.h"

namespace forms {

DbCombo::DbCombo(QWidget* parent) : PickList(parent), model_(new DbComboModel(this)) {
  // The list's own light model: a list of thousands of rows is taken in one reset, with no
  // item made per row.
  setModel(model_);
  lineEdit()->installEventFilter(this);
  // A pick that leaves the shown name as it was is no change.
  connect(this, &PickList::Picked, this, [this](bool changed) {
    if (changed) emit Change();
    emit Click(ListArea);
  });
  connect(this, &PickList::Typed, this, &DbCombo::Change);
}

void DbCombo::SetRowSource(DataSource* source) {
  source_ = source;
  connect(source_, &DataSource::Refreshed, this, &DbCombo::Refill);
}

void DbCombo::Refill() {
  // Only the list and bound columns are read, without moving the source's current row, and
  // the list takes all its entries in one step.
  DbComboModel::Rows rows;
  if (db::Recordset* rs = source_ ? source_->Recordset() : nullptr) {
    auto columns = rs->ReadColumns({listField_, boundColumn_});
    const std::size_t count = columns[0].size();
    rows.reserve(count);
    for (std::size_t r = 0; r < count; ++r) {
      rows.emplace_back(std::move(columns[0][r]).AsText(), std::move(columns[1][r]).AsText());
    }
  }
  const QSignalBlocker block(this);
  const QString shown = currentText();
  model_->Reset(std::move(rows));
  setCurrentIndex(model_->Find(shown.toStdString()));
  setEditText(shown);
}

const std::vector<std::pair<std::string, std::string>>& DbCombo::Rows() const {
  return model_->rows();
}

std::string DbCombo::Text() const { return currentText().toStdString(); }

void DbCombo::SetText(const std::string& text) {
  const QSignalBlocker block(this);
  const QString value = QString::fromStdString(text);
  setCurrentIndex(model_->Find(text));
  setEditText(value);
  lineEdit()->setCursorPosition(0);
}

std::string DbCombo::BoundText() const {
  const std::string shown = Text();
  if (shown.empty()) return {};
  // The row chosen in the list wins when several rows share one name.
  const auto& rows = model_->rows();
  const int at = currentIndex();
  if (at >= 0 && at < static_cast<int>(rows.size()) &&
      rows[static_cast<std::size_t>(at)].first == shown) {
    return rows[static_cast<std::size_t>(at)].second;
  }
  for (const auto& [name, id] : rows) {
    if (name == shown) return id;
  }
  return {};
}

void DbCombo::SetBoundText(const std::string& id) {
  const auto& rows = model_->rows();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].second == id) {
      const QSignalBlocker block(this);
      setCurrentIndex(static_cast<int>(i));
      setEditText(QString::fromStdString(rows[i].first));
      lineEdit()->setCursorPosition(0);
      return;
    }
  }
}

bool DbCombo::eventFilter(QObject* watched, QEvent* event) {
  if (watched == lineEdit() && event->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit Click(TextArea);
  }
  return PickList::eventFilter(watched, event);
}

void DbCombo::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) emit Click(ButtonArea);
  PickList::mousePressEvent(event);
}

}  // namespace forms
