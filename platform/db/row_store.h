#pragma once
// The rows of a recordset held compactly: one small cell per value, all texts in one buffer.
// Values are made only when a field is read. For the layer's own parts only.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/db/value.h"

struct sqlite3_stmt;

namespace db::detail {

class RowStore {
 public:
  explicit RowStore(std::size_t width = 0) : width_(width) {}

  std::size_t rows() const { return rowCount_; }
  std::size_t width() const { return width_; }

  // Appends the current row of a stepped statement, columns first .. first+width-1.
  void AppendFrom(sqlite3_stmt* st, int first);
  void Append(const std::vector<Value>& row);
  void Replace(std::size_t row, const std::vector<Value>& values);

  Value Get(std::size_t row, std::size_t col) const;
  // The cell holds a whole number or a number.
  bool IsNumber(std::size_t row, std::size_t col) const {
    const Type t = At(row * width_ + col).type;
    return t == Type::Integer || t == Type::Real;
  }
  std::vector<Value> Row(std::size_t row) const;
  // Binds the cell's value to parameter `index` of the statement; the text stays in place
  // until the store changes.
  int Bind(sqlite3_stmt* st, int index, std::size_t row, std::size_t col) const;

  void Clear();

 private:
  enum class Type : std::uint8_t { Null, Integer, Real, Text };
  struct Cell {
    Type type = Type::Null;
    std::uint32_t length = 0;  // of a text
    union {
      std::int64_t integer;
      double real;
      struct {
        std::uint32_t block;   // of a text: its block in texts_
        std::uint32_t offset;  // and where in that block it starts
      } text;
    };
    Cell() : integer(0) {}
  };

  // Cells and texts grow in blocks that never move, so growing copies nothing.
  static constexpr std::size_t kCellsPerBlock = 4096;
  static constexpr std::size_t kTextBlock = 64 * 1024;

  Cell& NewCell();
  Cell& At(std::size_t i) { return cellBlocks_[i / kCellsPerBlock][i % kCellsPerBlock]; }
  const Cell& At(std::size_t i) const {
    return cellBlocks_[i / kCellsPerBlock][i % kCellsPerBlock];
  }
  const char* TextOf(const Cell& cell) const {
    return texts_[cell.text.block].data() + cell.text.offset;
  }
  void Put(Cell& cell, const Value& v);
  void PutText(Cell& cell, const char* p, std::size_t n);

  std::size_t width_;
  std::size_t rowCount_ = 0;
  std::size_t cellCount_ = 0;
  std::vector<std::unique_ptr<Cell[]>> cellBlocks_;
  std::vector<std::string> texts_;  // each reserved once, never grown past its capacity
};

}  // namespace db::detail
