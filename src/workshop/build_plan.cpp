// The nearest standard size is wound in whole turns on the design's coil
// diameter, so the former is that diameter less one wire. The other size on
// the same former makes a coil of another diameter, which the design
// calculation redesigns for its turns. The antenna with the wound coil is
// the fixed-coil evaluation of the design with those turns and that wire.
#include "workshop/build_plan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "base/number_text.h"
#include "display/real_format.h"
#include "model/calculate.h"
#include "model/design.h"
#include "model/fixed_coil.h"
#include "model/power.h"

namespace workshop {
namespace {

using model::kUndefined;

// The whole turns nearest N, at least one; NaN for NaN.
double whole_turns(double N) {
  if (std::isnan(N)) return kUndefined;
  return std::fmax(1, std::round(N));
}

Winding winding_of(const WireSize* wire, double N) {
  return {wire, wire != nullptr ? wire->diameter : kUndefined, whole_turns(N)};
}

// The design redone with coil diameter `cd` (mm), nothing else changed: the
// coil keeps its length when it was found for a wire.
model::BuiltDesign with_coil_dia(const model::BuiltDesign& d, double cd) {
  model::BuiltDesign e = d;
  e.CD = cd;
  e.build.wire = {};
  model::calculate_built(e);
  return e;
}

std::string text(double value) {
  return base::note_text(value);
}

// `value` with `decimals` decimals; "---" when undefined.
std::string fixed(double value, int decimals) {
  return display::format_real(value, 0, decimals);
}

// The diameters of the antenna's conductors, base to top.
std::vector<double> diameters(const model::BuiltDesign& d) {
  std::vector<double> out;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? d.build.upper : d.build.lower;
    if (list.uniform()) out.push_back(upper ? d.DIA2 : d.DIA1);
    for (int i = 0; i < list.count; ++i) out.push_back(list.at[static_cast<std::size_t>(i)].DIA);
  }
  return out;
}

void lay_out_conductors(BuildPlan& p, const model::BuiltDesign& d) {
  const std::vector<double> dias = diameters(d);
  p.uniform = std::all_of(dias.begin(), dias.end(), [&](double x) { return x == dias.front(); });
  p.spoke_cut = p.ring = p.hat_wire = kUndefined;
  const model::AntennaBuild& b = d.build;
  const bool sectioned = !b.lower.uniform() || !b.upper.uniform();
  if (!sectioned && !b.hat.present()) return;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? b.upper : b.lower;
    const auto& len = upper ? d.built.upper_len : d.built.lower_len;
    const int count = list.uniform() ? 1 : list.count;
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double dia = list.uniform() ? (upper ? d.DIA2 : d.DIA1) : list.at[k].DIA;
      p.cuts.push_back({upper, i + 1, dia, len[k]});
    }
  }
  if (!b.hat.present()) return;
  const double mast = p.cuts.back().dia / 2000;
  p.spoke_cut = b.hat.length - mast;
  p.ring = b.hat.ring ? 2 * std::numbers::pi * b.hat.length : kUndefined;
  p.hat_wire = b.hat.spokes * p.spoke_cut + (b.hat.ring ? p.ring : 0);
}

void lay_out_winding(BuildPlan& p, const model::BuiltDesign& d) {
  const double dia = p.nearest.diameter, turns = p.nearest.turns;
  p.pitch = d.CL / turns;
  p.wire_to_pitch = dia / p.pitch;
  p.winding_length = turns * dia / model::RATIO;
  p.former = d.CD - dia;
  const double around = std::numbers::pi * d.CD;
  p.winding_wire = turns * std::hypot(around, p.pitch) / 1000;
  p.wire_to_buy = p.winding_wire + 2 * p.lead / 1000;
}

void redesign_for_next(BuildPlan& p, const model::BuiltDesign& d, const NearestSizes& sizes) {
  p.next = winding_of(sizes.next, kUndefined);
  p.next_coil_dia = p.former + p.next.diameter;
  p.next_turns_exact =
      std::isfinite(p.next_coil_dia) ? with_coil_dia(d, p.next_coil_dia).N : kUndefined;
  p.next.turns = whole_turns(p.next_turns_exact);
}

