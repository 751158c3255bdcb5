#pragma once
// Whether a row read by its key is still a row of a recordset. A recordset keeps its rows' keys
// (rowids), and a key names a row of the table, not of the query: the engine gives a freed rowid
// to the next row inserted into a table without an INTEGER PRIMARY KEY (another farm's row, say),
// and a compaction of the file (VACUUM, by any program) renumbers the rows of such a table.
//
// So a row read by its key is the recordset's only while the query's condition still selects it,
// or while it holds exactly what the recordset itself last stored in it (an edit may take a row
// out of the query: it stays where it is); and the keys mean what they meant only while the
// file's schema cookie, which every compaction changes, is the one they were read under.
// For the layer's own parts only.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/db/row_write.h"
#include "platform/db/value.h"

namespace db {
class Database;
}

namespace db::detail {

class RowMembership {
 public:
  // For the rows that the where clause of `afterTable` (the query's text after its table name)
  // selects, every row of the table without one; `params` are the query's parameters, those of
  // the condition first.
  RowMembership(Database& db, std::string_view afterTable, const std::vector<Value>& params);

  // An expression for a select list over the table: 1 when the query's condition selects the
  // row, else 0. It comes first in its statement and takes the parameters SelectedParams().
  const std::string& Selected() const { return selected_; }
  const std::vector<Value>& SelectedParams() const { return selectedParams_; }

  // Whether the row of that key, with these values (all its columns) and this answer of
  // Selected(), is one of the recordset's rows.
  bool Belongs(std::int64_t key, bool selected, const std::vector<Value>& row) const;
  // Whether the recordset holds what it last stored in the row of that key (none: no).
  bool Stored(std::int64_t key) const { return stored_.contains(key); }
  // The recordset stored these values (all the row's columns) in the row of that key.
  void Store(std::int64_t key, std::vector<Value> row);
  // The keys were read afresh: what was stored under the old ones is no longer known by key.
  void ForgetStored() { stored_.clear(); }

  // The condition a write through the key must meet, on the table's row: the keys still mean
  // what they meant and the row is the recordset's. `names` are the table's columns, in the
  // order of the stored values.
  RowCondition WriteCondition(std::int64_t key, const std::vector<std::string>& names) const;

  // The keys have just been read: by a statement still under way, or before any key exists.
  void KeysRead();
  // Whether the keys read still name the same rows. Called after a statement that read by the
  // keys has begun its read of the file: a compaction before it is seen.
  bool KeysStillMeant();

 private:
  Database& db_;
  std::optional<std::string> condition_;
  std::string selected_;
  std::vector<Value> selectedParams_;
  std::unordered_map<std::int64_t, std::vector<Value>> stored_;
  std::int64_t cookie_ = 0;         // the schema cookie the keys were read under
  unsigned int seenVersion_ = 0;    // the file's content when the cookie was last checked
};

// An edit refused because the keys were found renumbered while it was begun or stored: nothing
// was written.
[[noreturn]] void ThrowRenumbered();

}  // namespace db::detail
