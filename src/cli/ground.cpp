// The design is calculated once with no ground loss for its own resistance,
// then again with the ground loss found, exactly as `design --ground` would
// calculate it, so feeding the result back reproduces the measurement.
#include "cli/ground.h"

#include <cmath>
#include <limits>

#include "cli/usage_error.h"
#include "model/fixed_coil.h"

namespace cli {
namespace {

// Finds the ground loss by subtraction and checks it against the measurement's conditions.
// fit_ground calculates the design with zero ground loss, takes its own resistance from the
// measured value, and calculates again with the difference. Both times measured_antenna moves the
// result to the measured frequency when one is given.
constexpr auto kRG = static_cast<std::size_t>(model::Input::kRG);

std::string below_message(double measured, const model::Design& d, double own) {
  return "--measured-r: " + note_text(measured) + " ohm is below the antenna's own resistance of " +
         note_text(own) + " ohm (radiation " + note_text(d.RR) + " + coil " + note_text(d.RIN) +
         " + conductors " + note_text(d.RW) + "): no ground loss explains it";
}

model::Design measured_antenna(const model::Design& d, std::optional<double> f) {
  return f ? antenna_resonant_at(d, *f) : d;
}

}  // namespace

model::Design antenna_resonant_at(const model::Design& d, double f) {
  // Returns before the checks below, which could otherwise blame the measured frequency for a
  // design that cannot be evaluated.
  if (std::isnan(d.N)) return model::evaluate_at(d, model::designed_coil(d), f);
  if (d.HA * f > model::kQuarterWaveHeightFrequency) {
    throw UsageError("--measured-freq: at " + note_text(f) + " MHz the antenna is taller than a " +
                     "quarter wave, beyond the model");
  }
  const double turns = model::turns_resonant_at(d, f);
  if (std::isnan(turns)) {
    throw UsageError("--measured-freq: no coil of the design's wire within a factor of 4 of its " +
                     note_text(d.N) + " turns resonates the antenna at " + note_text(f) + " MHz");
  }
  return model::evaluate_at(d, model::coil_with_turns(d, turns), f);
}

GroundFit fit_ground(InputValues given, double measured, std::optional<double> measured_freq) {
  given[kRG] = 0;
  const model::Design without = measured_antenna(limited_design(given).design, measured_freq);
  const double own = (without.RR + without.RIN) + without.RW;
  // isless is false for NaN, so a design that cannot be evaluated gets a NaN ground loss instead
  // of this error. A measurement equal to `own` passes and gives zero; 36 ohm against 26 gives 10.
  if (std::isless(measured, own)) throw UsageError(below_message(measured, without, own));
  given[kRG] = std::isfinite(own) ? measured - own : std::numeric_limits<double>::quiet_NaN();
  // held_design must come after given[kRG] is set, because it calculates from that value.
  GroundFit fit{measured, own, held_design(given), {}};
  fit.at_measurement = measured_antenna(fit.held.design, measured_freq);
  return fit;
}

double parse_measured_freq(const std::string& text) {
  const double f = parse_quantity(text, display::Dimension::kMegahertz, "--measured-freq");
  // The negated test refuses NaN as well as zero and negative values.
  if (!(f > 0)) throw UsageError("--measured-freq", text, "is not a positive frequency");
  return f;
}

}  // namespace cli
