// The L-networks are designed in admittance and impedance form, each
// element cancelling exactly what the other leaves, so that the lossless
// network gives z0 to rounding. The coil-made series element is a root of
// Re 1 / Z(UHC) = 1 / z0 over the loading coil's inductance, Z the
// feedpoint impedance of the fixed-coil evaluation at F.
#include "model/matching.h"

#include <cmath>

#include "model/calculate.h"
#include "model/guarded_math.h"
#include "model/root_search.h"

namespace model {
namespace {

using guarded::kUndefined;
using guarded::root;

constexpr double kCoilReach = 4;  // a coil within UHC / 4 .. 4 UHC

using cplx = std::complex<double>;

bool finite(cplx z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

// The impedance of a series element at f; zero for none (a short circuit),
// NaN for an undefined one.
cplx series_impedance(const Element& e, double F, double f, ComponentQ q) {
  if (e.part == Part::none) return std::isnan(e.X) ? cplx(kUndefined, kUndefined) : cplx(0, 0);
  return element_impedance(e, F, f, e.part == Part::inductor ? q.inductor : q.capacitor);
}

// The admittance of a shunt element at f; zero for none (an open circuit),
// NaN for an undefined one.
cplx shunt_admittance(const Element& e, double F, double f, ComponentQ q) {
  const cplx z = series_impedance(e, F, f, q);
  return e.part == Part::none ? z : 1.0 / z;
}

Element undefined_element() {
  Element e;
  e.X = kUndefined;
  e.value = kUndefined;
  return e;
}

// Element of susceptance B (S) across a node: reactance -1 / B.
Element element_of_susceptance(double B, double F) {
  return B == 0 ? Element{} : element_of_reactance(-1 / B, F);
}

// The antenna of `d` at F with a coil of inductance UHC.
cplx feed_with_inductance(const BuiltDesign& d, double UHC) {
  return feed_impedance(evaluate_at(d, coil_with_inductance(d, UHC), d.F));
}

// The coil, more (direction +1) or less (-1) inductive than designed, with
// which the antenna's own conductance at F is 1 / z0, and the one shunt
// element across the feedpoint that cancels its susceptance: a capacitor
// with turns added, an inductor with turns removed.
std::optional<MatchOption> coil_made_match(const BuiltDesign& d, double z0, int direction) {
  auto excess = [&](double UHC) { return (1.0 / feed_with_inductance(d, UHC)).real() - 1 / z0; };
  const double limit = direction > 0 ? d.UHC * kCoilReach : d.UHC / kCoilReach;
  const auto b = search::walk_to_sign_change(excess, d.UHC, search::walk_towards(d.UHC, limit));
  if (!b) return std::nullopt;
  MatchOption m;
  m.coil = coil_with_inductance(d, search::bisect(excess, *b));
  m.turns_change = m.coil.N - d.N;
  m.Z_ant = feed_impedance(evaluate_at(d, m.coil, d.F));
  if (!finite(m.Z_ant) || direction * m.Z_ant.imag() <= 0) return std::nullopt;
  m.network.layout = Layout::series_on_antenna_side;
  m.network.shunt = element_of_susceptance(-(1.0 / m.Z_ant).imag(), d.F);
  return m;
}

}  // namespace

Element element_of_reactance(double X, double F) {
  const double OMEGA = F * kTwoPi;
  if (!std::isfinite(X) || X == 0) return {};
  if (X > 0) return {Part::inductor, X, guarded::quot(X, OMEGA)};
  return {Part::capacitor, X, guarded::quot(1000000, OMEGA * -X)};
}

cplx element_impedance(const Element& e, double F, double f, double Q) {
  if (e.part == Part::none) return 0;
  if (!(std::isgreater(Q, 0.0) && std::isgreater(f, 0.0) && std::isgreater(F, 0.0))) {
    return {kUndefined, kUndefined};
  }
  const double X = e.part == Part::inductor ? e.X * (f / F) : e.X * (F / f);
  return {std::fabs(X) / Q, X};
}

cplx network_input_impedance(const LNetwork& n, cplx z_load, double F, double f, ComponentQ q) {
  const cplx Zs = series_impedance(n.series, F, f, q);
  const cplx Yp = shunt_admittance(n.shunt, F, f, q);
  if (n.layout == Layout::series_on_antenna_side) return 1.0 / (1.0 / (z_load + Zs) + Yp);
  return Zs + 1.0 / (1.0 / z_load + Yp);
}

NetworkPower network_power(const LNetwork& n, cplx z_load, double F, double f, ComponentQ q,
                           double power) {
  const cplx Zs = series_impedance(n.series, F, f, q);
  const cplx Yp = shunt_admittance(n.shunt, F, f, q);
  NetworkPower p;
  p.P_in = std::isgreater(power, 0.0) ? power : kUndefined;
  cplx I_load, I_series, V_shunt;
  if (n.layout == Layout::series_on_antenna_side) {
    const cplx Y_in = 1.0 / (z_load + Zs) + Yp;
    p.Z_in = 1.0 / Y_in;
    V_shunt = root(guarded::quot(p.P_in, Y_in.real()));  // the feeder's voltage, taken as real
    I_series = V_shunt / (z_load + Zs);
    I_load = I_series;
  } else {
    const cplx Z_ant = 1.0 / (1.0 / z_load + Yp);
    p.Z_in = Zs + Z_ant;
    I_series = root(guarded::quot(p.P_in, p.Z_in.real()));  // the feeder's current, taken as real
    V_shunt = I_series * Z_ant;
    I_load = V_shunt / z_load;
  }
  p.series = {std::abs(I_series * Zs), std::abs(I_series), std::norm(I_series) * Zs.real()};
  p.shunt = {std::abs(V_shunt), std::abs(V_shunt * Yp), std::norm(V_shunt) * Yp.real()};
  p.P_load = std::norm(I_load) * z_load.real();
  p.P_lost = p.series.P + p.shunt.P;
  p.efficiency = guarded::quot(p.P_load, p.P_in);
  p.loss_db = std::isgreater(p.efficiency, 0.0) ? -10 * std::log10(p.efficiency) : kUndefined;
  return p;
}

MatchKind match_kind(cplx z, double z0) {
  const double R = z.real(), X = z.imag();
  if (!(std::isgreater(R, 0.0) && std::isgreater(z0, 0.0) && std::isfinite(R) && std::isfinite(X) &&
        std::isfinite(z0))) {
    return MatchKind::not_possible;
  }
  if (R == z0 && X == 0) return MatchKind::already_matched;
  return R <= z0 ? MatchKind::series_on_antenna_side : MatchKind::shunt_on_antenna_side;
}

LNetwork l_network(cplx z, double z0, double F) {
  LNetwork n;
  switch (match_kind(z, z0)) {
    case MatchKind::already_matched:
      return n;
    case MatchKind::not_possible:
      n.series = undefined_element();
      n.shunt = undefined_element();
      return n;
    case MatchKind::series_on_antenna_side: {
      const double R = z.real();
      n.series = element_of_reactance(std::sqrt(R * (z0 - R)) - z.imag(), F);
      const cplx Z1 = z + cplx(0, n.series.X);
      n.shunt = element_of_susceptance(-(1.0 / Z1).imag(), F);
      return n;
    }
    case MatchKind::shunt_on_antenna_side: {
      n.layout = Layout::shunt_on_antenna_side;
      const cplx Y = 1.0 / z;
      const double G = Y.real();
      n.shunt = element_of_susceptance(std::sqrt(G * (1 / z0 - G)) - Y.imag(), F);
      const double Bp = n.shunt.part == Part::none ? 0 : -1 / n.shunt.X;
      const cplx Z1 = 1.0 / (Y + cplx(0, Bp));
      n.series = element_of_reactance(-Z1.imag(), F);
      return n;
    }
  }
  return n;
}

Match match_design(const BuiltDesign& d, double z0) {
  Match m;
  m.z0 = z0;
  m.separate.coil = designed_coil(d);
  m.separate.Z_ant = feed_impedance(d);
  m.kind = match_kind(m.separate.Z_ant, z0);
  m.separate.network = l_network(m.separate.Z_ant, z0, d.F);
  if (m.kind == MatchKind::series_on_antenna_side) {
    m.extra_turns = coil_made_match(d, z0, +1);
    m.shunt_coil = coil_made_match(d, z0, -1);
  }
  return m;
}

cplx matched_impedance(const BuiltDesign& d, const MatchOption& m, double f, ComponentQ q) {
  const cplx z = feed_impedance(evaluate_at(d, m.coil, f));
  return network_input_impedance(m.network, z, d.F, f, q);
}

MatchPower match_power(const BuiltDesign& d, const MatchOption& m, ComponentQ q, double power) {
  const BuiltDesign e = evaluate_at(d, m.coil, d.F);
  MatchPower p;
  p.network = network_power(m.network, feed_impedance(e), d.F, d.F, q, power);
  p.efficiency_from_feeder = p.network.efficiency * e.EFF1;
  return p;
}

}  // namespace model
