// The published points are in dB per 100 ft; the fit is linear in them, so
// fitting the points converted to dB per 100 m converts the coefficients.
#include "model/coax_table.h"

#include <cmath>
#include <vector>

namespace model {

Attenuation fitted_attenuation(const CoaxFigures& c) {
  std::vector<LossPoint> points;
  for (std::size_t i = 0; i < kCoaxFrequencies.size(); ++i) {
    if (std::isnan(c.db_per_100ft[i])) continue;
    points.push_back({kCoaxFrequencies[i], c.db_per_100ft[i] / kMetresPerFoot});
  }
  return fit_attenuation(points);
}

}  // namespace model
