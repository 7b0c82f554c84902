// What a transmit power does to a designed antenna: the feedpoint current,
// where the power goes (radiated, lost in the coil, the conductors and the
// ground), and the current through and the voltage across the loading coil,
// from which its wire and insulation are chosen. All currents and voltages
// are RMS when the power is the mean power.
#pragma once

#include <complex>

#include "model/built_design.h"
#include "model/design.h"

namespace model {

// Above this fraction of the coil's self-resonant frequency the model's
// coil, and so the coil's current and voltage, lose accuracy.
inline constexpr double kSelfResonanceCaution = 0.6;

// The current (A) into the load at the far end of a lossless line of
// characteristic impedance `z0` (ohm, positive) and electrical length
// `length` (rad), when `input_current` (A) flows in at its near end and the
// far end is loaded with `load` (ohm). NaN parts when the line's input
// impedance is infinite.
std::complex<double> load_current(std::complex<double> input_current, std::complex<double> load,
                                  double z0, double length);

struct PowerFigures {
  double power = 0;          // W into the feedpoint
  double feed_current = 0;   // A, the phase reference
  double radiated = 0;       // W in RR
  double in_coil = 0;        // W in RIN
  double in_conductors = 0;  // W in RW
  double in_ground = 0;      // W in RG
  double coil_current = 0;   // A, magnitude of the current through the coil
  double coil_voltage = 0;   // V, magnitude of the voltage across the coil
};

// The figures of calculated design `d` at `watts` (0 or more) into the
// feedpoint; with sections below the coil the current is carried up
// through each in turn. Every figure that needs the feedpoint current is
// NaN when the feedpoint resistance RT is not positive or is undefined.
PowerFigures power_figures(const BuiltDesign& d, double watts);

}  // namespace model
