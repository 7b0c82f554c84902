// End-to-end tests of --svg on `sweep` and `response`: the file is
// well-formed SVG whose curve, read back through its tick labels, is the
// sweep's own CSV; it is titled with the inputs that stay fixed; it renders
// through Debian's rsvg-convert (skipped, saying so, without it); stdout
// carries the same text as without --svg; a file or stdout that cannot be
// written is an error.
#include <gtest/gtest.h>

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
