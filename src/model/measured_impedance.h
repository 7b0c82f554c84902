// A measurement of the built antenna that is not at its resonance: the
// feedpoint impedance R + jX at a frequency f, read at the feedpoint or
// carried there from the rig end of the feeder. The coil as built is the
// model's coil of the design's wire with which the feedpoint reactance at f
// is X; at X = 0 it is the coil that resonates the antenna at f. The ground
// loss follows from R as at a resonance (ground_fit.h). Pure, no I/O.
#pragma once

#include "model/built_design.h"
#include "model/design.h"
#include "model/ground_fit.h"

namespace model {

// The turns of the design's wire with which the feedpoint reactance XIN of
// calculated design `d` at f (MHz) is X (ohm): the root of XIN - X at which
// XIN rises with the turns, nearest d.N within a factor of 4 (walking first
// the way XIN - X points, then the other way no further than the root found).
// turns_resonant_at(d, f) for X = 0. NaN when there is none.
double turns_with_reactance_at(const BuiltDesign& d, double f, double X);

// Calculated design `d` built with the coil of its wire that gives
// feedpoint reactance X at f, evaluated at f, with the faults of
// antenna_resonant_at.
MeasuredAntenna antenna_with_reactance_at(const BuiltDesign& d, double f, double X);

}  // namespace model
