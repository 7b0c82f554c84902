// The design is calculated once with no ground loss for its own resistance,
// then again with the ground loss found, exactly as `design --ground` would
// calculate it, so feeding the result back reproduces the measurement.
#include "cli/ground.h"

#include <cmath>
#include <limits>

#include "cli/usage_error.h"

namespace cli {
namespace {

constexpr auto kRG = static_cast<std::size_t>(model::Input::kRG);

std::string below_message(double measured, const model::Design& d, double own) {
  return "--measured-r: " + note_text(measured) + " ohm is below the antenna's own resistance of " +
         note_text(own) + " ohm (radiation " + note_text(d.RR) + " + coil " + note_text(d.RIN) +
         " + conductors " + note_text(d.RW) + "): no ground loss explains it";
}

}  // namespace

GroundFit fit_ground(InputValues given, double measured) {
  given[kRG] = 0;
  const model::Design without = limited_design(given).design;
  const double own = (without.RR + without.RIN) + without.RW;
  if (std::isless(measured, own)) throw UsageError(below_message(measured, without, own));
  given[kRG] = std::isfinite(own) ? measured - own : std::numeric_limits<double>::quiet_NaN();
  return {measured, own, held_design(given)};
}

}  // namespace cli
