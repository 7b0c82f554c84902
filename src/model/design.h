// The design of one loaded vertical: the eight inputs the user types or
// nudges and every quantity the antenna model derives from them, written by
// calculate and the procedures it calls. Members carry the short upper-case
// physical symbols used throughout the antenna model.
//
// Units: heights and section lengths in metres; coil length, coil diameter,
// conductor and wire diameters in millimetres; frequencies in MHz; OMEGA in
// radians per microsecond (OMEGA x uH is ohms); inductance in uH,
// capacitance in pF; resistances and reactances in ohms; angles in radians;
// efficiencies as fractions. An undefined result is a quiet NaN.
#pragma once

#include <limits>

namespace model {

// The value of a result without meaning.
inline constexpr double kUndefined = std::numeric_limits<double>::quiet_NaN();

// Ratio of the coil's wire diameter to its winding pitch.
inline constexpr double RATIO = 0.66;

struct Design {
  double HA = 0;       // input, m: overall height above ground, coil included
  double HC = 0;       // m: height of the coil's midpoint above the base
  double RG = 0;       // input, ohm: loss resistance of the ground system
  double RR = 0;       // ohm: radiation resistance at the feedpoint
  double RCOIL = 0;    // ohm: series loss resistance of the coil's wire
  double RT = 0;       // ohm: feedpoint resistance RR + RIN + RW + RG
  double RW = 0;       // ohm: conductor loss at the feedpoint, R1 + R2
  double F = 0;        // input, MHz: operating frequency
  double UHC = 0;      // uH: coil inductance (floored, then Q-corrected)
  double EFF1 = 0;     // fraction: radiating efficiency RR / RT
  double EFF2 = 0;     // fraction: efficiency of a quarter-wave vertical
  double AWG = 0;      // American Wire Gauge of the coil's wire, unrounded
  double DB = 0;       // dB: loss relative to the quarter-wave vertical
  double ZO1 = 0;      // ohm: characteristic impedance below the coil
  double ZO2 = 0;      // ohm: characteristic impedance above the coil
  double A1 = 0;       // rad: electrical length below the coil
  double A2 = 0;       // rad: electrical length above the coil
  double N = 0;        // turns of the coil, unrounded
  double WIREDIA = 0;  // mm: diameter of the coil's wire
  double Q3 = 0;       // Q of the coil including its self-capacitance
  double QC = 0;       // Q of the winding alone, XL / RCOIL
  double K = 0;        // input, percent: coil midpoint within its range
  double CD = 0;       // input, mm: coil diameter between wire centres
  double CL = 0;       // input, mm: coil length
  double WIRELEN = 0;  // m: 2 pi N CD / 1000, wire-length term of coil loss
  double DIA1 = 0;     // input, mm: conductor diameter below the coil
  double DIA2 = 0;     // input, mm: conductor diameter above the coil
  double L1 = 0;       // m: conductor from the base to the coil's bottom
  double L2 = 0;       // m: conductor from the coil's top to the top
  double R1 = 0;       // ohm: lower conductor loss at the feedpoint
  double R2 = 0;       // ohm: upper conductor loss at the feedpoint
  double R3 = 0;       // ohm: series resistance of the coil with its capacitance
  double RIN = 0;      // ohm: coil loss transformed to the feedpoint
  double XIN = 0;      // ohm: feedpoint reactance
  double LAMBDA = 0;   // m: free-space wavelength 300 / F
  double OMEGA = 0;    // rad/us: 2 pi F
  double XL = 0;       // ohm: reactance of the winding alone at F
  double XSELF = 0;    // ohm: reactance magnitude of the self-capacitance at F
  double PF = 0;       // pF: self-capacitance of the coil
  double FSELF = 0;    // MHz: self-resonant frequency of the coil
  double X3 = 0;       // ohm: coil reactance, then plus the upper section's
};

}  // namespace model
