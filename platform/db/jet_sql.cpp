/*
 * Reads Jet SQL texts forward with a small Scanner, to rewrite Jet-only forms for SQLite, to tell
 * a table name from a statement, and to split a single-table "select *" into its table, the text
 * after it and its where condition. Literals and quoted names are stepped over whole, so that
 * words inside them never count. The functions keep no state. AfterSingleTable and AfterSelectStar
 * expect a text that SingleTableOf accepted and scan it again without checking. DateValue is added
 * to each connection as an SQL function over the runtime's date parser.
 */
#include "platform/db/jet_sql.h"

#include <sqlite3.h>

#include <algorithm>
#include <cmath>

#include "platform/db/ascii_case.h"
#include "platform/db/db_error.h"
#include "platform/db/statement.h"
#include "platform/runtime/date.h"

namespace db::detail {

namespace {

// Only these four count as blanks; a form feed or vertical tab is not skipped.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsIdentStart(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }
bool IsIdentChar(char c) { return IsIdentStart(c) || (c >= '0' && c <= '9'); }

// A cursor over a statement's leading words.
class Scanner {
 public:
  explicit Scanner(std::string_view s) : s_(s) {}

  void SkipBlanks() {
    while (pos_ < s_.size() && IsBlank(s_[pos_])) ++pos_;
  }
  bool AtBlank() const { return pos_ < s_.size() && IsBlank(s_[pos_]); }
  bool AtEnd() const { return pos_ >= s_.size(); }

  // The keyword, in any case, ending at a character that cannot continue a word.
  bool Keyword(std::string_view word) {
    if (s_.size() - pos_ < word.size()) return false;
    for (std::size_t i = 0; i < word.size(); ++i) {
      // Only the text is lowered, so word must be passed in lower case.
      if (LowerAscii(s_[pos_ + i]) != word[i]) return false;
    }
    const std::size_t end = pos_ + word.size();
    // A following letter, digit or underscore makes a longer word: "deleted" does not match
    // "delete", and the position stays.
    if (end < s_.size() && IsIdentChar(s_[end])) return false;
    pos_ = end;
    return true;
  }

  bool Char(char c) {
    if (pos_ < s_.size() && s_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }

  // A plain, "quoted" or [bracketed] identifier; its name without the quoting.
  std::optional<std::string> Identifier() {
    if (AtEnd()) return std::nullopt;
    const char open = s_[pos_];
    if (open == '"' || open == '[' || open == '`') {
      const char close = open == '[' ? ']' : open;
      std::string name;
      std::size_t p = pos_ + 1;
      while (p < s_.size()) {
        if (s_[p] == close) {
          // A doubled closing quote stands for one in the name ("a""b" gives a"b); a ']' is never
          // doubled, so [a]]b] ends at the first ']'.
          if (close != ']' && p + 1 < s_.size() && s_[p + 1] == close) {
            name += close;
            p += 2;
            continue;
          }
          pos_ = p + 1;
          if (name.empty()) return std::nullopt;
          return name;
        }
        name += s_[p++];
      }
      // An unclosed quote gives nothing and leaves the position where it was.
      return std::nullopt;
    }
    // A plain name must begin with a letter or underscore; a digit cannot begin one.
    if (!IsIdentStart(open)) return std::nullopt;
    std::size_t p = pos_;
    while (p < s_.size() && IsIdentChar(s_[p])) ++p;
    std::string name(s_.substr(pos_, p - pos_));
    pos_ = p;
    return name;
  }

  std::size_t pos() const { return pos_; }
  std::string_view Rest() const { return s_.substr(pos_); }

 private:
  std::string_view s_;
  std::size_t pos_ = 0;
};

void DateValueFunction(sqlite3_context* ctx, int argc, sqlite3_value** argv) {
  // The function is registered for one argument, so the engine refuses other counts before it
  // calls it.
  if (argc != 1) {
    sqlite3_result_error(ctx, "DateValue takes one argument", -1);
    return;
  }
  sqlite3_value* arg = argv[0];
  switch (sqlite3_value_type(arg)) {
    case SQLITE_INTEGER:
      sqlite3_result_int64(ctx, sqlite3_value_int64(arg));
      return;
    case SQLITE_FLOAT: {
      // A serial day with a time of day: the day alone. A number beyond the range of a
      // whole 64-bit number (or none at all) names no day.
      const double d = std::floor(sqlite3_value_double(arg));
      // 2^63 is exact as a double, so the test keeps [-2^63, 2^63): 45123.75 gives 45123, -0.5
      // gives -1, and NaN fails both tests and gives NULL.
      constexpr double kLimit = 9223372036854775808.0;  // 2^63
      if (d >= -kLimit && d < kLimit) {
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(d));
      } else {
        sqlite3_result_null(ctx);
      }
      return;
    }
    case SQLITE_TEXT: {
      // The text is taken before its byte count, so that the count is that of the converted text.
      const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(arg));
      const int n = sqlite3_value_bytes(arg);
      const auto date =
          rt::ParseDate(std::string_view(p != nullptr ? p : "", static_cast<std::size_t>(n)));
      if (date) {
        sqlite3_result_int64(ctx, static_cast<sqlite3_int64>(date->Serial()));
      } else {
        sqlite3_result_null(ctx);
      }
      return;
    }
    // A blob or NULL names no day.
    default:
      sqlite3_result_null(ctx);
      return;
  }
}

}  // namespace

