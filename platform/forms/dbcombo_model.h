#pragma once
// The entries of a data-bound list: a read-only list model over the list's rows, as
// (name, id) pairs, taken over whole in one reset. A name is made into the toolkit's text
// only when the list asks for it.
#include <QAbstractListModel>
#include <string>
#include <utility>
#include <vector>

namespace forms {

class DbComboModel : public QAbstractListModel {
  Q_OBJECT
 public:
  using Rows = std::vector<std::pair<std::string, std::string>>;

  explicit DbComboModel(QObject* parent = nullptr) : QAbstractListModel(parent) {}

  // Takes over the rows in one step.
  void Reset(Rows rows);
  const Rows& rows() const { return rows_; }
  // The first row whose name is exactly the text, -1 when none.
  int Find(const std::string& name) const;

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  Rows rows_;
};

}  // namespace forms
