// The hat's spokes are alike, so one spoke's segments (and one arc of the
// ring) carry the unknowns and each stands for its copies turned about the
// axis; the mast on the axis is its own copy. The system is solved twice,
// the hat with the mast and the mast alone, on the same mast segments, so
// that their difference keeps little of either's discretisation error.
#include "model/hat_capacitance.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace model {
namespace {

constexpr double kPi = 3.141592653589793;
constexpr int kMaxSpokeSegments = 12;
constexpr int kMaxArcSegments = 8;
constexpr int kMaxMastSegments = 20;
constexpr double kMastGrowth = 1.5;  // of the mast's segments, from the hub down
constexpr double kLeastRadii = 2;    // a segment's length in its wire's radii

struct Point {
  double x = 0, y = 0, z = 0;
};

double distance_squared(const Point& p, const Point& q) {
  const double dx = p.x - q.x, dy = p.y - q.y, dz = p.z - q.z;
  return dx * dx + dy * dy + dz * dz;
}

// A segment of uniform charge standing for `copies` segments turned about
// the z axis by multiples of 2 pi / copies.
struct Basis {
  Point a, b;
  double radius = 0;
  int copies = 1;
  double length() const { return std::sqrt(distance_squared(a, b)); }
  Point middle() const { return {(a.x + b.x) / 2, (a.y + b.y) / 2, (a.z + b.z) / 2}; }
};

// The potential at p of a unit line charge from a to b, times 4 pi eps0.
double segment_potential(const Point& p, const Point& a, const Point& b, double radius) {
  const double s = std::sqrt(distance_squared(a, b));
  const double r2 = radius * radius;
  const double sum =
      std::sqrt(distance_squared(p, a) + r2) + std::sqrt(distance_squared(p, b) + r2);
  return std::log((sum + s) / (sum - s));
}

// The same on the segment's own middle, where sum - s = 4 r^2 / (sum + s).
double self_potential(double length, double radius) {
  const double sum = 2 * std::sqrt(length * length / 4 + radius * radius);
  return std::log((sum + length) * (sum + length) / (4 * radius * radius));
}

Point turned(const Point& p, double c, double s) {
  return {p.x * c - p.y * s, p.x * s + p.y * c, p.z};
}

Point mirrored(const Point& p) {
  return {p.x, p.y, -p.z};
}

// A basis's copies turned about the axis: their ends.
struct Copies {
  std::vector<Point> a, b;
};

Copies copies_of(const Basis& j) {
  Copies c;
  for (int k = 0; k < j.copies; ++k) {
    const double angle = 2 * kPi * k / j.copies;
    const double cs = std::cos(angle), sn = std::sin(angle);
    c.a.push_back(turned(j.a, cs, sn));
    c.b.push_back(turned(j.b, cs, sn));
  }
  return c;
}

// The potential at basis i's middle of basis j's copies at unit charge
// density (and their images below the ground), times 4 pi eps0.
double coefficient(const Basis& i, const Basis& j, const Copies& c, bool self, bool ground) {
  const Point p = i.middle();
  double sum = 0;
  for (std::size_t k = 0; k < c.a.size(); ++k) {
    sum += self && k == 0 ? self_potential(j.length(), j.radius)
                          : segment_potential(p, c.a[k], c.b[k], j.radius);
    if (ground) sum -= segment_potential(p, mirrored(c.a[k]), mirrored(c.b[k]), j.radius);
  }
  return sum;
}

// The charge densities (per 4 pi eps0 volt) that hold every basis at one
// potential; empty when the system is singular.
std::vector<double> densities(const std::vector<Basis>& bases, bool ground) {
  const std::size_t n = bases.size();
  std::vector<Copies> copies;
  for (const Basis& b : bases) copies.push_back(copies_of(b));
  std::vector<double> m(n * (n + 1));
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j) {
      m[i * (n + 1) + j] = coefficient(bases[i], bases[j], copies[j], i == j, ground);
    }
    m[i * (n + 1) + n] = 1;
  }
  // Gaussian elimination with partial pivoting on the augmented matrix.
  for (std::size_t col = 0; col < n; ++col) {
    std::size_t pivot = col;
    for (std::size_t r = col + 1; r < n; ++r) {
      if (std::fabs(m[r * (n + 1) + col]) > std::fabs(m[pivot * (n + 1) + col])) pivot = r;
    }
    if (!(std::fabs(m[pivot * (n + 1) + col]) > 0)) return {};
    if (pivot != col) {
      for (std::size_t k = 0; k <= n; ++k) std::swap(m[col * (n + 1) + k], m[pivot * (n + 1) + k]);
    }
    for (std::size_t r = col + 1; r < n; ++r) {
      const double f = m[r * (n + 1) + col] / m[col * (n + 1) + col];
      for (std::size_t k = col; k <= n; ++k) m[r * (n + 1) + k] -= f * m[col * (n + 1) + k];
    }
  }
  std::vector<double> x(n);
  for (std::size_t r = n; r-- > 0;) {
    double v = m[r * (n + 1) + n];
    for (std::size_t k = r + 1; k < n; ++k) v -= m[r * (n + 1) + k] * x[k];
    x[r] = v / m[r * (n + 1) + r];
  }
  return x;
}

