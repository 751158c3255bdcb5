/*
 * Holds a recordset's values in fixed-size blocks of cells plus appended text blocks, so nothing
 * moves once written. Rows arrive from a stepped statement (AppendFrom) or as Values (Append,
 * Replace). Reads turn a cell back into a Value, a whole row, or a statement parameter bound
 * without copying its text. A value's cell is at row * width + column, so every append writes
 * exactly width cells.
 */
#include "platform/db/row_store.h"

#include <sqlite3.h>

#include <limits>

#include "platform/db/db_error.h"

namespace db::detail {

RowStore::Cell& RowStore::NewCell() {
  // A block is added only when every existing cell is taken: with 4096 cells per block, the 4097th
  // cell (count 4096) adds the second block.
  if (cellCount_ == cellBlocks_.size() * kCellsPerBlock) {
    cellBlocks_.push_back(std::make_unique<Cell[]>(kCellsPerBlock));
  }
  return At(cellCount_++);
}

void RowStore::PutText(Cell& cell, const char* p, std::size_t n) {
  if (n > std::numeric_limits<std::uint32_t>::max()) throw DbError("a text is too long");
  // A text goes into the last block only if it fits the spare capacity, so an append never
  // reallocates and earlier text pointers stay valid. A text longer than kTextBlock gets a block
  // of exactly its own size.
  if (texts_.empty() || texts_.back().capacity() - texts_.back().size() < n) {
    // A cell keeps the block index as a 32-bit number, so the block count is capped at that range.
    if (texts_.size() >= std::numeric_limits<std::uint32_t>::max()) {
      throw DbError("too many texts in one recordset");
    }
    texts_.emplace_back().reserve(n > kTextBlock ? n : kTextBlock);
  }
  std::string& block = texts_.back();
  cell.type = Type::Text;
  cell.length = static_cast<std::uint32_t>(n);
  cell.text.block = static_cast<std::uint32_t>(texts_.size() - 1);
  cell.text.offset = static_cast<std::uint32_t>(block.size());
  block.append(p, n);
}

void RowStore::Put(Cell& cell, const Value& v) {
  if (const auto* i = v.integer()) {
    cell.type = Type::Integer;
    cell.integer = *i;
  } else if (const auto* d = v.real()) {
    cell.type = Type::Real;
    cell.real = *d;
  } else if (v.IsNull()) {
    cell.type = Type::Null;
  } else {
    // Any other kind of Value is kept as its text.
    const std::string text = v.AsText();
    PutText(cell, text.data(), text.size());
  }
}

void RowStore::AppendFrom(sqlite3_stmt* st, int first) {
  ++rowCount_;
  for (std::size_t c = 0; c < width_; ++c) {
    const int i = first + static_cast<int>(c);
    Cell& cell = NewCell();
    sqlite3_value* v = sqlite3_column_value(st, i);
    switch (sqlite3_value_type(v)) {
      case SQLITE_INTEGER:
        cell.type = Type::Integer;
        cell.integer = sqlite3_value_int64(v);
        break;
      case SQLITE_FLOAT:
        cell.type = Type::Real;
        cell.real = sqlite3_value_double(v);
        break;
      case SQLITE_TEXT:
      // Blobs are kept as their bytes in the text buffer and are read back as text.
      case SQLITE_BLOB: {
        const auto* p = reinterpret_cast<const char*>(sqlite3_value_text(v));
        const auto n = static_cast<std::size_t>(sqlite3_value_bytes(v));
        PutText(cell, p != nullptr ? p : "", n);
        break;
      }
      // SQLITE_NULL: the cell keeps the Null type its constructor gave it.
      default:
        break;
    }
  }
}

void RowStore::Append(const std::vector<Value>& row) {
  ++rowCount_;
  for (std::size_t c = 0; c < width_; ++c) Put(NewCell(), row.at(c));
}

void RowStore::Replace(std::size_t row, const std::vector<Value>& values) {
  // The old texts stay in the buffer unused; edits are few.
  for (std::size_t c = 0; c < width_; ++c) {
    // Each new cell is built apart and copied in whole, so a Put that throws leaves that column's
    // old cell intact. Columns before it are already replaced.
    Cell fresh;
    Put(fresh, values.at(c));
    At(row * width_ + c) = fresh;
  }
}

Value RowStore::Get(std::size_t row, std::size_t col) const {
  const Cell& cell = At(row * width_ + col);
  switch (cell.type) {
    case Type::Integer:
      return Value(cell.integer);
    case Type::Real:
      return Value(cell.real);
    case Type::Text:
      return Value(std::string(TextOf(cell), cell.length));
    case Type::Null:
      break;
  }
  return Value();
}

std::vector<Value> RowStore::Row(std::size_t row) const {
  std::vector<Value> out;
  out.reserve(width_);
  for (std::size_t c = 0; c < width_; ++c) out.push_back(Get(row, c));
  return out;
}

int RowStore::Bind(sqlite3_stmt* st, int index, std::size_t row, std::size_t col) const {
  const Cell& cell = At(row * width_ + col);
  switch (cell.type) {
    case Type::Integer:
      return sqlite3_bind_int64(st, index, cell.integer);
    case Type::Real:
      return sqlite3_bind_double(st, index, cell.real);
    case Type::Text:
      // SQLITE_STATIC makes the engine read the text in place, which is valid only because text
      // blocks never move or shrink until Clear.
      return sqlite3_bind_text64(st, index, TextOf(cell), cell.length, SQLITE_STATIC, SQLITE_UTF8);
    case Type::Null:
      break;
  }
  return sqlite3_bind_null(st, index);
}

void RowStore::Clear() {
  // The width stays, so the store can be filled again with rows of the same shape.
  cellBlocks_.clear();
  texts_.clear();
  cellCount_ = 0;
  rowCount_ = 0;
}

}  // namespace db::detail
