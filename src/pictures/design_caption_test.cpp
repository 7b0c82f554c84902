// The caption names every input by its option, rounded as the header shows
// it, and leaves out the one a chart runs along.
#include "pictures/design_caption.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace pictures {
namespace {

TEST(DesignCaption, NamesTheInputsAsTheHeaderRoundsThem) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  EXPECT_EQ(design_caption(d),
            "height 3.00 m, lower-dia 25.0 mm, upper-dia 10.0 mm, coil-length 100 mm, "
            "coil-dia 50.0 mm, coil-height 50.0 %, ground 10.0 ohm, freq 7.00 MHz");
  EXPECT_EQ(design_caption(d, model::Input::kK),
            "height 3.00 m, lower-dia 25.0 mm, upper-dia 10.0 mm, coil-length 100 mm, "
            "coil-dia 50.0 mm, ground 10.0 ohm, freq 7.00 MHz");
}

TEST(DesignCaption, ShowsTheHeightAsCalculatedAndMarksWhatIsUndefined) {
  // 20 m at 7.125 MHz is above 0.24 wavelength: calculate lowers it to
  // 71.999 / 7.125 = 10.105 m.
  model::Design d = model::design_for({20, 25.04, 9.96, 99.5, 50.04, 66.87, 7.25, 7.125});
  d.RG = std::nan("");
  EXPECT_EQ(design_caption(d, model::Input::kF),
            "height 10.11 m, lower-dia 25.0 mm, upper-dia 10.0 mm, coil-length 100 mm, "
            "coil-dia 50.0 mm, coil-height 66.9 %, ground --- ohm");
}

}  // namespace
}  // namespace pictures
