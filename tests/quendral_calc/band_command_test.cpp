// End-to-end tests of --band on response: the named bands' edges as the ITU
// Radio Regulations give them, by region where they differ; FROM:TO in
// MHz or kHz; the rows inside the band marked in every form and its edges
// in the table between the rows that straddle them; the terminal chart's
// marks; whether the matched 2:1 band covers it; and the mistakes refused.
#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"

namespace testutil {
namespace {

nlohmann::json band_of(const Args& band) {
  Args extra = band;
  extra.insert(extra.end(), {"--points", "11", "--json"});
  return json_of(with_command("response", worked_args(extra)))["response"];
}

TEST(CalcBand, NamedBandsHaveTheirAllocatedEdges) {
  struct Case {
    Args band;
    double low, high;
  };
  const Case cases[] = {
      {{"--band", "20m"}, 14.0, 14.35},
      {{"--band", "30m"}, 10.1, 10.15},
      {{"--band", "60m"}, 5.3515, 5.3665},
      {{"--band", "40m", "--region", "1"}, 7.0, 7.2},
      {{"--band", "40m", "--region", "2"}, 7.0, 7.3},
      {{"--band", "80m", "--region", "3"}, 3.5, 3.9},
      {{"--band", "160m", "--region", "1"}, 1.81, 1.85},
      {{"--band", "7000kHz:7.15"}, 7.0, 7.15},
      {{"--band", "6.95:7.05"}, 6.95, 7.05},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.band[1]);
    const nlohmann::json r = band_of(c.band);
    EXPECT_EQ(r["band"]["low"].get<double>(), c.low);
    EXPECT_EQ(r["band"]["high"].get<double>(), c.high);
    // The rows span the band about its middle, and say which lie in it.
    const nlohmann::json& rows = r["rows"];
    EXPECT_NEAR(rows[5]["freq"].get<double>(), (c.low + c.high) / 2, 1e-9);
    EXPECT_LT(rows.front()["freq"].get<double>(), c.low);
    EXPECT_GT(rows.back()["freq"].get<double>(), c.high);
    for (const auto& row : rows) {
      const double f = row["freq"].get<double>();
      EXPECT_EQ(row["in-band"].get<bool>(), f >= c.low && f <= c.high) << f;
    }
  }
}

TEST(CalcBand, TheTableMarksTheEdgesAndSaysWhetherTheBandIsCovered) {
  const CalcRun run = run_calc(with_command(
      "response", worked_args({"--band", "6.99:7.01", "--points", "7", "--span", "30"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const std::vector<std::string> l = lines_of(run.out);
  // Rows every 5 kHz from 6.985: the lower edge before 6.990, the upper
  // after 7.010.
  std::size_t lower = 0, upper = 0;
  for (std::size_t i = 0; i < l.size(); ++i) {
    if (l[i] == "---- 6.9900 MHz, lower edge of the band ----") lower = i;
    if (l[i] == "---- 7.0100 MHz, upper edge of the band ----") upper = i;
  }
  ASSERT_GT(lower, 0u);
  ASSERT_GT(upper, lower);
  EXPECT_EQ(l[lower + 1].substr(0, 5), "6.990");
  EXPECT_EQ(l[upper - 1].substr(0, 5), "7.010");
  // 20 kHz lies within the matched 2:1 band, 6.9750 to 7.0246 MHz.
  EXPECT_NE(run.out.find("      Matched SWR 2:1 covers the band     yes  the band 20.0 kHz"),
            std::string::npos)
      << run.out;
  const nlohmann::json wide = band_of({"--band", "7:7.1"});
  EXPECT_FALSE(wide["band"]["covered"].get<bool>());
  EXPECT_TRUE(band_of({"--band", "6.99:7.01"})["band"]["covered"].get<bool>());
  // CSV: one more column.
  const CalcRun csv = run_calc(with_command(
      "response", worked_args({"--band", "6.99:7.01", "--points", "7", "--span", "30", "--csv"})));
  EXPECT_EQ(lines_of(csv.out)[0], "freq,feed-r,feed-x,feed-z,swr,swr-matched,efficiency,in-band");
  EXPECT_EQ(lines_of(csv.out)[1].substr(lines_of(csv.out)[1].size() - 2), ",0");
  EXPECT_EQ(lines_of(csv.out)[2].substr(lines_of(csv.out)[2].size() - 2), ",1");
}

TEST(CalcBand, ThePlotMarksTheEdges) {
  const CalcRun run =
      run_calc(with_command("response", worked_args({"--band", "6.98:7.02", "--plot"})));
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find(":: Band 6.980 to 7.020 MHz, its edges"), std::string::npos) << run.out;
  // Two columns of ':' run down the plot area.
  const std::vector<std::string> l = lines_of(run.out);
  int marked_rows = 0;
  for (std::size_t i = 1; i < 21 && i < l.size(); ++i) {
    if (std::count(l[i].begin(), l[i].end(), ':') >= 2) ++marked_rows;
  }
  EXPECT_GE(marked_rows, 15);
}

TEST(CalcBand, MistakesAreRefused) {
  struct Case {
    const char* name;
    Args extra;
    const char* message;
  };
  const Case cases[] = {
      {"unknown",
       {"--band", "41m"},
       "--band: '41m' is not a band name or FROM:TO (use 2200m, 630m, 160m, 80m, 60m, 40m"},
      {"needs a region",
       {"--band", "40m"},
       "--band 40m needs --region: its edges are 7.000 to 7.200 MHz in region 1, 7.000 to 7.300 "
       "MHz in region 2, 7.000 to 7.200 MHz in region 3"},
      {"region 4",
       {"--band", "40m", "--region", "4"},
       "--region: '4' is not an ITU region (use 1, 2 or 3)"},
      {"region alone", {"--region", "1"}, "--region needs --band"},
      {"backwards", {"--band", "7.2:7.0"}, "--band: '7.2:7.0' is not FROM:TO with 0 < FROM < TO"},
      {"not frequencies", {"--band", "7:7.2m"}, "--band: '7:7.2m' is not a band name or FROM:TO"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(with_command("response", worked_args(c.extra))), c.message);
  }
}

}  // namespace
}  // namespace testutil