void evaluate_built(BuildPlan& p, const model::BuiltDesign& d) {
  const model::FixedCoil coil = model::rewound_coil(d, p.nearest.turns, p.nearest.diameter);
  p.built_fself = coil.FSELF;
  p.resonance = model::resonance(d, coil);
  p.shift = p.resonance * 1000 - d.F * 1000;
  const model::Design at = model::evaluate_at(d, coil, p.resonance);
  p.feed_r = at.RT;
  p.efficiency = at.EFF1 * 100;
  p.khz_per_turn = model::resonance_khz_per_turn(d);
  p.expected_shift = kResonanceBias * d.F * 1000;
  p.expected_turns = -p.expected_shift / p.khz_per_turn;
}

void rate_power(BuildPlan& p, const model::BuiltDesign& d, double watts) {
  const model::PowerFigures f = model::power_figures(d, watts);
  p.power = watts;
  p.coil_voltage = f.coil_voltage;
  p.coil_peak = f.coil_voltage * std::numbers::sqrt2;
  p.volts_per_turn = p.coil_peak / p.nearest.turns;
  p.coil_loss = f.in_coil;
}

void write_advice(BuildPlan& p, const model::BuiltDesign& d) {
  const std::string per_turn = fixed(std::fabs(p.khz_per_turn), 0) + " kHz";
  p.advice.push_back("Wind " + fixed(p.nearest.turns, 0) +
                     " turns for the design, then trim turns on the bench: the model asks for "
                     "too large a coil.");
  p.advice.push_back("NEC-2 cross-checks, one conductor diameter: about " +
                     text(100 * kInductanceBias) + " % too much inductance, resonance about " +
                     text(-100 * kResonanceBias) + " % low.");
  if (!p.uniform) {
    const std::vector<double> dias = diameters(d);
    std::string steps;
    for (double dia : dias) steps += (steps.empty() ? "" : ", ") + text(dia);
    const bool two = dias.size() == 2;
    p.advice.push_back(std::string("With the ") + (two ? "step" : "steps") +
                       " in conductor diameter here (" +
                       (two ? text(dias[0]) + " to " + text(dias[1]) : steps) +
                       " mm) NEC-2 itself is unreliable: no better figure.");
  }
  if (d.build.hat.present()) {
    p.advice.push_back(
        "With a hat NEC-2 cross-checks put the resonance 3.5 to 5 % low, the more the larger the "
        "hat, and up to 2 % high with the coil right under the hat.");
  }
  p.advice.push_back(text(-100 * kResonanceBias) + " % low is " + fixed(-p.expected_shift, 0) +
                     " kHz here: about " + fixed(std::fabs(p.expected_turns), 1) +
                     " turns to remove at " + per_turn + " per turn.");
  p.advice.push_back(
      "Measure the resonance at the feedpoint, then: quendral-calc trim "
      "--measured-freq MHZ.");
}

void warn_about_wire(BuildPlan& p, const model::BuiltDesign& d, WireSystem system) {
  if (p.tubing) {
    p.warnings.push_back("tubing: " + fixed(d.WIREDIA, 2) + " mm is thicker than " +
                         text(kTubingAbove) + " mm (gauge below 0): wind from copper tube" +
                         (p.nearest.wire != nullptr
                              ? ", nearest " + std::string(p.nearest.wire->name) + " (" +
                                    text(p.nearest.diameter) + " mm)"
                              : ""));
  }
  if (p.beyond_table && p.nearest.wire != nullptr) {
    const bool thin = d.WIREDIA < p.nearest.diameter;
    p.warnings.push_back(std::string("no standard ") + std::string(wire_system_name(system)) +
                         (p.tubing ? " tube" : " wire") + " is as " + (thin ? "thin" : "thick") +
                         " as " + text(d.WIREDIA) + " mm: the " + (thin ? "thinnest" : "thickest") +
                         " is " + std::string(p.nearest.wire->name) + " (" +
                         text(p.nearest.diameter) + " mm)");
  }
  if (d.N < 0.5) {
    p.warnings.push_back("the design asks for " + text(d.N) +
                         " turns: one turn is the least that can be wound");
  }
}

