// The data screen's limits before a calculation, in its order (typed, then
// per pass, then 0.24 wavelength), and the one note for each limit that
// changed an input; the coil-length warning and undefined designs.
#include "cli/held_design.h"

#include <gtest/gtest.h>

#include <cmath>

#include "display/input_table.h"
#include "tests/support/worked_example.h"

namespace cli {
namespace {

using model::Input;

// HA 3 m, DIA1 25 mm, DIA2 10 mm, CL 100 mm, CD 50 mm, K 50 %, RG 10 ohms, F 7 MHz.
constexpr model::Inputs kWorked = testutil::kWorkedExample;

// One input to replace, in that input's own unit as in kWorked.
struct Change {
  Input input;
  double value;
};

// Starts from a fresh copy of the worked example, so a case names only the inputs it moves and
// cannot affect another case. If an input is listed twice, the later entry wins.
model::Inputs changed(std::initializer_list<Change> changes) {
  model::Inputs v = kWorked;
  for (const auto& c : changes) v[c.input] = c.value;
  return v;
}

// The tolerances are half a unit in the last digit quoted, so the results must round to 17.151 and
// 0.22554.
TEST(HeldDesign, WorkedExampleNeedsNoLimit) {
  const HeldDesign h = held_design(kWorked);
  EXPECT_TRUE(h.notes.empty());
  EXPECT_NEAR(h.design.RT, 17.151, 5e-4);
  EXPECT_NEAR(h.design.EFF1, 0.22554, 5e-6);
}

// Uses limited_design, not held_design, so notes on the results cannot mix with the notes of the
// limits under test.
TEST(HeldDesign, EachLimitActsAndIsNoted) {
  struct Case {
    const char* name;
    model::Inputs given;
    Input input;
    // The value expected after all limits, compared exactly; an input within its limits must come
    // back unchanged.
    double held;
    std::vector<std::string> notes;
  };
  // The height limit is 0.24 * 300 / F metres. At 7 MHz that is 72 / 7 = 10.2857 m: 12 m is cut to
  // 71.999 / 7, just under it, while exactly 72 / 7 stays. At 900 MHz it is 0.08 m, less than the
  // lower limit of 0.1 m, so 0.01 m is first raised and then reduced, giving two notes in that
  // order and a final height below the lower limit.
  const Case cases[] = {
      {"coil height below its range",
       changed({{Input::kK, 0}}),
       Input::kK,
       0.1,
       {"coil-height raised to its lower limit: 0.1 %"}},
      {"negative coil height",
       changed({{Input::kK, -5}}),
       Input::kK,
       0.1,
       {"coil-height raised to its lower limit: 0.1 %"}},
      {"coil height above its range",
       changed({{Input::kK, 100}}),
       Input::kK,
       99.9,
       {"coil-height lowered to its upper limit: 99.9 %"}},
      {"coil height at its limit stays", changed({{Input::kK, 99.9}}), Input::kK, 99.9, {}},
      {"height between the typed and the pass limit",
       changed({{Input::kHA, 0.07}, {Input::kCL, 5}}),
       Input::kHA,
       0.1,
       {"height raised to its lower limit: 0.1 m"}},
      {"height below both lower limits",
       changed({{Input::kHA, 0.01}, {Input::kCL, 5}}),
       Input::kHA,
       0.1,
       {"height raised to its lower limit: 0.1 m"}},
      {"thin lower conductor",
       changed({{Input::kDIA1, 0.5}}),
       Input::kDIA1,
       1.0,
       {"lower-dia raised to its lower limit: 1 mm"}},
      {"short coil",
       changed({{Input::kCL, 3}}),
       Input::kCL,
       5,
       {"coil-length raised to its lower limit: 5 mm"}},
      {"narrow coil",
       changed({{Input::kCD, 4.9}}),
       Input::kCD,
       5,
       {"coil-dia raised to its lower limit: 5 mm"}},
      {"frequency zero",
       changed({{Input::kF, 0}}),
       Input::kF,
       0.1,
       {"freq raised to its lower limit: 0.1 MHz"}},
      {"negative ground loss has no limit", changed({{Input::kRG, -3}}), Input::kRG, -3, {}},
      {"height above 0.24 wavelength",
       changed({{Input::kHA, 12}}),
       Input::kHA,
       71.999 / 7,
       {"height reduced to 0.24 wavelength: 10.2856 m"}},
      {"height exactly 0.24 wavelength stays",
       changed({{Input::kHA, 72.0 / 7}}),
       Input::kHA,
       72.0 / 7,
       {}},
      {"height raised, then reduced to 0.24 wavelength",
       changed({{Input::kHA, 0.01}, {Input::kCL, 5}, {Input::kF, 900}}),
       Input::kHA,
       71.999 / 900,
       {"height raised to its lower limit: 0.1 m",
        "height reduced to 0.24 wavelength: 0.0799989 m"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const HeldDesign h = limited_design(c.given);
    EXPECT_EQ(display::input_value(h.design, c.input), c.held);
    // Comparing the whole list also catches a surplus note, a missing one or a changed order.
    EXPECT_EQ(h.notes, c.notes);
  }
}

TEST(HeldDesign, CoilLengthWarningIsStrict) {
  // One third of 3 m is 1000 mm: equal gives no warning, longer does.
  EXPECT_TRUE(held_design(changed({{Input::kCL, 1000}})).notes.empty());
  // The warning must be the only note, so at 1001 mm no limit may act and the design must still
  // count as resonant.
  EXPECT_EQ(held_design(changed({{Input::kCL, 1001}})).notes,
            std::vector<std::string>{
                "coil length > 1/3 overall height: decreased accuracy near top of antenna"});
}

// Not resonant means: the reactance as shown (to 0.1 ohm) is not zero and
// is more than a tenth of the resistance. Hand-made results, no
// calculation.
TEST(HeldDesign, ReactanceNotSmallAgainstTheResistanceIsWarned) {
  struct Case {
    const char* name;
    double RT, XIN;
    const char* warning;  // nullptr for none
  };
  const double nan = std::nan("");
  // The ratio is taken from the unrounded magnitude: 1.0000001 against 10 warns although it prints
  // as 1.0, and -1.0 does not. The rounding decides only whether the reactance is shown as zero:
  // 0.0499 is a quarter of 0.2 but prints as 0.0, so there is no warning, while -0.05 prints as
  // -0.1 and warns.
  const Case cases[] = {
      {"worked example", 17.151, 0.0034, nullptr},
      {"a tenth of the resistance", 10, -1.0, nullptr},
      {"just above a tenth", 10, 1.0000001,
       "the design is not resonant: feedpoint reactance 1.0 ohm against a resistance of 10.00 ohm "
       "(more than 0.1 of it)"},
      {"far from resonance", 2943.69, -1455.26,
       "the design is not resonant: feedpoint reactance -1455.3 ohm against a resistance of "
       "2943.69 ohm (more than 0.1 of it)"},
      {"shown as zero", 0.2, 0.0499, nullptr},
      {"shown as 0.1", 0.2, -0.05,
       "the design is not resonant: feedpoint reactance -0.1 ohm against a resistance of 0.20 ohm "
       "(more than 0.1 of it)"},
      {"undefined reactance", 10, nan, nullptr},
      {"undefined resistance", nan, 5, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Everything but the two values set below stays zero, and the design is passed on without a
    // build.
    model::Design d{};
    d.RT = c.RT;
    d.XIN = c.XIN;
    const std::vector<std::string> warnings = result_warnings(d);
    if (c.warning == nullptr) {
      // The streamed message is evaluated only on failure, so front() is not called on an empty
      // list.
      EXPECT_TRUE(warnings.empty()) << warnings.front();
    } else {
      EXPECT_EQ(warnings, std::vector<std::string>{c.warning});
    }
  }
}

// A coil of 3000 mm is exactly as long as the 3 m antenna, which is already enough to leave
// results undefined.
TEST(HeldDesign, UndefinedDesignIsNoted) {
  const HeldDesign h = held_design(changed({{Input::kCL, 3000}}));
  EXPECT_TRUE(std::isnan(h.design.UHC));
  // An assertion that ends the test, because the lines below index the second note.
  ASSERT_EQ(h.notes.size(), 2u);
  EXPECT_EQ(h.notes[1].rfind("the model cannot evaluate this design; undefined (---): "
                             "coil-midpoint, inductance,",
                             0),
            0u);
  EXPECT_NE(h.notes[1].find("(the coil is as long as the antenna or longer)"), std::string::npos);
  EXPECT_EQ(h.notes[1].find("wavelengths"), std::string::npos);  // HA F / 300 is defined
}

}  // namespace
}  // namespace cli
