// From a design to the coil a builder winds: whole turns of a standard wire
// (or tube) on a former, the wire to buy, the antenna as the model sees it
// with that coil, what the model is known to get wrong and how to trim for
// it, and the warnings a builder needs before the first transmission.
#pragma once

#include <string>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "workshop/wire_table.h"

namespace workshop {

// NEC-2 cross-checks of the model with the same conductor below and above
// the coil: the model asks for about 7 % more inductance than NEC-2, and a
// coil wound to it resonates about 3 % low. With a step in conductor
// diameter NEC-2 itself is unreliable (it put such designs 8 to 10 % low).
inline constexpr double kInductanceBias = 0.07;
inline constexpr double kResonanceBias = -0.03;

// Above this ratio of wire diameter to pitch the winding is nearly
// close-wound (the ratio is not critical from 0.6 to 0.72).
inline constexpr double kCloseWound = 0.72;

struct BuildOptions {
  WireSystem system = WireSystem::kAwg;
  double lead = 100;   // mm of wire at each end of the winding, 0 or more
  double power = 100;  // W into the feedpoint, 0 or more
};

// One section of a conductor to cut: its diameter and the length the
// antenna shows of it (an overlap where tubes slide into each other comes
// on top).
struct Cut {
  bool upper = false;  // above the coil
  int number = 1;      // 1 from the base (below the coil) or from the coil (above)
  double dia = 0;      // mm
  double length = 0;   // m
};

// One way to wind the coil: the wire and the whole turns.
struct Winding {
  const WireSize* wire = nullptr;  // null when there is no size to choose
  double diameter = 0;             // mm of the wire; NaN without one
  double turns = 0;                // whole turns, at least 1; NaN when undefined
};

struct BuildPlan {
  // The conductors: every section, the base's first, when the build has
  // sections or a hat; none for the eight inputs alone.
  std::vector<Cut> cuts;
  // The hat: each spoke from the mast's surface to its tip, the ring
  // joining the tips, and the hat's wire for them all; NaN without a hat
  // (the ring without a ring).
  double spoke_cut = 0;  // m
  double ring = 0;       // m
  double hat_wire = 0;   // m
  // The design, as calculated; every figure below belongs to it.
  double design_turns = 0;    // N, unrounded
  bool tubing = false;        // WIREDIA above kTubingAbove: wound from tube
  bool beyond_table = false;  // no standard size near WIREDIA
  Winding nearest;            // the nearest standard size, whole turns
  double pitch = 0;           // mm per turn over the coil length
  double wire_to_pitch = 0;   // wire diameter over pitch (the model's is RATIO)
  double winding_length = 0;  // mm: the turns of this wire at RATIO
  double former = 0;          // mm: outer diameter of the former, CD less the wire
  double winding_wire = 0;    // m of wire in the helix
  double lead = 0;            // mm at each end
  double wire_to_buy = 0;     // m: the winding and two leads
  // The other standard size about WIREDIA, wound on the same former: its
  // coil diameter and the turns that resonate the antenna with it.
  Winding next;
  double next_coil_dia = 0;     // mm: former plus that wire
  double next_turns_exact = 0;  // unrounded
  // The antenna built with the nearest winding, in the fixed-coil model.
  double resonance = 0;       // MHz
  double shift = 0;           // kHz from the design frequency
  double feed_r = 0;          // ohm at that resonance
  double efficiency = 0;      // percent at that resonance
  double built_fself = 0;     // MHz: self-resonance of the built coil
  double khz_per_turn = 0;    // at the design, per turn added (negative)
  bool uniform = false;       // one conductor diameter throughout
  double expected_shift = 0;  // kHz that the model's bias moves the resonance
  double expected_turns = 0;  // turns to add against that shift (negative: remove)
  // At the power, once trimmed to the design frequency.
  double power = 0;           // W
  double coil_voltage = 0;    // V RMS across the coil
  double coil_peak = 0;       // V peak at that power as PEP, RMS x sqrt 2
  double volts_per_turn = 0;  // V peak per turn
  double coil_loss = 0;       // W dissipated in the coil
  // One line each, no line end.
  std::vector<std::string> advice;
  std::vector<std::string> warnings;
};

// "mm, 13 AWG", "mm, metric wire" or "mm outer diameter, 5/8 in tube": the
// unit and label of a winding's wire; "mm, ---" without one.
std::string diameter_unit(const Winding& winding, bool tubing);

// How the winding length at RATIO meets the coil length: "fits", "wound
// closer" (a wire to pitch ratio above RATIO, below 1) or "does not fit";
// "---" when undefined.
std::string winding_fit(const BuildPlan& plan, const model::BuiltDesign& d);

// The build of calculated design `d`. Undefined figures (a design the model
// cannot evaluate, no resonance found) are NaN; a design without turns gets
// no advice and no warnings. With a coil length found for a wire given, the
// nearest wire is that wire's size.
BuildPlan plan_build(const model::BuiltDesign& d, const BuildOptions& options);

}  // namespace workshop
