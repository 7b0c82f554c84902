// The varied inputs are searched in the order coil height, coil length,
// coil diameter, the last of them being the inner input; a point holds the
// position of each (range_u: the length and diameter in ln mm). A design
// that does not count scores -infinity.
#include "search/coil_shape_search.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

#include "display/build_table.h"
#include "display/input_table.h"
#include "model/calculate.h"
#include "model/design.h"
#include "model/warnings.h"
#include "search/brent_search.h"
#include "search/coil_height_search.h"
#include "search/simplex_search.h"

namespace search {
namespace {

using model::kUndefined;
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// pF per mm of coil diameter, the limit of the model's self-capacitance of
// ever shorter coils: none has less, but for rounding.
constexpr double kLeastCapacitancePerMm = 4 * model::kSelfCapacitanceFactor / 1000;

constexpr int kInnerScan = 9;               // values of the inner input per point
constexpr int kGridAlone = 25;              // grid of one outer input
constexpr int kGridHeight = 21;             // grid of two: coil heights ...
constexpr int kGridLength = 11;             // ... by coil lengths
constexpr std::size_t kSeeds = 4;           // grid maxima the simplex starts from
constexpr double kSimplexStep = 0.2;        // radians
constexpr double kSimplexTolerance = 1e-7;  // radians
constexpr int kSimplexEvaluations = 150;
constexpr double kInnerTolerance = 1e-8;  // of the inner input's range
constexpr int kMaxEdgeSteps = 200;
constexpr double kSnap = 1e-8;     // of a range: an optimum this near an end is at it
constexpr double kAtLimit = 1e-6;  // self-resonance this near its limit is at it
constexpr double kNearEnd = 1e-3;  // of a range
constexpr int kConfirmRounds = 3;
constexpr int kShapeScanPoints = 301;  // of each line through the optimum

using Point = std::vector<double>;

int search_rank(model::Input input) {
  if (input == kHatLength) return 1;
  switch (input) {
    case model::Input::kK:
      return 0;
    case model::Input::kCL:
      return 2;
    default:
      return 3;
  }
}

void set_varied(model::BuiltDesign& d, model::Input input, double x) {
  if (input == kHatLength) {
    d.build.hat.length = x;
  } else {
    display::input_ref(d, input) = x;
  }
}

class Problem {
 public:
  Problem(const model::BuiltDesign& held, std::vector<VariedInput> axes)
      : held_(held), axes_(std::move(axes)) {}

  std::size_t size() const { return axes_.size(); }
  const VariedInput& axis(std::size_t a) const { return axes_[a]; }
  double lo(std::size_t a) const { return range_u(axes_[a].range, axes_[a].range.lo); }
  double hi(std::size_t a) const { return range_u(axes_[a].range, axes_[a].range.hi); }

  // The design at p, with input a (when given) at x instead.
  model::BuiltDesign design(const Point& p, std::optional<std::size_t> a = {}, double x = 0) const {
    ++designs;
    model::BuiltDesign d = held_;
    for (std::size_t i = 0; i < size(); ++i)
      set_varied(d, axes_[i].input, range_x(axes_[i].range, p[i]));
    if (a) set_varied(d, axes_[*a].input, x);
    model::calculate_built(d);
    return d;
  }

  static bool acceptable(const model::Design& d) { return std::isfinite(d.EFF1) && margin(d) >= 0; }
  static bool tolerated(const model::Design& d) {
    return std::isfinite(d.EFF1) && margin(d) >= -kBandSlack;
  }
  // Of the self-resonance, relative to the limit; negative beyond it.
  static double margin(const model::Design& d) {
    return d.FSELF / (kMinSelfResonanceRatio * d.F) - 1;
  }
  double score(const Point& p) const {
    const model::Design d = design(p);
    return acceptable(d) ? d.EFF1 : -kInfinity;
  }

  double inner_best(Point& p, std::size_t a) const;
  Peak edge(Point p, std::size_t a, double good, double bad) const;

  mutable long designs = 0;

