// Root finding for the model's one-dimensional searches (a resonance, a band
// edge, the coil that matches the feeder): walk outward from a start in
// growing steps until a function changes sign, then halve the bracket until
// it cannot shrink any further in doubles; a reactance's zero, not its
// pole, is the bracket where it rises. Internal to the model's sources.
// A NaN met on the way ends the walk without a bracket; nothing here raises
// a floating-point exception.
#pragma once

#include <cmath>
#include <limits>
#include <optional>

namespace model::search {

// A bracket [near, far] of a sign change: g(near) and g(far) of opposite
// signs (or g(far) zero), near the point the walk came from.
struct Bracket {
  double near, far;
  double g_near, g_far;
};

// How far and in what steps to walk: from x0 by `first` (signed: the
// direction), each step `growth` times the last, but at most |first| times
// `max_ratio`, and never past `limit`.
struct Walk {
  double first = 0;
  double growth = 2;
  double max_ratio = 1e4;
  double limit = 0;
};

// The first and the largest step of the model's walks, as fractions of the
// scale of the quantity searched.
inline constexpr double kFirstStep = 1e-6;
inline constexpr double kLargestStep = 1e-2;

// A walk from x0 towards `limit` in steps of kFirstStep to kLargestStep of
// `scale` (> 0), signed towards the limit.
inline Walk walk_towards(double x0, double limit, double scale) {
  Walk w;
  w.first = (limit > x0 ? kFirstStep : -kFirstStep) * scale;
  w.max_ratio = kLargestStep / kFirstStep;
  w.limit = limit;
  return w;
}

// A walk from x0 (> 0) towards `limit` in steps of kFirstStep to
// kLargestStep of x0.
inline Walk walk_towards(double x0, double limit) {
  return walk_towards(x0, limit, x0);
}

// Sign of g, as -1, 0 or +1; 0 also for NaN (callers test NaN first).
inline int sign_of(double g) {
  return g > 0 ? 1 : (g < 0 ? -1 : 0);
}

// The first sign change of g met walking from x0 as `w` says that
// accept(bracket) takes (the walk goes on past one it refuses), or none when
// the walk reaches its limit, g is NaN at a point, or g(x0) is zero or NaN.
template <class G, class Accept>
std::optional<Bracket> walk_to_sign_change(G&& g, double x0, const Walk& w, Accept&& accept) {
  double x = x0;
  double gx = g(x);
  if (std::isnan(gx) || gx == 0) return std::nullopt;
  const double max_step = std::fabs(w.first) * w.max_ratio;
  double step = w.first;
  const bool up = w.first > 0;
  while (up ? x < w.limit : x > w.limit) {
    double next = x + step;
    if (up ? next > w.limit : next < w.limit) next = w.limit;
    const double g_next = g(next);
    if (std::isnan(g_next)) return std::nullopt;
    if (sign_of(g_next) != sign_of(gx) && accept(Bracket{x, next, gx, g_next})) {
      return Bracket{x, next, gx, g_next};
    }
    x = next;
    gx = g_next;
    if (std::fabs(step * w.growth) <= max_step) step *= w.growth;
  }
  return std::nullopt;
}

// The first sign change of g met walking from x0 as `w` says.
template <class G>
std::optional<Bracket> walk_to_sign_change(G&& g, double x0, const Walk& w) {
  return walk_to_sign_change(g, x0, w, [](const Bracket&) { return true; });
}

// The point where g changes sign within bracket b, to the last bit: the end
// of the final, unsplittable bracket at which |g| is smaller (or a point
// where g is exactly zero). NaN if g turns NaN inside the bracket.
template <class G>
double bisect(G&& g, Bracket b) {
  double a = b.near, c = b.far;
  double ga = b.g_near, gc = b.g_far;
  if (gc == 0) return c;
  for (int i = 0; i < 2100; ++i) {
    const double m = a + (c - a) / 2;
    if (m == a || m == c) break;
    const double gm = g(m);
    if (std::isnan(gm)) return std::numeric_limits<double>::quiet_NaN();
    if (gm == 0) return m;
    if (sign_of(gm) == sign_of(ga)) {
      a = m;
      ga = gm;
    } else {
      c = m;
      gc = gm;
    }
  }
  return std::fabs(ga) <= std::fabs(gc) ? a : c;
}

// The first root of g met walking from x0 as `w` says at which g rises with
// x (a zero of a reactance, not a pole), or NaN.
template <class G>
double rising_root(G&& g, double x0, const Walk& w) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const bool up = w.limit > x0;
  auto rising = [up](const Bracket& b) {
    const double below = up ? b.g_near : b.g_far, above = up ? b.g_far : b.g_near;
    return below <= 0 && above >= 0;
  };
  const auto b = walk_to_sign_change(g, x0, w, rising);
  if (!b) return kNone;
  const double x = bisect(g, *b);
  // Guard: a bracket about a pole would bisect to a huge |g|.
  return std::fabs(g(x)) <= std::fmax(std::fabs(b->g_near), std::fabs(b->g_far)) ? x : kNone;
}

// The first rising root of g walking from x0 towards `limit`, or NaN.
template <class G>
double rising_root_towards(G&& g, double x0, double limit) {
  return rising_root(g, x0, walk_towards(x0, limit));
}

// The root of g nearest x0 within x0 / reach .. x0 reach at which g rises
// with x, or NaN. Walks first to the side g(x0)'s sign points to, then the
// other side no further than the root found, past any pole on the way.
template <class G>
double nearest_rising_root(G&& g, double x0, double reach) {
  constexpr double kNone = std::numeric_limits<double>::quiet_NaN();
  const double g0 = g(x0);
  if (std::isnan(g0)) return kNone;
  if (g0 == 0) return x0;
  const double ahead = g0 < 0 ? x0 * reach : x0 / reach;
  const double behind = g0 < 0 ? x0 / reach : x0 * reach;
  const double first = rising_root_towards(g, x0, ahead);
  if (std::isnan(first)) return rising_root_towards(g, x0, behind);
  const double mirrored = 2 * x0 - first;  // as far from x0 on the other side
  const double limit = g0 < 0 ? std::fmax(mirrored, behind) : std::fmin(mirrored, behind);
  const double second = limit == x0 ? kNone : rising_root_towards(g, x0, limit);
  return std::isnan(second) ? first : second;
}

}  // namespace model::search
