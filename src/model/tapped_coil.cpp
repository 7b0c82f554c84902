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

constexpr double kTwoPi = 6.283185307179586;

// The two sections' impedances and their coupling at f, ohm.
struct Sections {
  std::complex<double> active, shorted;
  double wM = 0;             // reactance of the mutual inductance
  double q = 0;              // the design's Q correction of the inductance
  double active_length = 0;  // mm
};

Sections sections_of(const Design& d, double shorted, double f) {
  Sections s;
  if (!(shorted >= 0 && shorted <= d.N && std::isgreater(f, 0.0))) {
    s.active = s.shorted = {kUndefined, kUndefined};
    s.wM = s.q = s.active_length = kUndefined;
    return s;
  }
  const double active = d.N - shorted;
  const double a_share = active / d.N, s_share = shorted / d.N;
  s.q = quot(d.UHC, winding_inductance(d.N, d.CL, d.CD));
  s.active_length = d.CL * a_share;
  const double L_a = s.q * winding_inductance(active, s.active_length, d.CD);
  const double L_s = s.q * winding_inductance(shorted, d.CL * s_share, d.CD);
  const double M = (d.UHC - L_a - L_s) / 2;
  const double w = kTwoPi * f;
  const double R = d.RCOIL * root(quot(f, d.F));
  s.active = {R * a_share, w * L_a};
  s.shorted = {R * s_share, w * L_s};
  s.wM = w * M;
  return s;
}

// The active turns with the shorted ones coupled; the active turns alone
// when none are shorted (no current flows round a winding of no turns).
std::complex<double> effective(const Sections& s) {
  if (s.shorted == std::complex<double>(0, 0)) return s.active;
  return s.active + s.wM * s.wM / s.shorted;
}

}  // namespace

double winding_inductance(double N, double length, double CD) {
  return N * N * (CD * CD) / (length * 1013 + CD * 457);
}

FixedCoil tapped_coil(const Design& d, double shorted, double f) {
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
  Design geometry = d;
  geometry.CL = s.active_length;
  geometry.OMEGA = w;
  coil_self_capacitance(geometry);
  c.PF = geometry.PF;
  c.FSELF = self_resonance(c.UHC, c.PF);
  if (std::isnan(s.q)) c.N = c.WIREDIA = kUndefined;
  return c;
}

double shorted_turns_loss(const Design& d, double shorted, double f) {
  const Sections s = sections_of(d, shorted, f);
  return (effective(s) - s.active).real();
}

double shorted_turns_for_resonance(const Design& d, double f) {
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
