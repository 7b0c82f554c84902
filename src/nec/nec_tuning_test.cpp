// The searches against a fake engine: an antenna whose feed impedance is a
// known function of the coil's load and the frequency, written in nec2c's
// output format, so that the deck writer, the output reader and the root
// searches are tested together without nec2c. The fake is resonant with a
// coil reactance of 1300 ohm at 7 MHz, and its feed reactance rises by 0.05
// ohm per ohm of coil reactance and by 400 ohm per MHz.
#include "nec/nec_tuning.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "model/calculate.h"
#include "model/coil_impedance.h"
#include "tests/support/calc_process.h"
#include "tests/support/worked_example.h"

namespace nec {
namespace {

using testutil::fields_of;

double number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

std::string result_text(std::complex<double> feed) {
  char row[256];
  std::snprintf(row, sizeof row, "    1     1  1.0000E+00  0.0000E+00  0 0  %.6E  %.6E  0 0 0\n",
                feed.real(), feed.imag());
  return std::string(" ANTENNA INPUT PARAMETERS\n TAG SEG\n No: No:\n") + row +
         " INPUT POWER   =  1.0E-03 Watts\n RADIATED POWER=  5.0E-04 Watts\n";
}

class FakeEngine : public NecEngine {
 public:
  std::string run(const std::string& deck) override {
    ++runs;
    std::string out;
    double r = 0, x = 0;
    int segments = 1;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> f = fields_of(line);
      if (f.size() == 7 && f[0] == "LD" && f[1] == "4") {
        segments = static_cast<int>(number(f[4]));
        r = number(f[5]) * segments;
        x = number(f[6]) * segments;
      }
      if (f.size() == 7 && f[0] == "FR") {
        const double freq = number(f[5]);
        out += result_text({4 + r, 0.05 * (x - 1300) + 400 * (freq - 7)});
      }
    }
    return out;
  }
  int runs = 0;
};

TEST(RisingRoot, FindsTheRisingCrossingNotThePole) {
  // Rises through 0 at 1000 and falls through a pole at 1500.
  const auto g = [](const std::vector<double>& xs) {
    std::vector<double> out;
    for (double x : xs) out.push_back((x - 1000) / (1500 - x));
    return out;
  };
  const std::vector<double> scan = {500, 800, 1100, 1400, 1600, 2000};
  EXPECT_NEAR(rising_root(g, scan, 1200, 1e-9), 1000, 1e-6);
  // Only falling crossings: none.
  const std::vector<double> above = {1400, 1600, 2000};
  EXPECT_TRUE(std::isnan(rising_root(g, above, 1200, 1e-9)));
}

TEST(NecTuning, TunesTheFakeAntennaToItsResonance) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const NecModel m = nec_model(d, {});
  FakeEngine engine;
  NecProbe probe(engine, m);
  const TunedCoil t = tune_coil(probe, d);
  EXPECT_NEAR(t.reactance, 1300, kResonanceTolerance / 0.05 * 1.01);
  EXPECT_LT(std::abs(t.lossy.feed.imag()), kResonanceTolerance * 1.01);
  // Lossless: the coil's loss is left out, so the fake's feed R is 4.
  EXPECT_NEAR(t.lossless.feed.real(), 4, 1e-5);
  EXPECT_NEAR(t.lossy.feed.real(), 4 + t.load.real(), 1e-5);
  // The coil is the model's, wound for the found reactance.
  EXPECT_NEAR(t.coil.UHC * t.coil.OMEGA, t.coil.XL * std::sqrt(4 / (t.coil.QC * t.coil.QC) + 1),
              1e-9);
  EXPECT_LT(t.coil.UHC, d.UHC);
  EXPECT_LE(probe.runs(), 6);

  // With the model's own coil: 0.05 (X(f) - 1300) + 400 (f - 7) = 0, where
  // X(f) is the coil's reactance at f, found by bisection here.
  double lo = 6, hi = 8;
  for (int i = 0; i < 60; ++i) {
    const double mid = (lo + hi) / 2;
    const double g = 0.05 * (model::coil_impedance_at(d, mid).imag() - 1300) + 400 * (mid - 7);
    (g < 0 ? lo : hi) = mid;
  }
  EXPECT_NEAR(resonant_frequency(probe, d), lo, 1e-4);
}

// The fake's Q at 7 MHz: its feed reactance rises by 400 ohm per MHz and by
// 0.05 of the coil's, whose reactance wL / (1 - w^2 L C) (the winding and
// its self-capacitance, the loss left out) rises by
// L (1 + w^2 L C) / (1 - w^2 L C)^2 per rad/s; its resistance is 4 ohm, the
// coil's loss and the ground loss.
TEST(NecTuning, TheTunedAntennasQIsTheFakes) {
  const model::Design d = model::design_for(testutil::kWorkedExample);
  const NecModel m = nec_model(d, {});
  FakeEngine engine;
  NecProbe probe(engine, m);
  const TunedCoil t = tune_coil(probe, d);
  const double w = 2 * M_PI * 7e6, L = t.coil.UHC * 1e-6, C = t.coil.PF * 1e-12;
  const double wlc = w * w * L * C;
  const double coil_slope = L * (1 + wlc) / ((1 - wlc) * (1 - wlc)) * 2 * M_PI * 1e6;  // per MHz
  const double slope = 0.05 * coil_slope + 400;
  const double r = 4 + t.load.real() + d.RG;
  EXPECT_NEAR(t.q, 7 * slope / (2 * r), 2e-3 * t.q);
  // The steps either side of F are the antenna's own with the coil's load there.
  EXPECT_NEAR(t.below.feed.imag(), -t.above.feed.imag(), 0.01 * t.above.feed.imag());
  EXPECT_GT(t.above.feed.imag(), 0);
  EXPECT_LE(probe.runs(), 6);
}

}  // namespace
}  // namespace nec
