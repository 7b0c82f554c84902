// Sweep values: no drift and no binary noise in decimal steps, descending
// sweeps, a step that does not land on TO, the steps that never reach it,
// row counts and values at the ends of the range of a double; and the
// folding of the notes of many rows.
#include "cli/sweep_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "base/refusal.h"

namespace cli {
namespace {

std::vector<double> values_of(double from, double to, double step) {
  const SweepRange range(from, to, step, {"f", "t", "s"});
  std::vector<double> values;
  for (std::int64_t i = 0; i < range.size(); ++i) values.push_back(range[i]);
  return values;
}

TEST(SweepRange, DecimalStepsGiveTheDecimals) {
  const std::vector<double> v = values_of(0, 1, 0.1);
  ASSERT_EQ(v.size(), 11u);
  EXPECT_EQ(v[3], 0.3);
  EXPECT_EQ(v[7], 0.7);
  EXPECT_EQ(v.back(), 1.0);
}

TEST(SweepRange, CrossingZeroGivesExactZero) {
  const std::vector<double> v = values_of(-1, 1, 0.1);
  ASSERT_EQ(v.size(), 21u);
  EXPECT_EQ(v[10], 0.0);
  EXPECT_FALSE(std::signbit(v[10]));
}

TEST(SweepRange, ShapesOfRange) {
  struct Case {
    const char* name;
    double from, to, step;
    std::vector<double> expected;
  };
  const Case cases[] = {
      {"descending", 10, 0, -2.5, {10, 7.5, 5, 2.5, 0}},
      {"step past TO stops before it", 0, 10, 3, {0, 3, 6, 9}},
      {"single value", 5, 5, 1, {5}},
      {"single value, any sign of step", 5, 5, -1, {5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(values_of(c.from, c.to, c.step), c.expected);
  }
}

// TO - FROM overflows here, but the count and the values do not: from
// -1e308 to 1e308 by 1e304 are 2e308 / 1e304 + 1 = 20001 values, the middle
// one 0 and the last 1e308.
TEST(SweepRange, EndsOfTheRangeOfADouble) {
  const SweepRange wide(-1e308, 1e308, 1e304, {"f", "t", "s"});
  ASSERT_EQ(wide.size(), 20001);
  EXPECT_EQ(wide[0], -1e308);
  EXPECT_EQ(wide[10000], 0.0);
  EXPECT_EQ(wide[20000], 1e308);
  EXPECT_EQ(wide[10001], 1e304);  // on the grid of the step, as small steps are
  EXPECT_EQ(wide[19999], 9.999e307);
  const double max = std::numeric_limits<double>::max();
  const SweepRange whole(-max, max, max, {"f", "t", "s"});
  ASSERT_EQ(whole.size(), 3);
  EXPECT_EQ(whole[1], 0.0);
  EXPECT_EQ(whole[2], max);
  // Ten million rows are allowed.
  EXPECT_EQ(SweepRange(0, 0.9999999, 1e-7, {"f", "t", "s"}).size(), 10'000'000);
}

TEST(SweepRange, StepsThatDoNotReachTheEndAreRefused) {
  struct Case {
    const char* name;
    double from, to, step;
    const char* message;
  };
  const Case cases[] = {
      {"zero step", 0, 10, 0, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"away from TO", 0, 10, -1, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"away from TO, descending", 10, 0, 1, "sweep: STEP 's' does not reach TO 't' from FROM 'f'"},
      {"too many rows", 0, 1, 1e-8,
       "sweep: STEP 's' gives more than 10000000 rows from 'f' to 't'"},
      {"too many rows across the whole range", -1e308, 1e308, 1e300,
       "sweep: STEP 's' gives more than 10000000 rows from 'f' to 't'"},
      {"a count beyond a double", -1e308, 1e308, 1e-300,
       "sweep: STEP 's' gives more than 10000000 rows from 'f' to 't'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      SweepRange(c.from, c.to, c.step, {"f", "t", "s"});
      ADD_FAILURE() << "accepted";
    } catch (const base::Refusal& e) {
      EXPECT_STREQ(e.what(), c.message);
    }
  }
}

TEST(SweepNotes, OneLinePerKindOfNote) {
  SweepNotes notes;
  notes.add(0, {"coil-height raised to its lower limit: 0.1 %"});
  for (int k = 1; k <= 5; ++k) notes.add(k * 10, {});
  notes.add(99.95, {"coil-height lowered to its upper limit: 99.9 %"});
  notes.add(100, {"coil-height lowered to its upper limit: 99.9 %"});
  const std::vector<std::string> expected = {
      "at coil-height 0 %: coil-height raised to its lower limit: 0.1 %",
      "at coil-height 99.95 to 100 % (2 rows): coil-height lowered to its upper limit: 99.9 %",
  };
  EXPECT_EQ(notes.lines("coil-height", "%"), expected);
}

TEST(SweepNotes, FiguresOfOneKindFoldTooAndKindsAreBounded) {
  SweepNotes notes;
  for (int i = 0; i < 1000; ++i) {
    notes.add(20 + i,
              {"height reduced to 0.24 wavelength: " + std::to_string(72.0 / (20 + i)) + " m"});
  }
  for (std::size_t k = 0; k < SweepNotes::kMaxKinds + 3; ++k) {
    notes.add(5000, {"kind " + std::string(k + 1, 'x')});
  }
  const std::vector<std::string> lines = notes.lines("freq", "MHz");
  ASSERT_EQ(lines.size(), SweepNotes::kMaxKinds + 1);
  EXPECT_EQ(lines[0],
            "at freq 20 to 1019 MHz (1000 rows; figures of the first): height reduced to 0.24 "
            "wavelength: 3.600000 m");
  EXPECT_EQ(lines.back(), "4 more notes of other kinds not shown");
}

// Rows folded per block and merged in order tell what one fold of all rows
// tells: random notes of 60 kinds (more than are kept), some with figures
// that vary, in blocks of every size, against the rows added one by one.
TEST(SweepNotes, BlocksMergedInOrderAreOneFold) {
  std::mt19937 random(7);
  std::vector<std::vector<std::string>> rows(3000);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int count = static_cast<int>(random() % 4);  // 0 to 3 notes, most rows have some
    for (int n = 0; n < count; ++n) {
      // The first 400 rows hold ten kinds, so that the limit of kinds is
      // reached inside a later block.
      const int kind = static_cast<int>(random() % (i < 400 ? 10 : 60));
      const bool varies = kind % 3 == 0 && random() % 2 == 0;
      rows[i].push_back("kind " + std::string(static_cast<std::size_t>(kind % 26 + 1), 'a') +
                        (kind >= 26 ? "y" : "") + (kind >= 52 ? "z" : "") + ": " +
                        std::to_string(varies ? i : 7) + " m");
    }
  }
  SweepNotes one_by_one;
  for (std::size_t i = 0; i < rows.size(); ++i) one_by_one.add(0.5 * i, rows[i]);
  const std::vector<std::string> expected = one_by_one.lines("freq", "MHz");
  ASSERT_EQ(expected.size(), SweepNotes::kMaxKinds + 1);
  for (const std::size_t block : {1, 2, 7, 128, 1000, 2999, 3000, 5000}) {
    SCOPED_TRACE(block);
    SweepNotes merged;
    SweepNotes part(SweepNotes::kEveryKind);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      part.add(0.5 * i, rows[i]);
      if ((i + 1) % block == 0 || i + 1 == rows.size()) {
        merged.merge(part);
        part.clear();
      }
    }
    EXPECT_EQ(merged.lines("freq", "MHz"), expected);
  }
}

}  // namespace
}  // namespace cli