void warn_about_winding(BuildPlan& p, const model::BuiltDesign& d) {
  const std::string turns =
      fixed(p.nearest.turns, 0) + " x " + text(p.nearest.diameter) + " mm turns";
  if (!(p.wire_to_pitch < 1)) {
    if (std::isfinite(p.wire_to_pitch)) {
      p.warnings.push_back(
          turns + " do not fit the coil: " + fixed(p.nearest.turns * p.nearest.diameter, 1) +
          " mm close-wound, the coil is " + text(d.CL) + " mm");
    }
  } else if (p.wire_to_pitch > kCloseWound) {
    p.warnings.push_back(turns + " come nearly close-wound (wire to pitch " +
                         fixed(p.wire_to_pitch, 2) + ", above " + text(kCloseWound) +
                         "): keep a gap between turns");
  }
  if (3 * d.CL < d.CD) {
    p.warnings.push_back("the coil is shorter (" + text(d.CL) + " mm) than a third of its " +
                         "diameter (" + text(d.CD) + " mm): Wheeler's formula is less accurate");
  }
}

void warn_about_antenna(BuildPlan& p, const model::BuiltDesign& d) {
  const double ratio = d.F / p.built_fself;
  if (std::isgreater(ratio, model::kSelfResonanceCaution)) {
    p.warnings.push_back("the coil works at " + fixed(ratio, 2) +
                         " of its self-resonant frequency (" + fixed(p.built_fself, 2) +
                         " MHz), above " + text(model::kSelfResonanceCaution) +
                         ": the model is unreliable for it");
  }
  if (std::isnan(p.resonance)) {
    p.warnings.push_back("the model finds no resonance with this coil within a factor of 2 of " +
                         text(d.F) + " MHz");
  }
  p.warnings.push_back("at " + text(p.power) + " W: " + fixed(p.coil_voltage, 0) +
                       " V RMS across the coil, " + fixed(p.coil_peak, 0) + " V peak as PEP, " +
                       fixed(p.volts_per_turn, 1) + " V per turn; " + fixed(p.coil_loss, 1) +
                       " W heat in it");
}

}  // namespace

std::string diameter_unit(const Winding& w, bool tubing) {
  const std::string label = w.wire != nullptr ? std::string(size_label(*w.wire)) : "---";
  return (tubing ? "mm outer diameter, " : "mm, ") + label;
}

std::string winding_fit(const BuildPlan& p, const model::BuiltDesign& d) {
  if (!std::isfinite(p.winding_length)) return "---";
  if (p.winding_length <= d.CL) return "fits";
  return p.wire_to_pitch < 1 ? "wound closer" : "does not fit";
}

BuildPlan plan_build(const model::BuiltDesign& d, const BuildOptions& options) {
  BuildPlan p;
  p.design_turns = d.N;
  p.tubing = std::isgreater(d.WIREDIA, kTubingAbove);
  const auto table = p.tubing ? tube_sizes(options.system) : wire_sizes(options.system);
  const NearestSizes sizes = nearest_sizes(table, d.WIREDIA);
  p.beyond_table = sizes.beyond;
  p.nearest = winding_of(sizes.nearest, d.N);
  p.lead = options.lead;
  lay_out_conductors(p, d);
  lay_out_winding(p, d);
  redesign_for_next(p, d, sizes);
  evaluate_built(p, d);
  rate_power(p, d, options.power);
  if (std::isnan(d.N)) {  // nothing to build: the notes of the design say why
    p.expected_shift = kUndefined;
    return p;
  }
  write_advice(p, d);
  warn_about_wire(p, d, options.system);
  warn_about_winding(p, d);
  warn_about_antenna(p, d);
  return p;
}

}  // namespace workshop
