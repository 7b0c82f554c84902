// The rig's view of the worked example: through a line of no length the
// rig sees the antenna side itself; a lossless half-wave line repeats it at
// the design frequency, keeps every SWR band and puts the rig's reactance
// zero on the antenna's resonance when it is a half wave there; a lossy line loses at least its
// matched loss, widens the SWR bands and moves the bare antenna's lowest SWR above its resonance,
// to where a scan of the rig's SWR finds it.
#include "model/feeder_response.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "model/coax_table.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

const Design kD = design_for(testutil::kWorkedExample);

MatchOption bare(const Design& d) {
  return {designed_coil(d), 0, feed_impedance(d), LNetwork{}};
}

FeederLine lossless_half_wave(double f) {
  return {{0, 0}, 0.66, 50, 0.5 * 0.66 * 299.792458 / f};
}

const FeederLine kRg58{fitted_attenuation(coax_figures(Coax::kRg58)), 0.66, 50, 20};

TEST(FeederResponse, ANoLengthLineIsTheAntennaSide) {
  const Match m = match_design(kD);
  for (const MatchOption& o : {m.separate, bare(kD)}) {
    for (double f : {6.98, 7.0, 7.03}) {
      SCOPED_TRACE(f);
      const ResponseRow a = response_row(kD, o, 50, f);
      const RigRow r = rig_row(kD, o, {kRg58.attenuation, 0.66, 50, 0}, 50, f);
      const double swr_side = o.network.series.part == Part::none ? a.swr : a.swr_matched;
      EXPECT_NEAR(r.swr, swr_side, 1e-12 * swr_side);
      EXPECT_EQ(r.matched_db, 0);
      EXPECT_NEAR(r.loss_db, 0, 1e-15);
      EXPECT_NEAR(r.efficiency, a.efficiency, 1e-12);
    }
  }
}

TEST(FeederResponse, ALosslessHalfWaveKeepsTheAntennasFigures) {
  const Match m = match_design(kD);
  const FeederLine line = lossless_half_wave(kD.F);
  const RigRow at_f = rig_row(kD, bare(kD), line, 50, kD.F);
  EXPECT_NEAR(at_f.R, kD.RT, 1e-9);
  EXPECT_NEAR(at_f.X, kD.XIN, 1e-9);
  const ResponseSummary antenna = response_summary(kD, m.separate, 50);
  const RigSummary rig = rig_summary(kD, m.separate, line, 50, antenna.bands[2]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(rig.bands[i].low, antenna.bands[i].low, 1e-9);
    EXPECT_NEAR(rig.bands[i].high, antenna.bands[i].high, 1e-9);
  }
  // A half wave at the resonance shows the rig its zero reactance there.
  const RigSummary bare_rig =
      rig_summary(kD, bare(kD), lossless_half_wave(antenna.resonance), 50, antenna.bands[2]);
  EXPECT_NEAR(bare_rig.zero_reactance, antenna.resonance, 1e-12);
}

// The lowest of the rig's SWR on a grid of 0.1 Hz about `near`.
double scanned_lowest(const MatchOption& o, const FeederLine& line, double near) {
  double best_f = near, best = HUGE_VAL;
  for (int i = -20000; i <= 20000; ++i) {
    const double f = near + i * 1e-7;
    const double s = rig_row(kD, o, line, 50, f).swr;
    if (s < best) {
      best = s;
      best_f = f;
    }
  }
  return best_f;
}

TEST(FeederResponse, ALossyLineWidensTheBandsAndMovesTheLowestSwr) {
  const Match m = match_design(kD);
  const ResponseSummary antenna = response_summary(kD, m.separate, 50);
  const RigSummary rig = rig_summary(kD, m.separate, kRg58, 50, antenna.bands[2]);
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_LT(rig.bands[i].low, antenna.bands[i].low);
    EXPECT_GT(rig.bands[i].high, antenna.bands[i].high);
  }
  // Matched at F: the rig's SWR is lowest there, the loss only the matched.
  EXPECT_NEAR(rig.lowest_swr_f, kD.F, 1e-6);
  EXPECT_NEAR(rig_row(kD, m.separate, kRg58, 50, kD.F).extra_db, 0, 1e-9);
  // Bare: above the resonance, where the loss grows with the frequency.
  const RigSummary bare_rig = rig_summary(kD, bare(kD), kRg58, 50, antenna.bands[2]);
  EXPECT_GT(bare_rig.lowest_swr_f, antenna.resonance + 1e-4);
  EXPECT_NEAR(bare_rig.lowest_swr_f, scanned_lowest(bare(kD), kRg58, bare_rig.lowest_swr_f), 2e-7);
  const RigRow row = rig_row(kD, bare(kD), kRg58, 50, kD.F);
  EXPECT_GT(row.extra_db, 0.1);
  EXPECT_NEAR(row.matched_db, attenuation_db_per_100m(kRg58.attenuation, kD.F) * 0.2, 1e-12);
  EXPECT_NEAR(row.loss_db, row.matched_db + row.extra_db, 1e-12);
  EXPECT_NEAR(row.efficiency, kD.EFF1 * std::pow(10, -row.loss_db / 10) * 100, 1e-9);
  // The rig's reactance zero is a zero.
  const RigRow zero = rig_row(kD, bare(kD), kRg58, 50, bare_rig.zero_reactance);
  EXPECT_NEAR(zero.X, 0, 1e-9);
}

}  // namespace
}  // namespace model
