#pragma once
// The row keys of a keyset recordset in their order, held as runs of consecutive keys:
// a table read in its own order takes a few bytes, whatever its size. For the layer's own
// parts only.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace db::detail {

class KeyList {
 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // True while every key is greater than the one before it.
  bool ascending() const { return ascending_; }

  void push_back(std::int64_t key) {
    if (size_ > 0 && last_ < std::numeric_limits<std::int64_t>::max() && key == last_ + 1) {
      last_ = key;  // the run goes on; still ascending
      ++size_;
      return;
    }
    StartRun(key);
  }

  std::int64_t operator[](std::size_t pos) const {
    const Run& run = RunOf(pos);
    return run.first + static_cast<std::int64_t>(pos - run.start);
  }
  std::int64_t back() const { return last_; }

  // The position of a key; for an ascending list only.
  std::optional<std::size_t> PositionOf(std::int64_t key) const {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), key,
                               [](std::int64_t k, const Run& r) { return k < r.first; });
    if (it == runs_.begin()) return std::nullopt;
    --it;
    const std::size_t end = (it + 1 == runs_.end()) ? size_ : (it + 1)->start;
    const auto offset = static_cast<std::size_t>(key - it->first);
    if (offset >= end - it->start) return std::nullopt;
    return it->start + offset;
  }

  // Gives the row at pos another key (an edit changed it); rare, so the runs are rebuilt.
  void Replace(std::size_t pos, std::int64_t key) {
    if ((*this)[pos] == key) return;
    std::vector<std::int64_t> all;
    all.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) all.push_back(i == pos ? key : (*this)[i]);
    clear();
    for (const std::int64_t k : all) push_back(k);
  }

  void clear() {
    runs_.clear();
    size_ = 0;
    last_ = 0;
    ascending_ = true;
  }

 private:
  // A key that does not follow the last one begins a run of its own.
  [[gnu::noinline]] void StartRun(std::int64_t key) {
    if (size_ > 0 && key <= last_) ascending_ = false;
    runs_.push_back(Run{key, size_});
    last_ = key;
    ++size_;
  }

  struct Run {
    std::int64_t first;  // the key at start
    std::size_t start;   // its position
  };
  const Run& RunOf(std::size_t pos) const {
    auto it = std::upper_bound(runs_.begin(), runs_.end(), pos,
                               [](std::size_t p, const Run& r) { return p < r.start; });
    return *(it - 1);
  }

  std::vector<Run> runs_;
  std::size_t size_ = 0;
  std::int64_t last_ = 0;
  bool ascending_ = true;
};

}  // namespace db::detail
