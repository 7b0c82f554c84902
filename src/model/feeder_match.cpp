// The power walks from the rig to the antenna: through the tuner (when it
// is in the shack), along the feeder, through the network (when it is at
// the antenna); each stage's input is the power the one before delivers.
#include "model/feeder_match.h"

#include "model/bandwidth.h"
#include "model/fixed_coil.h"

namespace model {
namespace {

FeederRun run_feeder(const FeederLine& line, std::complex<double> z_load, double f, double power) {
  FeederRun r;
  r.Z_load = z_load;
  r.Z_rig = line_input_impedance(line, z_load, f);
  r.swr = swr(z_load, line.z0);
  r.loss = line_loss(line, z_load, f);
  r.power = power;
  r.stress = line_stress(line, z_load, f, power);
  return r;
}

}  // namespace

NetworkAtAntenna network_at_antenna(const BuiltDesign& d, const MatchOption& m,
                                    const FeederLine& line, ComponentQ q, double power,
                                    double z0_rig) {
  NetworkAtAntenna n;
  n.feeder = run_feeder(line, matched_impedance(d, m, d.F, q), d.F, power);
  n.network = match_power(d, m, q, power * n.feeder.loss.efficiency);
  n.swr_at_rig = swr(n.feeder.Z_rig, z0_rig);
  n.efficiency_from_rig = n.feeder.loss.efficiency * n.network.efficiency_from_feeder;
  return n;
}

TunerInShack tuner_in_shack(const BuiltDesign& d, const FeederLine& line, ComponentQ q,
                            double power, double z0_rig) {
  TunerInShack t;
  const std::complex<double> z_rig = line_input_impedance(line, feed_impedance(d), d.F);
  t.tuner = l_network(z_rig, z0_rig, d.F);
  t.tuner_power = network_power(t.tuner, z_rig, d.F, d.F, q, power);
  t.feeder = run_feeder(line, feed_impedance(d), d.F, t.tuner_power.P_load);
  t.efficiency_from_rig = t.tuner_power.efficiency * t.feeder.loss.efficiency * d.EFF1;
  return t;
}

}  // namespace model
