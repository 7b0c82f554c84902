// End-to-end tests of `nec` with Debian's nec2c as the engine: the decks of
// the worked example and of a uniform-diameter design (also lossless, and
// over a real ground) are accepted without errors or warnings, their wires
// stack from the ground to the antenna's height, and the uniform design,
// lossless and brought to resonance in NEC-2 by its coil's reactance,
// shows a feedpoint resistance within 25 % of the model's radiation
// resistance. Skipped when nec2c is not installed; the errors of `nec` are
// tested without it.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "calc_args.h"
#include "calc_process.h"

namespace cli_test {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<std::string> fields_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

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
};

// The deck run through nec2c: it must end well and report nothing amiss.
// The feedpoint impedance is the seventh and eighth field of the first row
// under "ANTENNA INPUT PARAMETERS" (tag, segment, voltage, current, then
// impedance).
std::optional<Feedpoint> run_nec2c(const std::string& nec2c, const std::string& deck) {
  const TempFile in(deck);
  const TempFile out("");
  const CalcRun run = run_program(nec2c, {"-i", in.path(), "-o", out.path()});
  const std::string report = slurp(out.path());
  EXPECT_EQ(run.exit_code, 0) << run.out << run.err;
  EXPECT_FALSE(mentions_trouble(run.out + run.err + report)) << report;
  const std::size_t at = report.find("ANTENNA INPUT PARAMETERS");
  if (at == std::string::npos) return std::nullopt;
  const std::vector<std::string> rows = lines_of(report.substr(at));
  if (rows.size() < 4) return std::nullopt;
  const std::vector<std::string> f = fields_of(rows[3]);
  if (f.size() < 8) return std::nullopt;
  return Feedpoint{std::stod(f[6]), std::stod(f[7])};
}

// The wires of the GW cards stand on the z axis one above the other, from
// the ground to `height`.
void expect_stacked_wires(const std::string& deck, double height) {
  double top = 0;
  int wires = 0;
  for (const std::string& line : lines_of(deck)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.empty() || f[0] != "GW") continue;
    ASSERT_EQ(f.size(), 10u) << line;
    for (int i : {3, 4, 6, 7}) EXPECT_EQ(std::stod(f[i]), 0) << line;
    EXPECT_EQ(std::stod(f[5]), top) << line;
    top = std::stod(f[8]);
    ++wires;
  }
  EXPECT_EQ(wires, 3);
  EXPECT_NEAR(top, height, 1e-12 * height);
}

// `deck` with the coil's load reactance replaced by `x` ohms.
std::string with_coil_reactance(const std::string& deck, double x) {
  std::string out;
  for (const std::string& line : lines_of(deck)) {
    std::vector<std::string> f = fields_of(line);
    if (f.size() == 7 && f[0] == "LD" && f[1] == "4") {
      std::ostringstream card;
      card.precision(17);
      card << "LD 4 " << f[2] << " " << f[3] << " " << f[4] << " " << f[5] << " " << x;
      out += card.str() + "\n";
    } else {
      out += line + "\n";
    }
  }
  return out;
}

double coil_reactance(const std::string& deck) {
  for (const std::string& line : lines_of(deck)) {
    const std::vector<std::string> f = fields_of(line);
    if (f.size() == 7 && f[0] == "LD" && f[1] == "4") return std::stod(f[6]);
  }
  return NAN;
}

class NecEngine : public ::testing::Test {
 protected:
  void SetUp() override {
    nec2c_ = find_in_path("nec2c");
    if (nec2c_.empty()) GTEST_SKIP() << "nec2c is not installed";
  }
  std::string nec2c_;
};

TEST_F(NecEngine, DecksAreAcceptedAndStackToTheHeight) {
  struct Case {
    const char* name;
    Args args;
  };
  const Case cases[] = {
      {"worked example", worked_args()},
      {"uniform", worked_args({"--upper-dia", "25"})},
      {"uniform, lossless", worked_args({"--upper-dia", "25", "--lossless"})},
      {"worked example over average soil", worked_args({"--ground-model", "average"})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempFile file("");
    Args args = with_command("nec", c.args);
    args.insert(args.end(), {"--output", file.path()});
    const CalcRun run = run_calc(args);
    ASSERT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string deck = slurp(file.path());
    EXPECT_EQ(deck, run_calc(with_command("nec", c.args)).out);  // the same on stdout
    expect_stacked_wires(deck, 3);
    const std::optional<Feedpoint> z = run_nec2c(nec2c_, deck);
    ASSERT_TRUE(z.has_value());
    EXPECT_TRUE(std::isfinite(z->r) && z->r > 0 && std::isfinite(z->x));
  }
}

// NEC-2 and the line model disagree by some percent on the coil that
// resonates the antenna, and a detuned antenna's feedpoint resistance is
// not its resonant one. So the coil's reactance is tuned by secant steps
// until NEC-2 sees resonance; the resistance there is the radiation
// resistance of the deck's geometry.
TEST_F(NecEngine, UniformDesignRadiatesAsTheModelSays) {
  const Args args = worked_args({"--upper-dia", "25"});
  Args json = args;
  json.push_back("--json");
  const CalcRun design = run_calc(json);
  ASSERT_EQ(design.exit_code, 0);
  const double rr = nlohmann::json::parse(design.out)["results"]["radiation-r"].get<double>();
  Args lossless = with_command("nec", args);
  lossless.push_back("--lossless");
  const std::string deck = run_calc(lossless).out;

  double x0 = coil_reactance(deck), x1 = 0.9 * x0;
  std::optional<Feedpoint> z0 = run_nec2c(nec2c_, deck);
  std::optional<Feedpoint> z1 = run_nec2c(nec2c_, with_coil_reactance(deck, x1));
  ASSERT_TRUE(z0 && z1);
  for (int step = 0; step < 20 && std::abs(z1->x) > 0.01; ++step) {
    const double x2 = x1 - z1->x * (x1 - x0) / (z1->x - z0->x);
    x0 = x1, z0 = z1;
    x1 = x2, z1 = run_nec2c(nec2c_, with_coil_reactance(deck, x1));
    ASSERT_TRUE(z1);
  }
  ASSERT_LT(std::abs(z1->x), 0.01);
  EXPECT_NEAR(z1->r, rr, 0.25 * rr) << "NEC-2 resonates with a coil of " << x1 << " ohms";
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
      {"file not writable", worked_args({"--output", "/nonexistent/dir/deck.nec"}),
       "--output: '/nonexistent/dir/deck.nec' cannot be written"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("nec", c.args)), c.message);
  }
}

}  // namespace
}  // namespace cli_test
