// End-to-end tests of `nec` with Debian's nec2c as the engine: the decks of
// designs at the corners of the input range (the coil on the base and at
// the top, tiny and huge antennas, thick coils and conductors, lossless and
// over a real ground on radials) are accepted without errors or warnings, report a
// positive radiated power, and their wires stack from the ground to the
// antenna's height; radials over a real ground make the feedpoint the
// antenna's. Skipped when nec2c is not installed; the errors of `nec` are
// tested without it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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

// The wires of the GW cards on the z axis stand one above the other, from
// the ground to `height`, in three parts or more; the others (radials) lie
// flat.
void expect_stacked_wires(const std::string& deck, double height) {
  double top = 0;
  std::set<std::string> tags;
  for (const std::string& line : lines_of(deck)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.empty() || f[0] != "GW") continue;
    ASSERT_EQ(f.size(), 10u) << line;
    if (std::stod(f[6]) != 0 || std::stod(f[7]) != 0) {
      EXPECT_EQ(std::stod(f[5]), std::stod(f[8])) << line;
      continue;
    }
    for (int i : {3, 4}) EXPECT_EQ(std::stod(f[i]), 0) << line;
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
      // Raised by the radials' 0.1 m.
      {"worked example over average soil, radials",
       worked_args({"--ground-model", "average", "--radials", "16:10:0.1"}), 3.1},
      {"huge antenna over sea water, radials",
       worked_args({"--height", "143", "--lower-dia", "100", "--upper-dia", "50", "--freq", "0.5",
                    "--coil-height", "30", "--ground-model", "sea", "--radials", "4:150"}),
       143 + 0.6},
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

// The feedpoint through radials over average soil, the coil the one
// `check` tunes to resonance over the perfect ground (the worked example
// with uniform 10 mm conductors, radials of a quarter wave, 10.7 m at 7
// MHz, 0.1 m up): with 16 or more the antenna stays resonant (a few ohms
// of reactance) and its resistance is the perfect ground's within a few
// ohms, falling towards it as radials are added; with four, the ground's
// loss shows. Without radials a real ground is refused: NEC-2 would give
// hundreds of ohms.
TEST_F(NecEngine, RadialsGiveTheAntennasFeedpoint) {
  const Args uniform = worked_args({"--lower-dia", "10", "--upper-dia", "10"});
  Args check = with_command("check", uniform);
  check.push_back("--json");
  const CalcRun tuned = run_calc(check);
  ASSERT_EQ(tuned.exit_code, 0) << tuned.err;
  const nlohmann::json nec = nlohmann::json::parse(tuned.out)["check"]["nec2"];
  const double load_r = nec["coil-load-r"].get<double>(), load_x = nec["coil-load-x"].get<double>();
  const auto feedpoint = [&](const Args& extra) {
    Args args = with_command("nec", uniform);
    args.insert(args.end(), extra.begin(), extra.end());
    const CalcRun run = run_calc(args);
    EXPECT_EQ(run.exit_code, 0) << run.err;
    std::string deck;
    for (const std::string& line : lines_of(run.out)) {
      const std::vector<std::string> f = fields_of(line);
      if (f.size() == 7 && f[0] == "LD" && f[1] == "4") {
        const double n = std::stod(f[4]);
        char card[160];
        std::snprintf(card, sizeof card, "LD 4 2 1 %s %.17g %.17g", f[4].c_str(), load_r / n,
                      load_x / n);
        deck += std::string(card) + "\n";
      } else {
        deck += line + "\n";
      }
    }
    return sound_feedpoint(nec2c_, deck);
  };
  const std::optional<Feedpoint> perfect = feedpoint({});
  ASSERT_TRUE(perfect.has_value());
  EXPECT_LT(std::abs(perfect->x), 1);
  double before = INFINITY;
  for (const char* radials : {"4:10.7:0.1", "16:10.7:0.1", "32:10.7:0.1", "64:10.7:0.1"}) {
    SCOPED_TRACE(radials);
    const std::optional<Feedpoint> z =
        feedpoint({"--ground-model", "average", "--radials", radials});
    ASSERT_TRUE(z.has_value());
    EXPECT_LT(z->r, before);
    before = z->r;
    if (std::string(radials).rfind("4:", 0) == 0) {
      EXPECT_GT(z->r, perfect->r + 3);  // the ground's loss near a few radials
      continue;
    }
    EXPECT_LT(std::abs(z->x), 5);
    EXPECT_GT(z->r, 0.9 * perfect->r);
    EXPECT_LT(z->r, perfect->r + 2);
  }
  expect_usage_error(run_calc(with_command("nec", worked_args({"--ground-model", "average"}))),
                     "--ground-model average needs --radials N:LENGTH[:HEIGHT]");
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
      {"real ground without radials", worked_args({"--ground-model", "poor"}),
       "--ground-model poor needs --radials N:LENGTH[:HEIGHT]: without radials the base meets "
       "the soil at one point"},
      {"radials over the perfect ground", worked_args({"--radials", "16:10"}),
       "--radials needs a real --ground-model"},
      {"radials without a length", worked_args({"--ground-model", "good", "--radials", "16"}),
       "--radials: '16' is not N:LENGTH or N:LENGTH:HEIGHT"},
      {"no radials", worked_args({"--ground-model", "good", "--radials", "0:10"}),
       "does not start with a whole number of radials from 1 to 128"},
      {"too many radials", worked_args({"--ground-model", "good", "--radials", "129:10"}),
       "does not start with a whole number of radials from 1 to 128"},
      // 7 MHz: 0.001 wavelength is 42.9 mm, the shortest segment at the hub.
      {"radials too low", worked_args({"--ground-model", "good", "--radials", "16:10:4cm"}),
       "puts the radials lower than 0.0428571 m"},
      {"radials too long", worked_args({"--ground-model", "good", "--radials", "16:50"}),
       "has a length outside 0.0428571 m (NEC-2's shortest segment here) to 42.8571 m"},
      {"radials of no length", worked_args({"--ground-model", "good", "--radials", "16:1mm"}),
       "has a length outside"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("nec", c.args)), c.message);
  }
}

}  // namespace
}  // namespace testutil
