// Samples are kept sorted by position. A sample that is not acceptable
// scores below every acceptable one, so a local maximum next to an
// undefined stretch is refined up to the stretch's edge, and a dip into an
// undefined stretch ends a band.
#include "search/line_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace search {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();
// Search tolerance as a fraction of the range.
constexpr double kTolerance = 1e-9;
// Around a feature: distances from it that shrink from one scan step by
// this ratio, this many on each side (down to about 1e-6 of a step).
constexpr double kAroundRatio = 1.25;
constexpr int kAroundSamples = 62;
// Bisection and golden section stop here at the latest, should the
// tolerance lie below the spacing of doubles.
constexpr int kMaxSteps = 200;

using Sample = LineSearch::Sample;

// Efficiency, for maxima; an unacceptable design ranks lowest.
double efficiency_score(const Sample& s) {
  return s.ok ? s.eff : -kInfinity;
}

// The opposite, for dips in a band; a design the band does not count is
// the deepest dip.
double dip_score(const Sample& s) {
  return s.tolerated ? -s.eff : kInfinity;
}

// Self-resonance margin, for its minima.
double low_self_resonance_score(const Sample& s) {
  return std::isnan(s.self_margin) ? -kInfinity : -s.self_margin;
}

bool differ_in_sign(double a, double b) {
  return std::isfinite(a) && std::isfinite(b) && ((a > 0) != (b > 0));
}

// A local maximum of `score` at i among its neighbours; on a flat run of
// equal values only the first counts, so a plateau is refined once.
template <class Score>
bool local_maximum(const std::vector<Sample>& s, std::size_t i, Score score) {
  const double here = score(s[i]);
  const double left = i > 0 ? score(s[i - 1]) : -kInfinity;
  const double right = i + 1 < s.size() ? score(s[i + 1]) : -kInfinity;
  return here >= left && here >= right && (here > left || here > right);
}

}  // namespace

double range_u(const LineRange& r, double x) {
  if (std::isnan(x)) return x;
  if (!(x > r.lo)) return r.logarithmic ? std::log(r.lo) : r.lo;
  if (x >= r.hi) return r.logarithmic ? std::log(r.hi) : r.hi;
  return r.logarithmic ? std::log(x) : x;
}

double range_x(const LineRange& r, double u) {
  if (std::isnan(u)) return u;
  if (!(u > range_u(r, r.lo))) return r.lo;
  if (u >= range_u(r, r.hi)) return r.hi;
  return r.logarithmic ? std::exp(u) : u;
}

LineSearch::LineSearch(LineProbe probe, Acceptable acceptable, LineRange range, int scan_points,
                       Acceptable tolerated)
    : probe_(std::move(probe)),
      acceptable_(std::move(acceptable)),
      tolerated_(tolerated ? std::move(tolerated) : acceptable_),
      range_(range),
      u_lo_(range_u(range, range.lo)),
      u_hi_(range_u(range, range.hi)) {
  step_ = (u_hi_ - u_lo_) / (std::max(scan_points, 3) - 1);
  tolerance_ = kTolerance * (u_hi_ - u_lo_);
  add_scan(std::max(scan_points, 3));
  add_self_resonance_minima();
  sort_samples();
  add_features();
  sort_samples();
  find_best();
}

Sample LineSearch::sample(double u) const {
  ++designs_;
  const model::Design d = probe_(range_x(range_, u));
  const bool ok = std::isfinite(d.EFF1) && acceptable_(d);
  const bool tolerated = ok || (std::isfinite(d.EFF1) && tolerated_(d));
  return {u, d.EFF1, d.DB, d.XL, d.FSELF - d.F, ok, tolerated};
}

void LineSearch::add_scan(int scan_points) {
  for (int i = 0; i < scan_points; ++i) {
    samples_.push_back(sample(i == scan_points - 1 ? u_hi_ : u_lo_ + i * step_));
  }
}

// A self-resonance that dips below the frequency (or below a limit)
// between two scan values, or between the last two at an end of the range,
// hides a pole of the coil loss and perhaps an undefined or unacceptable
// stretch; its refined minimum shows them to add_features.
void LineSearch::add_self_resonance_minima() {
  const std::size_t n = samples_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (!std::isfinite(samples_[i].self_margin)) continue;
    if (!local_maximum(samples_, i, low_self_resonance_score)) continue;
    samples_.push_back(golden(samples_[i > 0 ? i - 1 : i], samples_[i + 1 < n ? i + 1 : i],
                              low_self_resonance_score));
  }
}

void LineSearch::add_features() {
  std::vector<double> features;
  std::vector<Sample> found;
  for (std::size_t i = 0; i + 1 < samples_.size(); ++i) {
    const Sample& a = samples_[i];
    const Sample& b = samples_[i + 1];
    if (a.ok != b.ok) {
      const auto [last_a, first_b] = narrow(a, b, [](const Sample& s) { return s.ok; });
      found.insert(found.end(), {last_a, first_b});
      features.push_back(a.ok ? last_a.u : first_b.u);
    }
    if (differ_in_sign(a.xl, b.xl)) {
      const auto ends = narrow(a, b, [](const Sample& s) { return s.xl > 0; });
      found.insert(found.end(), {ends.first, ends.second});
      features.push_back(ends.first.u);
    }
    if (differ_in_sign(a.self_margin, b.self_margin)) {
      const auto ends = narrow(a, b, [](const Sample& s) { return s.self_margin > 0; });
      found.insert(found.end(), {ends.first, ends.second});
      features.push_back(ends.first.u);
    }
  }
  samples_.insert(samples_.end(), found.begin(), found.end());
  for (double u : features) add_around(u);
}

