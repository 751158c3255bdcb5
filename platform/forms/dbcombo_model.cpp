/*
 * Holds the data-bound list's (name, id) pairs and offers only the names, as one flat column of
 * display and edit text converted on each request.
 */
#include "platform/forms/dbcombo_model.h"

namespace forms {

void DbComboModel::Reset(Rows rows) {
  beginResetModel();
  rows_ = std::move(rows);
  endResetModel();
}

int DbComboModel::Find(const std::string& name) const {
  // Linear scan; among duplicate names the first wins.
  for (std::size_t i = 0; i < rows_.size(); ++i) {
    if (rows_[i].first == name) return static_cast<int>(i);
  }
  return -1;
}

int DbComboModel::rowCount(const QModelIndex& parent) const {
  // A list model has no children: only the invalid root reports rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

QVariant DbComboModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.column() != 0 || index.row() < 0 ||
      index.row() >= static_cast<int>(rows_.size())) {
    return {};
  }
  if (role != Qt::DisplayRole && role != Qt::EditRole) return {};
  return QString::fromStdString(rows_[static_cast<std::size_t>(index.row())].first);
}

Qt::ItemFlags DbComboModel::flags(const QModelIndex& index) const {
  if (!index.isValid()) return Qt::NoItemFlags;
  return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}

}  // namespace forms