std::string RewriteJet(std::string_view sql) {
  Scanner sc(sql);
  sc.SkipBlanks();
  if (sc.Keyword("delete")) {
    sc.SkipBlanks();
    if (sc.Char('*')) {
      sc.SkipBlanks();
      // The position of "from" is kept, so its spelling and everything after it pass unchanged: "
      // DELETE * FROM t" becomes "delete FROM t".
      const std::size_t fromAt = sc.pos();
      if (sc.Keyword("from")) {
        return "delete " + std::string(sql.substr(fromAt));
      }
    }
  }
  // "delete from t", and "delete *" without a following from, pass as written.
  return std::string(sql);
}

bool IsTableName(std::string_view text) {
  Scanner sc(text);
  sc.SkipBlanks();
  // "[Order Details]" is a table name; "select * from t" is not, since words follow the first.
  if (!sc.Identifier()) return false;
  sc.SkipBlanks();
  return sc.AtEnd();
}

std::optional<std::string> SingleTableOf(std::string_view sql) {
  Scanner sc(sql);
  sc.SkipBlanks();
  if (!sc.Keyword("select")) return std::nullopt;
  sc.SkipBlanks();
  if (!sc.Char('*')) return std::nullopt;
  sc.SkipBlanks();
  if (!sc.Keyword("from")) return std::nullopt;
  sc.SkipBlanks();
  auto table = sc.Identifier();
  if (!table) return std::nullopt;
  sc.SkipBlanks();
  while (sc.Char(';')) sc.SkipBlanks();
  // Only the end, where or order may follow: "select * from t as x" and "select * from t, u" give
  // nothing, while "select * from t;" gives t.
  if (sc.AtEnd() || sc.Keyword("where") || sc.Keyword("order")) return table;
  return std::nullopt;
}

// Each step does nothing when its word is not there; on an accepted text the rest begins just
// after the table name, e.g. " where a = ? order by b".
std::string_view AfterSingleTable(std::string_view sql) {
  Scanner sc(sql);
  sc.SkipBlanks();
  sc.Keyword("select");
  sc.SkipBlanks();
  sc.Char('*');
  sc.SkipBlanks();
  sc.Keyword("from");
  sc.SkipBlanks();
  sc.Identifier();
  return sc.Rest();
}

