// The SWR band's edges are roots of swr(f) - level, bracketed by a walk
// outward from the centre and then halved to the last bit.
#include "model/bandwidth.h"

#include <cmath>

#include "model/guarded_math.h"
#include "model/root_search.h"

namespace model {
namespace {

using guarded::kUndefined;

constexpr double kQStep = 1e-5;  // of f0, either side

// The edge of the band on one side of centre (direction -1 or +1).
double band_edge(const std::function<double(double)>& swr_at, double centre, double level,
                 double reach, int direction) {
  auto over = [&](double f) { return swr_at(f) - level; };
  const double limit = direction > 0 ? centre * reach : centre / reach;
  const auto b = search::walk_to_sign_change(over, centre, search::walk_towards(centre, limit));
  return b ? search::bisect(over, *b) : kUndefined;
}

}  // namespace

double reflection(std::complex<double> z, double z0) {
  if (!std::isgreater(z0, 0.0) || std::isnan(z.real()) || std::isnan(z.imag())) return kUndefined;
  return std::abs(z - z0) / std::abs(z + z0);
}

double swr(std::complex<double> z, double z0) {
  const double g = reflection(z, z0);
  return std::isless(g, 1.0) ? (1 + g) / (1 - g) : kUndefined;
}

bool covers(const Band& outer, const Band& inner) {
  return outer.low <= inner.low && outer.high >= inner.high;
}

double width_khz(const Band& b) {
  return (b.high - b.low) * 1000;
}

Band swr_band(const std::function<double(double)>& swr_at, double centre, double level,
              double reach) {
  Band band;
  if (!(std::isgreater(centre, 0.0) && std::isgreater(reach, 1.0))) return band;
  if (!std::isless(swr_at(centre), level)) return band;
  band.low = band_edge(swr_at, centre, level, reach, -1);
  band.high = band_edge(swr_at, centre, level, reach, +1);
  return band;
}

double impedance_q(const std::function<std::complex<double>(double)>& z_at, double f0) {
  if (!std::isgreater(f0, 0.0)) return kUndefined;
  const double h = f0 * kQStep;
  const std::complex<double> slope = (z_at(f0 + h) - z_at(f0 - h)) / (2 * h);
  const double R = z_at(f0).real();
  if (!std::isgreater(R, 0.0)) return kUndefined;
  const double q = f0 * std::abs(slope) / (2 * R);
  return std::isfinite(q) ? q : kUndefined;
}

}  // namespace model
