// The wire and tube tables against their definitions, and the nearest-size
// lookup inside each table, on the boundaries between sizes and at both
// ends.
#include "workshop/wire_table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace workshop {
namespace {

// `x` rounded to 4 significant figures, through its decimal text.
double four_figures(double x) {
  char text[32];
  // "%.3e" prints one digit before the point and three after, which makes four figures. Reading
  // the text back gives the same double as the literal typed in the table, so the diameters can be
  // compared exactly.
  std::snprintf(text, sizeof text, "%.3e", x);
  return std::stod(text);
}

TEST(WireTable, AwgFollowsItsDefinition) {
  const auto awg = wire_sizes(WireSystem::kAwg);
  ASSERT_EQ(awg.size(), 44u);  // 40 down to 0, then 00, 000, 0000
  for (std::size_t i = 0; i < awg.size(); ++i) {
    // The table runs thinnest first, so the index counts down from gauge 40: index 40 is gauge 0
    // and index 43 is gauge -3.
    const int gauge = 40 - static_cast<int>(i);  // 0000 is gauge -3
    SCOPED_TRACE(awg[i].name);
    const double defined = 0.127 * std::pow(92.0, (36.0 - gauge) / 39.0);
    EXPECT_EQ(awg[i].diameter, four_figures(defined));
    // Gauge -1 is written with two zeros and -3 with four, hence 1 - gauge; gauge 0 takes its
    // single zero from to_string.
    const std::string zeros(gauge < 0 ? static_cast<std::size_t>(1 - gauge) : 0, '0');
    EXPECT_EQ(awg[i].name, (gauge < 0 ? zeros : std::to_string(gauge)) + " AWG");
  }
  // The figures every wire table prints.
  EXPECT_EQ(awg[26].name, "14 AWG");
  EXPECT_EQ(awg[26].diameter, 1.628);
  EXPECT_EQ(awg[43].diameter, 11.68);
}

TEST(WireTable, MetricIsTheR20SeriesOfPreferredNumbers) {
  // R20: 10^(i/20) as ISO 3 rounds it, which is within 1.3 % of the exact
  // power (1.40 for 1.4125, 3.15 for 3.1623, 9.00 for 8.9125).
  const double r20[] = {1.00, 1.12, 1.25, 1.40, 1.60, 1.80, 2.00, 2.24, 2.50, 2.80,
                        3.15, 3.55, 4.00, 4.50, 5.00, 5.60, 6.30, 7.10, 8.00, 9.00};
  const auto metric = wire_sizes(WireSystem::kMetric);
  ASSERT_EQ(metric.size(), 39u);  // 0.100 to 8.00 mm
  for (std::size_t i = 0; i < metric.size(); ++i) {
    SCOPED_TRACE(metric[i].name);
    // The first 20 entries are the decade from 0.100 to 0.900 mm, the other 19 run from 1.00 to
    // 8.00 mm. Scaling by 0.1 is not exact in binary, so the comparison allows 1e-12.
    const double expected = r20[i % 20] * (i < 20 ? 0.1 : 1.0);
    EXPECT_NEAR(metric[i].diameter, expected, 1e-12);
    // Index 0 is 0.1 mm and index 20 is 1 mm. The 1.80 entry comes nearest the limit: the exact
    // power is 1.7783, about 1.2 % away.
    EXPECT_NEAR(metric[i].diameter, std::pow(10.0, static_cast<double>(i) / 20 - 1),
                0.013 * metric[i].diameter);
  }
}

TEST(WireTable, TubesAreSortedAndThickerThanWire) {
  for (const WireSystem system : {WireSystem::kAwg, WireSystem::kMetric}) {
    SCOPED_TRACE(std::string(wire_system_name(system)));
    const auto tubes = tube_sizes(system);
    ASSERT_FALSE(tubes.empty());
    for (std::size_t i = 1; i < tubes.size(); ++i) {
      // nearest_sizes stops at the first size at least as thick as wanted, so it depends on this
      // ascending order.
      EXPECT_LT(tubes[i - 1].diameter, tubes[i].diameter) << tubes[i].name;
    }
    // The thickest tubes are 53.975 mm (2 1/8 inch) and 54 mm.
    EXPECT_GT(tubes.back().diameter, 50);
  }
  EXPECT_DOUBLE_EQ(tube_sizes(WireSystem::kAwg)[4].diameter, 9.525);  // 3/8 inch
  EXPECT_EQ(tube_sizes(WireSystem::kAwg)[4].name, "3/8 in tube");
}

TEST(WireTable, NearestSizes) {
  const auto awg = wire_sizes(WireSystem::kAwg);
  // nearest_sizes compares the squared diameter with the product of its two neighbours. The cases
  // stay a factor of 1e-9 off the boundary, because the rounded square root could fall on either
  // side of it.
  const double boundary_13_14 = std::sqrt(1.628 * 1.828);  // 1.72515...
  // 000 and 0000 AWG (10.40, 11.68 mm) meet at 11.0214 mm.
  struct Case {
    const char* name;
    double wanted;
    const char* nearest;
    const char* next;
    bool beyond;
  };
  // For 1.7814 the square, 3.173, exceeds 1.628 * 1.828 = 2.976, so the thicker 13 AWG wins. A
  // size met exactly takes the next thicker as second choice, except the thickest, which has only
  // a thinner neighbour.
  const Case cases[] = {
      {"worked example's 1.7814 mm", 1.7814, "13 AWG", "14 AWG", false},
      {"just below the geometric mean", boundary_13_14 * (1 - 1e-9), "14 AWG", "13 AWG", false},
      {"just above the geometric mean", boundary_13_14 * (1 + 1e-9), "13 AWG", "14 AWG", false},
      {"a size itself", 1.628, "14 AWG", "13 AWG", false},
      {"the thinnest itself", 0.07987, "40 AWG", "39 AWG", false},
      {"thinner than the thinnest", 0.05, "40 AWG", "39 AWG", true},
      {"the thickest itself", 11.68, "0000 AWG", "000 AWG", false},
      {"thicker than the thickest", 20, "0000 AWG", "000 AWG", true},
      {"between the two thickest", 11.1, "0000 AWG", "000 AWG", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const NearestSizes s = nearest_sizes(awg, c.wanted);
    // ASSERT ends the test here, before the pointers are dereferenced below.
    ASSERT_NE(s.nearest, nullptr);
    ASSERT_NE(s.next, nullptr);
    EXPECT_EQ(s.nearest->name, c.nearest);
    EXPECT_EQ(s.next->name, c.next);
    EXPECT_EQ(s.beyond, c.beyond);
  }
}

TEST(WireTable, NearestSizesAtTheEndsOfEveryTable) {
  for (const WireSystem system : {WireSystem::kAwg, WireSystem::kMetric}) {
    for (const auto table : {wire_sizes(system), tube_sizes(system)}) {
      SCOPED_TRACE(std::string(table.front().name) + " .. " + std::string(table.back().name));
      // A factor of 1.5 beyond an end lies outside the table whatever its spacing.
      const NearestSizes low = nearest_sizes(table, table.front().diameter / 1.5);
      // The lookup returns pointers into the table it was given, so addresses can be compared, not
      // just names.
      EXPECT_EQ(low.nearest, &table.front());
      EXPECT_EQ(low.next, &table[1]);
      EXPECT_TRUE(low.beyond);
      const NearestSizes high = nearest_sizes(table, table.back().diameter * 1.5);
      EXPECT_EQ(high.nearest, &table.back());
      EXPECT_EQ(high.next, &table[table.size() - 2]);
      EXPECT_TRUE(high.beyond);
      // Every size finds itself, with a neighbour as the second choice.
      for (const WireSize& size : table) {
        const NearestSizes s = nearest_sizes(table, size.diameter);
        EXPECT_EQ(s.nearest, &size);
        EXPECT_FALSE(s.beyond);
        // The neighbour is one place up for every size but the last, where it is one place down.
        EXPECT_EQ(std::abs(s.next - s.nearest), 1);
      }
    }
  }
}

TEST(WireTable, LabelsAndDecimals) {
  EXPECT_EQ(size_label(wire_sizes(WireSystem::kAwg)[27]), "13 AWG");
  // Index 25 is "1.80 mm", whose name ends in " mm". "15 mm tube" contains those letters but does
  // not end with them, so it keeps its name.
  EXPECT_EQ(size_label(wire_sizes(WireSystem::kMetric)[25]), "metric wire");
  EXPECT_EQ(size_label(tube_sizes(WireSystem::kMetric)[4]), "15 mm tube");
  // Four significant figures, as the tables give them.
  EXPECT_EQ(diameter_decimals(0.07987), 5);
  // The decimals are 3 minus the floor of log10: 0.1 gives 3 + 1 = 4, and 11.68 gives 3 - 1 = 2.
  EXPECT_EQ(diameter_decimals(0.1), 4);
  EXPECT_EQ(diameter_decimals(1.828), 3);
  EXPECT_EQ(diameter_decimals(11.68), 2);
  EXPECT_EQ(diameter_decimals(53.975), 2);
  EXPECT_EQ(diameter_decimals(std::nan("")), 2);
}

TEST(WireTable, NoSizeForADiameterThatIsNotOne) {
  // HUGE_VAL is infinity, which fails the finite test; zero and -1 fail the positive one. Each
  // returns the default NearestSizes with both pointers null.
  for (const double bad : {0.0, -1.0, std::nan(""), HUGE_VAL}) {
    SCOPED_TRACE(bad);
    const NearestSizes s = nearest_sizes(wire_sizes(WireSystem::kMetric), bad);
    EXPECT_EQ(s.nearest, nullptr);
    EXPECT_EQ(s.next, nullptr);
  }
}

}  // namespace
}  // namespace workshop
