// From a design to the coil a builder winds: whole turns of a standard wire
// (or tube) on a former, the wire to buy, the antenna as the model sees it
// with that coil, what the model is known to get wrong and how to trim for
// it, and the warnings a builder needs before the first transmission.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/built_design.h"
#include "model/design.h"
#include "model/matching.h"
#include "workshop/trim_bias.h"
#include "workshop/wire_table.h"

namespace workshop {

// Above this ratio of wire diameter to pitch the winding is nearly
// close-wound (the ratio is not critical from 0.6 to 0.72).
inline constexpr double kCloseWound = 0.72;

// Turns of spare wire in the wire to buy, for turns added on the bench.
inline constexpr int kSpareTurns = 2;

// The largest enamelled winding wire of the metric series (IEC 60317-0-1,
// R20 numbers to 5.00 mm); the thicker sizes are bare drawn wire. AWG
// sizes are magnet wire, enamelled; tube is bare.
inline constexpr double kEnamelledMetricUpTo = 5.00;

struct BuildOptions {
  WireSystem system = WireSystem::kAwg;
  double lead = 100;   // mm of wire at each end of the winding, 0 or more
  double power = 100;  // W into the feedpoint, 0 or more
  // The model's bias to trim for; the range on record for the design
  // (recorded_bias) when none is given.
  std::optional<TrimBias> bias;
};

// One section of a conductor to cut: its diameter and the length the
// antenna shows of it (an overlap where tubes slide into each other comes
// on top). A uniform conductor is one section.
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
  bool enamelled = false;          // enamelled winding wire; bare wire or tube otherwise
};

struct BuildPlan {
  // The conductors: every section, the base's first; a uniform conductor
  // below or above the coil is one section of L1 or L2. None when the
  // design has no lengths (a coil as long as the antenna).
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
  double gap = 0;             // mm between turns: the pitch less the wire
  double wire_to_pitch = 0;   // wire diameter over pitch (the model's is RATIO)
  double winding_length = 0;  // mm: the turns of this wire at RATIO
  double former = 0;          // mm: outer diameter of the former, CD less the wire
  double winding_wire = 0;    // m of wire in the helix
  double lead = 0;            // mm at each end
  double spare_wire = 0;      // m: kSpareTurns more turns of the helix
  double wire_to_buy = 0;     // m: the winding, two leads and the spare turns
  // The other standard size about WIREDIA, wound on the same former: its
  // coil diameter and the turns that resonate the antenna with it.
  Winding next;
  double next_coil_dia = 0;     // mm: former plus that wire
  double next_turns_exact = 0;  // unrounded
  // The antenna built with the nearest winding, in the fixed-coil model.
  double resonance = 0;     // MHz
  double shift = 0;         // kHz from the design frequency
  double feed_r = 0;        // ohm at that resonance
  double efficiency = 0;    // percent at that resonance
  double built_fself = 0;   // MHz: self-resonance of the built coil
  double khz_per_turn = 0;  // at the design, per turn added (negative)
  bool uniform = false;     // one conductor diameter throughout
  // The trimming to expect, from the coil as wound: the model's bias from
  // bias.low to bias.high puts the built antenna's resonance from
  // expected_low to expected_high, and the turns or the top section's
  // change that bring it back to the design frequency from either end.
  TrimBias bias;
  double expected_low = 0, expected_high = 0;  // MHz
  double turns_low = 0, turns_high = 0;        // turns to add (negative: remove)
  double top_low = 0, top_high = 0;            // mm to add to the top section (negative: cut)
  double bandwidth = 0;  // kHz: the design's matched 2:1 bandwidth, network below at 50 ohms
  // The L-network that matches the design at its frequency to 50 ohms.
  model::MatchKind match_kind = model::MatchKind::not_possible;
  model::LNetwork network;
  // At the power, once trimmed to the design frequency.
  double power = 0;           // W
  double coil_voltage = 0;    // V RMS across the coil
  double coil_peak = 0;       // V peak at that power, RMS x sqrt 2: CW or PEP alike
  double volts_per_turn = 0;  // V peak per turn
  double coil_loss = 0;       // W dissipated in the coil
  // One line each, no line end.
  std::vector<std::string> advice;
  std::vector<std::string> warnings;
};

// "mm, 13 AWG, enamelled", "mm, metric wire, bare" or "mm outer diameter,
// 5/8 in tube, bare": the unit and label of a winding's wire; "mm, ---"
// without one.
std::string diameter_unit(const Winding& winding, bool tubing);

// How the winding length at RATIO meets the coil length: "fits", "a
// tighter pitch than the model's wire-to-pitch ratio of 0.66" (a ratio
// above RATIO, below 1) or "does not fit"; "---" when undefined.
std::string winding_fit(const BuildPlan& plan, const model::BuiltDesign& d);

// The build of calculated design `d`. Undefined figures (a design the model
// cannot evaluate, no resonance found) are NaN; a design without turns gets
// no advice and no warnings. With a coil length found for a wire given, the
// nearest wire is that wire's size. The trimming starts from the whole
// turns wound, not from the design's turns.
BuildPlan plan_build(const model::BuiltDesign& d, const BuildOptions& options);

}  // namespace workshop
