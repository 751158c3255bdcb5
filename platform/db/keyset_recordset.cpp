#include "platform/db/keyset_recordset.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/db/ascii_case.h"
#include "platform/db/column_value.h"
#include "platform/db/database.h"
#include "platform/db/jet_sql.h"
#include "platform/db/row_write.h"
#include "platform/runtime/invariant.h"

namespace db::detail {

namespace {

// A query plan with the covering of indexes left out: a covering index is read in the
// order of the index itself.
std::string WithoutCovering(std::string detail) {
  constexpr std::string_view kCovering = "COVERING ";
  for (auto at = detail.find(kCovering); at != std::string::npos; at = detail.find(kCovering)) {
    detail.erase(at, kCovering.size());
  }
  return detail;
}

}  // namespace

KeysetRecordset::KeysetRecordset(std::shared_ptr<Database> db, std::string table, std::string rest,
                                 const std::vector<Value>& params)
    : db_(std::move(db)),
      table_(QuoteIdentifier(table)),
      rest_(std::move(rest)),
      params_(params),
      membership_(*db_, rest_, params_) {
  select_ = "SELECT _rowid_, * FROM " + table_ + rest_;
  cursor_ = std::make_unique<Statement>(db_->handle(), select_);
  cursor_->Bind(params_);
  const int count = cursor_->ColumnCount();
  for (int i = 1; i < count; ++i) {
    names_.push_back(cursor_->ColumnName(i));
    kinds_.push_back(KindOfDeclaredType(cursor_->DeclaredType(i)));
  }
  width_ = names_.size();
  Advance();
  // Read while the query's statement still holds the file (when it gave a row).
  membership_.KeysRead();
  db_->Attach(this);
}

KeysetRecordset::~KeysetRecordset() { db_->Detach(this); }

bool KeysetRecordset::Advance() {
  if (complete_) return false;
  if (!cursor_) {
    if (walker_ && static_cast<std::size_t>(walkerPos_) + 1 == Rows()) {
      // A paused recordset walked again from its first row up to the last key read: every
      // key so far came again in its place, so the walk goes on as the query's statement.
      cursor_ = std::move(walker_);
      EndWalk();
    } else {
      const std::size_t known = Rows();
      CompleteKeys();
      return Rows() > known;
    }
  }
  if (StepCursor()) return true;
  KeysComplete();
  return false;
}

bool KeysetRecordset::WalkerNext(std::int64_t& key) const {
  while (walker_->Step()) {
    key = sqlite3_column_int64(walker_->get(), 0);
    if (!(sincePause_ && AddedSincePause(key))) return true;
  }
  return false;
}

void KeysetRecordset::StartWalker() const {
  walker_ = std::make_unique<Statement>(db_->handle(), select_);
  walker_->Bind(params_);
  walkerPos_ = -1;
  while (walker_ && walkerPos_ < pos_) StepWalker();
}

void KeysetRecordset::StepWalker() const {
  std::int64_t key = 0;
  const std::size_t next = static_cast<std::size_t>(walkerPos_ + 1);
  if (next < Rows() && WalkerNext(key) && key == keys_[next]) {
    walkerPos_ = static_cast<std::ptrdiff_t>(next);
    return;
  }
  // The query gives another row here (a row changed, added or deleted since the key was
  // read): the rows are read by their keys.
  walker_.reset();
  walkerPos_ = -1;
}

std::vector<std::string> KeysetRecordset::PlanOf(const std::string& sql) const {
  Statement plan(db_->handle(), "EXPLAIN QUERY PLAN " + sql);
  plan.Bind(params_);
  std::vector<std::string> details;
  while (plan.Step()) details.push_back(WithoutCovering(plan.Column(3).AsText()));
  return details;
}

std::optional<std::string> KeysetRecordset::NarrowQuery(const std::string& columns) const {
  const std::vector<std::string> full = PlanOf(select_);
  const std::string narrow = "SELECT _rowid_" + columns + " FROM " + table_ + rest_;
  if (PlanOf(narrow) == full) return narrow;
  // A plain scan of the table: a narrow query would be read from an index of the table.
  const std::string scan = "SELECT _rowid_" + columns + " FROM " + table_ + " NOT INDEXED" + rest_;
  if (PlanOf(scan) == full) return scan;
  return std::nullopt;
}

void KeysetRecordset::CompleteKeys() const {
  if (complete_) return;
  // The keys of the rows not reached yet. Reading the keys alone is quicker than stepping
  // the query over every column, and gives the same rows in the same order when the engine
  // reads both the same way; the keys already read are checked to be sure.
  const bool paused = Paused();
  // A query taken up again after a pause by a walk: its own statement leaves out the rows
  // added since.
  const std::optional<std::string> keysOnly =
      sincePause_ && !paused ? std::nullopt : NarrowQuery("");
  if (keysOnly || paused) {
    Statement st(db_->handle(), keysOnly ? *keysOnly : select_);
    st.Bind(params_);
    const std::size_t known = keys_.size();
    std::size_t i = 0;
    bool same = true;
    KeyList more;
    // A paused query run afresh may give other rows than before (another program changed
    // the table meanwhile): then every row not read yet is taken, in the query's order.
    std::unordered_set<std::int64_t> read;
    // A paused query is run afresh in a read of its own: the keys read before it are checked to
    // name the same rows still (while the statement holds the file, or after it gave none).
    bool checked = !paused;
    while (st.Step()) {
      if (!checked) {
        checked = true;
        if (!KeysStillMeant()) return;
      }
      const std::int64_t key = sqlite3_column_int64(st.get(), 0);
      if (same && i < known) {
        if (keys_[i++] == key) continue;
        same = false;
        if (!paused) break;
        for (std::size_t k = 0; k < known; ++k) read.insert(keys_[k]);
      }
      if (sincePause_ && AddedSincePause(key)) continue;
      if (same || !read.contains(key)) more.push_back(key);
    }
    if (!checked && !KeysStillMeant()) return;
    if (paused || (same && i >= known)) {
      for (std::size_t k = 0; k < more.size(); ++k) keys_.push_back(more[k]);
      KeysComplete();
      return;
    }
  }
  while (StepCursor()) {
  }
  KeysComplete();
}

void KeysetRecordset::Park() {
  EndWalk();
  CompleteKeys();
  if (fetch_) sqlite3_reset(fetch_->get());
  fetchedPos_ = -1;
}

void KeysetRecordset::Pause() noexcept {
  // A row read by its key has its statement ended at once; only the query's and a walk's may
  // be under way.
  EndWalk();
  if (!cursor_) return;
  // A walk taken up after a pause keeps leaving out the rows added since the first one.
  if (sincePause_) {
    cursor_.reset();
    return;
  }
  // Read while the statement still holds the file: no other program has changed it since the
  // recordset was opened, and the rows the query will give are those of keys up to this one.
  sincePause_ = true;
  pausedMaxKey_ = std::numeric_limits<std::int64_t>::max();
  sqlite3_stmt* st = nullptr;
  const std::string sql = "SELECT max(_rowid_) FROM " + table_;
  if (sqlite3_prepare_v2(db_->handle(), sql.c_str(), -1, &st, nullptr) == SQLITE_OK &&
      sqlite3_step(st) == SQLITE_ROW) {
    pausedMaxKey_ = sqlite3_column_int64(st, 0);
  }
  sqlite3_finalize(st);
  cursor_.reset();
}

void KeysetRecordset::Release() {
  EndWalk();
  cursor_.reset();
  fetch_.reset();
  complete_ = true;
  fetchedPos_ = -1;
}

void KeysetRecordset::ThrowClosed() const {
  if (closed_) throw DbError("the recordset is closed");
  throw DbError("the database of the recordset is closed");
}

bool KeysetRecordset::Eof() const { return pos_ >= static_cast<std::ptrdiff_t>(Rows()); }

bool KeysetRecordset::Bof() const { return pos_ < 0 || Rows() == 0; }

long KeysetRecordset::RecordCount() const {
  CheckOpen();
  CompleteKeys();
  return static_cast<long>(Rows());
}

void KeysetRecordset::MoveTo(std::ptrdiff_t pos) {
  Abandon();
  if (walker_) {
    // A walk goes on only to the next row, and not onto the row the query's statement is on.
    const bool onCursor = cursor_ && static_cast<std::size_t>(pos) + 1 == Rows();
    if (pos == walkerPos_ + 1 && !onCursor && static_cast<std::size_t>(pos) < Rows()) {
      StepWalker();
    } else if (pos != walkerPos_) {
      EndWalk();
    }
  }
  pos_ = pos;
  fetchedPos_ = -1;  // a row moved to is read afresh
  NotifyMove();
}

void KeysetRecordset::MoveFirst() {
  CheckOpen();
  MoveTo(0);
}

void KeysetRecordset::MoveLast() {
  CheckOpen();
  CompleteKeys();
  MoveTo(Rows() == 0 ? 0 : static_cast<std::ptrdiff_t>(Rows()) - 1);
}

void KeysetRecordset::MoveNext() {
  if (OnWalkedRow()) [[likely]] {
    // On along the query's statement.
    if (!StepCursor()) [[unlikely]]
      KeysComplete();
    ++pos_;
    fetchedPos_ = -1;
    NotifyMove();
    return;
  }
  CheckOpen();
  const auto last = static_cast<std::ptrdiff_t>(Rows()) - 1;
  if (pos_ == last && !complete_) {
    Advance();  // the next row, or the end
    MoveTo(last + 1);
    return;
  }
  MoveTo(pos_ <= last ? pos_ + 1 : last + 1);
}

void KeysetRecordset::MovePrevious() {
  CheckOpen();
  MoveTo(pos_ >= 0 ? pos_ - 1 : -1);
}

std::size_t KeysetRecordset::IndexOfSlow(std::string_view name) const {
  std::optional<std::size_t> entry;
  for (std::size_t k = 0; k < lookup_.size() && !entry; ++k) {
    if (lookup_[k].used() && lookup_[k].name() == name) entry = k;
  }
  if (!entry) {
    std::optional<std::size_t> column;
    for (std::size_t i = 0; i < names_.size() && !column; ++i) {
      if (SameNoCase(names_[i], name)) column = i;
    }
    if (!column) throw DbError("no field \"" + std::string(name) + "\" in the recordset");
    if (name.size() > kLongestRemembered) return *column;
    LookupEntry& fresh = lookup_[lookupNext_];
    fresh = LookupEntry{};
    std::memcpy(fresh.text, name.data(), name.size());
    fresh.size = static_cast<std::uint8_t>(name.size());
    fresh.index = static_cast<int>(*column);
    entry = lookupNext_;
    lookupNext_ = (lookupNext_ + 1) % lookup_.size();
  }
  const auto k = static_cast<std::uint8_t>(*entry);
  lookup_[lookupLast_].next = k;
  lookupLast_ = k;
  lookupGuess_ = lookup_[k].next;
  return static_cast<std::size_t>(lookup_[k].index);
}

void KeysetRecordset::ThrowNoCurrentRecord() { throw DbError("no current record"); }

const std::vector<Value>& KeysetRecordset::FetchedRow() const {
  if (fetchedPos_ != pos_) {
    // Rows read by their keys one after another from the first: a walk, taken over by the
    // query run afresh.
    constexpr int kWalkAfter = 3;
    walkRun_ = pos_ == 0 ? 1 : (walkRun_ > 0 && pos_ == lastFetched_ + 1 ? walkRun_ + 1 : 0);
    lastFetched_ = pos_;
    if (walkRun_ == kWalkAfter && !walker_) {
      StartWalker();
      if (OnWalkerRow()) {
        fetched_.clear();
        for (std::size_t c = 0; c < width_; ++c)
          fetched_.push_back(walker_->Column(static_cast<int>(c) + 1));
        fetchedFound_ = true;
        fetchedPos_ = pos_;
        return fetched_;
      }
    }
    bool meant = true;
    bool found = ReadByKey(keys_[static_cast<std::size_t>(pos_)], fetched_, meant);
    if (!meant) {
      // The keys were taken afresh: the row now at this place.
      if (Bof() || Eof()) ThrowNoCurrentRecord();
      found = ReadByKey(keys_[static_cast<std::size_t>(pos_)], fetched_, meant) && meant;
    }
    fetchedFound_ = found;
    fetchedPos_ = pos_;
  }
  if (!fetchedFound_) throw DbError("the record has been deleted", FailureCause::Gone);
  return fetched_;
}

bool KeysetRecordset::ReadByKey(std::int64_t key, std::vector<Value>& row, bool& meant) const {
  bool selected = false;
  const bool found = ReadRow(key, row, selected, &meant);
  return meant && found && membership_.Belongs(key, selected, row);
}

bool KeysetRecordset::ReadRow(std::int64_t key, std::vector<Value>& row, bool& selected,
                              bool* meant) const {
  if (!fetch_) {
    fetch_ = std::make_unique<Statement>(
        db_->handle(), "SELECT " + membership_.Selected() + ", * FROM " + table_ +
                           " WHERE _rowid_ = ?");
    // The condition's parameters stay bound from read to read; only the key changes.
    fetchKeyAt_ = BindSelected(*fetch_);
  }
  row.clear();
  fetch_->Bind(fetchKeyAt_, Value(key));
  // The row's values are kept and the statement ended at once, whatever fails: no read of the
  // recordset stays under way between calls.
  struct EndRead {
    sqlite3_stmt* st;
    ~EndRead() { sqlite3_reset(st); }
  } end{fetch_->get()};
  const bool found = fetch_->Step();
  selected = false;
  if (found) {
    selected = sqlite3_column_int(fetch_->get(), 0) != 0;
    for (std::size_t c = 0; c < width_; ++c) row.push_back(fetch_->Column(static_cast<int>(c) + 1));
  }
  // Checked while the statement holds the file; a compaction just before it is seen.
  if (meant != nullptr) *meant = KeysStillMeant();
  return found;
}

int KeysetRecordset::BindSelected(Statement& st) const {
  const std::vector<Value>& params = membership_.SelectedParams();
  for (std::size_t i = 0; i < params.size(); ++i) st.Bind(static_cast<int>(i) + 1, params[i]);
  return static_cast<int>(params.size()) + 1;
}

bool KeysetRecordset::KeysStillMeant() const {
  if (membership_.KeysStillMeant()) return true;
  Retake();
  return false;
}

void KeysetRecordset::Retake() const {
  EndWalk();
  cursor_.reset();
  if (fetch_) sqlite3_reset(fetch_->get());
  fetchedPos_ = -1;
  const std::optional<std::string> keysOnly = NarrowQuery("");
  Statement st(db_->handle(), keysOnly ? *keysOnly : select_);
  st.Bind(params_);
  KeyList fresh;
  // The keys are read under the cookie read with the first of them.
  bool more = st.Step();
  membership_.KeysRead();
  for (; more; more = st.Step()) fresh.push_back(sqlite3_column_int64(st.get(), 0));
  keys_ = std::move(fresh);
  complete_ = true;
  sincePause_ = false;
  // What the recordset stored is known by the old keys only.
  membership_.ForgetStored();
  if (pos_ > static_cast<std::ptrdiff_t>(Rows())) pos_ = static_cast<std::ptrdiff_t>(Rows());
  ++retakes_;
  NotifyRowsRetaken();
}

std::vector<Value> KeysetRecordset::CurrentValues() const {
  if (!OnCursorRow() && !OnWalkerRow()) return FetchedRow();
  Statement* on = OnWalkerRow() ? walker_.get() : cursor_.get();
  std::vector<Value> values;
  values.reserve(width_);
  for (std::size_t c = 0; c < width_; ++c) values.push_back(on->Column(static_cast<int>(c) + 1));
  return values;
}

Value KeysetRecordset::Field(std::string_view name) const {
  // A walk's row, on the query's statement: a statement under way means an open recordset on
  // an open database (closing either ends it).
  if (OnWalkedRow()) [[likely]] {
    const int column = Guess(name);
    if (column >= 0) [[likely]]
      return ColumnValue(cursor_->get(), column + 1);
  }
  return FieldElsewhere(name);
}

Value KeysetRecordset::FieldElsewhere(std::string_view name) const {
  CheckOpen();
  const std::size_t i = IndexOf(name);
  if (edit_.Active()) return edit_.Get(i);
  if (OnCursorRow()) return ColumnValue(cursor_->get(), static_cast<int>(i) + 1);
  if (OnWalkerRow()) return ColumnValue(walker_->get(), static_cast<int>(i) + 1);
  return FetchedRow()[i];
}

std::vector<std::vector<Value>> KeysetRecordset::ReadColumns(
    const std::vector<std::string>& columns) const {
  CheckOpen();
  std::string list;
  for (const auto& name : columns) list += ", " + QuoteIdentifier(names_[IndexOf(name)]);
  const auto width = static_cast<int>(columns.size());
  std::vector<std::vector<Value>> out(columns.size());

  // Just opened: one narrow pass reads the keys and the columns, when it gives the rows in
  // the query's order (checked on the key already read).
  if (!complete_ && Rows() == 1) {
    if (const auto narrow = NarrowQuery(list)) {
      Statement st(db_->handle(), *narrow);
      st.Bind(params_);
      KeyList keys;
      // Taken up after a pause, the query runs in a read of its own: the key read before is
      // checked to name its row still.
      bool checked = !Paused();
      while (st.Step()) {
        if (!checked && !KeysStillMeant()) break;
        checked = true;
        const std::int64_t key = sqlite3_column_int64(st.get(), 0);
        if (sincePause_ && AddedSincePause(key)) continue;
        keys.push_back(key);
        for (int c = 0; c < width; ++c)
          out[static_cast<std::size_t>(c)].push_back(st.Column(c + 1));
      }
      if (checked && !keys.empty() && keys[0] == keys_[0]) {
        for (std::size_t k = 1; k < keys.size(); ++k) keys_.push_back(keys[k]);
        KeysComplete();
        return out;
      }
      out.assign(columns.size(), {});
    }
  }

  // Otherwise each row by its key: those the query no longer selects are left out, but for
  // rows that hold what the recordset stored in them.
  CompleteKeys();
  Statement st(db_->handle(), "SELECT " + membership_.Selected() + list + " FROM " + table_ +
                                  " WHERE _rowid_ = ?");
  const int keyAt = BindSelected(st);
  for (int attempt = 0; attempt < 2; ++attempt) {
    out.assign(columns.size(), {});
    for (std::size_t r = 0; r < Rows(); ++r) {
      sqlite3_reset(st.get());
      st.Bind(keyAt, Value(keys_[r]));
      if (!st.Step()) continue;
      if (sqlite3_column_int(st.get(), 0) == 0 && !StillStored(keys_[r])) continue;
      for (int c = 0; c < width; ++c)
        out[static_cast<std::size_t>(c)].push_back(st.Column(c + 1));
    }
    sqlite3_reset(st.get());
    // Renumbered by another program meanwhile: read again by the keys taken afresh.
    if (KeysStillMeant()) return out;
  }
  out.assign(columns.size(), {});
  return out;
}

// Finds -------------------------------------------------------------------------------------

bool KeysetRecordset::Find(std::string_view criterion, std::ptrdiff_t from, bool forward) {
  CheckOpen();
  Abandon();
  CompleteKeys();
  bool meant = false;
  std::optional<std::ptrdiff_t> found = FindAmongKeys(criterion, from, forward, meant);
  if (!meant) {
    // Another program renumbered the rows: the keys were taken afresh, each place keeping its
    // number, and the find is made again over them.
    const auto rows = static_cast<std::ptrdiff_t>(Rows());
    found = FindAmongKeys(criterion, forward ? from : std::min(from, rows - 1), forward, meant);
    if (!meant) found.reset();
  }
  if (!found) {
    noMatch_ = true;
    return false;
  }
  noMatch_ = false;
  EndWalk();
  pos_ = *found;
  fetchedPos_ = -1;
  NotifyMove();
  return true;
}

std::optional<std::ptrdiff_t> KeysetRecordset::FindAmongKeys(std::string_view criterion,
                                                             std::ptrdiff_t from, bool forward,
                                                             bool& meant) const {
  // The criterion is read by the engine over the table's own rows, so its columns compare
  // by their own types exactly as in a query; the keys tell which rows are the recordset's
  // and in what order, and the query's condition whether a row is still one of them.
  const std::string where = "(" + std::string(criterion) + "\n)";
  const std::string columns = "SELECT _rowid_, " + membership_.Selected() + " FROM " + table_;
  const auto rows = static_cast<std::ptrdiff_t>(Rows());
  const auto member = [this](const Statement& st) {
    const std::int64_t key = sqlite3_column_int64(st.get(), 0);
    return sqlite3_column_int(st.get(), 1) != 0 || StillStored(key);
  };
  std::optional<std::ptrdiff_t> found;
  if (keys_.ascending()) {
    const std::string sql =
        columns + " WHERE " +
        (forward ? "_rowid_ >= ? AND +_rowid_ <= ?" : "_rowid_ <= ? AND +_rowid_ >= ?") + " AND " +
        where + " ORDER BY _rowid_" + (forward ? "" : " DESC");
    Statement st(db_->handle(), sql);
    if (from >= 0 && from < rows) {
      const std::int64_t bound = forward ? keys_[static_cast<std::size_t>(rows - 1)] : keys_[0];
      std::vector<Value> params = membership_.SelectedParams();
      params.emplace_back(keys_[static_cast<std::size_t>(from)]);
      params.emplace_back(bound);
      st.Bind(params);
      while (!found && st.Step()) {
        const auto at = keys_.PositionOf(sqlite3_column_int64(st.get(), 0));
        if (at && member(st)) found = static_cast<std::ptrdiff_t>(*at);
      }
    }
    meant = KeysStillMeant();  // while the statement still holds the file, when it found one
  } else {
    Statement st(db_->handle(), columns + " WHERE " + where);
    if (from >= 0 && from < rows) {
      st.Bind(membership_.SelectedParams());
      std::vector<std::int64_t> matches;
      while (st.Step()) {
        if (member(st)) matches.push_back(sqlite3_column_int64(st.get(), 0));
      }
      std::sort(matches.begin(), matches.end());
      for (std::ptrdiff_t r = from; !found && r >= 0 && r < rows; r += forward ? 1 : -1) {
        if (std::binary_search(matches.begin(), matches.end(),
                               keys_[static_cast<std::size_t>(r)])) {
          found = r;
        }
      }
    }
    meant = KeysStillMeant();
  }
  return found;
}

bool KeysetRecordset::StillStored(std::int64_t key) const {
  if (!membership_.Stored(key)) return false;
  std::vector<Value> row;
  bool selected = false;
  return ReadRow(key, row, selected) && membership_.Belongs(key, selected, row);
}

bool KeysetRecordset::FindFirst(std::string_view criterion) { return Find(criterion, 0, true); }

bool KeysetRecordset::FindLast(std::string_view criterion) {
  CheckOpen();
  CompleteKeys();
  return Find(criterion, static_cast<std::ptrdiff_t>(Rows()) - 1, false);
}

bool KeysetRecordset::FindNext(std::string_view criterion) {
  return Find(criterion, pos_ < 0 ? 0 : pos_ + 1, true);
}

bool KeysetRecordset::FindPrevious(std::string_view criterion) {
  CheckOpen();
  CompleteKeys();
  const auto rows = static_cast<std::ptrdiff_t>(Rows());
  return Find(criterion, pos_ >= rows ? rows - 1 : pos_ - 1, false);
}

// Row changes -------------------------------------------------------------------------------

void KeysetRecordset::AddNew() {
  CheckOpen();
  Abandon();
  edit_.Begin(Mode::Adding, std::vector<Value>(width_));
}

void KeysetRecordset::Edit() {
  CheckOpen();
  Abandon();
  if (Bof() || Eof()) throw DbError("no current record to edit");
  // Renumbered meanwhile: the row now at this place may be another than the one the caller
  // means to edit.
  const unsigned long retakes = retakes_;
  std::vector<Value> values = CurrentValues();
  if (retakes_ != retakes) ThrowRenumbered();
  edit_.Begin(Mode::Editing, std::move(values));
}

void KeysetRecordset::SetField(std::string_view name, const Value& value) {
  CheckOpen();
  const std::size_t i = IndexOf(name);
  edit_.Assign(i, kinds_[i], value, names_[i]);
}

std::int64_t KeysetRecordset::EditedKey() const {
  if (edit_.mode() != Mode::Editing) return 0;
  // Moving ends an edit: the row edited is still the current one.
  rt::Invariant(pos_ >= 0 && static_cast<std::size_t>(pos_) < Rows(),
                "an edit stands on no row of the recordset");
  return keys_[static_cast<std::size_t>(pos_)];
}

void KeysetRecordset::Update() {
  CheckOpen();
  const Mode mode = edit_.mode();
  // A row is added to keys that still name their rows, so that its own key joins them.
  if (mode == Mode::Adding) KeysStillMeant();
  // An edited row is written only while it is one of the recordset's rows and its key still
  // names it: the check is part of the write.
  const std::int64_t key = EditedKey();
  const RowCondition guard =
      mode == Mode::Editing ? membership_.WriteCondition(key, names_) : RowCondition{};
  std::optional<std::vector<Value>> stored;
  const unsigned long retakes = retakes_;
  try {
    stored = edit_.Store(*db_, table_, names_, key, guard, "_rowid_, *", width_ + 1,
                         [this] { NotifyMove(); });
  } catch (const DbError& e) {
    // Refused by the check: because the keys were renumbered (found as the write began, when
    // the recordsets are parked, or now), or because the row is no longer the recordset's.
    if (e.cause() != FailureCause::Gone || (KeysStillMeant() && retakes_ == retakes)) throw;
    ThrowRenumbered();
  }
  if (!stored) return;  // nothing assigned: the row stays as it is
  const std::int64_t rowid = *(*stored)[0].integer();
  membership_.Store(rowid, std::vector<Value>(stored->begin() + 1, stored->end()));

  if (mode == Mode::Adding) {
    // The new row joins the recordset at its end; the current row stays where it was.
    const bool wasAtEnd = Eof();
    keys_.push_back(rowid);
    if (wasAtEnd) pos_ = static_cast<std::ptrdiff_t>(Rows());
  } else {
    keys_.Replace(static_cast<std::size_t>(pos_), rowid);
  }
  fetchedPos_ = -1;
  NotifyMove();
}

void KeysetRecordset::AbandonEdit() { edit_.Abandon(); }

void KeysetRecordset::CancelUpdate() {
  CheckOpen();
  if (!edit_.Active()) return;
  Abandon();
  NotifyMove();
}

void KeysetRecordset::Close() {
  if (closed_) return;
  Abandon();
  closed_ = true;
  Release();
  keys_.clear();
  pos_ = 0;
  db_->Detach(this);
}

}  // namespace db::detail
