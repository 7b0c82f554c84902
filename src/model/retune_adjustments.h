// The three adjustments a builder retunes a loaded vertical with, as
// retune.h takes them: the coil's turns (the coil rewound, or a slider, over
// the same former: coil_with_turns), a tap (turns shorted from the coil's
// bottom end: tapped_coil) and the top section's length (with_top_change,
// the coil as wound). The network between the antenna and the feeder stays
// as designed at F; the SWR is read at the antenna on the feeder's
// impedance, or at the rig end of the feeder on the rig's. Pure, no I/O.
#pragma once

#include <optional>

#include "model/built_design.h"
#include "model/design.h"
#include "model/feeder_line.h"
#include "model/matching.h"
#include "model/retune.h"

namespace model {

enum class RetuneBy {
  kTurns,  // p: turns of the design's wire
  kTap,    // p: turns shorted from the bottom end of the designed coil
  kTop,    // p: metres added to the top section (negative: cut)
};

struct RetuneSetup {
  BuiltDesign d;       // calculated
  MatchOption option;  // the coil and the network as matched at F
  RetuneBy by = RetuneBy::kTurns;
  std::optional<FeederLine> line;  // the SWR at the rig end of it, when given
  double z0 = 50;                  // ohm: the SWR's at the antenna (the feeder's)
  double z0_rig = 50;              // ohm: the SWR's at the rig
};

// The SWR at f (MHz) with setting p, and the rest retune.h needs.
Adjustment adjustment_of(const RetuneSetup& s);

// Where the antenna with setting p resonates, the resonance nearest
// `near` (MHz, where the setting is used). NaN when there is none.
double setting_resonance(const RetuneSetup& s, double p, double near);

// The setting the design itself has: the option's turns, no tap, no change
// of the top.
double own_setting(const RetuneSetup& s);

}  // namespace model