 private:
  model::BuiltDesign held_;
  std::vector<VariedInput> axes_;
};

// The inner input's best value for the others at p: a scan, the edge of
// the acceptable stretch beside the best scan value, then Brent's method
// between its neighbours. Sets p's position of input a; returns its score.
double Problem::inner_best(Point& p, std::size_t a) const {
  const double u_lo = lo(a), u_hi = hi(a);
  std::array<double, kInnerScan> u{}, s{};
  std::size_t top = 0;
  for (std::size_t j = 0; j < u.size(); ++j) {
    u[j] = j + 1 == u.size() ? u_hi : u_lo + j * (u_hi - u_lo) / (kInnerScan - 1);
    p[a] = u[j];
    s[j] = score(p);
    if (s[j] > s[top]) top = j;
  }
  if (s[top] == -kInfinity) {
    p[a] = u[0];
    return -kInfinity;
  }
  Peak best{u[top], s[top]};
  Peak left = best, right = best;
  if (top > 0) {
    left = s[top - 1] > -kInfinity ? Peak{u[top - 1], s[top - 1]} : edge(p, a, u[top], u[top - 1]);
  }
  if (top + 1 < u.size()) {
    right = s[top + 1] > -kInfinity ? Peak{u[top + 1], s[top + 1]} : edge(p, a, u[top], u[top + 1]);
  }
  for (const Peak& end : {left, right}) {
    if (end.value > best.value) best = end;
  }
  // Rising into an end of the bracket, one peak between has it at that end.
  const double nudge = kInnerTolerance * (u_hi - u_lo);
  const auto rising_into = [&](const Peak& end, double towards) {
    Point q = p;
    q[a] = end.x + nudge * towards;
    return end.value == best.value && score(q) < end.value;
  };
  const bool at_end = (best.x == left.x && left.x < right.x && rising_into(left, +1)) ||
                      (best.x == right.x && left.x < right.x && rising_into(right, -1));
  if (left.x < right.x && !at_end) {
    Point q = p;
    const Peak inside = brent_maximum(
        [this, &q, a](double v) {
          q[a] = v;
          return score(q);
        },
        left.x, right.x, kInnerTolerance * (u_hi - u_lo));
    if (inside.value > best.value) best = inside;
  }
  p[a] = best.x;
  return best.value;
}

// The last acceptable position of input a between `good` and `bad`:
// regula falsi (Illinois) on the self-resonance margin while it is what
// fails, bisection where the design is undefined instead.
Peak Problem::edge(Point p, std::size_t a, double good, double bad) const {
  const double tolerance = kInnerTolerance * (hi(a) - lo(a));
  p[a] = good;
  model::Design d = design(p);
  Peak last{good, d.EFF1};
  double good_margin = margin(d), good_weight = good_margin;
  p[a] = bad;
  d = design(p);
  double bad_weight = margin(d);
  bool falsi = std::isfinite(bad_weight) && bad_weight < 0 && std::isfinite(good_margin);
  int kept = 0;  // +1 when the good end moved last, -1 when the bad one did
  for (int step = 0;
       step < kMaxEdgeSteps && std::fabs(bad - good) > tolerance && !(falsi && good_margin < 1e-14);
       ++step) {
    double m = (good + bad) / 2;
    if (falsi) {
      const double guess = (good * bad_weight - bad * good_weight) / (bad_weight - good_weight);
      if ((guess - good) * (guess - bad) < 0) m = guess;
    }
    p[a] = m;
    d = design(p);
    if (acceptable(d)) {
      good = m;
      last = {m, d.EFF1};
      good_margin = good_weight = margin(d);
      if (kept > 0) bad_weight /= 2;
      kept = +1;
    } else {
      bad = m;
      bad_weight = margin(d);
      falsi = falsi && std::isfinite(bad_weight) && bad_weight < 0;
      if (kept < 0) good_weight /= 2;
      kept = -1;
    }
  }
  return last;
}

// The inputs other than `inner`, searched by the grid and the simplex.
std::vector<std::size_t> outer_axes(const Problem& problem, std::size_t inner) {
  std::vector<std::size_t> outer;
  for (std::size_t a = 0; a < problem.size(); ++a) {
    if (a != inner) outer.push_back(a);
  }
  return outer;
}

// A point of the search and its score.
struct Found {
  Point p;
  double score = -kInfinity;
};

// Local maxima of a grid over the outer inputs, best first, at most kSeeds.
std::vector<Found> grid_seeds(const Problem& problem, std::size_t inner) {
  const std::vector<std::size_t> outer = outer_axes(problem, inner);
  std::vector<int> counts;
  for (std::size_t a : outer) {
    counts.push_back(outer.size() == 1                           ? kGridAlone
                     : problem.axis(a).input == model::Input::kK ? kGridHeight
                                                                 : kGridLength);
  }
  const int rows = counts[0], cols = outer.size() > 1 ? counts[1] : 1;
  const auto position = [&](std::size_t k, int i) {
    const std::size_t a = outer[k];
    return i + 1 == counts[k]
               ? problem.hi(a)
               : problem.lo(a) + i * (problem.hi(a) - problem.lo(a)) / (counts[k] - 1);
  };
  std::vector<Point> points;
  std::vector<double> scores;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      Point p(problem.size(), 0.0);
      p[outer[0]] = position(0, i);
      if (outer.size() > 1) p[outer[1]] = position(1, j);
      scores.push_back(problem.inner_best(p, inner));
      points.push_back(p);
    }
  }
  std::vector<std::size_t> maxima;
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < cols; ++j) {
      const double here = scores[i * cols + j];
      if (here == -kInfinity) continue;
      bool highest = true;
      for (int di = -1; di <= 1; ++di) {
        for (int dj = -1; dj <= 1; ++dj) {
          const int ni = i + di, nj = j + dj;
          if ((di == 0 && dj == 0) || ni < 0 || nj < 0 || ni >= rows || nj >= cols) continue;
          if (scores[ni * cols + nj] > here) highest = false;
        }
      }
      if (highest) maxima.push_back(i * cols + j);
    }
  }
  std::sort(maxima.begin(), maxima.end(),
            [&](std::size_t x, std::size_t y) { return scores[x] > scores[y]; });
  std::vector<Found> seeds;
  for (std::size_t k = 0; k < maxima.size() && k < kSeeds; ++k) {
    seeds.push_back({points[maxima[k]], scores[maxima[k]]});
  }
  return seeds;
}

