// End-to-end tests of `check`. With Debian's nec2c: the uniform worked
// example converges to the coil reactance measured by hand with nec2c
// (1313 ohm, for conductors of 10 mm), the tuned coil, put into the `nec`
// deck and run through nec2c independently, leaves less than 1 ohm of feed
// reactance, and the stepped worked example's answer lies between those of
// the span with the upper and with the lower conductor's radius. Without
// nec2c: a missing engine, an engine that fails or writes garbage, and a
// signal during the run each end the command with its temporary folder
// removed.
#include <gtest/gtest.h>
#include <signal.h>

#include <cmath>
#include <complex>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/engine_signal.h"
#include "tests/support/temp_dir.h"

namespace testutil {
namespace {

namespace fs = std::filesystem;

class CheckWithNec2c : public ::testing::Test {
 protected:
  void SetUp() override {
    nec2c_ = find_in_path("nec2c");
    if (nec2c_.empty()) GTEST_SKIP() << "nec2c not installed";
  }
  nlohmann::json check_json(const Args& args, const std::string& tmpdir) {
    Args a = with_command("check", args);
    a.push_back("--json");
    const CalcRun run = run_calc(a, {"TMPDIR=" + tmpdir});
    EXPECT_EQ(run.exit_code, 0) << run.err;
    EXPECT_EQ(run.err.find("NEC-2 reports"), std::string::npos) << run.err;
    return nlohmann::json::parse(run.out, nullptr, false);
  }
  // NEC-2's feed reactance with the `nec` deck's coil load replaced by `load`.
  double feed_reactance_with(const Args& args, double r, double x) {
    return feed_with(args, r, x).imag();
  }
  // NEC-2's feed impedance with the `nec` deck's coil load replaced by r + jx
  // and, when `freq` is given, at `freq` MHz.
  std::complex<double> feed_with(const Args& args, double r, double x, double freq = NAN) {
    const std::string deck = run_calc(with_command("nec", args)).out;
    std::string changed;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> f = fields_of(line);
      if (f.size() == 7 && f[0] == "LD" && f[1] == "4") {
        const double n = std::stod(f[4]);
        std::ostringstream card;
        card.precision(17);
        card << "LD 4 2 1 " << f[4] << " " << r / n << " " << x / n;
        line = card.str();
      }
      if (f.size() == 7 && f[0] == "FR" && !std::isnan(freq)) {
        std::ostringstream card;
        card.precision(17);
        card << "FR 0 1 0 0 " << freq << " 0";
        line = card.str();
      }
      changed += line + "\n";
    }
    const Nec2cRun n = run_nec2c(nec2c_, changed);
    EXPECT_EQ(n.run.exit_code, 0);
    const std::vector<std::string> f = feedpoint_row(n.report);
    if (f.size() < 8) return {NAN, NAN};
    return {std::stod(f[6]), std::stod(f[7])};
  }
  std::string nec2c_;
};

TEST_F(CheckWithNec2c, UniformDesignConvergesAndIsTuned) {
  const TempDir tmp;
  const Args uniform = worked_args({"--lower-dia", "10", "--upper-dia", "10"});
  const nlohmann::json doc = check_json(uniform, tmp.path());
  ASSERT_TRUE(doc.is_object());
  const auto& nec = doc["check"]["nec2"];
  EXPECT_TRUE(doc["check"]["convergence"]["converged"].get<bool>());
  EXPECT_NEAR(nec["coil-reactance"].get<double>(), 1313, 0.01 * 1313);
  EXPECT_LT(std::abs(nec["feed-x"].get<double>()), 1);
  // The same coil in the deck of `nec`, run here: still resonant.
  const double x = feed_reactance_with(uniform, nec["coil-load-r"].get<double>(),
                                       nec["coil-load-x"].get<double>());
  EXPECT_LT(std::abs(x), 1);
  EXPECT_TRUE(tmp.empty());
}

// The Q of the tuned antenna against a difference quotient worked here: the
// tuned coil (its inductance, self-capacitance and loss, the loss growing
// as the square root of the frequency) put into the `nec` deck at 0.5 %
// either side of 7 MHz, the ground loss added to the feed resistance. The
// 2:1 bandwidth is 7 MHz / (Q sqrt 2).
TEST_F(CheckWithNec2c, TheTunedAntennasQIsNec2cs) {
  const TempDir tmp;
  const Args uniform = worked_args({"--lower-dia", "10", "--upper-dia", "10"});
  const nlohmann::json doc = check_json(uniform, tmp.path());
  ASSERT_TRUE(doc.is_object());
  const auto& nec = doc["check"]["nec2"];
  const double L = nec["inductance"].get<double>() * 1e-6;
  const double C = nec["coil-self-capacitance"].get<double>() * 1e-12;
  const double r = nec["coil-loss-r"].get<double>();
  const auto coil = [&](double f) {
    const std::complex<double> winding(r * std::sqrt(f / 7), 2 * M_PI * f * 1e6 * L);
    const std::complex<double> cap(0, -1 / (2 * M_PI * f * 1e6 * C));
    return winding * cap / (winding + cap);
  };
  const double step = 0.005;
  const std::complex<double> below =
      feed_with(uniform, coil(7 * (1 - step)).real(), coil(7 * (1 - step)).imag(), 7 * (1 - step));
  const std::complex<double> above =
      feed_with(uniform, coil(7 * (1 + step)).real(), coil(7 * (1 + step)).imag(), 7 * (1 + step));
  const double resistance = nec["feed-r"].get<double>();  // the ground's 10 ohm included
  const double q = std::abs(above - below) / (2 * step) / (2 * resistance);
  EXPECT_NEAR(nec["antenna-q"].get<double>(), q, 0.01 * q);
  EXPECT_NEAR(nec["swr-2-bandwidth"].get<double>(), 7000 / (q * std::sqrt(2)), 0.01 * 7000 / q);
  // Q and bandwidth of every representation, as the chosen one's.
  for (const auto& other : doc["check"]["other-representations"]) {
    SCOPED_TRACE(other["coil-radius"].get<std::string>());
    const double q_other = other["antenna-q"].get<double>();
    EXPECT_GT(q_other, 0.8 * q);
    EXPECT_LT(q_other, 1.2 * q);
    EXPECT_NEAR(other["swr-2-bandwidth"].get<double>(), 7000 / (q_other * std::sqrt(2)), 1e-6);
  }
  EXPECT_TRUE(tmp.empty());
}

TEST_F(CheckWithNec2c, SteppedAnswerLiesBetweenTheConductorsRadii) {
  const TempDir tmp;
  const nlohmann::json doc = check_json(worked_args(), tmp.path());
  ASSERT_TRUE(doc.is_object());
  const double chosen = doc["check"]["nec2"]["coil-reactance"].get<double>();
  double lower = NAN, upper = NAN;
  for (const auto& other : doc["check"]["other-representations"]) {
    if (other["coil-radius"] == "lower") lower = other["coil-reactance"].get<double>();
    if (other["coil-radius"] == "upper") upper = other["coil-reactance"].get<double>();
  }
  EXPECT_LT(lower, chosen);
  EXPECT_LT(chosen, upper);
  EXPECT_LT(std::abs(doc["check"]["nec2"]["feed-x"].get<double>()), 1);
  EXPECT_TRUE(tmp.empty());
}

// nec2c limits the length of its file names; check gives it short ones in
// its folder, so a TMPDIR of 200 characters does.
TEST_F(CheckWithNec2c, ALongTmpdirDoes) {
  const TempDir tmp;
  std::string tmpdir = tmp.path();
  while (tmpdir.size() < 200) tmpdir += "/" + std::string(40, 't');
  fs::create_directories(tmpdir);
  const nlohmann::json doc = check_json(worked_args(), tmpdir);
  ASSERT_TRUE(doc.is_object());
  EXPECT_LT(std::abs(doc["check"]["nec2"]["feed-x"].get<double>()), 1);
  EXPECT_TRUE(fs::is_empty(tmpdir));
}

// The runs side by side give the report of the runs one at a time, to the
// byte, in every form, for the stepped and the uniform design.
TEST_F(CheckWithNec2c, RunsSideBySideGiveTheOneAtATimeReport) {
  for (const Args& design : {worked_args(), worked_args({"--lower-dia", "10"})}) {
    for (const Args& form : {Args{}, Args{"--json"}, Args{"--csv"}}) {
      Args args = with_command("check", design);
      args.insert(args.end(), form.begin(), form.end());
      SCOPED_TRACE(args[2] + (form.empty() ? "" : " " + form[0]));
      Args one = args, four = args;
      one.insert(one.end(), {"--jobs", "1"});
      four.insert(four.end(), {"--jobs", "4"});
      const CalcRun a = run_calc(one), b = run_calc(four), c = run_calc(args);
      EXPECT_EQ(a.exit_code, 0) << a.err;
      EXPECT_FALSE(a.out.empty());
      EXPECT_EQ(a.out, b.out);
      EXPECT_EQ(a.out, c.out);
      EXPECT_EQ(a.err, b.err);
      EXPECT_EQ(a.err, c.err);
    }
  }
}

TEST(CalcCheckEngine, MissingOrFailingEngineEndsWithOneLine) {
  const TempDir bin;
  const std::string fails = bin.script("fails", "echo 'deck rejected' >&2\nexit 3");
  const std::string garbage = bin.script("garbage", "echo garbage > \"$4\"");
  const std::string silent = bin.script("silent", "exit 0");
  struct Case {
    const char* name;
    Args extra;
    std::vector<std::string> env;
    const char* message;
  };
  const Case cases[] = {
      {"not on PATH", {}, {"PATH=" + bin.path() + "/none"}, "install the Debian package nec2c"},
      {"bad --nec2c", {"--nec2c", bin.path() + "/none"}, {}, "install the Debian package nec2c"},
      {"a folder as --nec2c", {"--nec2c", bin.path()}, {}, "is not an executable program"},
      {"non-zero exit", {"--nec2c", fails}, {}, "failed (exit status 3): deck rejected"},
      {"garbled output", {"--nec2c", garbage}, {}, "output cannot be read"},
      {"no output", {"--nec2c", silent}, {}, "wrote no output"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir tmp;
    std::vector<std::string> env = c.env;
    env.push_back("TMPDIR=" + tmp.path());
    expect_usage_error(run_calc(with_command("check", worked_args(c.extra)), env), c.message);
    EXPECT_TRUE(tmp.empty());
  }
}

// quendral-calc check with an engine that says it started and then waits;
// the signal arrives while it waits.
TEST(CalcCheckEngine, SignalDuringTheRunRemovesTheFolder) {
  for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
    SCOPED_TRACE(sig);
    expect_signal_ends_engine_run("check", sig);
  }
}

}  // namespace
}  // namespace testutil
