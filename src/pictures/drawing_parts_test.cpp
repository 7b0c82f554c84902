// Drawing scales come from the usual series and always fit; callouts stay
// in order, never closer than a line apart, and at their anchors' heights
// when there is room.
#include "pictures/drawing_parts.h"

#include <gtest/gtest.h>

namespace pictures {
namespace {

TEST(ScaleToFit, LargestStandardScaleThatFits) {
  const struct {
    double real_mm, paper_mm;
    const char* text;
  } cases[] = {
      {3000, 137, "1:25"},       // 1:20 would need 150 mm
      {2740, 137, "1:20"},       // exactly 137 mm at 1:20
      {20000, 137, "1:200"},     // 1:100 would need 200 mm
      {100, 90, "1:2"},          //
      {720000, 137, "1:10000"},  // the tallest antenna, 720 m
      {50, 137, "2:1"},          // enlarged
      {10, 90, "5:1"},           //
      {90, 90, "1:1"},           //
      {91, 90, "1:2"},           //
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DrawingScale s = scale_to_fit(c.real_mm, c.paper_mm);
    EXPECT_EQ(s.text(), c.text);
    EXPECT_LE(s.on_paper(c.real_mm), c.paper_mm * (1 + 1e-12));
  }
}

Callout at(double y, int lines = 1) {
  return {{0, y}, std::vector<std::string>(static_cast<std::size_t>(lines), "x")};
}

TEST(SpreadCallouts, ApartAtTheirHeightsCloseSpreadAndBounded) {
  constexpr double kPitch = 4;
  const struct {
    const char* name;
    std::vector<Callout> callouts;
    std::vector<double> baselines;
  } cases[] = {
      // Baseline 0.3 pitch below the anchor centres a line on it.
      {"far apart", {at(20), at(60), at(90)}, {21.2, 61.2, 91.2}},
      {"three at one height", {at(50), at(50), at(50)}, {51.2, 55.2, 59.2}},
      {"two lines centred", {at(50, 2)}, {49.2}},
      {"a two-line one pushes the next", {at(50, 2), at(51)}, {49.2, 57.2}},
      {"crowded at the bottom", {at(99), at(99), at(100)}, {92, 96, 100}},
      {"crowded at the top", {at(0), at(1)}, {10, 14}},
      {"more than fit run over the bottom", std::vector<Callout>(30, at(50)), {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<double> y = spread_callouts(c.callouts, kPitch, 10, 100);
    ASSERT_EQ(y.size(), c.callouts.size());
    if (!c.baselines.empty()) {
      for (std::size_t i = 0; i < y.size(); ++i) EXPECT_NEAR(y[i], c.baselines[i], 1e-9) << i;
    }
    EXPECT_GE(y.front(), 10);
    for (std::size_t i = 1; i < y.size(); ++i) {
      const double last_line = y[i - 1] + (c.callouts[i - 1].lines.size() - 1) * kPitch;
      EXPECT_GE(y[i] - last_line, kPitch - 1e-9) << i;
    }
  }
}

}  // namespace
}  // namespace pictures