// The simplex over the outer inputs from `seed`, `inner` at its best.
Found climb(const Problem& problem, const Point& seed, std::size_t inner) {
  const std::vector<std::size_t> outer = outer_axes(problem, inner);
  std::vector<double> lo, hi, start;
  for (std::size_t a : outer) {
    lo.push_back(problem.lo(a));
    hi.push_back(problem.hi(a));
    start.push_back(seed[a]);
  }
  const auto at = [&](const std::vector<double>& x) {
    Point p = seed;
    for (std::size_t k = 0; k < outer.size(); ++k) p[outer[k]] = x[k];
    return p;
  };
  const BoxObjective f = [&](const std::vector<double>& x) {
    Point p = at(x);
    return problem.inner_best(p, inner);
  };
  const BoxPeak peak =
      simplex_maximum(f, lo, hi, start, kSimplexStep, kSimplexTolerance, kSimplexEvaluations);
  Found found{at(peak.x), 0};
  found.score = problem.inner_best(found.p, inner);
  return found;
}

// Moves each outer position within kSnap of an end of its range onto the
// end, the inner one at its best there, when that is no worse.
void snap_to_ends(const Problem& problem, Found& f, std::size_t inner) {
  for (std::size_t a = 0; a < problem.size(); ++a) {
    const double span = problem.hi(a) - problem.lo(a);
    for (double end : {problem.lo(a), problem.hi(a)}) {
      if (f.p[a] == end || std::fabs(f.p[a] - end) > kSnap * span) continue;
      Found q = f;
      q.p[a] = end;
      q.score = a == inner ? problem.score(q.p) : problem.inner_best(q.p, inner);
      if (q.score >= f.score - 1e-13 * std::fabs(f.score)) f = q;
    }
  }
}

bool at_an_end(const Problem& problem, const Found& f, std::size_t a) {
  return f.p[a] == problem.lo(a) || f.p[a] == problem.hi(a);
}

