// The farm record's limits as numbers: cut-down and rounded bounds, and their whole-number text.
#include "farmdb/registry/farm_rules.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using farmdb::Bounds;

TEST(FarmRulesTest, PlantsBoundsAreCutDownToTensTowardsMinusInfinity) {
  struct Row {
    double area, lo, hi;
  };
  const Row rows[] = {
      {540, 1000, 1700},   // exact multiples stay
      {100, 180, 310},     // 185.2 and 314.8 cut down
      {1000, 1850, 3140},  // 1851.9 and 3148.1
      {3, 0, 0},           // 5.6 and 9.4: too small a farm
      {20000, 37030, 62960},
      {-100, -190, -320},  // -185.2 and -314.8 go down, not towards 0
  };
  for (const Row& r : rows) {
    const Bounds b = farmdb::PlantsBounds(r.area);
    EXPECT_EQ(b.lo, r.lo) << r.area;
    EXPECT_EQ(b.hi, r.hi) << r.area;
  }
}

TEST(FarmRulesTest, GreenhouseManureLimitRoundsHalvesToEven) {
  EXPECT_EQ(farmdb::GreenhouseManureLimit(1000, true), 15);
  EXPECT_EQ(farmdb::GreenhouseManureLimit(1000, false), 8);
  EXPECT_EQ(farmdb::GreenhouseManureLimit(300, true), 4);   // 4.5
  EXPECT_EQ(farmdb::GreenhouseManureLimit(500, true), 8);   // 7.5
  EXPECT_EQ(farmdb::GreenhouseManureLimit(700, false), 6);  // 5.6
}

TEST(FarmRulesTest, IntervalLimitFollowsTheMonth) {
  for (int month = 1; month <= 12; ++month) {
    EXPECT_EQ(farmdb::IntervalLimitDays(month), month >= 4 && month <= 9 ? 7 : 10) << month;
  }
}

TEST(FarmRulesTest, DripperBounds) {
  const Bounds g = farmdb::GreenhouseDripperBounds(101);
  EXPECT_EQ(g.lo, 50.5);
  EXPECT_EQ(g.hi, 202);

  const auto open = farmdb::OpenFieldDripperBounds(70, 30);
  ASSERT_TRUE(open);
  EXPECT_EQ(open->lo, 7000);
  EXPECT_EQ(open->hi, 28000);
  EXPECT_TRUE(farmdb::InBounds(7000, *open));
  EXPECT_TRUE(farmdb::InBounds(28000, *open));
  EXPECT_FALSE(farmdb::InBounds(6999, *open));
  EXPECT_FALSE(farmdb::InBounds(28001, *open));

  // A spacing of 0, or one so small that the bounds are no number, gives no bounds.
  EXPECT_FALSE(farmdb::OpenFieldDripperBounds(0, 30));
  EXPECT_FALSE(farmdb::OpenFieldDripperBounds(70, 0));
  EXPECT_FALSE(farmdb::OpenFieldDripperBounds(1e-300, 1e-300));
  EXPECT_FALSE(farmdb::OpenFieldDripperBounds(std::numeric_limits<double>::quiet_NaN(), 30));
}

TEST(FarmRulesTest, WholeNumberTextIsTheFloorWrittenInFull) {
  EXPECT_EQ(farmdb::WholeNumberText(1700), "1700");
  EXPECT_EQ(farmdb::WholeNumberText(50.5), "50");
  EXPECT_EQ(farmdb::WholeNumberText(-3.5), "-4");
  EXPECT_EQ(farmdb::WholeNumberText(-0.0), "0");
  EXPECT_EQ(farmdb::WholeNumberText(62960), "62960");     // beyond 16 bits
  EXPECT_EQ(farmdb::WholeNumberText(5e9), "5000000000");  // beyond 32 bits
  EXPECT_EQ(farmdb::WholeNumberText(1e20), "100000000000000000000");
}

}  // namespace
