// The physics of a measurement on the built antenna: the antenna as it was
// where it was measured, and the ground loss resistance that makes the
// model's feedpoint resistance equal a measured one. The feedpoint
// resistance is RT = RR + RIN + RW + RG, and none of the radiation
// resistance RR, the coil loss RIN and the conductor loss RW depends on RG,
// so the ground loss is the measurement less the antenna's own resistance.
// A built antenna resonates near, not at, its design frequency; measured at
// its own resonance, its coil is the model's coil that resonates it there.
// Pure, no I/O.
#pragma once

#include "model/built_design.h"
#include "model/design.h"

namespace model {

// Why the antenna has no model at a measured frequency.
enum class MeasuredFault {
  kNone,
  kAboveQuarterWave,  // HA f above kQuarterWaveHeightFrequency: beyond the line model
  kNoResonantCoil,    // no coil within a factor of 4 of the design's turns resonates it
};

struct MeasuredAntenna {
  BuiltDesign design;  // evaluated at the measured frequency; meaningless with a fault
  MeasuredFault fault = MeasuredFault::kNone;
};

// Calculated design `d` built with the coil of its wire that resonates it at
// `f` MHz, evaluated at f: the antenna as measured there. All NaN, with no
// fault, for a design the model cannot evaluate.
MeasuredAntenna antenna_resonant_at(const BuiltDesign& d, double f);

// RR + RIN + RW of a calculated or evaluated design (ohm): the feedpoint
// resistance without the ground loss.
double own_resistance(const Design& d);

}  // namespace model
