// The worked example's build sheet: the figures a builder reads off it, by
// hand (37 turns of 13 AWG, 1.828 mm, in 100 mm on a 48.17 mm former; 14
// AWG on that former makes a 49.80 mm coil of 37.195 turns; the antenna
// with 37 turns resonates 9.0 kHz above 7 MHz), and the advice and
// warnings under them.
#include "cli/build_sheet.h"

#include <gtest/gtest.h>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace cli {
namespace {

TEST(BuildSheet, WorkedExampleFigures) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const workshop::BuildPlan plan = workshop::plan_build(d, {});
  const pictures::BuildSheet sheet = build_sheet_of(plan, d);
  const pictures::BuildFigure expected[] = {
      {"Whole turns to wind", "37", "turns (the design's 37.05)"},
      {"Wire", "1.828", "mm, 13 AWG"},
      {"Pitch", "2.703", "mm per turn; wire to pitch 0.676"},
      {"Winding length at 0.66 ratio", "102.5", "mm; coil 100 mm: wound closer"},
      {"Former outer diameter", "48.17", "mm"},
      {"Wire to buy", "6.01", "m, with two leads of 100 mm"},
      {"Other size on the same former", "1.628",
       "mm, 14 AWG: 37 turns (37.20), coil diameter 49.80 mm"},
      {"Resonance with this coil (model)", "7.0090", "MHz, +9.0 kHz from the design"},
      {"Feedpoint resistance there", "17.07", "ohms; radiating efficiency 22.71 %"},
      {"Resonance shift per turn added", "-180.3", "kHz at 7.000 MHz"},
      {"Expected from the model's bias", "-210", "kHz: about 1.2 turns to remove"},
  };
  ASSERT_EQ(sheet.figures.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i) {
    SCOPED_TRACE(expected[i].caption);
    EXPECT_EQ(sheet.figures[i].caption, expected[i].caption);
    EXPECT_EQ(sheet.figures[i].value, expected[i].value);
    EXPECT_EQ(sheet.figures[i].unit, expected[i].unit);
  }
  // The advice first, then the one warning (the coil's voltage and heat),
  // each short enough to print.
  ASSERT_EQ(sheet.warnings.size(), plan.advice.size() + 1);
  EXPECT_EQ(sheet.warnings.front(), plan.advice.front());
  EXPECT_EQ(sheet.warnings.back(), plan.warnings.back());
  for (const auto& line : sheet.warnings) EXPECT_LE(line.size(), 110u) << line;
}

}  // namespace
}  // namespace cli
