// The design is calculated once with no ground loss for its own resistance,
// then again with the ground loss found, exactly as `design --ground` would
// calculate it, so feeding the result back reproduces the measurement.
#include "cli/measurement.h"

#include <cmath>
#include <limits>

#include "base/number_text.h"
#include "base/refusal.h"
#include "model/ground_fit.h"
#include "model/measured_impedance.h"

namespace cli {
namespace {

using base::note_text;

// The two fits write the ground loss through this one index: zero for the first pass, the loss
// found for the second.
constexpr model::Input kRG = model::Input::kRG;

// The message adds up the antenna's own resistance from its three parts, so the reader sees which
// one the measurement conflicts with. `d` must be the antenna `own` was computed from, or the
// parts would not sum to it.
std::string below_message(double measured, const model::BuiltDesign& d, double own,
                          const char* option = "--measured-r") {
  return std::string(option) + ": " + base::note_text(measured) +
         " ohm is below the antenna's own resistance of " + base::note_text(own) +
         " ohm (radiation " + base::note_text(d.RR) + " + coil " + base::note_text(d.RIN) +
         " + conductors " + base::note_text(d.RW) + "): no ground loss explains it";
}

// Without a frequency the measurement counts as taken at the design's own resonance, so the design
// itself is the answer. The call goes to the two-argument measured_antenna below, which can
// refuse.
model::BuiltDesign antenna_where_measured(const model::BuiltDesign& d, std::optional<double> f) {
  return f ? measured_antenna(d, *f) : d;
}

// The refusal of a measured antenna's fault at f; nothing without one.
void refuse_fault(const model::MeasuredAntenna& m, const model::BuiltDesign& d, double f,
                  const std::string& what) {
  // Only the coil fault is reported under `what`, which starts with the caller's option. A height
  // above a quarter wave depends on the frequency alone, so its message names --measured-freq
  // whatever the caller measured.
  switch (m.fault) {
    case model::MeasuredFault::kNone:
      return;
    case model::MeasuredFault::kAboveQuarterWave:
      throw base::Refusal("--measured-freq: at " + base::note_text(f) +
                          " MHz the antenna is taller than a quarter wave, beyond the model");
    case model::MeasuredFault::kNoResonantCoil:
      throw base::Refusal(what + ": no coil of the design's wire within a factor of 4 of its " +
                          base::note_text(d.N) + " turns gives the antenna that at " +
                          base::note_text(f) + " MHz");
  }
}

}  // namespace

// m.design is returned only after refuse_fault has let the fault kNone through.
model::BuiltDesign measured_antenna(const model::BuiltDesign& d, double f, double X) {
  const model::MeasuredAntenna m = model::antenna_with_reactance_at(d, f, X);
  refuse_fault(m, d, f, "--measured-z: a feedpoint reactance of " + base::note_text(X) + " ohm");
  return m.design;
}

GroundFit fit_ground_off_resonance(model::Inputs given, double measured, double measured_freq,
                                   double reactance, const model::AntennaBuild& build) {
  // `given` is a copy, so zeroing its ground loss leaves the caller's inputs as they were. This
  // first pass serves only to find the antenna's own resistance.
  given[kRG] = 0;
  const HeldDesign limited = limited_design(given, build);
  refuse_unbuildable(limited.design);
  const model::BuiltDesign without = measured_antenna(limited.design, measured_freq, reactance);
  const double own = model::own_resistance(without);
  // std::isless is false for NaN, so a design the model cannot evaluate is not refused here but
  // goes on with NaN as its ground loss.
  if (std::isless(measured, own)) {
    throw base::Refusal(below_message(measured, without, own, "--measured-z"));
  }
  // Ground loss is what remains of the measurement: 30 ohm measured with 22 ohm of its own leaves
  // 8 ohm. An own resistance that is not finite gives NaN rather than an infinite loss.
  given[kRG] = std::isfinite(own) ? measured - own : std::numeric_limits<double>::quiet_NaN();
  GroundFit fit{measured, own, held_design(given, build), {}};
  fit.at_measurement = measured_antenna(fit.held.design, measured_freq, reactance);
  return fit;
}

model::BuiltDesign measured_antenna(const model::BuiltDesign& d, double f) {
  const model::MeasuredAntenna m = model::antenna_resonant_at(d, f);
  switch (m.fault) {
    case model::MeasuredFault::kNone:
      break;
    case model::MeasuredFault::kAboveQuarterWave:
      throw base::Refusal("--measured-freq: at " + base::note_text(f) +
                          " MHz the antenna is taller than a quarter wave, beyond the model");
    case model::MeasuredFault::kNoResonantCoil:
      throw base::Refusal(
          "--measured-freq: no coil of the design's wire within a factor of 4 of "
          "its " +
          base::note_text(d.N) + " turns resonates the antenna at " + base::note_text(f) + " MHz");
  }
  return m.design;
}

GroundFit fit_ground(model::Inputs given, double measured, std::optional<double> measured_freq,
                     const model::AntennaBuild& build) {
  given[kRG] = 0;
  const HeldDesign limited = limited_design(given, build);
  refuse_unbuildable(limited.design);
  const model::BuiltDesign without = antenna_where_measured(limited.design, measured_freq);
  const double own = model::own_resistance(without);
  // A measurement equal to the own resistance passes and gives a ground loss of 0 ohm.
  if (std::isless(measured, own)) throw base::Refusal(below_message(measured, without, own));
  given[kRG] = std::isfinite(own) ? measured - own : std::numeric_limits<double>::quiet_NaN();
  GroundFit fit{measured, own, held_design(given, build), {}};
  refuse_unbuildable(fit.held.design);
  // The coil is fitted again on the design that now carries the ground loss, so that
  // at_measurement includes it; `without` has none.
  fit.at_measurement = antenna_where_measured(fit.held.design, measured_freq);
  return fit;
}

}  // namespace cli
