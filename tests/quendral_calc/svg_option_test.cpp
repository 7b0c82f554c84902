// End-to-end tests of --svg on `sweep` and `response`: the file is
// well-formed SVG whose curve, read back through its tick labels, is the
// sweep's own CSV; it is titled with the inputs that stay fixed; it renders
// through Debian's rsvg-convert (skipped, saying so, without it); stdout
// carries the same text as without --svg; a sweep's chart marks its best
// row and band and draws the rows that are not resonant apart; a file or
// stdout that cannot be written is an error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "tests/support/calc_args.h"
#include "tests/support/calc_process.h"
#include "tests/support/svg_chart_reading.h"

namespace testutil {
namespace {

// Renders `svg_path` to PNG; stderr must stay empty.
void expect_renders(const std::string& svg_path) {
  const std::string rsvg = find_in_path("rsvg-convert");
  if (rsvg.empty()) GTEST_SKIP() << "rsvg-convert not found (package librsvg2-bin)";
  const TempFile png("");
  const CalcRun render = run_program(rsvg, {"-o", png.path(), svg_path});
  EXPECT_EQ(render.exit_code, 0);
  EXPECT_EQ(render.err, "");
  EXPECT_EQ(slurp(png.path()).substr(0, 8), "\x89PNG\r\n\x1a\n");
}

const Args kSweep = {"sweep", "coil-height", "5", "95", "5"};

Args sweep_args(const Args& extra) {
  Args args = kSweep;
  const Args rest = worked_args(extra, "--coil-height");
  args.insert(args.end(), rest.begin(), rest.end());
  return args;
}

TEST(CalcSvg, SweepChartIsTheSweepsCsv) {
  const TempFile svg("");
  const CalcRun with = run_calc(sweep_args({"--csv", "--y", "feed-r", "--svg", svg.path()}));
  const CalcRun without = run_calc(sweep_args({"--csv"}));
  ASSERT_EQ(with.exit_code, 0) << with.err;
  EXPECT_EQ(with.out, without.out);
  EXPECT_EQ(with.err, without.err);
  // The CSV's coil-height and feed-r columns.
  const std::vector<std::string> l = lines_of(without.out);
  std::vector<std::string> header;
  std::istringstream head(l[0]);
  for (std::string f; std::getline(head, f, ',');) header.push_back(f);
  const auto column = [&](const std::string& key) {
    return std::find(header.begin(), header.end(), key) - header.begin();
  };
  std::vector<std::pair<double, double>> data;
  for (std::size_t i = 1; i < l.size(); ++i) {
    std::vector<std::string> f;
    std::istringstream row(l[i]);
    for (std::string v; std::getline(row, v, ',');) f.push_back(v);
    data.emplace_back(std::stod(f[column("coil-height")]), std::stod(f[column("feed-r")]));
  }
  ASSERT_EQ(data.size(), 19u);

  const testutil::XmlElement root = testutil::read_xml(slurp(svg.path()));
  const testutil::AxisInverse xi = testutil::x_axis_of(root), yi = testutil::y_axis_of(root);
  const auto curves = testutil::with_class(root, "curve-0");
  ASSERT_EQ(curves.size(), 1u);
  const auto points = testutil::points_of(*curves[0]);
  ASSERT_EQ(points.size(), data.size());
  for (std::size_t i = 0; i < points.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(xi.value(points[i].first), data[i].first, 0.02 * xi.per_px());
    EXPECT_NEAR(yi.value(points[i].second), data[i].second, 0.02 * yi.per_px());
  }
  const std::vector<std::string> texts = testutil::texts_of(root);
  const auto has = [&](const std::string& t) {
    return std::find(texts.begin(), texts.end(), t) != texts.end();
  };
  EXPECT_TRUE(has("Feedpoint resistance against coil height"));
  EXPECT_TRUE(has("Coil height (%)"));
  EXPECT_TRUE(has("Feedpoint resistance (ohm)"));
  // The fixed inputs, not the varied one.
  EXPECT_NE(slurp(svg.path()).find("height 3.00 m, lower-dia 25.0 mm"), std::string::npos);
  EXPECT_EQ(slurp(svg.path()).find("coil-height"), std::string::npos);
  expect_renders(svg.path());
}

// The sweep of the coil height over the whole range: the chart marks the
// row of greatest efficiency, shades the rows around it within 0.1 dB of it
// and draws the rows that are not resonant (feedpoint reactance, as shown
// to 0.1 ohm, not zero and more than 0.1 of the resistance) as markers
// apart from the curve, all as found here on the sweep's CSV rows; the
// terminal chart's legends say the same.
TEST(CalcSvg, SweepChartMarksTheBestRowItsBandAndTheRowsNotResonant) {
  const Args sweep = {"sweep", "coil-height", "0.1", "99.9", "0.5"};
  const auto args = [&](const Args& extra) {
    Args a = sweep;
    const Args rest = worked_args(extra, "--coil-height");
    a.insert(a.end(), rest.begin(), rest.end());
    return a;
  };
  const CalcRun csv = run_calc(args({"--csv"}));
  ASSERT_EQ(csv.exit_code, 0) << csv.err;
  const std::vector<std::string> l = lines_of(csv.out);
  std::vector<std::string> header;
  std::istringstream head(l[0]);
  for (std::string f; std::getline(head, f, ',');) header.push_back(f);
  const auto column = [&](const std::string& key) {
    return std::find(header.begin(), header.end(), key) - header.begin();
  };
  struct Row {
    double k, eff, db;
    bool resonant;
  };
  std::vector<Row> rows;
  for (std::size_t i = 1; i < l.size(); ++i) {
    std::vector<std::string> f;
    std::istringstream row(l[i]);
    for (std::string v; std::getline(row, v, ',');) f.push_back(v);
    const double x = std::stod(f[column("feed-x")]), r = std::stod(f[column("feed-r")]);
    rows.push_back({std::stod(f[column("coil-height")]), std::stod(f[column("efficiency")]),
                    std::stod(f[column("db")]), std::fabs(x) < 0.05 || std::fabs(x) <= 0.1 * r});
  }
  std::size_t best = 0;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].resonant && rows[i].eff > rows[best].eff) best = i;
  }
  std::size_t lo = best, hi = best;
  const auto in = [&](std::size_t i) {
    return rows[i].resonant && rows[i].db <= rows[best].db + 0.1;
  };
  while (lo > 0 && in(lo - 1)) --lo;
  while (hi + 1 < rows.size() && in(hi + 1)) ++hi;
  std::vector<double> apart;
  for (const Row& r : rows) {
    if (!r.resonant) apart.push_back(r.k);
  }
  ASSERT_FALSE(apart.empty());  // the coil at the very top cannot tune the antenna

  const TempFile svg("");
  const CalcRun plot = run_calc(args({"--plot", "--svg", svg.path()}));
  ASSERT_EQ(plot.exit_code, 0) << plot.err;
  const testutil::XmlElement root = testutil::read_xml(slurp(svg.path()));
  const testutil::AxisInverse xi = testutil::x_axis_of(root);
  const auto mark = testutil::with_class(root, "mark-0");
  ASSERT_EQ(mark.size(), 1u);
  EXPECT_NEAR(xi.value(testutil::number_in(*mark[0], "x1")), rows[best].k, 0.02 * xi.per_px());
  const auto band = testutil::with_class(root, "band-0");
  ASSERT_EQ(band.size(), 1u);
  const double x0 = testutil::number_in(*band[0], "x");
  EXPECT_NEAR(xi.value(x0), rows[lo].k, 0.02 * xi.per_px());
  EXPECT_NEAR(xi.value(x0 + testutil::number_in(*band[0], "width")), rows[hi].k,
              0.02 * xi.per_px());
  const auto markers = testutil::with_class(root, "curve-1");
  ASSERT_EQ(markers.size(), apart.size());
  for (std::size_t i = 0; i < markers.size(); ++i) {
    const double centre =
        testutil::number_in(*markers[i], "x") + testutil::number_in(*markers[i], "width") / 2;
    EXPECT_NEAR(xi.value(centre), apart[i], 0.02 * xi.per_px());
  }
  std::size_t curve_points = 0;
  for (const auto* piece : testutil::with_class(root, "curve-0")) {
    for (const auto& p : testutil::points_of(*piece)) {
      ++curve_points;
      EXPECT_LT(xi.value(p.first), apart.front() - 0.25);
    }
  }
  EXPECT_EQ(curve_points, rows.size() - apart.size());
  expect_renders(svg.path());

  char text[160];
  std::snprintf(text, sizeof text, "within 0.1 dB of the best row: %g to %g %%", rows[lo].k,
                rows[hi].k);
  EXPECT_NE(plot.out.find(text), std::string::npos) << text << "\n" << plot.out;
  std::snprintf(text, sizeof text, "the best row: radiating efficiency %.2f %% at %g %%",
                rows[best].eff, rows[best].k);
  EXPECT_NE(plot.out.find(text), std::string::npos) << text << "\n" << plot.out;
  EXPECT_NE(plot.out.find("not resonant, drawn apart"), std::string::npos);
}

