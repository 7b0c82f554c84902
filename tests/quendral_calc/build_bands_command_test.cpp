// End-to-end tests of what build adds: for --bands, one coil wound for the
// lowest frequency and a tap for each other, every tap checked with the
// fixed-coil model (it resonates within a tenth of a turn's shift of its
// frequency) and compared with a coil designed for that band alone; for
// --feeder, the analyser's reading at the rig and the two ways of feeding,
// as response and match give them; for --band, the settings retune finds;
// and the mistakes of --bands refused.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

const Args kFeeder = {"--feeder", "rg-213", "--feeder-length", "25"};

TEST(CalcBuildBands, EachTapResonatesItsBandInTheFixedCoilModel) {
  const CalcRun run =
      run_calc(with_command("build", worked_args({"--bands", "14.2,7.1,10.12", "--json"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(run.err, "--freq is not used: --bands winds the coil for its lowest, 7.1 MHz\n");
  const nlohmann::json doc = nlohmann::json::parse(run.out);
  EXPECT_EQ(doc["inputs"]["freq"], 7.1);
  const nlohmann::json design =
      json_of(with_command("design", worked_args({"--freq", "7.1", "--json"})));
  EXPECT_EQ(doc["build"]["design-turns"], design["results"]["turns"]);
  const nlohmann::json& b = doc["build"];
  double shorted = 0;
  for (const auto& [i, f] : {std::pair{1, 10.12}, std::pair{2, 14.2}}) {
    const std::string k = "tap-" + std::to_string(i) + "-";
    SCOPED_TRACE(k);
    EXPECT_EQ(b[k + "freq"].get<double>(), f);
    const double tap = b[k + "turns"].get<double>();
    EXPECT_NEAR(tap * 10, std::round(tap * 10), 1e-9);  // in tenths of a turn
    EXPECT_GT(tap, shorted);
    shorted = tap;
    EXPECT_NEAR(tap + b[k + "active"].get<double>(), b["design-turns"].get<double>(), 1e-9);
    const double per_turn = b[k + "khz-per-turn"].get<double>();
    EXPECT_GT(per_turn, 0);
    EXPECT_LE(std::fabs(b[k + "resonance"].get<double>() - f) * 1000, 0.1 * per_turn);
    // A coil wound for the band alone does a little better than the tap.
    const nlohmann::json own = json_of(
        with_command("design", worked_args({"--freq", nlohmann::json(f).dump(), "--json"})));
    EXPECT_EQ(b[k + "own-efficiency"], own["results"]["efficiency"]);
    EXPECT_LT(b[k + "efficiency"].get<double>(), own["results"]["efficiency"].get<double>());
    EXPECT_GT(b[k + "shorted-loss"].get<double>(), 0);
  }
  EXPECT_EQ(b["taps-notes"].size(), 2u);
  // The table gives a section to them.
  const CalcRun table =
      run_calc(with_command("build", worked_args({"--bands", "7.1,10.12,14.2"}, "--freq")));
  EXPECT_EQ(table.err, "");
  EXPECT_NE(table.out.find("One coil for 7.1, 10.12, 14.2 MHz: taps from the coil's bottom end"),
            std::string::npos);
}

TEST(CalcBuildBands, TheFeederSectionIsWhatResponseAndMatchGive) {
  const nlohmann::json b =
      json_of(with_command("build", worked_args(plus(kFeeder, {"--json"}))))["build"];
  const nlohmann::json response = json_of(with_command(
      "response",
      worked_args(plus(kFeeder, {"--network", "none", "--points", "3", "--json"}))))["response"];
  EXPECT_EQ(b["rig-r"], response["rows"][1]["rig-r"]);
  EXPECT_EQ(b["rig-x"], response["rows"][1]["rig-x"]);
  EXPECT_EQ(b["rig-lowest-swr-freq"], response["rig-summary"]["lowest-swr-freq"]);
  EXPECT_EQ(b["rig-zero-reactance"], response["rig-summary"]["zero-reactance"]);
  const nlohmann::json match =
      json_of(with_command("match", worked_args(plus(kFeeder, {"--json"}))))["match"];
  EXPECT_NEAR(b["rig-efficiency-tuner"].get<double>(),
              match["tuner-in-shack"]["efficiency-from-rig"].get<double>(), 1e-12);
  EXPECT_NEAR(b["rig-efficiency-network"].get<double>(),
              match["networks"][0]["efficiency-from-rig"].get<double>(), 1e-12);
}

TEST(CalcBuildBands, TheBandSectionCountsWhatRetuneFinds) {
  for (const Args& feeder : {Args{}, kFeeder}) {
    SCOPED_TRACE(feeder.size());
    const Args band = plus(feeder, {"--band", "40m", "--region", "1", "--json"});
    const nlohmann::json b = json_of(with_command("build", worked_args(band)))["build"];
    const nlohmann::json r = json_of(with_command("retune", worked_args(band)))["retune"];
    EXPECT_EQ(b["band-settings"], r["count"]);
    EXPECT_EQ(b["band-turns-low"], r["settings"].front()["turns"]);
    EXPECT_EQ(b["band-turns-high"], r["settings"].back()["turns"]);
    EXPECT_EQ(b["band-covered"], 0);
  }
}

TEST(CalcBuildBands, ABandNoTapReachesIsSaid) {
  // 3 m is taller than a quarter wave at 28 MHz.
  const nlohmann::json b =
      json_of(with_command("build", worked_args({"--bands", "7,28", "--json"}, "--freq")))["build"];
  EXPECT_TRUE(b["tap-1-turns"].is_null());
  EXPECT_TRUE(b["tap-1-own-efficiency"].is_null());  // the model would shorten the antenna
  EXPECT_EQ(b["taps-notes"].back(),
            "No tap resonates the antenna at 28 MHz: it is taller than a quarter wave there, "
            "beyond the model.");
}

TEST(CalcBuildBands, MistakesAreRefused) {
  struct Case {
    const char* name;
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {"one band", {"--bands", "7.1"}, "--bands: '7.1' needs two frequencies or more"},
      {"twice", {"--bands", "7.1,7100kHz"}, "--bands: '7.1,7100kHz' names a frequency twice"},
      {"not a frequency", {"--bands", "7.1,twenty"}, "--bands: 'twenty' is not a number"},
      {"zero", {"--bands", "0,7.1"}, "--bands: '0,7.1' has a frequency not above 0 MHz"},
      {"a feeder without length", {"--feeder", "rg-58"}, "the feeder needs --feeder-length"},
      {"a band without region", {"--band", "80m"}, "--band 80m needs --region"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("build", worked_args(c.extra))), c.message);
  }
}

}  // namespace
}  // namespace testutil
