// An undefined efficiency (NaN) ranks below every defined one, so a design
// that is undefined at some heights still finds its best defined height.
#include "cli/optimize.h"

#include <cmath>
#include <limits>

#include "display/input_table.h"
#include "model/calculate.h"

namespace cli {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Span {
  double lo, hi;
};

Span k_range() {
  const display::Limits& limit = display::input_row(model::Input::kK).typed;
  return {*limit.lower, *limit.upper};
}

double tolerance() {
  const Span r = k_range();
  return kHeightTolerance * (r.hi - r.lo);
}

// a better than b: defined and greater, or b undefined.
bool better(double a, double b) {
  return !std::isnan(a) && (std::isnan(b) || a > b);
}

double scan_height(int i) {
  const Span r = k_range();
  if (i == kScanPoints - 1) return r.hi;
  return r.lo + i * (r.hi - r.lo) / (kScanPoints - 1);
}

struct Probe {
  const model::Design& held;
  double efficiency(double k) const { return design_at(held, k).EFF1; }
  double db(double k) const { return design_at(held, k).DB; }
};

// The k in [a, b] of the greatest efficiency, to within `tol`, for an
// efficiency with one peak in the interval.
double golden_section(const Probe& p, double a, double b, double tol) {
  const double shrink = (std::sqrt(5.0) - 1) / 2;
  double c = b - shrink * (b - a), d = a + shrink * (b - a);
  double fc = p.efficiency(c), fd = p.efficiency(d);
  while (b - a > tol) {
    if (!better(fd, fc)) {
      b = d;
      d = c;
      fd = fc;
      c = b - shrink * (b - a);
      fc = p.efficiency(c);
    } else {
      a = c;
      c = d;
      fc = fd;
      d = a + shrink * (b - a);
      fd = p.efficiency(d);
    }
  }
  return (a + b) / 2;
}

// The edge between `inside` (within the band) and `outside`, to `tol`.
double band_edge(const Probe& p, double inside, double outside, double limit_db, double tol) {
  while (std::fabs(outside - inside) > tol) {
    const double mid = (inside + outside) / 2;
    if (p.db(mid) <= limit_db) {
      inside = mid;
    } else {
      outside = mid;
    }
  }
  return inside;
}

// One edge of the band around `best_k`: walks the scan heights from the
// best outwards (`direction` -1 or +1) while they stay within the band.
double band_end(const Probe& p, double best_k, double limit_db, int direction) {
  const Span r = k_range();
  const double index = (best_k - r.lo) / (r.hi - r.lo) * (kScanPoints - 1);
  int i = direction < 0 ? static_cast<int>(std::floor(index)) : static_cast<int>(std::ceil(index));
  double inside = best_k;
  for (; i >= 0 && i < kScanPoints; i += direction) {
    const double k = scan_height(i);
    if (!(p.db(k) <= limit_db)) return band_edge(p, inside, k, limit_db, tolerance());
    inside = k;
  }
  return inside;
}

}  // namespace

// Works on a copy, so one `held` can serve every height tried.
model::Design design_at(const model::Design& held, double k) {
  model::Design d = held;
  d.K = k;
  model::calculate(d);
  return d;
}

Optimum optimize_coil_height(const model::Design& held) {
  const Probe probe{held};
  int best_i = 0;
  double best_eff = kNaN;
  for (int i = 0; i < kScanPoints; ++i) {
    const double eff = probe.efficiency(scan_height(i));
    if (better(eff, best_eff)) {
      best_eff = eff;
      best_i = i;
    }
  }
  Optimum o{design_at(held, kNaN), kNaN, kNaN, kNaN};
  if (std::isnan(best_eff)) return o;

  const int lo_i = best_i > 0 ? best_i - 1 : 0;
  const int hi_i = best_i < kScanPoints - 1 ? best_i + 1 : kScanPoints - 1;
  const double refined = golden_section(probe, scan_height(lo_i), scan_height(hi_i), tolerance());
  const double best_k = better(probe.efficiency(refined), best_eff) ? refined : scan_height(best_i);

  o.best = design_at(held, best_k);
  if (std::isnan(o.best.DB)) return o;
  const double limit_db = o.best.DB + kNearBestDb;
  o.within_from = band_end(probe, best_k, limit_db, -1);
  o.within_to = band_end(probe, best_k, limit_db, +1);
  o.gain_db = probe.db(k_range().lo) - o.best.DB;
  return o;
}

}  // namespace cli
