// The nearest standard size is wound in whole turns on the design's coil
// diameter, so the former is that diameter less one wire. The other size on
// the same former makes a coil of another diameter, which the design
// calculation redesigns for its turns. The antenna with the wound coil is
// the fixed-coil evaluation of the design with those turns and that wire,
// and the trimming to expect starts from its resonance: the model's bias
// moves that, and the turns or top change that bring the antenna back to
// the design frequency come from the fixed-coil model's own inverses.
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
#include "model/response.h"

namespace workshop {
namespace {

using model::kUndefined;

// The whole turns nearest N, at least one; NaN for NaN.
double whole_turns(double N) {
  if (std::isnan(N)) return kUndefined;
  return std::fmax(1, std::round(N));
}

// Whether a wire of `system` is sold enamelled: AWG magnet wire, and the
// metric winding wire up to kEnamelledMetricUpTo; tube is bare.
bool enamelled(const WireSize* wire, WireSystem system, bool tubing) {
  if (wire == nullptr || tubing) return false;
  return system == WireSystem::kAwg || wire->diameter <= kEnamelledMetricUpTo;
}

Winding winding_of(const WireSize* wire, double N, WireSystem system, bool tubing) {
  return {wire, wire != nullptr ? wire->diameter : kUndefined, whole_turns(N),
          enamelled(wire, system, tubing)};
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

void lay_out_conductors(BuildPlan& p, const model::BuiltDesign& d) {
  p.uniform = conductor_diameters(d).size() == 1;
  p.spoke_cut = p.ring = p.hat_wire = kUndefined;
  const model::AntennaBuild& b = d.build;
  if (!std::isfinite(d.L1) || !std::isfinite(d.L2)) return;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? b.upper : b.lower;
    if (list.uniform()) {
      p.cuts.push_back({upper, 1, upper ? d.DIA2 : d.DIA1, upper ? d.L2 : d.L1});
      continue;
    }
    const auto& len = upper ? d.built.upper_len : d.built.lower_len;
    for (int i = 0; i < list.count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      p.cuts.push_back({upper, i + 1, list.at[k].DIA, len[k]});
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
  p.gap = p.pitch - dia;
  p.wire_to_pitch = dia / p.pitch;
  p.winding_length = turns * dia / model::RATIO;
  p.former = d.CD - dia;
  const double turn = std::hypot(std::numbers::pi * d.CD, p.pitch) / 1000;
  p.winding_wire = turns * turn;
  p.spare_wire = kSpareTurns * turn;
  p.wire_to_buy = p.winding_wire + 2 * p.lead / 1000 + p.spare_wire;
}

void redesign_for_next(BuildPlan& p, const model::BuiltDesign& d, const NearestSizes& sizes,
                       WireSystem system) {
  p.next = winding_of(sizes.next, kUndefined, system, p.tubing);
  p.next_coil_dia = p.former + p.next.diameter;
  p.next_turns_exact =
      std::isfinite(p.next_coil_dia) ? with_coil_dia(d, p.next_coil_dia).N : kUndefined;
  p.next.turns = whole_turns(p.next_turns_exact);
}

// The trimming from the coil as wound: at bias b the antenna resonates at
// (1 + b) times the model's resonance, so the model must resonate at
// F / (1 + b) for the antenna to resonate at F.
void expect_trimming(BuildPlan& p, const model::BuiltDesign& d, const model::FixedCoil& coil,
                     const TrimBias& bias) {
  p.bias = bias;
  const auto ends = [&](double b, double& expected, double& turns, double& top) {
    expected = p.resonance * (1 + b);
    const double aim = d.F / (1 + b);
    turns = model::turns_resonant_at(d, aim) - p.nearest.turns;
    top = model::top_change_for_resonance(model::aimed_at(d, aim), coil) * 1000;
  };
  ends(bias.low, p.expected_low, p.turns_low, p.top_low);
  ends(bias.high, p.expected_high, p.turns_high, p.top_high);
}

void match_at_50(BuildPlan& p, const model::BuiltDesign& d) {
  const model::Match m = model::match_design(d, model::kDefaultZ0);
  p.match_kind = m.kind;
  p.network = m.separate.network;
  p.bandwidth =
      model::width_khz(model::response_summary(d, m.separate, model::kDefaultZ0).bands[1]);
}

void evaluate_built(BuildPlan& p, const model::BuiltDesign& d, const BuildOptions& options) {
  const model::FixedCoil coil = model::rewound_coil(d, p.nearest.turns, p.nearest.diameter);
  p.built_fself = coil.FSELF;
  p.resonance = model::resonance(d, coil);
  p.shift = p.resonance * 1000 - d.F * 1000;
  const model::Design at = model::evaluate_at(d, coil, p.resonance);
  p.feed_r = at.RT;
  p.efficiency = at.EFF1 * 100;
  p.khz_per_turn = model::resonance_khz_per_turn(d);
  expect_trimming(p, d, coil, options.bias ? *options.bias : recorded_bias(d));
  match_at_50(p, d);
}

void rate_power(BuildPlan& p, const model::BuiltDesign& d, double watts) {
  const model::PowerFigures f = model::power_figures(d, watts);
  p.power = watts;
  p.coil_voltage = f.coil_voltage;
  p.coil_peak = f.coil_voltage * std::numbers::sqrt2;
  p.volts_per_turn = p.coil_peak / p.nearest.turns;
  p.coil_loss = f.in_coil;
}

// "2.7 to 3.5", or one figure when both ends show alike.
std::string range_text(double a, double b, int decimals) {
  const std::string x = fixed(std::min(a, b), decimals), y = fixed(std::max(a, b), decimals);
  return x == y ? x : x + " to " + y;
}

// "remove 2.7 to 3.5", "add 0.2 to 0.6" or "remove up to 0.9 or add up to
// 0.4", of turns or mm of the top (then "cut" for "remove"): changes from
// `low` to `high`, negative taking away.
std::string change_text(double low, double high, int decimals, bool top) {
  const std::string less = top ? "cut " : "remove ";
  if (high <= 0) return less + range_text(-high, -low, decimals);
  if (low >= 0) return "add " + range_text(low, high, decimals);
  return less + "up to " + fixed(-low, decimals) + " or add up to " + fixed(high, decimals);
}

void advise_winding(BuildPlan& p, const model::BuiltDesign& d) {
  const std::string where = std::isnan(p.shift)
                                ? "the model finds no resonance with them"
                                : "with them the model resonates at " + fixed(p.resonance, 4) +
                                      " MHz, " + fixed(std::fabs(p.shift), 1) + " kHz " +
                                      (p.shift < 0 ? "below " : "above ") + text(d.F) + " MHz";
  p.advice.push_back("Wind " + fixed(p.nearest.turns, 0) + " turns (the design's " +
                     fixed(p.design_turns, 2) + "): " + where + ".");
}

// "4.6 to 6.1 % below", "5.0 % below to 1.7 % above": the bias in words.
std::string bias_text(const TrimBias& b) {
  const auto side = [](double x) { return x < 0 ? " % below" : " % above"; };
  if ((b.low < 0) == (b.high < 0)) {
    return range_text(std::fabs(b.low * 100), std::fabs(b.high * 100), 1) + side(b.low);
  }
  return fixed(-b.low * 100, 1) + side(b.low) + " to " + fixed(b.high * 100, 1) + side(b.high);
}

void advise_expectation(BuildPlan& p) {
  p.advice.push_back("So expect " + range_text(p.expected_low, p.expected_high, 3) +
                     " MHz with the coil as wound, " + bias_text(p.bias) + " the model's " +
                     fixed(p.resonance, 4) + " MHz.");
  if (std::isnan(p.turns_low) || std::isnan(p.turns_high)) {
    p.advice.push_back("No coil of the design's wire near it brings that to the design frequency.");
  } else if (std::fabs(p.turns_low) < 0.5 && std::fabs(p.turns_high) < 0.5) {
    p.advice.push_back("That is within half a turn: keep the " + fixed(p.nearest.turns, 0) +
                       " turns.");
  } else {
    p.advice.push_back("Be ready to " + change_text(p.turns_low, p.turns_high, 1, false) +
                       " turns, about " + fixed(std::fabs(p.khz_per_turn), 0) + " kHz each.");
  }
}

// Where a whole turn moves the resonance across more than the 2:1 band,
// turns alone cannot set it in the band: the top section or a part of a
// turn at the lead can.
void advise_fine_trim(BuildPlan& p) {
  const double step = std::fabs(p.khz_per_turn);
  if (!std::isfinite(step) || !std::isfinite(p.bandwidth)) return;
  const std::string moves = "A turn moves the resonance " + fixed(step, 0) + " kHz, ";
  const std::string band = "the 2:1 bandwidth of " + fixed(p.bandwidth, 0) + " kHz";
  if (step <= p.bandwidth) {
    p.advice.push_back(moves + "within " + band + ": whole turns will set it in the band.");
    return;
  }
  p.advice.push_back(moves + "more than " + band + ": a whole turn oversteps the band.");
  const std::string top =
      std::isnan(p.top_low) || std::isnan(p.top_high)
          ? "the top section"
          : "the top section (" + change_text(p.top_low, p.top_high, 0, true) + " mm)";
  if (std::fabs(p.turns_low) < 1 && std::fabs(p.turns_high) < 1) {
    p.advice.push_back("So trim " + top + " first, or unwind a fraction of a turn at the lead.");
  } else {
    p.advice.push_back(
        "Change whole turns while the resonance stays short of the band, then finish at the top "
        "or the lead.");
  }
}

void write_advice(BuildPlan& p, const model::BuiltDesign& d) {
  advise_winding(p, d);
  p.advice.insert(p.advice.end(), p.bias.basis.begin(), p.bias.basis.end());
  advise_expectation(p);
  advise_fine_trim(p);
  p.advice.push_back(
      "That range is the model against NEC-2, for the antenna alone over a perfect ground.");
  p.advice.push_back(
      "On a vehicle the body's capacitance to ground adds feed reactance: a few more turns may be "
      "needed.");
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
                       " V RMS across the coil, " + fixed(p.coil_peak, 0) +
                       " V peak (CW or PEP), " + fixed(p.volts_per_turn, 1) + " V per turn; " +
                       fixed(p.coil_loss, 1) + " W heat in it");
}

}  // namespace

std::string diameter_unit(const Winding& w, bool tubing) {
  if (w.wire == nullptr) return tubing ? "mm outer diameter, ---" : "mm, ---";
  return (tubing ? "mm outer diameter, " : "mm, ") + std::string(size_label(*w.wire)) +
         (w.enamelled ? ", enamelled" : ", bare");
}

std::string winding_fit(const BuildPlan& p, const model::BuiltDesign& d) {
  if (!std::isfinite(p.winding_length)) return "---";
  if (p.winding_length <= d.CL) return "fits";
  return p.wire_to_pitch < 1
             ? "a tighter pitch than the model's wire-to-pitch ratio of " + text(model::RATIO)
             : "does not fit";
}

BuildPlan plan_build(const model::BuiltDesign& d, const BuildOptions& options) {
  BuildPlan p;
  p.design_turns = d.N;
  p.tubing = std::isgreater(d.WIREDIA, kTubingAbove);
  const auto table = p.tubing ? tube_sizes(options.system) : wire_sizes(options.system);
  const NearestSizes sizes = nearest_sizes(table, d.WIREDIA);
  p.beyond_table = sizes.beyond;
  p.nearest = winding_of(sizes.nearest, d.N, options.system, p.tubing);
  p.lead = options.lead;
  lay_out_conductors(p, d);
  lay_out_winding(p, d);
  redesign_for_next(p, d, sizes, options.system);
  evaluate_built(p, d, options);
  rate_power(p, d, options.power);
  if (std::isnan(d.N)) return p;  // nothing to build: the notes of the design say why
  write_advice(p, d);
  warn_about_wire(p, d, options.system);
  warn_about_winding(p, d);
  warn_about_antenna(p, d);
  return p;
}

}  // namespace workshop