void LineSearch::add_around(double u) {
  for (int side : {-1, +1}) {
    double distance = step_;
    for (int j = 0; j < kAroundSamples; ++j) {
      distance /= kAroundRatio;
      const double v = u + side * distance;
      if (v > u_lo_ && v < u_hi_) samples_.push_back(sample(v));
    }
  }
}

void LineSearch::sort_samples() {
  std::sort(samples_.begin(), samples_.end(),
            [](const Sample& a, const Sample& b) { return a.u < b.u; });
  samples_.erase(std::unique(samples_.begin(), samples_.end(),
                             [](const Sample& a, const Sample& b) { return a.u == b.u; }),
                 samples_.end());
}

void LineSearch::find_best() {
  std::vector<Sample> refined;
  for (std::size_t i = 0; i < samples_.size(); ++i) {
    if (!samples_[i].ok || !local_maximum(samples_, i, efficiency_score)) continue;
    const Sample& left = samples_[i > 0 ? i - 1 : i];
    const Sample& right = samples_[i + 1 < samples_.size() ? i + 1 : i];
    refined.push_back(golden(left, right, efficiency_score));
  }
  best_x_ = kNaN;
  const Sample* best = nullptr;
  for (const Sample& s : refined) {
    if (best == nullptr || efficiency_score(s) > efficiency_score(*best)) best = &s;
  }
  if (best == nullptr || !best->ok) return;
  best_x_ = range_x(range_, best->u);
  samples_.insert(samples_.end(), refined.begin(), refined.end());
  sort_samples();
}

template <class Pred>
std::pair<Sample, Sample> LineSearch::narrow(Sample a, Sample b, Pred in) const {
  const bool side_a = in(a);
  for (int step = 0; step < kMaxSteps && std::fabs(b.u - a.u) > tolerance_; ++step) {
    const Sample m = sample((a.u + b.u) / 2);
    if (in(m) == side_a) {
      a = m;
    } else {
      b = m;
    }
  }
  return {a, b};
}

// Golden-section search for the greatest score between a and b; the best
// sample seen, ends included.
template <class Score>
Sample LineSearch::golden(Sample a, Sample b, Score score) const {
  const double shrink = (std::sqrt(5.0) - 1) / 2;
  if (b.u < a.u) std::swap(a, b);
  Sample best = score(a) >= score(b) ? a : b;
  double lo = a.u, hi = b.u;
  if (hi - lo <= tolerance_) return best;
  Sample c = sample(hi - shrink * (hi - lo));
  Sample d = sample(lo + shrink * (hi - lo));
  for (int step = 0; step < kMaxSteps && hi - lo > tolerance_; ++step) {
    if (score(c) >= score(d)) {
      if (score(c) > score(best)) best = c;
      hi = d.u;
      d = c;
      c = sample(hi - shrink * (hi - lo));
    } else {
      if (score(d) > score(best)) best = d;
      lo = c.u;
      c = d;
      d = sample(lo + shrink * (hi - lo));
    }
  }
  for (const Sample& s : {c, d}) {
    if (score(s) > score(best)) best = s;
  }
  return best;
}

Band LineSearch::band(double x0, double limit_db) const {
  if (std::isnan(x0)) return {kNaN, kNaN};
  const Sample start = sample(range_u(range_, x0));
  if (!start.tolerated || !(start.db <= limit_db)) return {kNaN, kNaN};
  const End from = band_end(start, limit_db, -1), to = band_end(start, limit_db, +1);
  return {range_x(range_, from.u),        range_x(range_, to.u),       from.end, to.end,
          range_x(range_, from.beyond_u), range_x(range_, to.beyond_u)};
}

namespace {

// Why sample `s`, out of a band of `limit_db`, is out of it.
BandEnd out_because(const Sample& s, double limit_db) {
  if (!std::isfinite(s.eff)) return BandEnd::kUndefined;
  if (!s.tolerated) return BandEnd::kNotTolerated;
  return s.db > limit_db ? BandEnd::kLoss : BandEnd::kUndefined;
}

}  // namespace

// Walks the samples from `start` in `direction` while they stay in the
// band; a dip between two samples in the band is refined, and the first
// point out of it is narrowed down to the edge.
LineSearch::End LineSearch::band_end(const Sample& start, double limit_db, int direction) const {
  const auto in = [limit_db](const Sample& s) { return s.tolerated && s.db <= limit_db; };
  const auto edge = [&](const std::pair<Sample, Sample>& ends) {
    return End{ends.first.u, out_because(ends.second, limit_db), ends.second.u};
  };
  std::vector<Sample> path = {start};
  if (direction > 0) {
    for (const Sample& s : samples_) {
      if (s.u > start.u) path.push_back(s);
    }
  } else {
    for (auto it = samples_.rbegin(); it != samples_.rend(); ++it) {
      if (it->u < start.u) path.push_back(*it);
    }
  }
  for (std::size_t j = 1; j < path.size(); ++j) {
    const Sample& here = path[j];
    const Sample& inside = path[j - 1];
    if (!in(here)) return edge(narrow(inside, here, in));
    if (j + 1 < path.size() && local_maximum(path, j, dip_score)) {
      const Sample deepest = golden(inside, path[j + 1], dip_score);
      if (!in(deepest)) {
        const bool before_here = (deepest.u - here.u) * direction < 0;
        return edge(narrow(before_here ? inside : here, deepest, in));
      }
    }
  }
  return {path.back().u, BandEnd::kRangeEnd, kNaN};
}

}  // namespace search
