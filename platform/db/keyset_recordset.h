#pragma once
// The recordset of a query on one table: it holds the keys (rowids) of its rows and reads a
// row's values from the engine when the row is visited. Rows are read as they are reached, by
// the query's own statement; a row visited again is read afresh by its key, so edits made
// through other statements are seen, while rows added since the recordset was opened are not.
// A row read by its key is one of the recordset's only while the query still selects it or it
// holds what the recordset itself last stored in it (RowMembership); otherwise its place reads
// as a deleted row and refuses an edit. When another program renumbers the table's rows (it
// compacts the file), the query is run afresh and each place takes the row now at it.
// For the layer's own parts only; forms use db::Recordset.
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/column_kind.h"
#include "platform/db/database.h"
#include "platform/db/key_list.h"
#include "platform/db/recordset.h"
#include "platform/db/row_membership.h"
#include "platform/db/row_write.h"
#include "platform/db/statement.h"
#include "platform/db/value.h"

namespace db::detail {

class KeysetRecordset final : public Recordset {
 public:
  // The rows of "SELECT * FROM table" followed by `rest` (its where and order by clauses).
  // Raises DbError when the engine refuses the query or gives its rows no keys (a view).
  KeysetRecordset(std::shared_ptr<Database> db, std::string table, std::string rest,
                  const std::vector<Value>& params);
  ~KeysetRecordset() override;

  bool Eof() const override;
  bool Bof() const override;
  long RecordCount() const override;

  void MoveFirst() override;
  void MoveLast() override;
  void MoveNext() override;
  void MovePrevious() override;

  bool FindFirst(std::string_view criterion) override;
  bool FindLast(std::string_view criterion) override;
  bool FindNext(std::string_view criterion) override;
  bool FindPrevious(std::string_view criterion) override;
  bool NoMatch() const override { return noMatch_; }

  Value Field(std::string_view name) const override;
  // Field away from a walk's row, or for a name not expected there.
  [[gnu::noinline]] Value FieldElsewhere(std::string_view name) const;
  std::vector<std::string> FieldNames() const override { return names_; }
  std::vector<std::vector<Value>> ReadColumns(
      const std::vector<std::string>& columns) const override;

  void AddNew() override;
  void Edit() override;
  void SetField(std::string_view name, const Value& value) override;
  void Update() override;
  void CancelUpdate() override;
  bool Editing() const override { return edit_.Active(); }

  void Close() override;

  // Reads the keys of the rows not reached yet and ends every statement of the recordset
  // in progress. The database calls it before each change it makes, so that a change is
  // never made (or committed) while a read of the recordset is under way.
  void Park();
  // Ends the query's statement without reading further keys, so that the file is not held
  // while the program waits for the user. The rows not reached yet are taken up again when
  // they are first needed: the query is run afresh and its rows not read before are taken, all
  // at once, in the query's order. Rows added since the pause with keys above the table's
  // largest at the pause are left out; a row added with a lower key (the engine reuses a freed
  // rowid, or the other program gave the key) is taken once, as any row the query selects.
  void Pause() noexcept;
  // Ends the statements without reading further keys: the database is closing.
  void Release();

 private:
  using Mode = RowEdit::Mode;

