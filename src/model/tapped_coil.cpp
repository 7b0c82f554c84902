// The effective impedance of the active turns is worked at the frequency
// asked for, so that the fixed-coil evaluation there sees it exactly; away
// from it the coupled loss and inductance scale as a coil's own to within
// 1 / Q^2 of the shorted turns.
#include "model/tapped_coil.h"

#include <cmath>
#include <complex>

#include "model/calculate.h"
#include "model/guarded_math.h"
#include "model/root_search.h"

namespace model {
namespace {

using guarded::quot;
using guarded::root;

// The active turns' own impedance and what the shorted ones add, at f, ohm.
struct Sections {
  std::complex<double> active;   // R + j w L of the active turns alone
  std::complex<double> coupled;  // (w M)^2 / Z_shorted
  double q = 0;                  // the design's Q correction of the inductance
  double active_length = 0;      // mm
};

// The inductance (uH) of `turns` of the design's coil over their share of
// its length.
double section_inductance(const BuiltDesign& d, double turns, double q) {
  return q * winding_inductance(turns, d.CL * (turns / d.N), d.CD);
}

// (w M)^2 / Z_shorted for `shorted` turns (0 < shorted <= N) at f.
std::complex<double> coupled_of(const BuiltDesign& d, double shorted, double f, double q) {
  const double L_a = section_inductance(d, d.N - shorted, q);
  const double L_s = section_inductance(d, shorted, q);
  const double wM = kTwoPi * f * (d.UHC - L_a - L_s) / 2;
  const std::complex<double> z_s(d.RCOIL * root(quot(f, d.F)) * (shorted / d.N), kTwoPi * f * L_s);
  return wM * wM / z_s;
}

Sections sections_of(const BuiltDesign& d, double shorted, double f) {
  Sections s;
  if (!(shorted >= 0 && shorted <= d.N && std::isgreater(f, 0.0))) {
    s.active = s.coupled = {kUndefined, kUndefined};
    s.q = s.active_length = kUndefined;
    return s;
  }
  const double active = d.N - shorted;
  s.q = quot(d.UHC, winding_inductance(d.N, d.CL, d.CD));
  s.active_length = d.CL * (active / d.N);
  const double R = d.RCOIL * root(quot(f, d.F));
  s.active = {R * (active / d.N), kTwoPi * f * section_inductance(d, active, s.q)};
  // Below one turn the shorted loop's share grows in proportion from none.
  const double whole = std::fmin(1.0, d.N);
  if (shorted == 0) {
    s.coupled = 0;
  } else if (shorted < whole) {
    s.coupled = (shorted / whole) * coupled_of(d, whole, f, s.q);
  } else {
    s.coupled = coupled_of(d, shorted, f, s.q);
  }
  return s;
}

// The active turns with the shorted ones coupled.
std::complex<double> effective(const Sections& s) {
  return s.active + s.coupled;
}

}  // namespace

double winding_inductance(double N, double length, double CD) {
  return N * N * (CD * CD) / (length * 1013 + CD * 457);
}

FixedCoil tapped_coil(const BuiltDesign& d, double shorted, double f) {
  const Sections s = sections_of(d, shorted, f);
  const std::complex<double> z = effective(s);
  const double w = kTwoPi * f;
  FixedCoil c = designed_coil(d);
  c.F = f;
  c.UHC = z.imag() / w;
  c.RCOIL = z.real();
  c.XL = w * c.UHC / s.q;
  c.N = d.N - shorted;
  c.WIRELEN = d.WIRELEN * quot(c.N, d.N);
  BuiltDesign geometry = d;
  geometry.CL = s.active_length;
  geometry.OMEGA = w;
  coil_self_capacitance(geometry);
  c.PF = geometry.PF;
  c.FSELF = self_resonance(c.UHC, c.PF);
  if (std::isnan(s.q)) c.N = c.WIREDIA = kUndefined;
  return c;
}

double shorted_turns_loss(const BuiltDesign& d, double shorted, double f) {
  return sections_of(d, shorted, f).coupled.real();
}

double shorted_turns_for_resonance(const BuiltDesign& d, double f) {
  auto g = [&](double shorted) { return evaluate_at(d, tapped_coil(d, shorted, f), f).XIN; };
  const double g0 = g(0);
  if (std::isnan(g0)) return kUndefined;
  if (g0 == 0) return 0;
  // Fewer turns lower the reactance between its poles, where it jumps from
  // below to above: a zero is where it falls through 0.
  auto falling = [](const search::Bracket& b) { return b.g_near >= 0 && b.g_far <= 0; };
  // Short of the whole coil: a coil of no turns is no tap.
  const double limit = d.N * (1 - search::kFirstStep);
  const auto b =
      search::walk_to_sign_change(g, 0.0, search::walk_towards(0.0, limit, d.N), falling);
  return b ? search::bisect(g, *b) : kUndefined;
}

}  // namespace model
