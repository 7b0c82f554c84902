// The turns are a root of the fixed-coil evaluation's reactance, walked to
// and halved as the model's other searches are (root_search.h).
#include "model/measured_impedance.h"

#include <cmath>

#include "model/fixed_coil.h"
#include "model/root_search.h"

namespace model {

double turns_with_reactance_at(const BuiltDesign& d, double f, double X) {
  auto g = [&](double N) { return evaluate_at(d, coil_with_turns(d, N), f).XIN - X; };
  return search::nearest_rising_root(g, d.N, kTurnsReach);
}

MeasuredAntenna antenna_with_reactance_at(const BuiltDesign& d, double f, double X) {
  if (std::isnan(d.N)) return {evaluate_at(d, designed_coil(d), f)};
  if (d.HA * f > kQuarterWaveHeightFrequency) return {d, MeasuredFault::kAboveQuarterWave};
  const double turns = turns_with_reactance_at(d, f, X);
  if (std::isnan(turns)) return {d, MeasuredFault::kNoResonantCoil};
  return {evaluate_at(d, coil_with_turns(d, turns), f)};
}

}  // namespace model