  // Called on every move and field read: the checks that pass are kept inline.
  void CheckOpen() const {
    if (closed_ || !db_->IsOpen()) [[unlikely]]
      ThrowClosed();
  }
  [[noreturn]] void ThrowClosed() const;
  // The column of a name. A walk reads the same names in the same order row after row, so
  // the name looked up after the last one is tried first, then the others remembered.
  std::size_t IndexOf(std::string_view name) const {
    const int guessed = Guess(name);
    return guessed >= 0 ? static_cast<std::size_t>(guessed) : IndexOfSlow(name);
  }
  // The column of the name when it is the one expected next, else -1.
  int Guess(std::string_view name) const {
    const std::uint8_t guess = lookupGuess_;
    const LookupEntry& e = lookup_[guess];
    if (e.size == name.size() && e.used() && SameBytes(e.text, name.data(), name.size()))
        [[likely]] {
      lookupLast_ = guess;
      lookupGuess_ = e.next;
      return e.index;
    }
    return -1;
  }
  std::size_t IndexOfSlow(std::string_view name) const;
  // Equal bytes, a column name's few compared a word at a time (first and last words, which
  // may overlap) rather than by a call.
  static bool SameBytes(const char* a, const char* b, std::size_t n) {
    if (n >= 8) {
      if (n > 16) return std::memcmp(a, b, n) == 0;
      return Word<std::uint64_t>(a) == Word<std::uint64_t>(b) &&
             Word<std::uint64_t>(a + n - 8) == Word<std::uint64_t>(b + n - 8);
    }
    if (n >= 4) {
      return Word<std::uint32_t>(a) == Word<std::uint32_t>(b) &&
             Word<std::uint32_t>(a + n - 4) == Word<std::uint32_t>(b + n - 4);
    }
    for (std::size_t k = 0; k < n; ++k) {
      if (a[k] != b[k]) return false;
    }
    return true;
  }
  template <typename W>
  static W Word(const char* p) {
    W w;
    std::memcpy(&w, p, sizeof w);
    return w;
  }
  void MoveTo(std::ptrdiff_t pos);
  // Steps the query's statement to its next row whose key belongs to the recordset and keeps
  // the key; false at its end.
  bool StepCursor() const {
    while (cursor_->Step()) {
      const std::int64_t key = sqlite3_column_int64(cursor_->get(), 0);
      if (sincePause_ && AddedSincePause(key)) [[unlikely]]
        continue;
      keys_.push_back(key);
      return true;
    }
    return false;
  }
  // Every key has been read: the query's statement is ended.
  void KeysComplete() const {
    complete_ = true;
    cursor_.reset();
  }
  // The walk from the first row (see walker_).
  bool OnWalkerRow() const { return walker_ && walkerPos_ == pos_; }
  void StartWalker() const;
  void StepWalker() const;
  void EndWalk() const {
    walker_.reset();
    walkerPos_ = -1;
    walkRun_ = 0;
    lastFetched_ = -1;
  }
  // The walker's next row whose key belongs to the recordset; false at the query's end.
  bool WalkerNext(std::int64_t& key) const;
  void Abandon() {
    if (edit_.Active()) [[unlikely]]
      AbandonEdit();
  }
  void AbandonEdit();
  // Steps the query to its next row; false at its end.
  bool Advance();
  void CompleteKeys() const;
  bool Paused() const { return !complete_ && !cursor_; }
  // A key that a paused recordset's query gives when run afresh but that is no row of the
  // recordset: a row added since the pause, above the table's largest key then. (A row added
  // with a lower key cannot be told from the rows not read yet; it is taken once, as any row
  // the query selects.)
  bool AddedSincePause(std::int64_t key) const { return key > pausedMaxKey_; }
  // A query of the keys (and the given columns, written ", a, b") that gives them in the
  // order of the full query, if the engine reads both the same way.
  std::optional<std::string> NarrowQuery(const std::string& columns) const;
  std::vector<std::string> PlanOf(const std::string& sql) const;
  // True when the current row is the one the query's statement stands on and no row is being
  // added or edited: the walk's own row, whose reads need no other check.
  bool OnWalkedRow() const {
    return cursor_ && static_cast<std::size_t>(pos_ + 1) == Rows() && !edit_.Active();
  }
  // True when the current row is the one the query's statement stands on; raises DbError
  // without a current row.
  bool OnCursorRow() const {
    // Standing on the statement's row means there is a current row.
    if (cursor_ && pos_ >= 0 && static_cast<std::size_t>(pos_) + 1 == Rows()) return true;
    if (Bof() || Eof()) ThrowNoCurrentRecord();
    return false;
  }
  [[noreturn]] static void ThrowNoCurrentRecord();
  // The current row read by its key; raises DbError when it is no longer one of the
  // recordset's rows (deleted, or no longer selected by the query).
  const std::vector<Value>& FetchedRow() const;
  // Reads the row of that key into `row`: true when it is one of the recordset's rows. False
  // with `meant` false when the keys no longer name the rows they named (they are then taken
  // afresh).
  bool ReadByKey(std::int64_t key, std::vector<Value>& row, bool& meant) const;
  // Reads the row of that key into `row` with whether the query selects it: false when the
  // table has no such row. With `meant`, the keys are checked as ReadByKey does.
  bool ReadRow(std::int64_t key, std::vector<Value>& row, bool& selected,
               bool* meant = nullptr) const;
  // Binds the parameters of the query's condition, first in the statement; the index of the
  // parameter after them.
  int BindSelected(Statement& st) const;
  // Whether the row of that key holds what the recordset last stored in it.
  bool StillStored(std::int64_t key) const;
  // Whether the keys still name the rows they named; when not, they are taken afresh (Retake).
  bool KeysStillMeant() const;
  // Runs the query afresh for every key, each place keeping its number.
  void Retake() const;
  std::vector<Value> CurrentValues() const;
  bool Find(std::string_view criterion, std::ptrdiff_t from, bool forward);
  // The place of the first row from `from` on (or back) that meets the criterion; `meant` false
  // when the keys were found renumbered meanwhile (they are then taken afresh).
  std::optional<std::ptrdiff_t> FindAmongKeys(std::string_view criterion, std::ptrdiff_t from,
                                              bool forward, bool& meant) const;
  // The key of the row being edited; 0 for a row being added.
  std::int64_t EditedKey() const;
  std::size_t Rows() const { return keys_.size(); }

