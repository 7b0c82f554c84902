#include "model/ground_fit.h"

#include <cmath>

#include "model/fixed_coil.h"

namespace model {

MeasuredAntenna antenna_resonant_at(const BuiltDesign& d, double f) {
  if (std::isnan(d.N)) return {evaluate_at(d, designed_coil(d), f)};
  if (d.HA * f > kQuarterWaveHeightFrequency) return {d, MeasuredFault::kAboveQuarterWave};
  const double turns = turns_resonant_at(d, f);
  if (std::isnan(turns)) return {d, MeasuredFault::kNoResonantCoil};
  return {evaluate_at(d, coil_with_turns(d, turns), f)};
}

double own_resistance(const Design& d) {
  return (d.RR + d.RIN) + d.RW;
}

}  // namespace model
