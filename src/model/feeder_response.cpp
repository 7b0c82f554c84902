// Each figure at the rig is the line's transformation of the option's
// matched impedance, the same bits as the response's swr-matched comes from.
#include "model/feeder_response.h"

#include <algorithm>
#include <cmath>
#include <complex>

#include "model/fixed_coil.h"
#include "model/golden_section.h"
#include "model/root_search.h"

namespace model {
namespace {

constexpr int kLowestScan = 200;        // samples of the span searched for the lowest SWR
constexpr int kGoldenSteps = 100;       // refinements of the best sample
constexpr double kFallbackSide = 0.01;  // of F, when no band gives a span
constexpr double kZeroReach = 2;        // the reactance zero within F / 2 .. 2 F

std::complex<double> rig_impedance(const BuiltDesign& d, const MatchOption& m,
                                   const FeederLine& line, double f) {
  return line_input_impedance(line, matched_impedance(d, m, f, kLossless), f);
}

double rig_swr(const BuiltDesign& d, const MatchOption& m, const FeederLine& line, double z0_rig,
               double f) {
  return swr(rig_impedance(d, m, line, f), z0_rig);
}

// The wider side of `b` about F, or NaN.
double side_of(const Band& b, double F) {
  return std::max(F - b.low, b.high - F);
}

// The zero of g met first walking from F towards `limit`, or NaN.
template <class G>
double zero_towards(G&& g, double F, double limit) {
  if (limit == F) return kUndefined;
  const auto b = search::walk_to_sign_change(g, F, search::walk_towards(F, limit));
  return b ? search::bisect(g, *b) : kUndefined;
}

// The zero of g nearest F within F / kZeroReach .. F kZeroReach, or NaN:
// upwards first, then downwards no further than the zero found above.
template <class G>
double nearest_zero(G&& g, double F) {
  if (g(F) == 0) return F;
  const double up = zero_towards(g, F, F * kZeroReach);
  const double limit = std::isnan(up) ? F / kZeroReach : std::max(F / kZeroReach, 2 * F - up);
  const double down = zero_towards(g, F, limit);
  if (std::isnan(down)) return up;
  return std::isnan(up) || F - down < up - F ? down : up;
}

}  // namespace

RigRow rig_row(const BuiltDesign& d, const MatchOption& m, const FeederLine& line, double z0_rig,
               double f) {
  const Design e = evaluate_at(d, m.coil, f);
  const std::complex<double> z_load =
      network_input_impedance(m.network, feed_impedance(e), d.F, f, kLossless);
  const std::complex<double> z_rig = line_input_impedance(line, z_load, f);
  const LineLoss loss = line_loss(line, z_load, f);
  RigRow row;
  row.R = z_rig.real();
  row.X = z_rig.imag();
  row.swr = swr(z_rig, z0_rig);
  row.matched_db = std::isnan(e.RT) ? kUndefined : loss.matched_db;
  row.extra_db = loss.extra_db;
  row.loss_db = loss.total_db;
  row.efficiency = e.EFF1 * loss.efficiency * 100;
  return row;
}

RigSummary rig_summary(const BuiltDesign& d, const MatchOption& m, const FeederLine& line,
                       double z0_rig, const Band& antenna_band_3) {
  RigSummary s;
  auto swr_at = [&](double f) { return rig_swr(d, m, line, z0_rig, f); };
  for (std::size_t i = 0; i < std::size(kSwrLevels); ++i) {
    s.bands[i] = swr_band(swr_at, d.F, kSwrLevels[i]);
  }
  double side = side_of(s.bands[2], d.F);
  if (!std::isfinite(side)) side = side_of(antenna_band_3, d.F);
  if (!std::isfinite(side)) side = d.F * kFallbackSide;
  const double from = std::max(d.F - 2 * side, d.F / 2), to = d.F + 2 * side;
  // NaN counts as the highest SWR, so that the scan keeps to defined points.
  auto scanned = [&](double f) {
    const double v = swr_at(f);
    return std::isnan(v) ? HUGE_VAL : v;
  };
  const double step = (to - from) / kLowestScan;
  double best_f = d.F, best = scanned(d.F);
  for (int i = 0; i <= kLowestScan; ++i) {
    const double f = from + i * step, v = scanned(f);
    if (v < best) {
      best = v;
      best_f = f;
    }
  }
  if (std::isfinite(best)) {
    s.lowest_swr_f = search::golden_minimum(scanned, std::max(from, best_f - step),
                                            std::min(to, best_f + step), kGoldenSteps);
    s.lowest_swr = swr_at(s.lowest_swr_f);
  } else {
    s.lowest_swr_f = s.lowest_swr = kUndefined;
  }
  s.zero_reactance =
      nearest_zero([&](double f) { return rig_impedance(d, m, line, f).imag(); }, d.F);
  return s;
}

}  // namespace model
