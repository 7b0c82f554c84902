// What the ground and trim commands make of a measurement on the built
// antenna: the antenna where it was measured and the ground loss that
// explains a measured feedpoint resistance, with a refusal naming the
// option whose measurement the model cannot explain.
#pragma once

#include <optional>
#include <string>

#include "cli/held_design.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

struct GroundFit {
  double measured = 0;  // ohm, the feedpoint resistance measured at resonance
  double own = 0;       // ohm, RR + RIN + RW of the antenna where measured
  HeldDesign held;      // the design with the ground loss found (design.RG)
  // The antenna where it was measured, with the ground loss found: the
  // design itself, or the design built with the coil that resonates it at
  // the measured frequency, evaluated there.
  model::BuiltDesign at_measurement;
};

// `given` holds the inputs in their own units; its ground loss is not used.
// `measured` in ohms, finite; `measured_freq` in MHz, positive, where the
// antenna resonates (the design frequency when absent). Throws Refusal
// naming --measured-r when the measurement is below the antenna's own
// resistance, and naming --measured-freq as measured_antenna does. When the
// model cannot evaluate the design, the ground loss and all that follows
// are NaN.
GroundFit fit_ground(model::Inputs given, double measured,
                     std::optional<double> measured_freq = std::nullopt,
                     const model::AntennaBuild& build = {});

// The same for a feedpoint impedance measured off resonance: `measured`
// ohm of resistance with `reactance` ohm at `measured_freq` MHz; the coil is
// the one that gives the antenna that reactance there
// (model::antenna_with_reactance_at). Refused as fit_ground, naming
// --measured-z for a resistance below the antenna's own.
GroundFit fit_ground_off_resonance(model::Inputs given, double measured, double measured_freq,
                                   double reactance, const model::AntennaBuild& build = {});

// model::antenna_resonant_at(d, f), or a Refusal naming --measured-freq
// when the antenna is taller than a quarter wave at f or no coil within a
// factor of 4 of the design's turns resonates it there.
model::BuiltDesign measured_antenna(const model::BuiltDesign& d, double f);

// model::antenna_with_reactance_at(d, f, X), refused alike (naming
// --measured-z when no coil gives that reactance).
model::BuiltDesign measured_antenna(const model::BuiltDesign& d, double f, double X);

}  // namespace cli
