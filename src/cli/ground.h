// The inverse of the ground input: the ground loss resistance that makes the
// model's feedpoint resistance equal a measured one. The feedpoint
// resistance is RT = RR + RIN + RW + RG, and none of the radiation
// resistance RR, the coil loss RIN and the conductor loss RW depends on RG,
// so the ground loss is the measurement less the antenna's own resistance.
// A built antenna resonates near, not at, its design frequency; measured at
// its own resonance, its coil is the model's coil that resonates it there.
#pragma once

#include <optional>
#include <string>

#include "cli/held_design.h"

namespace cli {

struct GroundFit {
  double measured = 0;  // ohm, the feedpoint resistance measured at resonance
  double own = 0;       // ohm, RR + RIN + RW of the antenna where measured
  HeldDesign held;      // the design with the ground loss found (design.RG)
  // The antenna where it was measured, with the ground loss found: the
  // design itself, or the design built with the coil that resonates it at
  // the measured frequency, evaluated there.
  model::Design at_measurement;
};

// `given` holds the inputs in their own units; its ground loss is not used.
// `measured` in ohms, finite; `measured_freq` in MHz, positive, where the
// antenna resonates (the design frequency when absent). Throws UsageError
// naming --measured-r when the measurement is below the antenna's own
// resistance, and naming --measured-freq when no coil near the design's
// resonates the antenna there. When the model cannot evaluate the design,
// the ground loss and all that follows are NaN.
GroundFit fit_ground(InputValues given, double measured,
                     std::optional<double> measured_freq = std::nullopt);

// Calculated design `d` built with the coil of its wire that resonates it at
// `f` MHz, evaluated at f: the antenna as measured there. Throws UsageError
// naming --measured-freq when the antenna is taller than a quarter wave at
// f or no coil within a factor of 4 of the design's turns resonates it. All
// NaN for a design the model cannot evaluate.
model::Design antenna_resonant_at(const model::Design& d, double f);

// The MHz of --measured-freq: a frequency, positive. Throws UsageError.
double parse_measured_freq(const std::string& text);

}  // namespace cli
