// The keys of a recordset, held compactly, come back exactly as they went in, in any order.
#include "platform/db/key_list.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using db::detail::KeyList;

// The extremes make differences between neighbouring keys overflow 64 bits, such as kHighest next
// to kLowest.
constexpr std::int64_t kLowest = std::numeric_limits<std::int64_t>::min();
constexpr std::int64_t kHighest = std::numeric_limits<std::int64_t>::max();

// Returns count keys from from, stepping by step; Run(5000, 700, -1) gives 5000 down to 4301. i is
// widened to int64 by the multiplication with step.
std::vector<std::int64_t> Run(std::int64_t from, int count, std::int64_t step) {
  std::vector<std::int64_t> keys;
  for (int i = 0; i < count; ++i) keys.push_back(from + i * step);
  return keys;
}

// One farm's rows among another's: gaps of one to a few keys, chosen at random.
std::vector<std::int64_t> Interleaved(int count) {
  std::vector<std::int64_t> keys;
  // A linear congruential step with a fixed seed makes the sequence the same on every run. Each
  // key is the previous one plus 1 to 3, taken from the bits above 16.
  std::uint32_t random = 7;
  std::int64_t key = 1;
  for (int i = 0; i < count; ++i) {
    random = random * 1103515245u + 12345u;
    key += 1 + static_cast<std::int64_t>((random >> 16) % 3);
    keys.push_back(key);
  }
  return keys;
}

std::vector<std::int64_t> Join(std::vector<std::int64_t> a, const std::vector<std::int64_t>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Builds each list by push_back alone, one key at a time, so every case goes through push_back's
// packing.
KeyList ListOf(const std::vector<std::int64_t>& keys) {
  KeyList list;
  for (const std::int64_t key : keys) list.push_back(key);
  return list;
}

// ascending is the flag the list is expected to report. The empty and single-key cases count as
// ascending, while kLowest placed after kHighest does not.
struct Case {
  std::string what;
  std::vector<std::int64_t> keys;
  bool ascending;
};

// Sizes sit on both sides of 128 (128 and 129). The gaps range from 1 to 2^33, and the extremes
// stand alone, at the ends of a run, or together in one block.
std::vector<Case> Cases() {
  return {
      {"none", {}, true},
      {"one", {42}, true},
      {"a table in its own order, past a block", Run(1, 1000, 1), true},
      {"a block exactly", Run(5, 128, 1), true},
      {"one more than a block", Run(5, 129, 1), true},
      {"a farm's rows among another's", Interleaved(1000), true},
      {"in descending order", Run(5000, 700, -1), false},
      {"spread over distances of every width",
       Join(Join(Run(1, 130, 300), Run(100000, 130, 70000)), Run(int64_t{1} << 40, 130, int64_t{1} << 33)),
       true},
      {"negative and extreme keys", Join(Join({kLowest, -5, -1, 0, 3}, Run(kHighest - 200, 128, 1)), {kHighest}), true},
      {"extremes in one block", Join(Run(kHighest - 126, 127, 1), {kLowest}), false},
      {"the lowest and the highest key side by side in one block",
       Join(Join({kLowest}, Run(0, 126, 1)), {kHighest}), true},
      {"an order by another column", Join(Run(900, 200, -3), Run(10, 200, 7)), false},
  };
}

TEST(KeyListTest, EveryKeyComesBackInItsPlace) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    const KeyList list = ListOf(c.keys);
    ASSERT_EQ(list.size(), c.keys.size());
    EXPECT_EQ(list.empty(), c.keys.empty());
    EXPECT_EQ(list.ascending(), c.ascending);
    // Every position is read back by index, not only the first and last, so an error inside a
    // block is caught.
    for (std::size_t i = 0; i < c.keys.size(); ++i) ASSERT_EQ(list[i], c.keys[i]) << "at " << i;
    if (!c.keys.empty()) {
      EXPECT_EQ(list.back(), c.keys.back());
    }
  }
}

// PositionOf is checked only on ascending lists. Each key must give its own index, a key inside a
// gap must give nothing, and so must the keys just outside both ends; those ends are skipped at
// the int64 limits to avoid overflow.
TEST(KeyListTest, AnAscendingListFindsEachKeysPlaceAndNoOther) {
  for (const Case& c : Cases()) {
    if (!c.ascending) continue;
    SCOPED_TRACE(c.what);
    const KeyList list = ListOf(c.keys);
    for (std::size_t i = 0; i < c.keys.size(); ++i) {
      ASSERT_EQ(list.PositionOf(c.keys[i]), i) << "key " << c.keys[i];
      // The keys between two of the list's are none of its.
      if (i + 1 < c.keys.size() && c.keys[i] + 1 < c.keys[i + 1]) {
        ASSERT_FALSE(list.PositionOf(c.keys[i] + 1).has_value());
      }
    }
    if (!c.keys.empty() && c.keys.front() > kLowest) {
      EXPECT_FALSE(list.PositionOf(c.keys.front() - 1).has_value());
    }
    if (!c.keys.empty() && c.keys.back() < kHighest) {
      EXPECT_FALSE(list.PositionOf(c.keys.back() + 1).has_value());
    }
  }
}

// Multiplying the key at position 3 and the last key at 299 by 1000 breaks the ascending order.
// After clear, one push_back makes the list ascending again.
TEST(KeyListTest, AReplacedKeyChangesThatPlaceAlone) {
  std::vector<std::int64_t> keys = Interleaved(300);
  KeyList list = ListOf(keys);
  // An edit gives a row of a sealed block, and one of the last keys, a key of its own.
  for (const std::size_t pos : {std::size_t{3}, std::size_t{299}}) {
    keys[pos] = keys[pos] * 1000;
    list.Replace(pos, keys[pos]);
  }
  ASSERT_EQ(list.size(), keys.size());
  for (std::size_t i = 0; i < keys.size(); ++i) ASSERT_EQ(list[i], keys[i]) << "at " << i;
  EXPECT_FALSE(list.ascending());
  list.clear();
  EXPECT_TRUE(list.empty());
  list.push_back(1);
  EXPECT_EQ(list[0], 1);
  EXPECT_TRUE(list.ascending());
}

}  // namespace
