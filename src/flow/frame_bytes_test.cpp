// What the program's frames cost on an ANSI terminal (xterm-256color's
// codes, 80 x 25): the frames of a whole run, from the introduction through
// the worked example's entry to a step key, each read back exactly; the
// first full frame and the step key `4` within their byte bounds, the key
// at most 1.1 times the bytes of the cells it changes
// (testutil::kStepKeyChangedCellsBytes). The bounds are what the frames
// take with a few bytes to spare: one that fails means the frames grew.
#include <gtest/gtest.h>

#include <iostream>
#include <string>
#include <vector>

#include "tests/support/frame_cost.h"

namespace flow {
namespace {

constexpr std::size_t kFirstFrameBound = 1560;  // bytes; 1516 sent
constexpr std::size_t kDataScreenBound = 1940;  // bytes; 1891 sent
constexpr std::size_t kStepKeyBound = 53;       // bytes; 51 sent, at most 1.1 x 59

TEST(FrameBytes, TheDataScreenWithinItsBounds) {
  const testutil::FrameCosts costs = testutil::frame_costs();
  ASSERT_EQ(costs.error, "");
  ASSERT_FALSE(costs.frames.empty());
  std::cout << "first full frame: " << costs.frames.front()
            << " bytes; data screen drawn whole: " << costs.whole
            << " bytes; step key 4: " << costs.step_key << " bytes\n";
  EXPECT_LE(costs.frames.front(), kFirstFrameBound);
  EXPECT_LE(costs.whole, kDataScreenBound);
  EXPECT_LE(costs.step_key, kStepKeyBound);
  EXPECT_GT(costs.step_key, 0u);
}

}  // namespace
}  // namespace flow
