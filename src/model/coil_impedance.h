// The loading coil's own impedance at the operating frequency: the winding's
// inductance with its series loss resistance, in parallel with the coil's
// self-capacitance. This is the coil alone, before the section of conductor
// above it is added in series, as a NEC-2 load or a voltage across the coil
// needs it. Pure, no I/O.
#pragma once

#include <complex>

#include "model/design.h"

namespace model {

// R + jX (ohm) of (RCOIL + j OMEGA UHC) in parallel with the reactance of PF,
// from OMEGA (rad/us), UHC (uH), PF (pF) and RCOIL (ohm) of a calculated
// design. The feedpoint calculation takes its R3 and the coil's X3 from it,
// so they agree bit for bit. Each part is NaN when its divisor is zero
// (never while OMEGA, PF and RCOIL are positive) or a member it reads is NaN.
std::complex<double> coil_impedance(const Design& d);

// The same coil at f MHz (positive): OMEGA for f, and RCOIL grown with the
// skin effect as sqrt(f / F); UHC and PF held. NaN parts as above.
std::complex<double> coil_impedance_at(const Design& d, double f);

}  // namespace model