std::optional<WhereCondition> WhereConditionOf(std::string_view afterTable) {
  Scanner sc(afterTable);
  sc.SkipBlanks();
  if (!sc.Keyword("where")) return std::nullopt;
  // The condition starts right after "where", blanks included.
  const std::size_t from = sc.pos();
  std::size_t i = from;
  int depth = 0;
  std::size_t parameters = 0;
  // The clauses that may follow a where clause; each ends it.
  const auto endsCondition = [&](std::size_t at) {
    // The word is matched at that place with blanks allowed between "order" or "group" and "by".
    Scanner word(afterTable.substr(at));
    if (word.Keyword("limit") || word.Keyword("window")) return true;
    if (!word.Keyword("order") && !word.Keyword("group")) return false;
    word.SkipBlanks();
    return word.Keyword("by");
  };
  while (i < afterTable.size()) {
    const char c = afterTable[i];
    if (c == '\'' || c == '"' || c == '`' || c == '[') {
      // A literal or a quoted name: read to its closing quote, a doubled quote being one.
      const char close = c == '[' ? ']' : c;
      ++i;
      while (i < afterTable.size()) {
        if (afterTable[i] == close) {
          if (close != ']' && i + 1 < afterTable.size() && afterTable[i + 1] == close) {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      // An unclosed quote leaves i one past the end, which the min below allows for.
      ++i;
    } else if (c == '?') {
      ++parameters;
      ++i;
    } else if (c == '(') {
      ++depth;
      ++i;
    } else if (c == ')') {
      --depth;
      ++i;
    } else if (IsIdentChar(c)) {
      // Only a word at the top level ends the condition: an "order by" inside parentheses stays in
      // it, and a run such as 1order is skipped whole.
      if (depth == 0 && IsIdentStart(c) && (i == 0 || !IsIdentChar(afterTable[i - 1])) &&
          endsCondition(i)) {
        break;
      }
      while (i < afterTable.size() && IsIdentChar(afterTable[i])) ++i;
    } else {
      ++i;
    }
  }
  std::string condition(afterTable.substr(from, std::min(i, afterTable.size()) - from));
  // A trailing ';' ends the statement, not the condition.
  while (!condition.empty() && (IsBlank(condition.back()) || condition.back() == ';')) {
    condition.pop_back();
  }
  return WhereCondition{std::move(condition), parameters};
}

std::string_view AfterSelectStar(std::string_view sql) {
  Scanner sc(sql);
  sc.SkipBlanks();
  sc.Keyword("select");
  sc.SkipBlanks();
  sc.Char('*');
  // The rest begins just after '*', e.g. " from t where a = ?".
  return sc.Rest();
}

// "a = 'b c' and [x y] > 1" gives a, and, x y: the literal and the number give no word.
std::vector<std::string> WordsOf(std::string_view sql) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < sql.size()) {
    const char c = sql[i];
    // Only single quotes open a literal here; double quotes are read as a quoted name.
    if (c == '\'') {
      // A string literal: skipped whole, doubled quotes included.
      ++i;
      while (i < sql.size()) {
        if (sql[i] == '\'') {
          if (i + 1 < sql.size() && sql[i + 1] == '\'') {
            i += 2;
            continue;
          }
          break;
        }
        ++i;
      }
      ++i;
    } else if (c == '"' || c == '[' || c == '`' || IsIdentStart(c)) {
      Scanner sc(sql.substr(i));
      if (auto word = sc.Identifier()) {
        words.push_back(std::move(*word));
        i += sc.pos();
      } else {
        // An unclosed or empty quoted name is passed one character at a time, so words inside it
        // are still found.
        ++i;
      }
    } else if (IsIdentChar(c)) {
      // A number (or the rest of one): no name.
      while (i < sql.size() && IsIdentChar(sql[i])) ++i;
    } else {
      ++i;
    }
  }
  return words;
}

std::string QuoteIdentifier(std::string_view name) {
  std::string out = "\"";
  for (const char c : name) {
    // a"b becomes "a""b".
    if (c == '"') out += '"';
    out += c;
  }
  out += '"';
  return out;
}

void RegisterJetFunctions(sqlite3* h) {
  // SQLITE_DETERMINISTIC lets the engine treat equal arguments as giving equal results, e.g.
  // within an index expression.
  const int rc = sqlite3_create_function_v2(h, "DateValue", 1,
                                            SQLITE_UTF8 | SQLITE_DETERMINISTIC | SQLITE_INNOCUOUS,
                                            nullptr, &DateValueFunction, nullptr, nullptr, nullptr);
  // The DbError carries the engine's message for the failed registration.
  if (rc != SQLITE_OK) Fail(h, "cannot register DateValue");
}

}  // namespace db::detail
