// The antenna computation: from the eight inputs of a Design to every
// derived quantity. Each procedure works on the Design state by name, in the
// order and form of the two-section transmission-line model of a base-fed
// vertical with a loading coil; statements are evaluated as written, left to
// right, in doubles. Pure: no I/O.
//
// Undefined results. Where a statement has no real value (a division by
// zero, the root of a negative, the logarithm of a non-positive number) or
// its value would be infinite, the quantity it sets is a quiet NaN, and so is
// every quantity computed from it. No floating-point exception is relied on
// and none is raised for such a case.
#pragma once

#include "model/design.h"
#include "model/inputs.h"

namespace model {

// 2 pi, as every angle and angular frequency of the model takes it.
inline constexpr double kTwoPi = 6.283185307179586;

// The least inductance (uH) a winding is given: wind_coil raises a smaller
// or negative required inductance XL / OMEGA to it before the Q correction.
inline constexpr double kMinInductance = 0.01;

// 1000 / (2 pi): a coil of UHC uH with PF pF resonates at this over
// sqrt(UHC PF) MHz.
inline constexpr double kResonanceConstant = 159.15494309189535;

// The self-capacitance coefficient of coil_self_capacitance: PF is
// CL * kSelfCapacitanceFactor / G / 1000 pF, CL in mm and G the conductor
// bracket of half the coil's length-to-diameter ratio. As the coil gets
// shorter for its diameter, G tends to CL / (4 CD), so PF falls towards
// 4 * kSelfCapacitanceFactor / 1000 pF per mm of diameter, below which it
// goes only by rounding.
inline constexpr double kSelfCapacitanceFactor = 13.3;

// The loss in dB of an antenna of efficiency `eff` against one of
// efficiency `reference` (the quarter-wave vertical's EFF2, for DB):
// 4.343 ln(reference / eff). NaN unless the ratio is finite and positive.
double db_against(double reference, double eff);

// Tangent with its argument clamped from above at 1.570796 rad (just below
// pi/2), so the result stays finite and positive for large arguments: every
// M >= 1.570796, +infinity included, gives about 3.06e6. No lower bound:
// clamped_tangent(-2) is tan(-2). NaN for a NaN argument or -infinity.
double clamped_tangent(double M);

// P * P * P, evaluated as (P * P) * P.
double cube(double P);

// b(x) = ln(x + sqrt(x*x + 1)) + 1/x - sqrt((1/x)/x + 1), for x > 0: the
// bracket of a straight round conductor's partial self-inductance, x its
// length-to-radius ratio. Positive for every x > 0. NaN when x is not
// positive, is NaN, or is so large or small that the expression overflows.
double conductor_bracket(double x);

// The characteristic impedance (ohm) of a line section `length` m long of a
// conductor `dia` mm across: 60 times conductor_bracket of its
// length-to-radius ratio, length * 2000 / dia. NaN when dia is zero or the
// ratio is not one conductor_bracket takes.
double section_impedance(double length, double dia);

// Sets PF (pF) and XSELF (ohm) from CL, CD (mm) and OMEGA (rad/us).
// Needs CL, CD and OMEGA positive; otherwise both may be NaN.
void coil_self_capacitance(Design& d);

// Sets R3, X3, Q3, RIN and XIN (ohm, ratio) from OMEGA, UHC, PF, RCOIL,
// ZO1, ZO2, A1 and A2. Every divisor is non-zero while OMEGA, PF, RCOIL and
// ZO1 are positive and A2 is not zero; a zero divisor gives NaN.
void feedpoint_impedance(Design& d);

// OMEGA (rad/us) and LAMBDA (m) from F (MHz): the first step of calculate,
// without its height limit. LAMBDA is NaN for F = 0.
void set_frequency(Design& d);

// A1 and A2 (rad), the electrical lengths of the two sections, from L1, L2
// and LAMBDA (m).
void electrical_lengths(Design& d);

// Sets R1, R2 and RW (ohm), the skin-effect loss of the two conductors
// referred to the feedpoint, from F (MHz), L1, L2 (m), DIA1, DIA2 (mm) and
// A1 (rad). NaN for a zero diameter or a negative F.
void conductor_loss(Design& d);

// The coil's self-resonant frequency FSELF (MHz) of an inductance UHC (uH)
// with its self-capacitance PF (pF); NaN when UHC * PF is not positive.
double self_resonance(double UHC, double PF);

// Sets RT = RR + RIN + RW + RG, EFF1, EFF2, DB and AWG from RR, RIN, RW, RG
// (ohm) and WIREDIA (mm): the last steps of calculate, with its NaN cases.
void rate_design(Design& d);

// Sets RR (ohm) from HA, HC, LAMBDA (m), F and FSELF (MHz). RR is NaN when
// the coil works so far above its self-resonance (F / FSELF above about
// 1.086) that the current weight below the coil has no real value.
void radiation_resistance(Design& d);

// Derives every computed member from HA, DIA1, DIA2, CL, CD, K, RG and F,
// which the caller has held to their limits (F >= 0.1, DIA1, DIA2 >= 1,
// CL, CD >= 5, 0.1 <= K <= 99.9, HA >= 0.1). Lowers HA above 72 / F to
// 71.999 / F and returns true when it does so, else false; the caller
// echoes the reduced height. A quantity the model cannot evaluate is NaN, and
// so is every quantity computed from it:
// - a coil as long as the antenna or longer (CL / 1000 >= HA): HC, L1, L2 and
//   all that follows; OMEGA, LAMBDA, PF, XSELF and EFF2 keep their values;
// - a required reactance of exactly -XSELF: XL onwards;
// - a winding reactance XL of exactly 0: the corrected UHC onwards;
// - a coil above its self-resonance as radiation_resistance describes: RR, RT, EFF1, DB;
// - RT = 0: EFF1 and DB; RG = -36.57: EFF2 and DB; EFF2 / EFF1 <= 0: DB.
bool calculate(Design& d);

// Steps of calculate from the required reactance on. With OMEGA, LAMBDA, HA,
// HC, L1, L2, ZO1, ZO2, A1 and A2 set by calculate, designs the coil that,
// self-capacitance included, presents the reactance `A` (ohm, positive
// inductive) and sets PF, XSELF, XL, UHC, N, WIREDIA, WIRELEN, RCOIL, QC, the
// members of feedpoint_impedance and radiation_resistance, R1, R2, RW, FSELF, RT, EFF1, EFF2, DB
// and AWG. calculate calls it with the reactance that resonates the antenna.
void design_from_reactance(Design& d, double A);

// A Design holding `in` as its inputs, not yet calculated.
Design design_with(const Inputs& in);

// A Design holding `in` as its inputs, computed with calculate. No limit is
// applied other than calculate's own height limit; the table of inputs in
// display/input_table.h holds the others.
Design design_for(const Inputs& in);

}  // namespace model
