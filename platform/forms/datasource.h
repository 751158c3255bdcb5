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

  // Held while a piece of work walks the recordset from row to row and lets events be handled
  // on its way (a long print showing its progress): the controls that read the recordset
  // themselves (a grid) leave it where the walk put it until the walk ends.
  class Walk {
   public:
    explicit Walk(DataSource& source);
    ~Walk();
    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

   private:
    DataSource& source_;
  };
  bool Walked() const { return walks_ > 0; }

  // Shows the column of the current row in the box (the empty text without a row).
  void Bind(TextBox* box, const std::string& column);
  void Bind(ComboBox* box, const std::string& column);
  void Bind(MemoBox* box, const std::string& column);

 signals:
  // The recordset was opened afresh.
  void Refreshed();
  // The current row changed (also after Refresh).
  void Moved();
  // A walk of the recordset has ended.
  void WalkEnded();
  // Another program renumbered the rows (it compacted the file) and the recordset took them
  // afresh: each place keeps its number, and the row there may be another one than before.
  // Emitted from within a read or a write of the recordset: a receiver only notes it.
  void RowsRetaken();

 private:
  void ShowCurrentRow();

  std::shared_ptr<db::Database> database_;
  std::string recordSource_;
  std::vector<db::Value> params_;
  std::unique_ptr<db::Recordset> recordset_;
  int walks_ = 0;
  std::vector<std::pair<std::string, std::function<void(const std::string&)>>> bound_;
};

}  // namespace forms
