// One loading coil for several bands: the coil wound for the lowest
// frequency on the design's former, and for each higher one the tap, in
// tenths of a turn counted from the coil's bottom end (the feedpoint's
// side), that a jumper from that end shorts to resonate the antenna there
// (model/tapped_coil.h). For each tap: the turns left in circuit, the
// inductance they give with the shorted turns coupled, where the tap as
// given resonates in the fixed-coil model and the shift a turn moves it,
// the loss the shorted turns add, the feedpoint resistance and radiating
// efficiency there, and the efficiency a coil wound for that band alone on
// the same former would give.
#pragma once

#include <span>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"

namespace workshop {

// A tap is set to this many turns.
inline constexpr double kTapStep = 0.1;

struct BandTap {
  double f = 0;               // MHz
  double exact = 0;           // turns shorted that resonate the antenna at f, unrounded
  double tap = 0;             // the same to kTapStep: where the jumper goes
  double active = 0;          // turns left in circuit
  double inductance = 0;      // uH in circuit, the shorted turns coupled
  double resonance = 0;       // MHz with the tap as given, in the fixed-coil model
  double khz_per_turn = 0;    // resonance shift per turn more shorted, there (> 0)
  double shorted_loss = 0;    // ohm the shorted turns add to the coil's series resistance
  double feed_r = 0;          // ohm at f with the tap as given
  double efficiency = 0;      // percent at f with the tap as given
  double own_efficiency = 0;  // percent: the design redone for f, the same former; NaN
                              // where the design's height limit would shorten it
};

// The taps of calculated design `d` (wound for its own F, the lowest) for
// each of `others` (MHz, above d.F); NaN figures for a frequency no tap
// reaches.
std::vector<BandTap> plan_band_taps(const model::BuiltDesign& d, std::span<const double> others);

}  // namespace workshop
