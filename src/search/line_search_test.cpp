// The line search on made-up efficiency curves whose best value and band
// are known in closed form, each with a feature narrower than the scan step
// (0.1 on a range of 99.8): a peak beside an undefined stretch at a zero of
// the reactance, an undefined stretch where the self-resonance dips below
// the frequency between two scan values, and a dip out of the band whose
// bottom falls between two scan values; a logarithmic range; and a curve
// defined nowhere.
#include "search/line_search.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace search {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kFreq = 100;     // MHz
constexpr double kRefEff = 0.5;   // the reference the loss in dB is taken against
constexpr int kScanPoints = 999;  // 0.1 steps over 0.1 .. 99.9
const LineRange kHeights = {0.1, 99.9, false};

// The efficiency at which a design is 0.1 dB below one of efficiency `best`.
double band_floor(double best) {
  return best * std::exp(-0.1 / 4.343);
}

struct Curve {
  std::function<double(double)> eff;
  std::function<double(double)> reactance = [](double) { return 100.0; };
  std::function<double(double)> self_resonance = [](double) { return 10 * kFreq; };
};

LineProbe probe_of(const Curve& c) {
  return [c](double x) {
    model::Design d;
    d.F = kFreq;
    d.FSELF = c.self_resonance(x);
    d.XL = c.reactance(x);
    // As the model: undefined while the coil works far above self-resonance.
    d.EFF1 = d.FSELF < 0.95 * kFreq ? kNaN : c.eff(x);
    d.DB = 4.343 * std::log(kRefEff / d.EFF1);
    return d;
  };
}

LineSearch search(const Curve& c, LineRange range = kHeights) {
  return LineSearch(
      probe_of(c), [](const model::Design&) { return true; }, range, kScanPoints);
}

// A broad peak of 0.4 at 50.
double broad(double x) {
  return 0.4 - 1e-5 * (x - 50) * (x - 50);
}

TEST(LineSearch, NarrowPeakBesideAnUndefinedStretch) {
  // The reactance passes zero at 70.03, between the scan values 70.0 and
  // 70.1; the design is undefined within 1e-4 of it and peaks at 0.6 just
  // to the right, falling back to the broad peak within 2e-4.
  const double zero = 70.03, gap = 1e-4;
  Curve c;
  c.reactance = [zero](double x) { return x - zero; };
  c.eff = [zero, gap](double x) {
    if (std::fabs(x - zero) < gap) return kNaN;
    const double spike = x > zero ? 0.6 - 1000 * (x - zero - gap) : 0.0;
    return std::max(broad(x), spike);
  };
  const LineSearch line = search(c);
  EXPECT_NEAR(line.best(), zero + gap, 1e-6);
  const double best = c.eff(line.best());
  const Band band = line.band(line.best(), 4.343 * std::log(kRefEff / best) + 0.1);
  EXPECT_NEAR(band.from, zero + gap, 1e-6);
  EXPECT_NEAR(band.to, zero + gap + (best - band_floor(best)) / 1000, 1e-6);
  EXPECT_EQ(band.from_end, BandEnd::kUndefined);
  EXPECT_NEAR(band.from_beyond, zero + gap, 1e-6);
  EXPECT_LT(band.from_beyond, band.from);
  EXPECT_TRUE(std::isnan(c.eff(band.from_beyond)));
  EXPECT_EQ(band.to_end, BandEnd::kLoss);
  EXPECT_GT(band.to_beyond, band.to);
}

TEST(LineSearch, UndefinedWhereTheSelfResonanceDipsBetweenScanValues) {
  // Below 0.95 F, undefined, within sqrt(0.001) of 30.05; at the scan
  // values 30.0 and 30.1 still above F.
  Curve c;
  c.eff = broad;
  c.self_resonance = [](double x) { return kFreq * (0.9 + 50 * (x - 30.05) * (x - 30.05)); };
  const LineSearch line = search(c);
  EXPECT_NEAR(line.best(), 50, 1e-6);
  const Band band = line.band(line.best(), 4.343 * std::log(kRefEff / 0.4) + 0.1);
  // Without the stretch the band would reach 50 - sqrt((0.4 - floor) / 1e-5).
  EXPECT_NEAR(band.from, 30.05 + std::sqrt(0.001), 1e-6);
  EXPECT_NEAR(band.to, 50 + std::sqrt((0.4 - band_floor(0.4)) / 1e-5), 1e-6);
  EXPECT_EQ(band.from_end, BandEnd::kUndefined);
  EXPECT_EQ(band.to_end, BandEnd::kLoss);
}

