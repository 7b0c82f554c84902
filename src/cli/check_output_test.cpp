// The verdict of check on studies made by hand about the worked example,
// whose model asks for a coil reactance of 1434.09 ohm: its spreads, which
// figures it trusts, where the model's reactance lies against NEC-2's range
// and what it tells the builder to do.
#include "cli/check_output.h"

#include <gtest/gtest.h>

#include "model/calculate.h"
#include "tests/support/worked_example.h"

namespace cli {
namespace {

// A study whose chosen representation is tuned to `x` ohm with 4 ohm of
// radiation resistance and Q 100, and whose others are `others`.
nec::NecStudy study(double x, std::vector<nec::RepresentationAnswer> others) {
  nec::NecStudy s;
  s.tuned.reactance = x;
  s.tuned.lossless.feed = {4, 0};
  s.tuned.q = 100;
  s.others = std::move(others);
  return s;
}

std::string joined(const std::vector<std::string>& sentences) {
  std::string out;
  for (const std::string& s : sentences) out += s + "\n";
  return out;
}

struct VerdictCase {
  const char* name;
  nec::NecStudy study;
  std::size_t sentences;
  std::vector<std::string> said;  // each a part of the verdict
};

TEST(CheckVerdict, SaysWhatToTrustAndWhatToDo) {
  const model::BuiltDesign d = model::design_for(testutil::kWorkedExample);
  using nec::CoilRadius;
  const VerdictCase cases[] = {
      // 600 to 1400 ohm about 1200: 66.67 %; 1434.09 / 1400 is 2.43 % above.
      // The radiation resistance 4 to 4.1 ohm, 2.5 %; Q 95 to 105, a
      // bandwidth from 100 / 105 to 100 / 95 of the chosen's, 10.03 %.
      {"above the range",
       study(1200, {{CoilRadius::kLower, 1, 1000, 4.05, 95},
                    {CoilRadius::kUpper, 1, 1400, 4.0, 100},
                    {CoilRadius::kCoil, 1, 600, 4.1, 105}}),
       4,
       {"radiation resistance moves by 2.5 %", "2:1 bandwidth by 10.03 %",
        "coil reactance by 66.67 % (-50 to +16.67 % of the chosen's)",
        "Trust NEC-2's radiation resistance and bandwidth",
        "1434.09 ohm, is 2.43 % above the highest of them", "resonates low",
        "Wind the coil to the model and trim it", "taking turns off"}},
      {"within the range",
       study(1400, {{CoilRadius::kLower, 1, 1300, 4, 100}, {CoilRadius::kUpper, 1, 1500, 4, 100}}),
       4,
       {"radiation resistance moves by 0 %", "is within them", "trim it on the bench (build"}},
      // 1434.09 / 1500 is 4.39 % below.
      {"below the range",
       study(1500, {{CoilRadius::kLower, 1, 1600, 4, 100}}),
       4,
       {"4.39 % below the lowest of them", "resonates high", "adding turns"}},
      // A radiation resistance of 4 to 5 ohm moves by 25 %, more than half
      // of the reactance's 40 %.
      {"not firm",
       study(1000, {{CoilRadius::kLower, 1, 800, 5, 100}, {CoilRadius::kUpper, 1, 1200, 4, 100}}),
       4,
       {"moves by 25 %", "no NEC-2 figure is firm"}},
      {"no other representation",
       study(1300, {{CoilRadius::kLower, -1, NAN, NAN, NAN}}),
       2,
       {"no other representation of the coil could be tuned", "Wind the coil to the model"}},
      {"no resonance", study(NAN, {}), 1, {"NEC-2 finds no resonance"}},
  };
  for (const VerdictCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> verdict = check_verdict(d, c.study);
    EXPECT_EQ(verdict.size(), c.sentences);
    const std::string text = joined(verdict);
    for (const std::string& part : c.said) {
      EXPECT_NE(text.find(part), std::string::npos) << part << " not in\n" << text;
    }
    EXPECT_EQ(text.find(" nan"), std::string::npos);
    EXPECT_EQ(text.find("---"), std::string::npos);
  }
}

}  // namespace
}  // namespace cli
