#pragma once
// The Jet SQL that the forms write, made ready for SQLite. For the layer's own parts only.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;

namespace db::detail {

// "delete * from t" (any blanks, any case) becomes "delete from t"; other texts pass
// unchanged. Literals are never touched: only the statement's first words are read.
std::string RewriteJet(std::string_view sql);

// The text names a table rather than a statement: one identifier and nothing else.
bool IsTableName(std::string_view text);

// For "select * from T" with an optional where/order by clause on that one table: T.
// Anything else (columns, joins, aggregates, subqueries in FROM) gives nothing.
std::optional<std::string> SingleTableOf(std::string_view sql);

// The text after the table name of a statement that SingleTableOf accepted: its where and
// order by clauses, if any.
std::string_view AfterSingleTable(std::string_view sql);

// The condition of the where clause in the text after a table name (AfterSingleTable), without
// the word "where" and without the clauses after it (order by, group by, limit), and the number
// of its parameters ('?'); nothing when there is no where clause. Literals, quoted names and
// parentheses are read as the engine reads them, so that nothing inside them counts.
struct WhereCondition {
  std::string text;
  std::size_t parameters = 0;
};
std::optional<WhereCondition> WhereConditionOf(std::string_view afterTable);

// The text after "select *" of a statement that SingleTableOf accepted.
std::string_view AfterSelectStar(std::string_view sql);

// The words of an SQL text outside its string literals, quoted identifiers unquoted:
// the names that a criterion may use.
std::vector<std::string> WordsOf(std::string_view sql);

// An identifier quoted for SQL: "name" with its double quotes doubled.
std::string QuoteIdentifier(std::string_view name);

// Registers DateValue(text) on the connection: the serial day of the date that the
// text names by the system's date rules, NULL for a text that is no date.
void RegisterJetFunctions(sqlite3* h);

}  // namespace db::detail