  std::shared_ptr<Database> db_;
  std::string table_;   // quoted for SQL
  std::string select_;  // SELECT _rowid_, * FROM table rest
  std::string rest_;
  std::vector<Value> params_;
  mutable RowMembership membership_;
  mutable unsigned long retakes_ = 0;  // times the keys were taken afresh
  std::vector<std::string> names_;
  std::vector<ColumnKind> kinds_;
  std::size_t width_ = 0;

  // The query's statement while its rows are being reached; it stands on the last key.
  // Without it and without every key, the recordset is paused.
  mutable std::unique_ptr<Statement> cursor_;
  mutable KeyList keys_;
  mutable bool complete_ = false;
  // When paused: the table's largest key at the pause; a larger one is a row added since.
  mutable std::int64_t pausedMaxKey_ = 0;
  // After a pause, keys above pausedMaxKey_ are rows added since the first pause: the query run
  // afresh leaves them out.
  mutable bool sincePause_ = false;
  // A walk from the first row over rows whose keys are known (a second walk, or one after a
  // pause): the query run afresh stands on the walk's row, checked to be the key's, so that
  // each row is not looked up by its key. Past the known keys it goes on as the query's
  // statement.
  mutable std::unique_ptr<Statement> walker_;
  mutable std::ptrdiff_t walkerPos_ = -1;
  mutable std::ptrdiff_t lastFetched_ = -1;  // the row last read by its key
  mutable int walkRun_ = 0;                 // rows read by key one after another from the first
  // A row read again by its key, with whether the query selects it (the first column).
  mutable std::unique_ptr<Statement> fetch_;
  mutable int fetchKeyAt_ = 1;  // the key's parameter in fetch_
  mutable std::ptrdiff_t fetchedPos_ = -1;
  mutable bool fetchedFound_ = false;
  mutable std::vector<Value> fetched_;

  // -1 before the first row, Rows() after the last; a retake of the keys may bring it in.
  mutable std::ptrdiff_t pos_ = 0;
  bool noMatch_ = false;
  bool closed_ = false;

  RowEdit edit_;  // the row being added or edited

  // A name as the caller wrote it, kept within the entry (a longer one is not remembered).
  static constexpr std::size_t kLongestRemembered = 46;
  struct LookupEntry {
    char text[kLongestRemembered] = {};
    std::uint8_t size = 0xFF;  // none yet: matches no name
    std::uint8_t next = 0;     // the entry looked up after this one the last time
    int index = 0;
    bool used() const { return size <= kLongestRemembered; }
    std::string_view name() const { return {text, used() ? std::size_t{size} : 0}; }
  };
  mutable std::array<LookupEntry, 8> lookup_{};
  mutable std::size_t lookupNext_ = 0;    // the entry to be replaced next
  mutable std::uint8_t lookupLast_ = 0;   // the entry of the last look-up
  mutable std::uint8_t lookupGuess_ = 0;  // and the one looked up after it the last time
};

}  // namespace db::detail