// The whole charge (per 4 pi eps0 volt) of bases [from, to).
double charge(const std::vector<Basis>& bases, const std::vector<double>& x, std::size_t from,
              std::size_t to) {
  double q = 0;
  for (std::size_t j = from; j < to; ++j) q += x[j] * bases[j].length() * bases[j].copies;
  return q;
}

// Capacitance (pF) of the bases, or NaN.
double capacitance(const std::vector<Basis>& bases, bool ground) {
  const std::vector<double> x = densities(bases, ground);
  if (x.empty()) return NAN;
  return kFourPiEpsilon0 * charge(bases, x, 0, bases.size());
}

// The mast of `length` m below the hub at `height`: segments growing by
// kMastGrowth from `top` long at the hub, scaled to fill its length.
void add_mast(std::vector<Basis>& bases, double height, double length, double radius, double top) {
  std::array<double, kMaxMastSegments> lengths{};
  int count = 0;
  double sum = 0;
  for (double l = std::min(top, length); count < kMaxMastSegments && sum < length;
       l *= kMastGrowth) {
    lengths[static_cast<std::size_t>(count++)] = l;
    sum += l;
  }
  const double foot = height - length;
  double z = height;
  for (int k = 0; k < count; ++k) {
    const double next =
        k + 1 == count ? foot : z - lengths[static_cast<std::size_t>(k)] * length / sum;
    bases.push_back({{0, 0, next}, {0, 0, z}, radius, 1});
    z = next;
  }
}

// The integral of the square of a current falling linearly from i0 to i1
// over s.
double linear_square(double i0, double i1, double s) {
  return s * (i0 * i0 + i0 * i1 + i1 * i1) / 3;
}

// The loss length of the hat from its densities: one spoke's bases
// [0, spokes_end) from the hub out, one arc's [spokes_end, arc_end).
double loss_length(const std::vector<Basis>& bases, const std::vector<double>& x,
                   std::size_t spokes_end, std::size_t arc_end, int spokes) {
  const double spoke_q = charge(bases, x, 0, spokes_end) / spokes;
  const double arc_q = charge(bases, x, spokes_end, arc_end) / spokes;
  const double whole = spokes * (spoke_q + arc_q);
  double integral = 0;
  double i = spoke_q + arc_q;  // from the hub
  for (std::size_t j = 0; j < spokes_end; ++j) {
    const double next = i - x[j] * bases[j].length();
    integral += linear_square(i, next, bases[j].length());
    i = next;
  }
  i = arc_q / 2;  // each tip feeds half of each arc beside it
  for (std::size_t j = spokes_end; j < arc_end; ++j) {
    const double next = i - x[j] * bases[j].length();
    integral += linear_square(i, next, bases[j].length());
    i = next;
  }
  return spokes * integral / (whole * whole);
}

}  // namespace

int spoke_segments(double length, double radius) {
  const double most = std::floor(length / (kLeastRadii * radius));
  return most >= 1 ? static_cast<int>(std::min<double>(most, kMaxSpokeSegments)) : 0;
}

double wires_capacitance(std::span<const StraightWire> wires, bool ground) {
  std::vector<Basis> bases;
  for (const StraightWire& w : wires) {
    if (!(w.segments >= 1 && w.radius > 0)) return NAN;
    for (int k = 0; k < w.segments; ++k) {
      const double f0 = static_cast<double>(k) / w.segments;
      const double f1 = static_cast<double>(k + 1) / w.segments;
      const Point a{w.x1 + (w.x2 - w.x1) * f0, w.y1 + (w.y2 - w.y1) * f0,
                    w.z1 + (w.z2 - w.z1) * f0};
      const Point b{w.x1 + (w.x2 - w.x1) * f1, w.y1 + (w.y2 - w.y1) * f1,
                    w.z1 + (w.z2 - w.z1) * f1};
      bases.push_back({a, b, w.radius, 1});
      if (!(bases.back().length() > 0)) return NAN;
    }
  }
  return capacitance(bases, ground);
}