TEST(CalcSvg, SweepChartBesideTheTerminalChart) {
  const TempFile svg("");
  const CalcRun both = run_calc(sweep_args({"--plot", "--svg", svg.path()}));
  const CalcRun plot = run_calc(sweep_args({"--plot"}));
  ASSERT_EQ(both.exit_code, 0) << both.err;
  EXPECT_EQ(both.out, plot.out);
  EXPECT_EQ(testutil::read_xml(slurp(svg.path())).name, "svg");
}

TEST(CalcSvg, ResponseChartRenders) {
  const TempFile svg("");
  const CalcRun with =
      run_calc(with_command("response", worked_args({"--svg", svg.path(), "--points", "41"})));
  const CalcRun without = run_calc(with_command("response", worked_args({"--points", "41"})));
  ASSERT_EQ(with.exit_code, 0) << with.err;
  EXPECT_EQ(with.out, without.out);
  const std::string text = slurp(svg.path());
  const testutil::XmlElement root = testutil::read_xml(text);
  EXPECT_EQ(testutil::points_of(*testutil::with_class(root, "curve-0").at(0)).size(), 41u);
  EXPECT_EQ(testutil::with_class(root, "band-0").size(), 1u);
  EXPECT_EQ(testutil::with_class(root, "band-1").size(), 1u);
  EXPECT_NE(text.find("height 3.00 m, lower-dia 25.0 mm"), std::string::npos);
  expect_renders(svg.path());
}

