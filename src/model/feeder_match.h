// The choice a builder weighs once the feeder is counted: the match network
// at the antenna, so that the feeder runs (nearly) matched, against a tuner
// in the shack, so that the feeder runs at the antenna's own SWR and the
// tuner matches whatever the rig end of the feeder shows. For each, at the
// design frequency with `power` W from the rig: what the feeder's antenna
// end sees, the impedance at its rig end, its loss, the highest voltage and
// current on it, and the efficiency from the rig (the networks with the
// components' Q). Pure, no I/O.
#pragma once

#include <complex>

#include "model/built_design.h"
#include "model/design.h"
#include "model/feeder_line.h"
#include "model/matching.h"

namespace model {

// The feeder in one way of feeding the antenna.
struct FeederRun {
  std::complex<double> Z_load;  // ohm, what the feeder's antenna end sees
  std::complex<double> Z_rig;   // ohm, the feeder's input
  double swr = 0;               // on the feeder, against its z0
  LineLoss loss;
  double power = 0;   // W entering the feeder
  LineStress stress;  // at that power
};

struct NetworkAtAntenna {
  FeederRun feeder;
  MatchPower network;              // at the power that reaches it
  double swr_at_rig = 0;           // the feeder's input against the rig's z0
  double efficiency_from_rig = 0;  // fraction: the feeder's x the network's x EFF1
};

// Option `m` of design `d` fed through `line` with `power` W (> 0) into
// the feeder's rig end; the network's components of Q `q`, its figures at
// the power the feeder delivers to it.
NetworkAtAntenna network_at_antenna(const BuiltDesign& d, const MatchOption& m,
                                    const FeederLine& line, ComponentQ q, double power,
                                    double z0_rig);

struct TunerInShack {
  FeederRun feeder;                // loaded with the bare feedpoint
  LNetwork tuner;                  // designed lossless at F for the feeder's input
  NetworkPower tuner_power;        // with `power` W from the rig
  double efficiency_from_rig = 0;  // fraction: the tuner's x the feeder's x EFF1
};

// Design `d` as designed, fed bare through `line`, matched to z0_rig
// (ohm, > 0) in the shack by an L-network with components of Q `q`,
// `power` W (> 0) from the rig.
TunerInShack tuner_in_shack(const BuiltDesign& d, const FeederLine& line, ComponentQ q,
                            double power, double z0_rig);

}  // namespace model
