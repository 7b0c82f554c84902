// The built calculation reuses the model's public steps wherever they hold:
// calculate for the height limit, the coil's place and the uniform
// sections; design_from_reactance for the coil (at the frequency that gives
// the winding's metal copper's loss); conductor_loss and
// radiation_resistance for the model's weights and constants; and only the
// chain, the current integrals and the hat are its own.
#include "model/built_design.h"

#include <cmath>
#include <limits>
#include <numbers>

#include "model/calculate.h"
#include "model/coil_impedance.h"
#include "model/guarded_math.h"
#include "model/stepped_line.h"

namespace model {
namespace {

using guarded::kUndefined;
using guarded::quot;
using guarded::root;

constexpr double kUnitConversion = 1000000;  // uH times pF, and ohm from 1 / (OMEGA PF)
constexpr int kWireScan = 32;                // coil lengths scanned for a wire's
constexpr int kWireBisections = 200;

using Pieces = std::array<LinePiece, kMaxSections>;

bool has_hat(const BuiltDesign& d) {
  return d.build.hat.present();
}

// The hat's reactance magnitude at the design's OMEGA.
double hat_reactance(const BuiltDesign& d) {
  return quot(quot(kUnitConversion, d.OMEGA), d.built.hat.PF);
}

// The reactance the upper chain presents at the coil's top.
double upper_reactance(const BuiltDesign& d) {
  Pieces p;
  const std::size_t n = conductor_pieces(d, true, p);
  const std::span<const LinePiece> chain(p.data(), n);
  return has_hat(d) ? loaded_reactance(chain, -hat_reactance(d)) : open_reactance(chain);
}

double required_reactance(const BuiltDesign& d) {
  Pieces p;
  const std::size_t n = conductor_pieces(d, false, p);
  return -upper_reactance(d) - shorted_reactance({p.data(), n});
}

bool same_hat(const Hat& a, const Hat& b) {
  return a.spokes == b.spokes && a.length == b.length && a.wire_dia == b.wire_dia &&
         a.ring == b.ring;
}

// The mast below the hat: the top section's diameter.
double top_diameter(const BuiltDesign& d) {
  const SectionList& u = d.build.upper;
  return u.uniform() ? d.DIA2 : u.at[static_cast<std::size_t>(u.count - 1)].DIA;
}

// The hat's solution on the design's upper conductor, from the table of its
// height and top section, kept while neither changes.
void solve_hat(BuiltDesign& d) {
  BuiltFigures& b = d.built;
  if (!has_hat(d)) {
    b.hat = {};
    b.hat_table = {};
    b.hat_for = {};
    b.hat_height = kUndefined;
    b.hat_mast = kUndefined;
    return;
  }
  const double mast = top_diameter(d);
  if (!(same_hat(b.hat_for, d.build.hat) && b.hat_height == d.HA && b.hat_mast == mast)) {
    b.hat_table = hat_table(d.build.hat, d.HA, mast);
    b.hat_for = d.build.hat;
    b.hat_height = d.HA;
    b.hat_mast = mast;
  }
  b.hat = hat_on_mast(b.hat_table, d.L2);
}

// The standing waves of the two chains, as built_design.h describes them.
struct ChainCurrents {
  double lower_integral = 0;  // over the lower conductor and the coil's lower half
  double at_coil = 0;         // at the top of the lower conductor, the feedpoint current 1
  double at_middle = 0;       // at HC, from below
  std::array<double, kMaxSections> lower_squares{};  // of each lower piece
  double upper_integral = 0;  // over the upper conductor and the coil's upper half
  double upper_at_coil = 0;   // at the coil's top, the upper chain's own scale
  double upper_at_middle = 0;
  double upper_at_tip = 0;
  std::array<double, kMaxSections> upper_squares{};
};

ChainCurrents chain_currents(const BuiltDesign& d) {
  ChainCurrents c;
  const double half_coil = quot(d.CL / 2000 * kTwoPi, d.LAMBDA);
  Pieces p;
  std::size_t n = conductor_pieces(d, false, p);
  Wave w{1, 0};
  for (std::size_t i = 0; i < n; ++i) {
    const AlongPiece s = along(w, p[i]);
    c.lower_squares[i] = s.square_integral;
    c.lower_integral += s.integral;
    w = s.end;
  }
  c.at_coil = w.c;
  const AlongPiece lower_half = along(w, {p[n - 1].Z, half_coil});
  c.lower_integral += lower_half.integral;
  c.at_middle = lower_half.end.c;
  n = conductor_pieces(d, true, p);
  w = {has_hat(d) ? quot(1, hat_reactance(d)) : 0, 1};
  c.upper_at_tip = w.c;
  for (std::size_t j = n; j-- > 0;) {
    const AlongPiece s = along(w, p[j]);
    c.upper_squares[j] = s.square_integral;
    c.upper_integral += s.integral;
    w = s.end;
  }
  c.upper_at_coil = w.c;
  const AlongPiece upper_half = along(w, {p[0].Z, half_coil});
  c.upper_integral += upper_half.integral;
  c.upper_at_middle = upper_half.end.c;
  return c;
}

void built_feedpoint(BuiltDesign& d) {
  const std::complex<double> coil = coil_impedance(d);
  d.R3 = coil.real();
  d.X3 = coil.imag();
  d.Q3 = quot(d.X3, d.R3);
  d.X3 = d.X3 + upper_reactance(d);
  double R = d.R3, X = d.X3;
  Pieces p;
  const std::size_t n = conductor_pieces(d, false, p);
  carry_down(R, X, {p.data(), n});
  d.RIN = R;
  d.XIN = X;
  d.built.XHAT = has_hat(d) ? hat_reactance(d) : 0;
}

// The model's loss per metre (ohm) of a conductor `dia` mm across in `metal`
// at the frequency of `d`: a lone lower conductor of one metre with no
// electrical length, whose weight is 1.
double loss_per_metre(const Design& d, double dia, Metal metal) {
  Design one = d;
  one.F = d.F * resistivity_over_copper(metal);
  one.L1 = 1;
  one.DIA1 = dia;
  one.A1 = 0;
  conductor_loss(one);
  return one.R1;
}

// Mean of cos^2 over [0, a] and of (sin u / sin a)^2 over [0, a]: the
// uniform conductors' weights that the model's own stand for.
double mean_cosine_square(double a) {
  return 1 - x_less_sine(2 * a) / (4 * a);
}
double mean_sine_square(double a) {
  const double s = std::sin(a);
  return x_less_sine(2 * a) / (4 * a * s * s);
}

void built_losses(BuiltDesign& d, const ChainCurrents& c) {
  Design uniform = d;
  uniform.F = d.F * resistivity_over_copper(d.build.conductor);
  conductor_loss(uniform);
  const bool lower_uniform = d.build.lower.uniform(), upper_uniform = d.build.upper.uniform();
  d.R1 = uniform.R1;
  d.R2 = uniform.R2;
  if (!lower_uniform) {
    double share = 0;
    for (int i = 0; i < d.build.lower.count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double theta = quot(d.built.lower_len[k] * kTwoPi, d.LAMBDA);
      share += d.built.lower_len[k] / d.L1 * (d.DIA1 / d.build.lower.at[k].DIA) *
               quot(c.lower_squares[k], theta);
    }
    d.R1 = uniform.R1 * share / mean_cosine_square(d.A1);
  }
  if (!(lower_uniform && upper_uniform && !has_hat(d))) {
    double share = 0;
    Pieces p;
    const std::size_t n = conductor_pieces(d, true, p);
    for (std::size_t j = 0; j < n; ++j) {
      const double dia = upper_uniform ? d.DIA2 : d.build.upper.at[j].DIA;
      const double len = upper_uniform ? d.L2 : d.built.upper_len[j];
      share += len / d.L2 * (d.DIA2 / dia) * quot(c.upper_squares[j], p[j].theta);
    }
    const double coil_ratio = quot(c.at_coil, std::cos(d.A1));
    d.R2 = uniform.R2 * coil_ratio * coil_ratio * share /
           (c.upper_at_coil * c.upper_at_coil * mean_sine_square(d.A2));
  }
  d.built.TIP = has_hat(d) ? c.at_coil * quot(c.upper_at_tip, c.upper_at_coil) : 0;
  d.built.RHAT = has_hat(d) ? loss_per_metre(d, d.build.hat.wire_dia, d.build.conductor) *
                                  d.built.hat.loss_length * d.built.TIP * d.built.TIP
                            : 0;
  d.RW = has_hat(d) ? d.R1 + d.R2 + d.built.RHAT : d.R1 + d.R2;
}

void built_radiation(BuiltDesign& d, const ChainCurrents& c) {
  radiation_resistance(d);
  if (d.build.lower.uniform() && d.build.upper.uniform() && !has_hat(d)) return;
  // The model's constant and U sin B1, read back from radiation_resistance:
  // with the coil's self-resonance at infinity U is 1.
  const double B1 = quot(d.HC * kTwoPi, d.LAMBDA);
  const double B2 = quot((d.HA - d.HC) * kTwoPi, d.LAMBDA);
  const double t = clamped_tangent(B2 / 2), sB = std::sin(B1), cB = std::cos(B1);
  Design unweighted = d;
  unweighted.FSELF = std::numeric_limits<double>::infinity();
  radiation_resistance(unweighted);
  const double plain = sB + t * cB;
  const double constant = unweighted.RR / (plain * plain);
  const double u_sB = root(quot(d.RR, constant)) - t * cB;
  const double height =
      u_sB * quot(c.lower_integral, sB) + c.at_middle * quot(c.upper_integral, c.upper_at_middle);
  d.RR = constant * height * height;
}

void undefined_sections(std::array<double, kMaxSections>& len,
                        std::array<double, kMaxSections>& Z) {
  len.fill(kUndefined);
  Z.fill(kUndefined);
}

// One conductor's sections for its length `whole` (m); false when the
// sections given do not fit.
bool lay_out(const SectionList& list, double whole, std::array<double, kMaxSections>& len,
             std::array<double, kMaxSections>& Z) {
  const auto n = static_cast<std::size_t>(list.count);
  const double rest = whole - list.given_length();
  if (!(rest > 0)) {
    undefined_sections(len, Z);
    return !std::isfinite(whole);  // no conductor at all is calculate's own case
  }
  for (std::size_t i = 0; i < n; ++i) {
    len[i] = i + 1 == n ? rest : list.at[i].LEN;
    Z[i] = section_impedance(whole, list.at[i].DIA);
  }
  return true;
}

}  // namespace

std::size_t conductor_pieces(const BuiltDesign& d, bool upper,
                             std::array<LinePiece, kMaxSections>& out) {
  const SectionList& list = upper ? d.build.upper : d.build.lower;
  if (list.uniform()) {
    out[0] = upper ? LinePiece{d.ZO2, d.A2} : LinePiece{d.ZO1, d.A1};
    return 1;
  }
  const auto& len = upper ? d.built.upper_len : d.built.lower_len;
  const auto& Z = upper ? d.built.upper_Z : d.built.lower_Z;
  const auto n = static_cast<std::size_t>(list.count);
  for (std::size_t i = 0; i < n; ++i) out[i] = {Z[i], quot(len[i] * kTwoPi, d.LAMBDA)};
  return n;
}

void take_section_diameters(BuiltDesign& d) {
  const SectionList &lower = d.build.lower, &upper = d.build.upper;
  if (!lower.uniform()) d.DIA1 = lower.at[static_cast<std::size_t>(lower.count - 1)].DIA;
  if (!upper.uniform()) d.DIA2 = upper.at[0].DIA;
}

BuiltDesign built_design_with(const Inputs& in, const AntennaBuild& b) {
  BuiltDesign d(design_with(in), b);
  take_section_diameters(d);
  return d;
}

void lay_out_sections(BuiltDesign& d) {
  BuiltFigures& b = d.built;
  b.fault = BuildFault::kNone;
  b.lower_count = d.build.lower.uniform() ? 1 : d.build.lower.count;
  b.upper_count = d.build.upper.uniform() ? 1 : d.build.upper.count;
  if (d.build.lower.uniform()) {
    b.lower_len[0] = d.L1;
    b.lower_Z[0] = d.ZO1;
  } else if (!lay_out(d.build.lower, d.L1, b.lower_len, b.lower_Z)) {
    b.fault = BuildFault::kLowerDoesNotFit;
  }
  if (d.build.upper.uniform()) {
    b.upper_len[0] = d.L2;
    b.upper_Z[0] = d.ZO2;
  } else if (!lay_out(d.build.upper, d.L2, b.upper_len, b.upper_Z) &&
             b.fault == BuildFault::kNone) {
    b.fault = BuildFault::kUpperDoesNotFit;
  }
}

double top_section_length(const BuiltDesign& d) {
  const SectionList& u = d.build.upper;
  return u.uniform() ? d.L2 : d.built.upper_len[static_cast<std::size_t>(u.count - 1)];
}

namespace {

// Finds the coil length for the build's wire and sets CL (NaN for none).
CoilLengthFit fit_coil_to_wire(BuiltDesign& d) {
  BuiltDesign probe = d;
  probe.build.wire = {};
  probe.CL = d.build.wire.shortest;
  calculate(probe);  // the height as the calculation limits it
  const double longest = std::nextafter(probe.HA * 1000, 0.0);
  const CoilLengthFit fit =
      coil_length_for_wire(probe, d.build.wire.dia, d.build.wire.shortest, longest);
  d.CL = fit.CL;
  return fit;
}

}  // namespace

bool calculate_built(BuiltDesign& d) {
  if (d.build.wire.given()) {
    const CoilLengthFit fit = fit_coil_to_wire(d);
    const bool lowered = calculate_extended(d);
    d.built.shortest_wire = fit.shortest_wire;
    d.built.longest_wire = fit.longest_wire;
    if (std::isnan(fit.CL) && d.built.fault == BuildFault::kNone) {
      d.built.fault = BuildFault::kNoCoilForWire;
    }
    return lowered;
  }
  if (!d.build.plain()) return calculate_extended(d);
  const bool lowered = calculate(d);
  lay_out_sections(d);
  solve_hat(d);
  d.built.REQ = required_reactance(d);
  d.built.XHAT = d.built.TIP = d.built.RHAT = 0;
  return lowered;
}

bool calculate_extended(BuiltDesign& d) {
  const bool lowered = calculate(d);
  lay_out_sections(d);
  solve_hat(d);
  BuiltFigures& b = d.built;
  if (has_hat(d) && !std::isfinite(b.hat.PF) && b.fault == BuildFault::kNone) {
    b.fault = BuildFault::kHatUndefined;
  }
  b.REQ = b.fault == BuildFault::kNone ? required_reactance(d) : kUndefined;
  if (has_hat(d) && std::isfinite(b.REQ) && b.REQ <= 0) b.fault = BuildFault::kNeedsNoCoil;
  built_design_from_reactance(d, b.fault == BuildFault::kNone ? b.REQ : kUndefined);
  return lowered;
}

void built_design_from_reactance(BuiltDesign& d, double A) {
  const double F = d.F;
  d.F = F * resistivity_over_copper(d.build.winding);
  design_from_reactance(d, A);
  d.F = F;
  evaluate_built_antenna(d);
}

void evaluate_built_antenna(BuiltDesign& e) {
  built_feedpoint(e);
  const ChainCurrents c = chain_currents(e);
  built_losses(e, c);
  built_radiation(e, c);
  rate_design(e);
}

CoilHeightFit sections_fit(const BuiltDesign& d) {
  const double span = d.HA - d.CL / 1000;
  if (!(span > 0)) return {kUndefined, kUndefined};
  CoilHeightFit fit;
  if (!d.build.lower.uniform()) fit.lowest = 100 * d.build.lower.given_length() / span;
  if (!d.build.upper.uniform()) fit.highest = 100 * (1 - d.build.upper.given_length() / span);
  return fit;
}

CoilLengthFit coil_length_for_wire(const BuiltDesign& held, double wire_dia, double shortest,
                                   double longest) {
  BuiltDesign d = held;
  d.build.wire = {};
  auto wire_with = [&](double CL) {
    d.CL = CL;
    calculate_built(d);
    return d.WIREDIA;
  };
  CoilLengthFit fit;
  fit.shortest_wire = wire_with(shortest);
  fit.longest_wire = wire_with(longest);
  if (!(shortest > 0 && longest > shortest)) return fit;
  const double ratio = std::pow(longest / shortest, 1.0 / kWireScan);
  double below = kUndefined;
  for (int i = 0; i <= kWireScan; ++i) {
    const double CL = i == kWireScan ? longest : shortest * std::pow(ratio, i);
    const double g = wire_with(CL) - wire_dia;
    if (g == 0) {
      fit.CL = CL;
      return fit;
    }
    if (g < 0) {
      below = CL;
    } else if (g > 0 && !std::isnan(below)) {
      double lo = below, hi = CL;
      for (int k = 0; k < kWireBisections; ++k) {
        const double mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi) break;
        (wire_with(mid) - wire_dia < 0 ? lo : hi) = mid;
      }
      fit.CL = std::fabs(wire_with(lo) - wire_dia) <= std::fabs(wire_with(hi) - wire_dia) ? lo : hi;
      return fit;
    }
  }
  return fit;
}

}  // namespace model
