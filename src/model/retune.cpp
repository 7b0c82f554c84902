// Each step is two searches: along the settings at one frequency (the lower
// edge), then along the frequencies at one setting (the upper edge).
#include "model/retune.h"

#include <cmath>

#include "model/design.h"
#include "model/golden_section.h"
#include "model/root_search.h"

namespace model {
namespace {

// The reach of the search along the settings, as a factor of the scale.
constexpr double kSettingReach = 4;
// How far from the resonant setting the setting of the lowest SWR is
// looked for, as a fraction of the scale, and the golden-section steps.
constexpr double kLowestReach = 0.05;
constexpr int kGoldenSteps = 100;

// The setting of the lowest SWR at f within kLowestReach of p_res (a NaN
// SWR counting as the highest), to the golden section's last step.
double lowest_swr_setting(const Adjustment& a, double p_res, double f) {
  auto g = [&](double p) {
    const double v = a.swr(p, f);
    return std::isnan(v) ? HUGE_VAL : v;
  };
  const double best = search::golden_minimum(g, p_res - kLowestReach * a.scale,
                                             p_res + kLowestReach * a.scale, kGoldenSteps);
  return g(best) <= g(p_res) ? best : p_res;
}

// The setting, from p0 (resonant at f) the way that raises the resonance,
// at which the SWR at f rises to `level`; NaN when none does.
double lower_edge_setting(const Adjustment& a, double p0, double f, double level) {
  auto over = [&](double p) { return a.swr(p, f) - level; };
  const double limit = p0 + a.raises * a.scale * kSettingReach;
  const auto b = search::walk_to_sign_change(over, p0, search::walk_towards(p0, limit, a.scale));
  return b ? search::bisect(over, *b) : kUndefined;
}

// Where the SWR at setting p, at or below the level at f, first rises above
// it walking up from f; NaN when it does not within a factor of 2.
double upper_edge(const Adjustment& a, double p, double f, double level) {
  auto over = [&](double x) { return a.swr(p, x) - level; };
  // Start just inside the band: at f itself the SWR is the level.
  double start = f;
  for (int i = 0; i < 64 && !(over(start) < 0); ++i) start = std::nextafter(start, HUGE_VAL);
  if (!(over(start) < 0)) return kUndefined;
  const auto b = search::walk_to_sign_change(over, start, search::walk_towards(start, 2 * f));
  return b ? search::bisect(over, *b) : kUndefined;
}

}  // namespace

RetunePlan plan_retune(const Adjustment& a, const Band& band, double level) {
  RetunePlan plan;
  double from = band.low;
  while (from < band.high) {
    if (static_cast<int>(plan.settings.size()) >= kMaxRetuneSettings) {
      plan.fault = RetuneFault::kTooManySettings;
      plan.at = from;
      return plan;
    }
    const double p_res = a.resonant_setting(from);
    const double p0 = std::isnan(p_res) ? kUndefined : lowest_swr_setting(a, p_res, from);
    const double swr0 = std::isnan(p0) ? kUndefined : a.swr(p0, from);
    if (std::isnan(swr0)) {
      plan.fault = RetuneFault::kNoSetting;
      plan.at = from;
      return plan;
    }
    if (!(swr0 < level)) {
      plan.fault = RetuneFault::kLevelNotMet;
      plan.at = from;
      plan.swr_found = swr0;
      return plan;
    }
    const double p = lower_edge_setting(a, p0, from, level);
    const double high = std::isnan(p) ? kUndefined : upper_edge(a, p, from, level);
    if (std::isnan(high)) {
      plan.fault = RetuneFault::kNoSetting;
      plan.at = from;
      return plan;
    }
    plan.settings.push_back({p, {from, high}});
    from = high;
  }
  return plan;
}

}  // namespace model
