// The antenna computation: from the eight inputs of a Design to every
// derived quantity. Each procedure works on the Design state by name, in the
// order and form of the two-section transmission-line model of a base-fed
// vertical with a loading coil; statements are evaluated as written, left to
// right, in doubles. Pure: no I/O.
#pragma once

#include "model/design.h"

namespace model {

// Tangent with its argument clamped from above at 1.570796 rad (just below
// pi/2), so the result stays finite and positive for large arguments.
double TANGENT(double M);

// P * P * P, evaluated as (P * P) * P.
double CUBE(double P);

// b(x) = ln(x + sqrt(x*x + 1)) + 1/x - sqrt((1/x)/x + 1), for x > 0: the
// bracket of a straight round conductor's partial self-inductance, x its
// length-to-radius ratio. Positive for every x > 0.
double conductor_bracket(double x);

// Sets PF (pF) and XSELF (ohm) from CL, CD (mm) and OMEGA (rad/us).
void DOCOILSELFCAPACITANCE(Design& d);

// Sets R3, X3, Q3, RIN and XIN (ohm, ratio) from OMEGA, UHC, PF, RCOIL,
// ZO1, ZO2, A1 and A2.
void DOINPUTZ(Design& d);

// Sets RR (ohm) from HA, HC, LAMBDA (m), F and FSELF (MHz).
void DORADRES(Design& d);

// Derives every computed member from HA, DIA1, DIA2, CL, CD, K, RG and F,
// which the caller has held to their limits (F >= 0.1, DIA1, DIA2 >= 1,
// CL, CD >= 5, 0.1 <= K <= 99.9, HA >= 0.1). Lowers HA above 72 / F to
// 71.999 / F and sets FLAG to 1 when it does so, else FLAG to 0; the caller
// echoes the reduced height. A quantity the model cannot evaluate (coil as
// long as the antenna or longer, a division by zero, the root of a negative,
// the logarithm of a non-positive number) is NaN, and so is every quantity
// computed from it.
void CALCULATE(Design& d);

// The eight inputs of a design, in the units of the Design state.
struct Inputs {
  double HA = 0;    // m
  double DIA1 = 0;  // mm
  double DIA2 = 0;  // mm
  double CL = 0;    // mm
  double CD = 0;    // mm
  double K = 0;     // percent
  double RG = 0;    // ohm
  double F = 0;     // MHz
};

// A Design holding `in` as its inputs, computed with CALCULATE. No limit is
// applied other than CALCULATE's own height limit; see limits.h for those.
Design design_for(const Inputs& in);

}  // namespace model
