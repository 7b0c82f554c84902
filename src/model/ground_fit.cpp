// A resonance is a measurement of zero reactance: the antenna resonant at f
// is the one measured there with X = 0 (measured_impedance.h).
#include "model/ground_fit.h"

#include "model/measured_impedance.h"

namespace model {

MeasuredAntenna antenna_resonant_at(const BuiltDesign& d, double f) {
  return antenna_with_reactance_at(d, f, 0);
}

double own_resistance(const Design& d) {
  return (d.RR + d.RIN) + d.RW;
}

}  // namespace model
