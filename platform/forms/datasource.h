#pragma once
// A bound data source: a record source (a table name or an SQL text) on a database, its
// recordset, and the boxes bound to columns of its current row. Bound boxes only show the
// row: every write goes through a form's own steps on the database.
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/database.h"
#include "platform/db/recordset.h"

namespace forms {

class TextBox;
class ComboBox;
class MemoBox;

class DataSource : public QObject {
  Q_OBJECT
 public:
  explicit DataSource(QObject* parent = nullptr);

  void SetDatabase(std::shared_ptr<db::Database> database);
  void SetRecordSource(const std::string& recordSource);
  // A record source with '?' parameters and their values (texts a user typed go here).
  void SetRecordSource(const std::string& recordSource, std::vector<db::Value> params);

  // Opens the record source afresh and moves to its first row. A database error is raised.
  void Refresh();
  // Points the source at another record source and refreshes it.
  void Requery(const std::string& recordSource);
  // The open recordset; nullptr before the first Refresh.
  db::Recordset* Recordset() const { return recordset_.get(); }

  // Shows the column of the current row in the box (the empty text without a row).
  void Bind(TextBox* box, const std::string& column);
  void Bind(ComboBox* box, const std::string& column);
  void Bind(MemoBox* box, const std::string& column);

 signals:
  // The recordset was opened afresh.
  void Refreshed();
  // The current row changed (also after Refresh).
  void Moved();

 private:
  void ShowCurrentRow();

  std::shared_ptr<db::Database> database_;
  std::string recordSource_;
  std::vector<db::Value> params_;
  std::unique_ptr<db::Recordset> recordset_;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> bound_;
};

}  // namespace forms