HatSolution hat_solution(const Hat& hat, double height, double mast_dia, double mast_length) {
  const double radius = hat.wire_dia / 2000, L = hat.length;
  const int M = spoke_segments(L, radius);
  if (!(hat.spokes >= 1 && M >= 1 && height > 0 && mast_dia >= 0 && mast_length >= 0)) {
    return {NAN, NAN};
  }
  const double step = L / M;
  std::vector<Basis> bases;
  for (int m = 0; m < M; ++m) {
    bases.push_back(
        {{m * step, 0, height}, {m + 1 == M ? L : (m + 1) * step, 0, height}, radius, hat.spokes});
  }
  const std::size_t spokes_end = bases.size();
  if (hat.ring) {
    const double arc = 2 * kPi / hat.spokes;
    const int R = std::clamp(static_cast<int>(std::ceil(L * arc / step)), 1, kMaxArcSegments);
    for (int r = 0; r < R; ++r) {
      const double a0 = arc * r / R, a1 = arc * (r + 1) / R;
      bases.push_back({{L * std::cos(a0), L * std::sin(a0), height},
                       {L * std::cos(a1), L * std::sin(a1), height},
                       radius,
                       hat.spokes});
    }
  }
  const std::size_t arc_end = bases.size();
  std::vector<Basis> mast;
  if (mast_dia > 0 && mast_length > 0) {
    const double mast_radius = mast_dia / 2000;
    add_mast(mast, height, std::min(mast_length, height), mast_radius,
             std::max(step, kLeastRadii * mast_radius));
  }
  bases.insert(bases.end(), mast.begin(), mast.end());
  const std::vector<double> x = densities(bases, true);
  if (x.empty()) return {NAN, NAN};
  const double with_mast = kFourPiEpsilon0 * charge(bases, x, 0, bases.size());
  const double mast_alone = mast.empty() ? 0 : capacitance(mast, true);
  return {with_mast - mast_alone, loss_length(bases, x, spokes_end, arc_end, hat.spokes)};
}

HatTable hat_table(const Hat& hat, double height, double mast_dia) {
  HatTable t;
  for (int i = 0; i < kHatMasts; ++i) {
    const auto k = static_cast<std::size_t>(i);
    t.length[k] = i == 0 ? 0 : height * std::pow(1000.0, -(kHatMasts - 1.0 - i) / (kHatMasts - 2));
    const HatSolution s = hat_solution(hat, height, mast_dia, t.length[k]);
    t.PF[k] = s.PF;
    t.loss_length[k] = s.loss_length;
  }
  return t;
}

HatSolution hat_on_mast(const HatTable& t, double mast_length) {
  if (std::isnan(mast_length)) return {NAN, NAN};
  if (mast_length >= t.length.back()) return {t.PF.back(), t.loss_length.back()};
  std::size_t i = 1;
  while (i + 1 < t.length.size() && t.length[i] < mast_length) ++i;
  // Between lengths i - 1 and i.
  if (i == 1) {
    const double f = mast_length / t.length[1];
    return {t.PF[0] + f * (t.PF[1] - t.PF[0]),
            t.loss_length[0] + f * (t.loss_length[1] - t.loss_length[0])};
  }
  // Cubic Hermite in u = ln length on the even grid, tangents by central
  // differences (one-sided at the ends).
  const double h = std::log(t.length[2] / t.length[1]);
  const double s = std::log(mast_length / t.length[i - 1]) / h;
  const std::size_t lo = i - 1, hi = i, last = t.length.size() - 1;
  const auto slope = [&](const auto& v, std::size_t k) {
    if (k == 1) return v[2] - v[1];
    if (k == last) return v[last] - v[last - 1];
    return (v[k + 1] - v[k - 1]) / 2;
  };
  const auto cubic = [&](const auto& v) {
    const double s2 = s * s, s3 = s2 * s;
    return (2 * s3 - 3 * s2 + 1) * v[lo] + (s3 - 2 * s2 + s) * slope(v, lo) +
           (-2 * s3 + 3 * s2) * v[hi] + (s3 - s2) * slope(v, hi);
  };
  return {cubic(t.PF), cubic(t.loss_length)};
}

}  // namespace model