// Within kNearEnd of an end: the simplex may stop short of an end where
// the limit binds the inputs along a curve.
bool near_an_end(const Problem& problem, const Found& f, std::size_t a) {
  const double reach = kNearEnd * (problem.hi(a) - problem.lo(a));
  return f.p[a] - problem.lo(a) <= reach || problem.hi(a) - f.p[a] <= reach;
}

LineSearch line_through(const Problem& problem, const Found& f, std::size_t a, int scan_points) {
  LineSearch line([&problem, p = f.p, a](double x) { return problem.design(p, a, x); },
                  Problem::acceptable, problem.axis(a).range, scan_points, Problem::tolerated);
  problem.designs += line.designs();
  return line;
}

Found search(const Problem& problem) {
  Found best;
  if (problem.size() == 1) {
    const Found start{Point{problem.lo(0)}, 0};
    const LineSearch line = line_through(problem, start, 0, kScanPoints);
    if (std::isnan(line.best())) return best;
    best.p = {range_u(problem.axis(0).range, line.best())};
    best.score = problem.score(best.p);
    return best;
  }
  const std::size_t inner = problem.size() - 1;
  for (const Found& seed : grid_seeds(problem, inner)) {
    const Found f = climb(problem, seed.p, inner);
    if (f.score > best.score) best = f;
  }
  if (best.score > -kInfinity) snap_to_ends(problem, best, inner);
  return best;
}

// On the self-resonance limit with the inner input at an end of its range,
// the limit binds the outer inputs, along a curve the simplex cannot follow
// well; another input, not at an end, then becomes the inner one that keeps
// to the limit.
Found along_the_limit(const Problem& problem, Found best) {
  const std::size_t usual = problem.size() - 1;
  if (!near_an_end(problem, best, usual)) return best;
  if (Problem::margin(problem.design(best.p)) >= kAtLimit) return best;
  for (std::size_t inner = 0; inner < usual; ++inner) {
    if (at_an_end(problem, best, inner)) continue;
    Found f = climb(problem, best.p, inner);
    snap_to_ends(problem, f, inner);
    if (f.score > best.score) best = f;
  }
  return best;
}

struct Confirmed {
  Found best;
  std::vector<LineSearch> lines;  // through `best`, one along each input
};

// Line searches through the optimum along each input; a better point on
// one of them restarts the simplex there.
Confirmed confirmed(const Problem& problem, Found best) {
  const int scan_points = problem.size() > 1 ? kShapeScanPoints : kScanPoints;
  Confirmed c;
  for (int round = 0; round < kConfirmRounds; ++round) {
    if (problem.size() > 1) best = along_the_limit(problem, best);
    c.lines.clear();
    std::optional<Found> better;
    for (std::size_t a = 0; a < problem.size(); ++a) {
      c.lines.push_back(line_through(problem, best, a, scan_points));
      const double x = c.lines.back().best();
      if (std::isnan(x)) continue;
      Found f = best;
      f.p[a] = range_u(problem.axis(a).range, x);
      f.score = problem.score(f.p);
      if (f.score > best.score * (1 + 1e-12) && (!better || f.score > better->score)) better = f;
    }
    c.best = best;
    if (!better || round + 1 == kConfirmRounds) break;
    best = *better;
    if (problem.size() > 1) {
      const Found f = climb(problem, best.p, problem.size() - 1);
      if (f.score > best.score) best = f;
    }
    snap_to_ends(problem, best, problem.size() - 1);
  }
  return c;
}

