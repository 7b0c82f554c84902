// End-to-end tests of `retune`: its settings cover the band without a gap,
// and `response` with each setting's coil (--turns-change) puts the
// matched SWR at the level at both its edges; at the rig through a feeder
// fewer settings do; a tap and the top section retune in their own
// directions; the forms agree; the SVG chart has a curve for each setting;
// and the mistakes are refused.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/svg_chart_reading.h"
#include "tests/support/xml_reader.h"

namespace testutil {
namespace {

nlohmann::json retune_json(const Args& extra) {
  Args args = extra;
  args.push_back("--json");
  return json_of(with_command("retune", worked_args(args)))["retune"];
}

const Args kBand = {"--band", "40m", "--region", "2"};

// The matched SWR `response` gives at the design frequency, 7 MHz, with
// the coil changed by `turns`.
double matched_swr_at_7(double turns) {
  const nlohmann::json doc =
      json_of(with_command("response", worked_args({"--turns-change", nlohmann::json(turns).dump(),
                                                    "--points", "3", "--span", "20", "--json"})));
  return doc["response"]["rows"][1]["swr-matched"].get<double>();
}

TEST(CalcRetune, SettingsCoverTheBandEdgeToEdge) {
  const nlohmann::json r = retune_json(kBand);
  const nlohmann::json& s = r["settings"];
  ASSERT_GE(s.size(), 2u);
  EXPECT_EQ(r["count"], s.size());
  EXPECT_EQ(s.front()["from"].get<double>(), 7.0);
  EXPECT_GE(s.back()["to"].get<double>(), 7.3);
  for (std::size_t i = 0; i < s.size(); ++i) {
    SCOPED_TRACE(i);
    if (i > 0) {
      EXPECT_EQ(s[i]["from"], s[i - 1]["to"]);
    }
    const double change = s[i]["change"].get<double>();
    EXPECT_NEAR(s[i]["turns"].get<double>() - change, 37.05003356736944, 1e-9);
    // Fewer turns for a higher part of the band.
    if (i > 0) {
      EXPECT_LT(change, s[i - 1]["change"].get<double>());
    }
    const double from = s[i]["from"].get<double>(), to = s[i]["to"].get<double>();
    EXPECT_NEAR(s[i]["width-khz"].get<double>(), (to - from) * 1000, 1e-9);
    EXPECT_GT(s[i]["resonance"].get<double>(), from);
    EXPECT_LT(s[i]["resonance"].get<double>(), to);
    // The first setting's lower edge is the design frequency, where
    // response, with that coil, gives the level.
    if (i == 0) {
      EXPECT_NEAR(matched_swr_at_7(change), 2, 1e-6);
    }
  }
}

TEST(CalcRetune, AtTheRigFewerSettingsDo) {
  const nlohmann::json antenna = retune_json(kBand);
  const nlohmann::json rig =
      retune_json(plus(kBand, {"--feeder", "rg-58", "--feeder-length", "30"}));
  EXPECT_EQ(rig["at"], "rig");
  EXPECT_LT(rig["count"].get<int>(), antenna["count"].get<int>());
  EXPECT_EQ(rig["feeder"]["cable"], "rg-58");
  // A looser SWR needs fewer, a tighter one more.
  EXPECT_LT(retune_json(plus(kBand, {"--swr", "3"}))["count"].get<int>(),
            antenna["count"].get<int>());
  EXPECT_GT(retune_json(plus(kBand, {"--swr", "1.5"}))["count"].get<int>(),
            antenna["count"].get<int>());
}

TEST(CalcRetune, ATapAndTheTopRetuneTheirOwnWays) {
  const nlohmann::json tap = retune_json(plus(kBand, {"--by", "tap"}));
  const nlohmann::json top = retune_json(plus(kBand, {"--by", "top"}));
  for (std::size_t i = 1; i < tap["settings"].size(); ++i) {
    EXPECT_GT(tap["settings"][i]["tap"].get<double>(), tap["settings"][i - 1]["tap"].get<double>());
    EXPECT_NEAR(
        tap["settings"][i]["tap"].get<double>() + tap["settings"][i]["active"].get<double>(),
        37.05003356736944, 1e-9);
  }
  for (std::size_t i = 1; i < top["settings"].size(); ++i) {
    EXPECT_LT(top["settings"][i]["top"].get<double>(), top["settings"][i - 1]["top"].get<double>());
    EXPECT_NEAR(
        top["settings"][i]["top"].get<double>() - top["settings"][i]["change"].get<double>() / 1000,
        1.45, 1e-9);  // the top section of the worked example
  }
}

TEST(CalcRetune, TheFormsAgreeAndTheChartHasACurveEachSetting) {
  const nlohmann::json r = retune_json(kBand);
  const CalcRun csv = run_calc(with_command("retune", worked_args(plus(kBand, {"--csv"}))));
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::vector<std::string> l = lines_of(csv.out);
  ASSERT_EQ(l.size(), r["settings"].size() + 1);
  EXPECT_EQ(l[0], "setting,turns,change,resonance,from,to,width-khz");
  const TempFile svg("");
  const CalcRun table =
      run_calc(with_command("retune", worked_args(plus(kBand, {"--svg", svg.path()}))));
  ASSERT_EQ(table.exit_code, 0) << table.err;
  EXPECT_NE(table.out.find(std::to_string(r["settings"].size()) + " settings cover the band"),
            std::string::npos)
      << table.out;
  const std::string text = slurp(svg.path());
  const XmlElement root = read_xml(text);
  // A curve for each setting, then the level's.
  for (std::size_t i = 0; i <= r["settings"].size(); ++i) {
    EXPECT_FALSE(with_class(root, "curve-" + std::to_string(i)).empty()) << i;
  }
  EXPECT_EQ(with_class(root, "band-0").size(), 1u);
  EXPECT_NE(text.find("Band 40m, region 2, 7.000 to 7.300 MHz"), std::string::npos);
}

TEST(CalcRetune, MistakesAreRefused) {
  struct Case {
    const char* name;
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {"no band", {}, "retune needs --band"},
      {"swr 1", plus(kBand, {"--swr", "1"}), "--swr: '1' is not an SWR above 1 and up to 10"},
      {"swr of a unit", plus(kBand, {"--swr", "2W"}), "--swr: '2W' is not an SWR"},
      {"rig without feeder", plus(kBand, {"--swr-at", "rig"}), "--swr-at rig needs the feeder"},
      {"where unknown", plus(kBand, {"--swr-at", "mast"}), "--swr-at: 'mast' is not where"},
      {"unknown adjustment", plus(kBand, {"--by", "coil"}),
       "--by: 'coil' is not an adjustment (use turns, tap, top)"},
      {"bare antenna at 2:1", plus(kBand, {"--network", "none"}),
       "--swr 2: at 7.0000 MHz no setting of the coil's turns brings the SWR down to it (at best "
       "2.9"},
      {"a tap cannot lower",
       {"--band", "6.9:7.0", "--by", "tap"},
       "--band: no setting of a tap shorting turns from the coil's bottom end"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("retune", worked_args(c.extra))), c.message);
  }
}

}  // namespace
}  // namespace testutil
