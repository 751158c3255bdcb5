#include "platform/db/row_write.h"

#include "platform/db/jet_sql.h"

namespace db {

RowWrite InsertRow(const std::string& table, const std::vector<std::string>& names,
                   const std::vector<bool>& assigned, const std::vector<Value>& values) {
  RowWrite write;
  std::string cols;
  std::string marks;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (!assigned[c]) continue;
    if (!write.params.empty()) {
      cols += ", ";
      marks += ", ";
    }
    cols += detail::QuoteIdentifier(names[c]);
    marks += "?";
    write.params.push_back(values[c]);
  }
  write.sql = write.params.empty()
                  ? "INSERT INTO " + table + " DEFAULT VALUES"
                  : "INSERT INTO " + table + " (" + cols + ") VALUES (" + marks + ")";
  return write;
}

std::optional<RowWrite> UpdateRow(const std::string& table, const std::vector<std::string>& names,
                                  const std::vector<bool>& assigned,
                                  const std::vector<Value>& values, std::int64_t rowid) {
  RowWrite write;
  std::string sets;
  for (std::size_t c = 0; c < names.size(); ++c) {
    if (!assigned[c]) continue;
    if (!write.params.empty()) sets += ", ";
    sets += detail::QuoteIdentifier(names[c]) + " = ?";
    write.params.push_back(values[c]);
  }
  if (write.params.empty()) return std::nullopt;
  write.sql = "UPDATE " + table + " SET " + sets + " WHERE _rowid_ = ?";
  write.params.emplace_back(rowid);
  return write;
}

}  // namespace db
