// End-to-end tests of `nec` with Debian's nec2c as the engine: the decks of
// designs at the corners of the input range (the coil on the base and at
// the top, tiny and huge antennas, thick coils and conductors, lossless and
// over a real ground) are accepted without errors or warnings, report a
// positive radiated power, and their wires stack from the ground to the
// antenna's height. Skipped when nec2c is not installed; the errors of
// `nec` are tested without it.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

bool mentions_trouble(const std::string& text) {
  for (std::string line : lines_of(text)) {
    for (char& c : line) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos) {
      return true;
    }
  }
  return false;
}

struct Feedpoint {
  double r = NAN, x = NAN;
  double radiated = NAN;  // W
};

// The deck run through nec2c: it must end well and report nothing amiss.
// The feedpoint impedance is read off the feedpoint row, the radiated power
// off the power budget.
std::optional<Feedpoint> sound_feedpoint(const std::string& nec2c, const std::string& deck) {
  const Nec2cRun n = run_nec2c(nec2c, deck);
  EXPECT_EQ(n.run.exit_code, 0) << n.run.out << n.run.err;
  EXPECT_FALSE(mentions_trouble(n.run.out + n.run.err + n.report)) << n.report;
  const std::vector<std::string> f = feedpoint_row(n.report);
  if (f.size() < 8) return std::nullopt;
  const std::size_t budget = n.report.find("RADIATED POWER=");
  if (budget == std::string::npos) return std::nullopt;
  return Feedpoint{std::stod(f[6]), std::stod(f[7]), std::stod(n.report.substr(budget + 15))};
}

// The wires of the GW cards stand on the z axis one above the other, from
// the ground to `height`, in three parts.
void expect_stacked_wires(const std::string& deck, double height) {
  double top = 0;
  std::set<std::string> tags;
  for (const std::string& line : lines_of(deck)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.empty() || f[0] != "GW") continue;
    ASSERT_EQ(f.size(), 10u) << line;
    for (int i : {3, 4, 6, 7}) EXPECT_EQ(std::stod(f[i]), 0) << line;
    EXPECT_EQ(std::stod(f[5]), top) << line;
    top = std::stod(f[8]);
    tags.insert(f[1]);
  }
  EXPECT_GE(tags.size(), 2u);
  EXPECT_NEAR(top, height, 1e-12 * height);
}

class NecEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    nec2c_ = find_in_path("nec2c");
    if (nec2c_.empty()) GTEST_SKIP() << "nec2c is not installed";
  }
  std::string nec2c_;
};

TEST_F(NecEngine, DecksAtTheCornersRadiate) {
  struct Case {
    const char* name;
    Args args;
    double height;
  };
  const Case cases[] = {
      {"worked example", worked_args(), 3},
      {"uniform, lossless", worked_args({"--upper-dia", "25", "--lossless"}), 3},
      {"worked example over average soil", worked_args({"--ground-model", "average"}), 3},
      // The coil's bottom 2.9 mm above the base: once a 2.9 mm feed segment.
      {"coil on the base", worked_args({"--coil-height", "0.1"}), 3},
      {"coil at the top", worked_args({"--coil-height", "99.9"}), 3},
      // Lossless: its radiation resistance, 0.2 ohm, is under the precision
      // of NEC-2's power budget beside the coil's 150 ohm of loss.
      {"tiny antenna, lossless",
       worked_args({"--height", "0.3", "--lower-dia", "2", "--upper-dia", "1", "--coil-length", "5",
                    "--coil-dia", "5", "--freq", "14", "--lossless"}),
       0.3},
      {"huge antenna",
       worked_args({"--height", "143", "--lower-dia", "100", "--upper-dia", "50", "--freq", "0.5",
                    "--coil-height", "30"}),
       143},
      {"thick coil", worked_args({"--coil-dia", "1000"}), 3},
      {"thick conductors",
       worked_args({"--height", "2.5", "--lower-dia", "200", "--upper-dia", "100", "--freq", "28"}),
       2.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file("");
    Args args = with_command("nec", c.args);
    args.insert(args.end(), {"--output", file.path()});
    const CalcRun run = run_calc(args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(run.err.find("radii"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("wavelength"), std::string::npos) << run.err;
    const std::string deck = slurp(file.path());
    expect_stacked_wires(deck, c.height);
    const std::optional<Feedpoint> z = sound_feedpoint(nec2c_, deck);
    ASSERT_TRUE(z.has_value());
    EXPECT_TRUE(std::isfinite(z->r) && z->r > 0 && std::isfinite(z->x));
    EXPECT_GT(z->radiated, 0);
  }
}

TEST(CalcNec, Errors) {
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"unknown ground model", worked_args({"--ground-model", "swamp"}),
       "--ground-model: 'swamp' is not a ground model (use perfect, sea"},
      {"coil longer than the antenna", worked_args({"--coil-length", "3000"}),
       "nec: no deck for this design: the coil is as long as the antenna or longer"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("nec", c.args)), c.message);
  }
}

}  // namespace
}  // namespace testutil
