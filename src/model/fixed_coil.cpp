// The evaluation at f runs the design calculation's own steps on a copy of
// the design, with the coil's figures put in place of the winding step, so
// that at the design frequency every statement sees the same operands and
// gives the same bits. The searches walk outward from the design and halve
// the bracket they find (model/root_search.h).
#include "model/fixed_coil.h"

#include <cmath>

#include "model/bandwidth.h"
#include "model/calculate.h"
#include "model/guarded_math.h"
#include "model/root_search.h"

namespace model {
namespace {

using guarded::kUndefined;
using guarded::quot;
using guarded::root;

constexpr double kFrequencyReach = 2;  // a resonance within F / 2 .. 2 F
constexpr double kShortestTop = 1e-3;  // of the top section's length

// The at-f members that the coil's figures give.
void install_coil(Design& e, const FixedCoil& c, double f) {
  e.UHC = c.UHC;
  e.PF = c.PF;
  e.FSELF = c.FSELF;
  e.N = c.N;
  e.WIREDIA = c.WIREDIA;
  e.WIRELEN = c.WIRELEN;
  e.RCOIL = c.RCOIL * root(quot(f, c.F));
  e.XL = c.XL * quot(f, c.F);
  e.QC = quot(e.XL, e.RCOIL);
  e.XSELF = quot(quot(1000000, e.OMEGA), e.PF);
}

}  // namespace

FixedCoil designed_coil(const Design& d) {
  return {d.F, d.UHC, d.PF, d.FSELF, d.RCOIL, d.XL, d.N, d.WIREDIA, d.WIRELEN};
}

FixedCoil rewound_coil(const Design& d, double N, double WIREDIA) {
  if (!(std::isgreater(N, 0.0) && std::isgreater(WIREDIA, 0.0))) {
    N = kUndefined;
    WIREDIA = kUndefined;
  }
  const double turns = quot(N, d.N);
  const double squared = turns * turns;
  FixedCoil c = designed_coil(d);
  c.UHC = d.UHC * squared;
  c.XL = d.XL * squared;
  c.RCOIL = d.RCOIL * turns * quot(d.WIREDIA, WIREDIA);
  c.WIRELEN = d.WIRELEN * turns;
  c.N = N;
  c.WIREDIA = WIREDIA;
  c.FSELF = self_resonance(c.UHC, c.PF);
  return c;
}

FixedCoil coil_with_turns(const Design& d, double N) {
  return rewound_coil(d, N, d.WIREDIA);
}

FixedCoil coil_with_inductance(const Design& d, double UHC) {
  const double ratio = std::isgreater(UHC, 0.0) ? quot(UHC, d.UHC) : kUndefined;
  FixedCoil c = coil_with_turns(d, d.N * root(ratio));
  c.UHC = UHC;
  c.XL = d.XL * ratio;
  c.FSELF = self_resonance(c.UHC, c.PF);
  return c;
}

BuiltDesign evaluate_at(const BuiltDesign& d, const FixedCoil& coil, double f) {
  BuiltDesign e = d;
  const bool valid =
      std::isgreater(f, 0.0) && !std::isgreater(d.HA * f, kQuarterWaveHeightFrequency);
  e.F = valid ? f : kUndefined;
  set_frequency(e);
  electrical_lengths(e);
  install_coil(e, coil, e.F);
  if (d.build.plain()) {
    feedpoint_impedance(e);
    conductor_loss(e);
    radiation_resistance(e);
    rate_design(e);
  } else {
    evaluate_built_antenna(e);
  }
  e.F = f;
  return e;
}

std::complex<double> feed_impedance(const Design& e) {
  return {e.RT, e.XIN};
}

double resonance(const BuiltDesign& d, const FixedCoil& coil) {
  auto x_at = [&](double f) { return evaluate_at(d, coil, f).XIN; };
  return search::nearest_rising_root(x_at, d.F, kFrequencyReach);
}

double turns_resonant_at(const BuiltDesign& d, double f) {
  auto x_with = [&](double N) { return evaluate_at(d, coil_with_turns(d, N), f).XIN; };
  return search::nearest_rising_root(x_with, d.N, kTurnsReach);
}

double resonance_khz_per_turn(const BuiltDesign& d) {
  const double up = resonance(d, coil_with_turns(d, d.N + 0.5));
  const double down = resonance(d, coil_with_turns(d, d.N - 0.5));
  return (up - down) * 1000;
}

BuiltDesign with_top_change(const BuiltDesign& d, double delta) {
  BuiltDesign e = d;
  e.L2 = d.L2 + delta;
  e.HA = d.HA + delta;
  if (!(e.L2 > 0)) e.L2 = kUndefined;
  e.ZO2 = section_impedance(e.L2, e.DIA2);
  if (!d.build.plain()) lay_out_sections(e);
  return e;
}

double top_change_for_resonance(const BuiltDesign& d, const FixedCoil& coil) {
  auto g = [&](double delta) { return evaluate_at(with_top_change(d, delta), coil, d.F).XIN; };
  const double g0 = g(0);
  if (std::isnan(g0)) return kUndefined;
  if (g0 == 0) return 0;
  const bool up = g0 < 0;  // a longer top raises the reactance
  const double limit =
      up ? kQuarterWaveHeightFrequency / d.F - d.HA : -(1 - kShortestTop) * top_section_length(d);
  if (up ? !(limit > 0) : !(limit < 0)) return kUndefined;
  // Steps of the height, from no change.
  return search::rising_root(g, 0.0, search::walk_towards(0.0, limit, d.HA));
}

double antenna_q_at(const BuiltDesign& d, const FixedCoil& coil, double f0) {
  if (std::isnan(f0)) return kUndefined;
  return impedance_q([&](double f) { return feed_impedance(evaluate_at(d, coil, f)); }, f0);
}

double antenna_q(const BuiltDesign& d) {
  const FixedCoil coil = designed_coil(d);
  return antenna_q_at(d, coil, resonance(d, coil));
}

}  // namespace model