TEST(LineSearch, BandEndsAtADipBetweenScanValues) {
  // Level at `level` from 55 on, with a V-shaped dip of depth `depth` and
  // half-width 0.3 centred on 60.05: out of the band only within `w` of
  // its centre, less than the distance to the scan values 60.0 and 60.1.
  const double level = broad(55), floor = band_floor(0.4), w = 0.02;
  const double depth = (level - floor) / (1 - w / 0.3);
  Curve c;
  c.eff = [=](double x) {
    if (x < 55) return broad(x);
    return level - depth * std::max(0.0, 1 - std::fabs(x - 60.05) / 0.3);
  };
  const LineSearch line = search(c);
  EXPECT_NEAR(line.best(), 50, 1e-6);
  const Band band = line.band(line.best(), 4.343 * std::log(kRefEff / 0.4) + 0.1);
  EXPECT_NEAR(band.from, 50 - std::sqrt((0.4 - floor) / 1e-5), 1e-6);
  EXPECT_NEAR(band.to, 60.05 - w, 1e-6);
  EXPECT_EQ(band.to_end, BandEnd::kLoss);
  EXPECT_NEAR(band.to_beyond, 60.05 - w, 1e-6);
}

TEST(LineSearch, BandEndsAtTheRangeAndWhereItIsNotTolerated) {
  // Rising to its best at the top of the range; below 80 the designs are
  // neither acceptable nor tolerated in the band, so the band ends at 80
  // for that, not for its loss (which would end it near 9).
  Curve c;
  c.eff = [](double x) { return 0.39 + 0.0001 * x; };
  const LineSearch line(
      probe_of(c), [](const model::Design& d) { return d.EFF1 >= 0.39 + 0.0001 * 80; }, kHeights,
      kScanPoints);
  EXPECT_EQ(line.best(), 99.9);
  const Band band = line.band(line.best(), 4.343 * std::log(kRefEff / c.eff(99.9)) + 0.1);
  EXPECT_EQ(band.to, 99.9);
  EXPECT_EQ(band.to_end, BandEnd::kRangeEnd);
  EXPECT_TRUE(std::isnan(band.to_beyond));
  EXPECT_NEAR(band.from, 80, 1e-6);
  EXPECT_EQ(band.from_end, BandEnd::kNotTolerated);
  EXPECT_LT(band.from_beyond, 80);
}

TEST(LineSearch, LogarithmicRange) {
  Curve c;
  c.eff = [](double x) { return 0.5 - 0.01 * std::log(x / 100) * std::log(x / 100); };
  const LineSearch line = search(c, {5, 5000, true});
  EXPECT_NEAR(line.best(), 100, 1e-5);
  const Band band = line.band(line.best(), 0.1);
  const double reach = std::sqrt((0.5 - band_floor(0.5)) / 0.01);
  EXPECT_NEAR(band.from, 100 * std::exp(-reach), 1e-5);
  EXPECT_NEAR(band.to, 100 * std::exp(reach), 1e-5);
  // The ends of the range are its own values, not ones through exp and ln.
  EXPECT_EQ(range_x({5, 5000, true}, range_u({5, 5000, true}, 5)), 5);
  EXPECT_EQ(range_x({5, 5000, true}, range_u({5, 5000, true}, 5000)), 5000);
}

TEST(LineSearch, NothingAcceptable) {
  Curve c;
  c.eff = [](double) { return kNaN; };
  const LineSearch line = search(c);
  EXPECT_TRUE(std::isnan(line.best()));
  const Band band = line.band(50, 1);
  EXPECT_TRUE(std::isnan(band.from));
  EXPECT_TRUE(std::isnan(band.to));
}

}  // namespace
}  // namespace search
