#pragma once
// The rows of a table or a SELECT, with a current row, finds and row changes.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/value.h"

namespace db {

class Database;

class Recordset {
 public:
  virtual ~Recordset();

  // End of file: there is no current row (an empty recordset, or moved past the last row).
  virtual bool Eof() const = 0;
  // Before the first row (moved before the first row, or empty).
  virtual bool Bof() const = 0;
  virtual long RecordCount() const = 0;

  virtual void MoveFirst() = 0;
  virtual void MoveLast() = 0;
  virtual void MoveNext() = 0;
  virtual void MovePrevious() = 0;

  // Finds with a criterion text in SQL form ("fid = 3 and gid = 2", "fname = 'x'");
  // the current row moves to the match; without a match NoMatch() is true and the
  // current row does not change. A criterion the engine cannot read raises DbError.
  virtual bool FindFirst(std::string_view criterion) = 0;
  virtual bool FindLast(std::string_view criterion) = 0;
  virtual bool FindNext(std::string_view criterion) = 0;
  virtual bool FindPrevious(std::string_view criterion) = 0;
  virtual bool NoMatch() const = 0;

  // Field of the current row by column name, without regard to case. Null when the column
  // has no value. No current row, or no such column, raises DbError.
  virtual Value Field(std::string_view name) const = 0;
  virtual std::vector<std::string> FieldNames() const = 0;
  // The values of the named columns (without regard to case) in every row, in the
  // recordset's order, one list per column; the current row does not move and only these
  // columns are read. A row deleted since the recordset was opened, or no longer selected by
  // its query, is left out; no such column raises DbError.
  virtual std::vector<std::vector<Value>> ReadColumns(
      const std::vector<std::string>& columns) const = 0;

  // Row changes. AddNew starts a new row, Edit an edit of the current row; SetField
  // assigns by column name (converted as the column's kind demands); Update stores the
  // row in one atomic step; CancelUpdate (or closing, or moving) abandons it unstored.
  virtual void AddNew() = 0;
  virtual void Edit() = 0;
  virtual void SetField(std::string_view name, const Value& value) = 0;
  virtual void Update() = 0;
  virtual void CancelUpdate() = 0;
  virtual bool Editing() const = 0;

  virtual void Close() = 0;

  // Called after every change of the current row (moves, finds, refresh, update), so
  // that bound boxes can follow it.
  void SetMoveListener(std::function<void()> listener) { listener_ = std::move(listener); }
  // Called when the recordset has taken its rows afresh because another program renumbered
  // them (it compacted the file): each place keeps its number, and the row there may be
  // another one than before. Called from within the layer's calls: a listener only notes it.
  void SetRetakeListener(std::function<void()> listener) { retaken_ = std::move(listener); }

 protected:
  void NotifyMove() const {
    if (listener_) listener_();
  }
  void NotifyRowsRetaken() const {
    if (retaken_) retaken_();
  }

 private:
  std::function<void()> listener_;
  std::function<void()> retaken_;
};

}  // namespace db