std::vector<VariedInput> search_axes(const model::BuiltDesign& held,
                                     const std::vector<model::Input>& varied,
                                     const ShapeLimits& limits) {
  std::vector<VariedInput> axes;
  for (model::Input input : varied) {
    if (input == kHatLength) {
      const double shortest = display::kHatLengthInWires * held.build.hat.wire_dia / 1000;
      axes.push_back({input,
                      {shortest, limits.max_hat_length, true},
                      kUndefined,
                      {kUndefined, kUndefined},
                      0});
      continue;
    }
    const double lower = *display::input_row(input).typed.lower;
    VariedInput v{input, {lower, lower, true}, kUndefined, {kUndefined, kUndefined}, 0};
    if (input == model::Input::kK) {
      v.range = {lower, *display::input_row(input).typed.upper, false};
    } else if (input == model::Input::kCL) {
      v.range.hi = limits.max_coil_length;
    } else {
      v.range.hi = std::min(limits.max_coil_dia, widest_coil_dia(held.F, kMinSelfResonanceRatio));
    }
    axes.push_back(v);
  }
  std::stable_sort(axes.begin(), axes.end(), [](const VariedInput& x, const VariedInput& y) {
    return search_rank(x.input) < search_rank(y.input);
  });
  return axes;
}

// The band of coil heights (input a) through the optimum `best` of `o`
// with the others held and no self-resonance limit.
void held_coil_heights(const Problem& problem, const Found& best, std::size_t a, ShapeOptimum& o) {
  const LineSearch line([&problem, p = best.p, a](double x) { return problem.design(p, a, x); },
                        [](const model::Design&) { return true; }, problem.axis(a).range,
                        kScanPoints);
  o.held_coil_band = line.band(varied_value(o.best, model::Input::kK), o.best.DB + kNearBestDb);
  problem.designs += line.designs();
  o.held_coil_limits =
      band_limits(o.held_coil_band, [&](double x) { return problem.design(best.p, a, x); });
}

}  // namespace

double varied_value(const model::BuiltDesign& d, model::Input input) {
  return input == kHatLength ? d.build.hat.length : display::input_value(d, input);
}

double third_of_height(const model::BuiltDesign& held) {
  model::Design d = held;
  d.CL = held.HA * 1000 / 3;
  while (model::coil_longer_than_a_third(d)) d.CL = std::nextafter(d.CL, 0.0);
  return d.CL;
}

double widest_coil_dia(double freq, double ratio) {
  const double f = model::kResonanceConstant / (ratio * freq);
  // A margin for the rounding of the self-capacitance of very short coils.
  return f * f / (model::kMinInductance * kLeastCapacitancePerMm) * (1 + 1e-6);
}

ShapeOptimum optimize_coil_shape(const model::BuiltDesign& held,
                                 const std::vector<model::Input>& varied,
                                 const ShapeLimits& limits) {
  std::vector<VariedInput> axes = search_axes(held, varied, limits);
  const bool empty = std::any_of(axes.begin(), axes.end(),
                                 [](const VariedInput& v) { return !(v.range.lo <= v.range.hi); });
  const Problem problem(held, axes);
  Found best = empty ? Found{} : search(problem);
  ShapeOptimum o{problem.design(Point(axes.size(), kUndefined)), {}, false, kUndefined, 0};
  for (model::Input input : varied) {
    for (const VariedInput& v : axes) {
      if (v.input == input) o.varied.push_back(v);
    }
  }
  if (best.score == -kInfinity) {
    o.designs = problem.designs;
    return o;
  }
  const Confirmed c = confirmed(problem, best);
  best = c.best;
  o.best = problem.design(best.p);
  o.self_resonance_at_limit = Problem::margin(o.best) < kAtLimit;
  for (std::size_t a = 0; a < problem.size(); ++a) {
    VariedInput& v = *std::find_if(o.varied.begin(), o.varied.end(), [&](const VariedInput& x) {
      return x.input == problem.axis(a).input;
    });
    v.best = varied_value(o.best, v.input);
    v.at_limit = best.p[a] == problem.lo(a) ? -1 : (best.p[a] == problem.hi(a) ? +1 : 0);
    const long before = c.lines[a].designs();
    v.band = c.lines[a].band(v.best, o.best.DB + kNearBestDb);
    problem.designs += c.lines[a].designs() - before;
    v.band_limits = band_limits(v.band, [&](double x) { return problem.design(best.p, a, x); });
    if (v.input == model::Input::kK) {
      o.gain_db = problem.design(best.p, a, v.range.lo).DB - o.best.DB;
      if (problem.size() > 1) held_coil_heights(problem, best, a, o);
    }
  }
  o.designs = problem.designs;
  return o;
}

}  // namespace search
