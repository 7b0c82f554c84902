// Every kind of SVG file the tool writes goes through Debian's rsvg-convert,
// a real SVG renderer: it must render to PNG with nothing on stderr. Skipped,
// saying so, where rsvg-convert is not installed (scripts/install-deps
// installs it with librsvg2-bin).
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "model/calculate.h"
#include "pictures/build_sheet_svg.h"
#include "pictures/design_caption.h"
#include "pictures/svg_chart.h"
#include "tests/support/worked_example.h"

namespace pictures {
namespace {

namespace fs = std::filesystem;

// The shell's exit status is the answer: `command -v` gives 0 only when it finds the program, and
// its output is discarded.
bool have_rsvg_convert() {
  return std::system("command -v rsvg-convert >/dev/null 2>&1") == 0;
}

// Binary mode keeps the PNG bytes as they are. A file that cannot be opened reads as an empty
// string, so a PNG that was never written fails the signature comparison.
std::string contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SvgRender : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp here, so dir_ stays empty and the test body does not run.
    if (!have_rsvg_convert()) GTEST_SKIP() << "rsvg-convert not found (package librsvg2-bin)";
    // The test's name in the path keeps the tests of this fixture out of each other's directories.
    dir_ = fs::temp_directory_path() /
           ("quendral-svg-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
  }
  void TearDown() override {
    // TearDown also runs after a skip, when dir_ was never set and there is nothing to remove.
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  // Renders `svg`; the PNG must be written and stderr stay empty.
  void expect_renders(const std::string& name, const std::string& svg) {
    SCOPED_TRACE(name);
    const fs::path in = dir_ / (name + ".svg"), out = dir_ / (name + ".png"),
                   err = dir_ / (name + ".err");
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the renderer reads it.
    std::ofstream(in, std::ios::binary) << svg;
    // Single quotes keep blanks in the paths from splitting them, so `name` must not contain a
    // single quote itself.
    const std::string command =
        "rsvg-convert -o '" + out.string() + "' '" + in.string() + "' 2>'" + err.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << contents(err);
    EXPECT_EQ(contents(err), "");
    // These eight bytes are the PNG signature.
    EXPECT_EQ(contents(out).substr(0, 8), "\x89PNG\r\n\x1a\n");
  }

  fs::path dir_;
};

// At i = 100, f is 7, so x and g are 0 and the matched SWR is 1. At i = 0, x is about -1.15 and g
// about 0.50, giving about 2.98 matched and 7.75 unmatched, so the unmatched curve runs past y_max
// = 5. g stays below 1 because x * x is less than 4 + x * x, so 1 - g is never zero.
SvgChart swr_chart() {
  const model::Design d = model::design_for({3, 25, 10, 100, 50, 66.87, 10, 7});
  SvgChart c;
  c.title = {"SWR against frequency", design_caption(d)};
  c.x_title = "Frequency (MHz)";
  c.y_title = "SWR";
  SvgCurve matched{{}, {}, "Matched SWR", SvgStroke::kSolid};
  SvgCurve unmatched{{}, {}, "Unmatched SWR & more <", SvgStroke::kDashed};
  for (int i = 0; i <= 200; ++i) {
    const double f = 6.95 + i * 0.0005, x = 80 * (f / 7 - 7 / f);  // a series resonance
    const double g = std::sqrt(x * x / (4 + x * x));
    matched.x.push_back(f);
    // One NaN inside the matched curve, at f = 7.01, puts an undefined point through the renderer.
    matched.y.push_back(i == 120 ? std::nan("") : (1 + g) / (1 - g));
    unmatched.x.push_back(f);
    unmatched.y.push_back(2.6 * (1 + g) / (1 - g));
  }
  c.curves = {matched, unmatched};
  c.bands = {{6.985, 7.015, "SWR 2:1 or better"}, {6.992, 7.008, "SWR 1.5:1 or better"}};
  c.y_min = 1;
  c.y_max = 5;
  return c;
}

TEST_F(SvgRender, ChartsRenderWithoutErrors) {
  expect_renders("swr", render_svg_chart(swr_chart()));
  SvgChart sweep;
  sweep.title = {"Radiating efficiency against coil height \xC3\x98 \x1b[2J"};
  sweep.x_title = "Coil height (%)";
  sweep.y_title = "Radiating efficiency (%)";
  sweep.curves.push_back({{0.1, 50, 99.9}, {12, 24, 8}, "", SvgStroke::kSolid});
  expect_renders("sweep", render_svg_chart(sweep));
  // A default chart has no curves, titles or bands, and must still come out as a document that
  // renders.
  SvgChart empty;
  expect_renders("empty", render_svg_chart(empty));
}

// The sheets cover markup characters in figures and warnings, and for "tall" a sheet with neither.
TEST_F(SvgRender, BuildSheetsRenderWithoutErrors) {
  BuildSheet sheet;
  sheet.figures = {{"Turns to wind", "37", "turns"}, {"Wire", "1.80", "mm (13 AWG) <bare>"}};
  sheet.warnings = {"Voltage across the coil at 100 W: 3385 V RMS & 4787 V peak"};
  expect_renders("worked",
                 render_build_sheet_svg(model::design_for(testutil::kWorkedExample), sheet));
  expect_renders("tall",
                 render_build_sheet_svg(model::design_for({20, 40, 20, 150, 75, 30, 25, 1.8}), {}));
  expect_renders("whip",
                 render_build_sheet_svg(model::design_for({0.5, 10, 5, 60, 20, 10, 8, 28}), sheet));
}

}  // namespace
}  // namespace pictures
