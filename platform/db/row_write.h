#pragma once
// The statement that stores a row being added or edited: the columns assigned since AddNew or
// Edit, as parameters. Shared by the recordsets that can change rows.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/db/value.h"

namespace db {

struct RowWrite {
  std::string sql;  // without its RETURNING clause
  std::vector<Value> params;
};

// An INSERT of the assigned columns into the table (quoted for SQL); DEFAULT VALUES when none
// was assigned.
RowWrite InsertRow(const std::string& table, const std::vector<std::string>& names,
                   const std::vector<bool>& assigned, const std::vector<Value>& values);

// An UPDATE of the assigned columns of the row with that rowid; nothing when no column was
// assigned (the row then stays as it is).
std::optional<RowWrite> UpdateRow(const std::string& table, const std::vector<std::string>& names,
                                  const std::vector<bool>& assigned,
                                  const std::vector<Value>& values, std::int64_t rowid);

}  // namespace db
