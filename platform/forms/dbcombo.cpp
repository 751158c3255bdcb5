#include "platform/forms/dbcombo.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QStringList>

#include "platform/db/recordset.h"
#include "platform/forms/datasource.h"

namespace forms {

DbCombo::DbCombo(QWidget* parent) : PickList(parent) {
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
  rows_.clear();
  QStringList names;
  if (db::Recordset* rs = source_ ? source_->Recordset() : nullptr) {
    auto columns = rs->ReadColumns({listField_, boundColumn_});
    const std::size_t count = columns[0].size();
    rows_.reserve(count);
    names.reserve(static_cast<qsizetype>(count));
    for (std::size_t r = 0; r < count; ++r) {
      rows_.emplace_back(std::move(columns[0][r]).AsText(), std::move(columns[1][r]).AsText());
      names.append(QString::fromStdString(rows_.back().first));
    }
  }
  const QSignalBlocker block(this);
  const QString shown = currentText();
  clear();
  addItems(names);
  setCurrentIndex(findText(shown, Qt::MatchExactly | Qt::MatchCaseSensitive));
  setEditText(shown);
}

std::string DbCombo::Text() const { return currentText().toStdString(); }

void DbCombo::SetText(const std::string& text) {
  const QSignalBlocker block(this);
  const QString value = QString::fromStdString(text);
  setCurrentIndex(findText(value, Qt::MatchExactly | Qt::MatchCaseSensitive));
  setEditText(value);
  lineEdit()->setCursorPosition(0);
}

std::string DbCombo::BoundText() const {
  const std::string shown = Text();
  if (shown.empty()) return {};
  // The row chosen in the list wins when several rows share one name.
  const int at = currentIndex();
  if (at >= 0 && at < static_cast<int>(rows_.size()) && rows_[at].first == shown) {
    return rows_[at].second;
  }
  for (const auto& [name, id] : rows_) {
    if (name == shown) return id;
  }
  return {};
}

void DbCombo::SetBoundText(const std::string& id) {
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].second == id) {
      const QSignalBlocker block(this);
      setCurrentIndex(static_cast<int>(i));
      setEditText(QString::fromStdString(rows_[i].first));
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
