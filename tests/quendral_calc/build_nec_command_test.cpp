// End-to-end tests of `build --nec`: the trimming's bias is NEC-2's own
// figure for the design, the one `check` reports with the same engine (the
// resonance of the model's coil), widened either side by the spread of the
// refinements times the share of the coil reactance in the resonance (by
// hand for the worked example: 180.273 kHz a turn at 7 MHz, 37.05 turns,
// 0.47709). With the fake engine of tests/support/fake_nec2c.h and with
// Debian's nec2c; the engine's faults, its time-out and a signal end build
// as they end check, its folder removed; the engine's options without
// --nec are said to be unused.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/engine_signal.h"
#include "tests/support/fake_nec2c.h"

namespace testutil {
namespace {

namespace fs = std::filesystem;

// The worked example's share of the spread in the resonance.
constexpr double kShare = 180.273 / 7000 * 37.05 / 2;

struct Runs {
  nlohmann::json check, build;
  std::string build_err;
};

// check and build --nec of `design` with `engine`, both as JSON.
Runs check_and_build(const Args& design, const std::string& engine, const std::string& tmpdir) {
  Runs r;
  for (const char* command : {"check", "build"}) {
    Args a = with_command(command, design);
    a.insert(a.end(), {"--json", "--nec2c", engine});
    if (std::string(command) == "build") a.push_back("--nec");
    const CalcRun run = run_calc(a, {"TMPDIR=" + tmpdir});
    EXPECT_EQ(run.exit_code, 0) << command << ": " << run.err;
    (std::string(command) == "build" ? r.build : r.check) =
        nlohmann::json::parse(run.out, nullptr, false);
    if (std::string(command) == "build") r.build_err = run.err;
  }
  return r;
}

bool has_advice(const nlohmann::json& build, const std::string& text) {
  for (const auto& line : build["build"]["advice"]) {
    if (line.get<std::string>().find(text) != std::string::npos) return true;
  }
  return false;
}

// The bias build gives against check's figures: the resonance of the
// model's coil at the centre, the spread (at least 0.5 %) times the share
// either side.
void expect_bias_of_check(const Runs& r, double share) {
  ASSERT_TRUE(r.check.is_object());
  ASSERT_TRUE(r.build.is_object());
  const double resonance = r.check["check"]["nec2"]["resonance"].get<double>();
  const double spread = r.check["check"]["convergence"]["spread-percent"].get<double>();
  const double centre = (resonance / 7 - 1) * 100, half = share * std::max(spread, 0.5);
  const nlohmann::json& b = r.build["build"];
  EXPECT_EQ(b["bias-from"], "nec");
  EXPECT_NEAR(b["bias-low"].get<double>(), centre - half, 2e-4);
  EXPECT_NEAR(b["bias-high"].get<double>(), centre + half, 2e-4);
  // The resonance to expect is the wound coil's (9.02 kHz above 7 MHz in
  // the model) moved by that bias.
  EXPECT_NEAR(b["expected-resonance-low"].get<double>(),
              b["built-resonance"].get<double>() * (1 + (centre - half) / 100), 1e-6);
  EXPECT_TRUE(has_advice(r.build, "NEC-2 on this design, as check runs it"));
}

TEST(CalcBuildNec, TakesTheBiasCheckFindsWithAFakeEngine) {
  const TempDir bin, tmp;
  const std::string engine = bin.script("nec2c", fake_nec2c_body());
  const Runs r = check_and_build(worked_args(), engine, tmp.path());
  expect_bias_of_check(r, kShare);
  EXPECT_EQ(r.build_err, "");
  EXPECT_TRUE(tmp.empty());
  // The table says where the bias comes from.
  const CalcRun table = run_calc(with_command("build", worked_args({"--nec", "--nec2c", engine})),
                                 {"TMPDIR=" + tmp.path()});
  EXPECT_EQ(table.exit_code, 0) << table.err;
  EXPECT_NE(table.out.find("percent of the resonance, NEC-2 on this design"), std::string::npos)
      << table.out;
}

TEST(CalcBuildNec, EngineFaultsEndTheBuild) {
  const TempDir bin;
  const std::string fails = bin.script("fails", "echo 'deck rejected' >&2\nexit 3");
  const std::string slow = bin.script("slow", "exec sleep 30");
  struct Case {
    const char* name;
    Args extra;
    std::vector<std::string> env;
    const char* message;
  };
  const Case cases[] = {
      {"not on PATH",
       {"--nec"},
       {"PATH=" + bin.path() + "/none"},
       "build --nec: the NEC-2 engine nec2c is not on PATH: install the Debian package nec2c"},
      {"failing", {"--nec", "--nec2c", fails}, {}, "build --nec: "},
      {"failing, its message",
       {"--nec", "--nec2c", fails},
       {},
       "failed (exit status 3): deck rejected"},
      {"past the time-out",
       {"--nec", "--nec2c", slow, "--timeout", "0.2"},
       {},
       "(--timeout allows longer)"},
      {"bad time-out",
       {"--nec", "--nec2c", slow, "--timeout", "0"},
       {},
       "build --nec: --timeout: '0' is not a time from 0.01 to 86400 seconds"},
      {"coil as long as the antenna",
       {"--nec", "--nec2c", slow, "--coil-length", "3000"},
       {},
       "build --nec: no NEC-2 check for this design: the coil is as long as the antenna"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const TempDir tmp;
    std::vector<std::string> env = c.env;
    env.push_back("TMPDIR=" + tmp.path());
    const auto start = std::chrono::steady_clock::now();
    expect_usage_error(run_calc(with_command("build", worked_args(c.extra)), env), c.message);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(tmp.empty());
  }
}

TEST(CalcBuildNec, EngineOptionsWithoutNecAreUnused) {
  const TempDir bin;
  const std::string ran = bin.path() + "/ran";
  const std::string engine = bin.script("nec2c", "touch '" + ran + "'");
  const CalcRun run = run_calc(with_command("build", worked_args({"--nec2c", engine})));
  EXPECT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "--nec2c, --timeout and --jobs are not used without --nec\n");
  EXPECT_FALSE(fs::exists(ran));
  EXPECT_NE(run.out.find("NEC-2 cross-checks on record"), std::string::npos);
}

// A signal while build --nec waits on its engine ends build by that signal,
// the engine's folder gone.
TEST(CalcBuildNec, SignalDuringTheRunRemovesTheFolder) {
  expect_signal_ends_engine_run("build --nec", SIGTERM);
}

// With Debian's nec2c: the worked example's figure, 6.5744 MHz (-6.08 %,
// the README's accuracy table) with a spread of 1.38 %: 5.4 to 6.7 % low.
TEST(CalcBuildNec, WorkedExampleWithNec2c) {
  const std::string nec2c = find_in_path("nec2c");
  if (nec2c.empty()) GTEST_SKIP() << "nec2c not installed";
  const TempDir tmp;
  const Runs r = check_and_build(worked_args(), nec2c, tmp.path());
  expect_bias_of_check(r, kShare);
  const nlohmann::json& b = r.build["build"];
  EXPECT_NEAR(b["bias-low"].get<double>(), (6.5744 / 7 - 1) * 100 - kShare * 1.375, 0.01);
  EXPECT_NEAR(b["bias-high"].get<double>(), (6.5744 / 7 - 1) * 100 + kShare * 1.375, 0.01);
  EXPECT_TRUE(has_advice(r.build,
                         "spread by 1.38 % of the coil reactance (not converged): 5.4 "
                         "to 6.7 % low."));
  EXPECT_TRUE(tmp.empty());
}

}  // namespace
}  // namespace testutil
