// The turns are a root of the fixed-coil evaluation's reactance, walked to
// and halved as the model's other searches are (root_search.h).
#include "model/measured_impedance.h"

#include <cmath>

#include "model/fixed_coil.h"
#include "model/root_search.h"

namespace model {
namespace {

constexpr double kTurnsReach = 4;  // a coil within N / 4 .. 4 N

// The first root of g walking from x0 towards `limit` where g rises, or NaN.
template <class G>
double rising_root_towards(G&& g, double x0, double limit) {
  if (limit == x0) return kUndefined;
  const bool up = limit > x0;
  auto rising = [up](const search::Bracket& b) {
    const double below = up ? b.g_near : b.g_far, above = up ? b.g_far : b.g_near;
    return below <= 0 && above >= 0;
  };
  const auto b = search::walk_to_sign_change(g, x0, search::walk_towards(x0, limit), rising);
  if (!b) return kUndefined;
  const double x = search::bisect(g, *b);
  // A bracket about a pole bisects to a huge |g|.
  return std::fabs(g(x)) <= std::fmax(std::fabs(b->g_near), std::fabs(b->g_far)) ? x : kUndefined;
}

}  // namespace

double turns_with_reactance_at(const BuiltDesign& d, double f, double X) {
  auto g = [&](double N) { return evaluate_at(d, coil_with_turns(d, N), f).XIN - X; };
  const double N0 = d.N;
  const double g0 = g(N0);
  if (std::isnan(g0)) return kUndefined;
  if (g0 == 0) return N0;
  const double ahead = g0 < 0 ? N0 * kTurnsReach : N0 / kTurnsReach;
  const double behind = g0 < 0 ? N0 / kTurnsReach : N0 * kTurnsReach;
  const double first = rising_root_towards(g, N0, ahead);
  if (std::isnan(first)) return rising_root_towards(g, N0, behind);
  const double mirrored = 2 * N0 - first;
  const double limit = g0 < 0 ? std::fmax(mirrored, behind) : std::fmin(mirrored, behind);
  const double second = rising_root_towards(g, N0, limit);
  return std::isnan(second) ? first : second;
}

MeasuredAntenna antenna_with_reactance_at(const BuiltDesign& d, double f, double X) {
  if (std::isnan(d.N)) return {evaluate_at(d, designed_coil(d), f)};
  if (d.HA * f > kQuarterWaveHeightFrequency) return {d, MeasuredFault::kAboveQuarterWave};
  const double turns = turns_with_reactance_at(d, f, X);
  if (std::isnan(turns)) return {d, MeasuredFault::kNoResonantCoil};
  return {evaluate_at(d, coil_with_turns(d, turns), f)};
}

}  // namespace model
