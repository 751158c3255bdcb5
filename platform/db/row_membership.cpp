#include "platform/db/row_membership.h"

#include "platform/db/database.h"
#include "platform/db/jet_sql.h"

namespace db::detail {

namespace {

// The schema cookie read in a statement's own where clause, so that a write and the check that
// its key still names its row are one step of the engine.
constexpr const char* kCookie = "(SELECT schema_version FROM pragma_schema_version)";

}  // namespace

RowMembership::RowMembership(Database& db, std::string_view afterTable,
                             const std::vector<Value>& params)
    : db_(db) {
  const std::optional<WhereCondition> where = WhereConditionOf(afterTable);
  if (!where || where->text.find_first_not_of(" \t\r\n") == std::string::npos) {
    selected_ = "1";
    return;
  }
  condition_ = where->text;
  selected_ = "CASE WHEN (" + *condition_ + "\n) THEN 1 ELSE 0 END";
  // The condition's parameters come first in the query (its order by clause may take more).
  if (where->parameters > params.size()) {
    throw DbError("the query's condition takes more parameters than were given");
  }
  selectedParams_.assign(params.begin(),
                         params.begin() + static_cast<std::ptrdiff_t>(where->parameters));
}

bool RowMembership::Belongs(std::int64_t key, bool selected, const std::vector<Value>& row) const {
  if (selected) return true;
  const auto it = stored_.find(key);
  return it != stored_.end() && it->second == row;
}

void RowMembership::Store(std::int64_t key, std::vector<Value> row) {
  stored_.insert_or_assign(key, std::move(row));
}

RowCondition RowMembership::WriteCondition(std::int64_t key,
                                           const std::vector<std::string>& names) const {
  RowCondition guard;
  if (condition_) {
    // Selected by the query, or holding what the recordset stored in it.
    guard.params = selectedParams_;
    std::string same = "0";
    if (const auto it = stored_.find(key); it != stored_.end()) {
      same.clear();
      for (std::size_t c = 0; c < names.size(); ++c) {
        same += (c == 0 ? "" : " AND ") + QuoteIdentifier(names[c]) + " IS ?";
      }
      guard.params.insert(guard.params.end(), it->second.begin(), it->second.end());
    }
    guard.sql = "CASE WHEN (" + *condition_ + "\n) THEN 1 ELSE (" + same + ") END AND ";
  }
  guard.sql += std::string(kCookie) + " = ?";
  guard.params.emplace_back(cookie_);
  return guard;
}

void RowMembership::KeysRead() {
  cookie_ = db_.SchemaCookie();
  seenVersion_ = db_.DataVersion();
}

bool RowMembership::KeysStillMeant() {
  // Nothing in the file has changed since the cookie was last found the same.
  if (db_.DataVersion() == seenVersion_) return true;
  if (db_.SchemaCookie() != cookie_) return false;
  seenVersion_ = db_.DataVersion();
  return true;
}

void ThrowRenumbered() {
  throw DbError("nothing was changed: another program renumbered the table's rows",
                FailureCause::Renumbered);
}

}  // namespace db::detail
