// Standard coefficients: reflection 1, expansion 2, contraction and shrink
// 1/2.
//
// NLopt's local optimisers do the same job. Its Nelder-Mead through this
// sine transform finds the coil-shape search's optima with about as many
// designs. Searching the box itself, with NLopt's bounds, its Nelder-Mead
// and Sbplx need more designs where the optimum lies in a corner (the UHF
// whip of search_bench.cpp), and BOBYQA, which needs fewer on a smooth
// optimum, needs more there too and stops on a flat ridge at another
// point, so the optimum's figures change beyond the last digits.
#include "search/simplex_search.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace search {
namespace {

struct Vertex {
  std::vector<double> z;
  double value;
};

class Simplex {
 public:
  Simplex(const BoxObjective& f, const std::vector<double>& lo, const std::vector<double>& hi)
      : f_(f), lo_(lo), hi_(hi) {}

  std::vector<double> to_x(const std::vector<double>& z) const {
    std::vector<double> x(z.size());
    for (std::size_t i = 0; i < z.size(); ++i) {
      x[i] = lo_[i] + (hi_[i] - lo_[i]) * (1 + std::sin(z[i])) / 2;
      x[i] = std::clamp(x[i], lo_[i], hi_[i]);
    }
    return x;
  }

  std::vector<double> to_z(const std::vector<double>& x) const {
    std::vector<double> z(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) {
      const double span = hi_[i] - lo_[i];
      const double t = span > 0 ? 2 * (x[i] - lo_[i]) / span - 1 : 0;
      z[i] = std::asin(std::clamp(t, -1.0, 1.0));
    }
    return z;
  }

  Vertex vertex(std::vector<double> z) {
    ++evaluations;
    const double v = f_(to_x(z));
    return {std::move(z), std::isnan(v) ? -std::numeric_limits<double>::infinity() : v};
  }

  int evaluations = 0;

 private:
  const BoxObjective& f_;
  const std::vector<double>& lo_;
  const std::vector<double>& hi_;
};

// a + t (b - a), coordinate by coordinate.
std::vector<double> along(const std::vector<double>& a, const std::vector<double>& b, double t) {
  std::vector<double> r(a.size());
  for (std::size_t i = 0; i < a.size(); ++i) r[i] = a[i] + t * (b[i] - a[i]);
  return r;
}

double spread(const std::vector<Vertex>& s) {
  double widest = 0;
  for (const Vertex& v : s) {
    for (std::size_t i = 0; i < v.z.size(); ++i) {
      widest = std::max(widest, std::fabs(v.z[i] - s[0].z[i]));
    }
  }
  return widest;
}

}  // namespace

BoxPeak simplex_maximum(const BoxObjective& f, const std::vector<double>& lo,
                        const std::vector<double>& hi, const std::vector<double>& start,
                        double step, double tolerance, int max_evaluations) {
  Simplex box(f, lo, hi);
  const std::size_t n = start.size();
  std::vector<Vertex> s;
  s.push_back(box.vertex(box.to_z(start)));
  for (std::size_t i = 0; i < n; ++i) {
    std::vector<double> z = s[0].z;
    z[i] += z[i] > 0 ? -step : step;  // towards the middle of the box
    s.push_back(box.vertex(std::move(z)));
  }
  const auto by_value = [](const Vertex& a, const Vertex& b) { return a.value > b.value; };
  while (true) {
    std::sort(s.begin(), s.end(), by_value);
    if (spread(s) <= tolerance || box.evaluations >= max_evaluations) break;
    std::vector<double> centre(n, 0.0);
    for (std::size_t k = 0; k < n; ++k) {
      for (std::size_t i = 0; i < n; ++i) centre[i] += s[k].z[i] / n;
    }
    Vertex& worst = s[n];
    const Vertex reflected = box.vertex(along(centre, worst.z, -1));
    if (reflected.value > s[0].value) {
      const Vertex expanded = box.vertex(along(centre, worst.z, -2));
      worst = expanded.value > reflected.value ? expanded : reflected;
      continue;
    }
    if (reflected.value > s[n - 1].value) {
      worst = reflected;
      continue;
    }
    const bool outside = reflected.value > worst.value;
    const Vertex contracted =
        box.vertex(outside ? along(centre, reflected.z, 0.5) : along(centre, worst.z, 0.5));
    if (outside ? contracted.value >= reflected.value : contracted.value > worst.value) {
      worst = contracted;
      continue;
    }
    for (std::size_t k = 1; k <= n; ++k) s[k] = box.vertex(along(s[0].z, s[k].z, 0.5));
  }
  return {box.to_x(s[0].z), s[0].value};
}

}  // namespace search