TEST(CalcSvg, WhatCannotBeWrittenIsAnError) {
  struct Case {
    const char* name;
    Args args;
    const char* message;
  };
  const Case cases[] = {
      {"chart of nothing", sweep_args({"--y", "feed-r"}), "--y needs --plot or --svg"},
      {"chart of too many rows",
       with_command("sweep",
                    worked_args({"coil-height", "0", "100", "0.0001", "--svg", "/dev/null"},
                                "--coil-height")),
       "--svg: a chart takes at most 100000 rows; this sweep has 1000001"},
      {"terminal chart of too many rows",
       with_command("sweep",
                    worked_args({"coil-height", "0", "100", "0.0001", "--plot"}, "--coil-height")),
       "--plot: a chart takes at most 100000 rows; this sweep has 1000001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expect_usage_error(run_calc(c.args), c.message);
  }
  for (const std::string command : {"response", "match"}) {
    SCOPED_TRACE(command);
    RunOptions full;
    full.out = Stdout::kDevFull;
    const CalcRun run = run_calc(with_command(command, worked_args()), full);
    EXPECT_EQ(run.exit_code, 1);
    EXPECT_EQ(run.err, "quendral-calc: cannot write the output: No space left on device\n");
  }
}

}  // namespace
}  // namespace testutil
