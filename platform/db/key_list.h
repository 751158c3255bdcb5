#pragma once
// The row keys of a keyset recordset in their order, held compactly: in blocks of 128 keys,
// each stored as its distance from the block's smallest key in as few bytes as the block's
// spread needs (none for a run of consecutive keys). A farm's rows among others' take a byte
// or two a key, in any order. For the layer's own parts only.
#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace db::detail {

class KeyList {
  static_assert(std::endian::native == std::endian::little, "distances are read lowest byte first");

 public:
  std::size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  // True while every key is greater than the one before it.
  bool ascending() const { return ascending_; }

  void push_back(std::int64_t key) {
    if (size_ > 0 && key <= last_) ascending_ = false;
    last_ = key;
    tail_[tailSize_++] = key;
    ++size_;
    if (tailSize_ == kBlock) Seal();
  }

  std::int64_t operator[](std::size_t pos) const {
    const std::size_t block = pos / kBlock;
    const std::size_t at = pos % kBlock;
    if (block == blocks_.size()) return tail_[at];
    return KeyIn(blocks_[block], at);
  }
  std::int64_t back() const { return last_; }

  // The position of a key; for an ascending list only.
  std::optional<std::size_t> PositionOf(std::int64_t key) const {
    if (tailSize_ > 0 && key >= tail_[0]) {
      const auto* end = tail_.data() + tailSize_;
      const auto* it = std::lower_bound(tail_.data(), end, key);
      if (it == end || *it != key) return std::nullopt;
      return blocks_.size() * kBlock + static_cast<std::size_t>(it - tail_.data());
    }
    // The last block whose first (smallest) key is not above the key.
    auto block = std::upper_bound(blocks_.begin(), blocks_.end(), key,
                                  [](std::int64_t k, const Block& b) { return k < b.base; });
    if (block == blocks_.begin()) return std::nullopt;
    --block;
    std::size_t low = 0;
    std::size_t high = kBlock;
    while (low < high) {
      const std::size_t mid = (low + high) / 2;
      if (KeyIn(*block, mid) < key) {
        low = mid + 1;
      } else {
        high = mid;
      }
    }
    if (low == kBlock || KeyIn(*block, low) != key) return std::nullopt;
    return static_cast<std::size_t>(block - blocks_.begin()) * kBlock + low;
  }

  // Gives the row at pos another key (an edit changed it); rare, so the list is rebuilt.
  void Replace(std::size_t pos, std::int64_t key) {
    if ((*this)[pos] == key) return;
    std::vector<std::int64_t> all;
    all.reserve(size_);
    for (std::size_t i = 0; i < size_; ++i) all.push_back(i == pos ? key : (*this)[i]);
    clear();
    for (const std::int64_t k : all) push_back(k);
  }

  void clear() {
    blocks_.clear();
    bytes_.clear();
    tailSize_ = 0;
    size_ = 0;
    last_ = 0;
    ascending_ = true;
  }

 private:
  static constexpr std::size_t kBlock = 128;

  struct Block {
    std::int64_t base;  // the block's smallest key (its first, for consecutive keys)
    std::size_t at;     // where its distances begin in bytes_
    std::uint8_t width;  // bytes a distance; 0: the keys are base, base + 1, ...
  };

  static std::int64_t Plus(std::int64_t base, std::uint64_t distance) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(base) + distance);
  }

  std::int64_t KeyIn(const Block& block, std::size_t at) const {
    if (block.width == 0) return Plus(block.base, at);
    std::uint64_t distance = 0;
    // The distances are stored with their lowest byte first, as the machine reads them.
    std::memcpy(&distance, bytes_.data() + block.at + at * block.width, block.width);
    return Plus(block.base, distance);
  }

  // Stores the full tail as a block.
  [[gnu::noinline]] void Seal() {
    bool consecutive = true;
    std::int64_t smallest = tail_[0];
    std::int64_t largest = tail_[0];
    for (std::size_t i = 1; i < kBlock; ++i) {
      // Below the largest key, one more never overflows.
      consecutive = consecutive && tail_[i - 1] < tail_[i] && tail_[i] == tail_[i - 1] + 1;
      smallest = std::min(smallest, tail_[i]);
      largest = std::max(largest, tail_[i]);
    }
    Block block{consecutive ? tail_[0] : smallest, bytes_.size(), 0};
    if (!consecutive) {
      const std::uint64_t spread =
          static_cast<std::uint64_t>(largest) - static_cast<std::uint64_t>(smallest);
      block.width = spread <= 0xFF ? 1 : spread <= 0xFFFF ? 2 : spread <= 0xFFFFFFFF ? 4 : 8;
      bytes_.resize(bytes_.size() + kBlock * block.width);
      std::uint8_t* out = bytes_.data() + block.at;
      for (std::size_t i = 0; i < kBlock; ++i) {
        const std::uint64_t distance =
            static_cast<std::uint64_t>(tail_[i]) - static_cast<std::uint64_t>(smallest);
        std::memcpy(out + i * block.width, &distance, block.width);
      }
    }
    blocks_.push_back(block);
    tailSize_ = 0;
  }

  std::vector<Block> blocks_;
  std::vector<std::uint8_t> bytes_;
  std::array<std::int64_t, kBlock> tail_{};  // the keys after the last full block
  std::size_t tailSize_ = 0;
  std::size_t size_ = 0;
  std::int64_t last_ = 0;
  bool ascending_ = true;
};

}  // namespace db::detail
