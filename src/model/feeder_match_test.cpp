// The two ways of feeding: over a line of no length the network at the
// antenna is the match's own figures and the tuner in the shack is the
// L-network of separate components; over a lossy line the power walks from
// the rig to the antenna with nothing created or lost on the way, and the
// tuner in the shack pays the SWR's extra loss on the feeder.
#include "model/feeder_match.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/calculate.h"
#include "model/coax_table.h"
#include "tests/support/worked_example.h"

namespace model {
namespace {

const Design kD = design_for(testutil::kWorkedExample);
const FeederLine kRg58{fitted_attenuation(coax_figures(Coax::kRg58)), 0.66, 50, 20};

TEST(FeederMatch, OverNoLineEachWayIsAMatchNetwork) {
  const Match m = match_design(kD);
  const ComponentQ q;
  const FeederLine none{kRg58.attenuation, 0.66, 50, 0};
  const NetworkAtAntenna a = network_at_antenna(kD, m.separate, none, q, 100, 50);
  const MatchPower own = match_power(kD, m.separate, q, 100);
  EXPECT_NEAR(a.efficiency_from_rig, own.efficiency_from_feeder, 1e-12);
  EXPECT_NEAR(a.network.network.series.V, own.network.series.V, 1e-9);
  const TunerInShack t = tuner_in_shack(kD, none, q, 100, 50);
  EXPECT_NEAR(t.efficiency_from_rig, own.efficiency_from_feeder, 1e-12);
  EXPECT_NEAR(t.tuner.series.X, m.separate.network.series.X, 1e-9);
  EXPECT_NEAR(t.tuner.shunt.X, m.separate.network.shunt.X, 1e-9);
}

TEST(FeederMatch, ThePowerWalksFromTheRigToTheAntenna) {
  const Match m = match_design(kD);
  const ComponentQ q;
  const NetworkAtAntenna a = network_at_antenna(kD, m.separate, kRg58, q, 100, 50);
  EXPECT_EQ(a.feeder.power, 100);
  EXPECT_NEAR(a.network.network.P_in, 100 * a.feeder.loss.efficiency, 1e-12);
  // What reaches the antenna, times its radiating efficiency, is radiated.
  EXPECT_NEAR(100 * a.efficiency_from_rig, a.network.network.P_load * kD.EFF1, 1e-9);
  EXPECT_LT(a.feeder.swr, 1.01);
  EXPECT_NEAR(a.feeder.loss.matched_db, 0.762, 0.001);

  const TunerInShack t = tuner_in_shack(kD, kRg58, q, 100, 50);
  EXPECT_NEAR(t.feeder.power, t.tuner_power.P_load, 1e-12);
  EXPECT_NEAR(100 * t.efficiency_from_rig, t.feeder.power * t.feeder.loss.efficiency * kD.EFF1,
              1e-9);
  EXPECT_NEAR(t.feeder.swr, 50 / kD.RT, 1e-3);  // the bare feedpoint, nearly resistive
  EXPECT_NEAR(std::abs(network_input_impedance(t.tuner, t.feeder.Z_rig, kD.F, kD.F, kLossless) -
                       std::complex<double>(50, 0)),
              0, 1e-9);
  EXPECT_GT(t.feeder.loss.extra_db, 0.3);
  EXPECT_LT(t.efficiency_from_rig, a.efficiency_from_rig);
  // At SWR 2.9 the line's highest voltage and current are well above a
  // matched line's sqrt(P z0) and sqrt(P / z0).
  EXPECT_GT(t.feeder.stress.v_max, std::sqrt(t.feeder.power * 50) * 1.3);
  EXPECT_GT(t.feeder.stress.i_max, std::sqrt(t.feeder.power / 50) * 1.3);
}

}  // namespace
}  // namespace model
