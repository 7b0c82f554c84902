// The design calculation of the loaded vertical: height limit, coil position,
// the two conductor sections as transmission lines, the coil that resonates
// them, its self-capacitance and losses, the feedpoint impedance, the
// radiation resistance and the efficiencies. Each statement is written in the
// order and grouping of the model, so its rounding matches the figures users
// check; the only additions are the guards that turn a value without meaning
// into a quiet NaN before an operation could produce an infinity or raise a
// floating-point exception.
#include "model/calculate.h"

#include <cmath>

#include "model/coil_impedance.h"
#include "model/guarded_math.h"

namespace model {
namespace {

using guarded::kUndefined;
using guarded::ln;
using guarded::quot;
using guarded::root;

constexpr double kPi = 3.141592653589793;
constexpr double kTangentClamp = 1.570796;  // just below pi/2
constexpr double kLightSpeed = 300;         // m/us
constexpr double kHeightLimit = 72;         // 0.24 wavelength times 300
constexpr double kReducedHeight = 71.999;   // just below it, so a second pass leaves it
constexpr double kMinTurns = 0.2;
constexpr double kQuarterWaveRR = 36.57;  // ohm, reference for EFF2

// OMEGA, LAMBDA and the 0.24-wavelength height limit; true when it lowered HA.
bool apply_height_limit(Design& d) {
  set_frequency(d);
  if (std::isgreater(d.HA, quot(kHeightLimit, d.F))) {
    d.HA = quot(kReducedHeight, d.F);
    return true;
  }
  return false;
}

// The coil's midpoint and the conductor left below and above it. No
// conductor is left when the coil is as long as the antenna.
void place_coil(Design& d) {
  if (std::isless(d.CL / 1000, d.HA)) {
    d.HC = d.CL / 2000 + (d.K * 0.01) * (d.HA - d.CL / 1000);
  } else {
    d.HC = kUndefined;
  }
  d.L1 = d.HC - d.CL / 2000;
  d.L2 = (d.HA - d.HC) - d.CL / 2000;
}

// The two sections as lines: ZO1, ZO2, A1 and A2.
void sections(Design& d) {
  d.ZO1 = section_impedance(d.L1, d.DIA1);
  d.ZO2 = section_impedance(d.L2, d.DIA2);
  electrical_lengths(d);
}

// ZO2 / tan(A2): the open upper section's input reactance at the coil's top,
// -ZO2 cot(A2), without its minus sign. The coil the antenna requires and
// the feedpoint both need it; it is computed once for both.
double upper_section_reactance(const Design& d) {
  return quot(d.ZO2, clamped_tangent(d.A2));
}

// The reactance the coil must present so that the lower section's input
// reactance is zero, from the upper section's reactance `upper`.
double required_reactance(const Design& d, double upper) {
  return upper - d.ZO1 * clamped_tangent(d.A1);
}

// The winding that, shunted by the self-capacitance, presents A; its turns,
// wire, loss and Q, and the Q-corrected inductance.
void wind_coil(Design& d, double A) {
  d.XL = quot(A * d.XSELF, A + d.XSELF);
  d.UHC = quot(d.XL, d.OMEGA);
  if (std::isless(d.UHC, kMinInductance)) d.UHC = kMinInductance;
  d.N = quot(root(d.UHC * (d.CL * 1013 + d.CD * 457)), d.CD);
  if (std::isless(d.N, kMinTurns)) d.N = kMinTurns;
  d.WIREDIA = quot(d.CL * RATIO, d.N);
  d.WIRELEN = d.N * 2 * kPi * d.CD / 1000;
  d.RCOIL = quot(root(d.F) * 1.7 * d.WIRELEN / 12, d.WIREDIA);
  d.QC = quot(d.XL, d.RCOIL);
  d.UHC = d.UHC * root(quot(4, d.QC * d.QC) + 1);
}

}  // namespace

double db_against(double reference, double eff) {
  return ln(quot(reference, eff)) * 4.343;
}

double clamped_tangent(double M) {
  if (std::isgreater(M, kTangentClamp)) M = kTangentClamp;
  if (std::isinf(M)) return kUndefined;  // only -infinity is left
  return std::sin(M) / std::cos(M);
}

double cube(double P) {
  return P * P * P;
}

double conductor_bracket(double x) {
  if (!std::isgreater(x, 0.0)) return kUndefined;
  const double b = std::log(x + std::sqrt(x * x + 1)) + 1 / x - std::sqrt(1 / x / x + 1);
  // Invariant: b > 0 for x > 0; a zero or infinite b comes only from overflow
  // or total cancellation at extreme x.
  return std::isfinite(b) && b > 0 ? b : kUndefined;
}

double section_impedance(double length, double dia) {
  return conductor_bracket(quot(length * 2000, dia)) * 60;
}

void coil_self_capacitance(Design& d) {
  double G = quot(d.CL, d.CD) / 2;
  G = conductor_bracket(G);
  d.PF = quot(d.CL * kSelfCapacitanceFactor, G) / 1000;
  d.XSELF = quot(quot(1000000, d.OMEGA), d.PF);
}

namespace {

// feedpoint_impedance with upper_section_reactance(d) given as `upper`.
void feedpoint_impedance_given(Design& d, double upper) {
  const std::complex<double> coil = coil_impedance(d);
  d.R3 = coil.real();
  d.X3 = coil.imag();
  d.Q3 = quot(d.X3, d.R3);
  d.X3 = d.X3 - upper;
  const double A = std::cos(2 * d.A1);
  const double B = std::sin(2 * d.A1);
  const double sum = d.R3 + d.ZO1;
  double X = sum * sum + d.X3 * d.X3;
  const double C = quot(d.R3 * d.R3 - d.ZO1 * d.ZO1 + d.X3 * d.X3, X);
  const double D = quot(2 * d.ZO1 * d.X3, X);
  X = (A - C) * (A - C) + (B - D) * (B - D);
  d.RIN = quot(d.ZO1 * (1 - C * C - D * D), X);
  d.XIN = quot(2 * d.ZO1 * (A * D - B * C), X);
}

// design_from_reactance with upper_section_reactance(d) given as `upper`.
void design_from_reactance_given(Design& d, double A, double upper) {
  coil_self_capacitance(d);
  wind_coil(d, A);
  feedpoint_impedance_given(d, upper);
  conductor_loss(d);
  d.FSELF = self_resonance(d.UHC, d.PF);
  radiation_resistance(d);
  rate_design(d);
}

}  // namespace

void feedpoint_impedance(Design& d) {
  feedpoint_impedance_given(d, upper_section_reactance(d));
}

void radiation_resistance(Design& d) {
  const double B1 = quot(d.HC * kTwoPi, d.LAMBDA);
  const double B2 = quot((d.HA - d.HC) * kTwoPi, d.LAMBDA);
  const double quarter = quot(d.HA * 4, d.LAMBDA);
  const double U = root(1 - cube(quot(d.F, d.FSELF)) * 0.78 * (1 - quarter * quarter));
  const double EH = U * std::sin(B1) + clamped_tangent(B2 / 2) * std::cos(B1);
  d.RR = EH * EH * 37.5;
}

void conductor_loss(Design& d) {
  const double root_f = root(d.F);
  d.R1 = quot(root_f * d.L1 / 12, d.DIA1) * (1 - std::sin(d.A1) * 0.5);
  const double cos_a1 = std::cos(d.A1);
  d.R2 = quot(root_f * d.L2 / 12, d.DIA2) * cos_a1 * cos_a1 / 2;
  d.RW = d.R1 + d.R2;
}

void rate_design(Design& d) {
  d.RT = ((d.RR + d.RIN) + d.RW) + d.RG;
  d.EFF1 = quot(d.RR, d.RT);
  d.EFF2 = quot(kQuarterWaveRR, d.RG + kQuarterWaveRR);
  d.DB = db_against(d.EFF2, d.EFF1);
  d.AWG = ln(quot(8.25, d.WIREDIA)) * 8.686;
}

void set_frequency(Design& d) {
  d.OMEGA = d.F * kTwoPi;
  d.LAMBDA = quot(kLightSpeed, d.F);
}

void electrical_lengths(Design& d) {
  d.A1 = quot(d.L1 * kTwoPi, d.LAMBDA);
  d.A2 = quot(d.L2 * kTwoPi, d.LAMBDA);
}

double self_resonance(double UHC, double PF) {
  return quot(kResonanceConstant, root(UHC * PF));
}

void design_from_reactance(Design& d, double A) {
  design_from_reactance_given(d, A, upper_section_reactance(d));
}

bool calculate(Design& d) {
  const bool height_lowered = apply_height_limit(d);
  place_coil(d);
  sections(d);
  const double upper = upper_section_reactance(d);
  design_from_reactance_given(d, required_reactance(d, upper), upper);
  return height_lowered;
}

Design design_with(const Inputs& in) {
  Design d;
  d.HA = in.HA;
  d.DIA1 = in.DIA1;
  d.DIA2 = in.DIA2;
  d.CL = in.CL;
  d.CD = in.CD;
  d.K = in.K;
  d.RG = in.RG;
  d.F = in.F;
  return d;
}

Design design_for(const Inputs& in) {
  Design d = design_with(in);
  calculate(d);
  return d;
}

}  // namespace model
