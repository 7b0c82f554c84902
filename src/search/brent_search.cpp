// The classic algorithm (R. P. Brent, Algorithms for Minimization without
// Derivatives, 1973), written for a maximum: it minimises -f.
//
// Boost.Math's brent_find_minima is the same method, but it evaluates the
// upper end, takes a tolerance relative to x and no finer than 2^-25 of
// it, and meets a parabola through points without a value with the least
// step instead of a golden one. In the coil-shape search it calculates as
// many designs as this one at the same tolerance, so this one stays, with
// its absolute tolerance and its contract.
#include "search/brent_search.h"

#include <cmath>
#include <limits>

namespace search {
namespace {

constexpr double kGoldenSection = 0.3819660112501051;  // (3 - sqrt 5) / 2
constexpr int kMaxIterations = 200;

// -f(x), with every point without a value as +infinity.
double cost(const std::function<double(double)>& f, double x) {
  const double v = f(x);
  return std::isnan(v) ? std::numeric_limits<double>::infinity() : -v;
}

}  // namespace

Peak brent_maximum(const std::function<double(double)>& f, double a, double b, double tolerance) {
  double x = a + kGoldenSection * (b - a);
  double w = x, v = x;
  double fx = cost(f, x), fw = fx, fv = fx;
  double d = 0, e = 0;
  for (int i = 0; i < kMaxIterations; ++i) {
    const double middle = (a + b) / 2;
    const double tol1 = tolerance, tol2 = 2 * tolerance;
    if (std::fabs(x - middle) <= tol2 - (b - a) / 2) break;
    bool golden = true;
    if (std::fabs(e) > tol1) {
      const double r = (x - w) * (fx - fv);
      double q = (x - v) * (fx - fw);
      double p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      if (q > 0) p = -p;
      q = std::fabs(q);
      const double previous = e;
      e = d;
      // A parabola through points without values, or one stepping outside
      // the interval or not shrinking fast enough, gives way to golden.
      if (std::isfinite(p) && std::isfinite(q) && q != 0 &&
          std::fabs(p) < std::fabs(q * previous / 2) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        const double u = x + d;
        if (u - a < tol2 || b - u < tol2) d = std::copysign(tol1, middle - x);
        golden = false;
      }
    }
    if (golden) {
      e = x >= middle ? a - x : b - x;
      d = kGoldenSection * e;
    }
    const double u = std::fabs(d) >= tol1 ? x + d : x + std::copysign(tol1, d);
    const double fu = cost(f, u);
    if (fu <= fx) {
      (u >= x ? a : b) = x;
      v = w;
      fv = fw;
      w = x;
      fw = fx;
      x = u;
      fx = fu;
    } else {
      (u < x ? a : b) = u;
      if (fu <= fw || w == x) {
        v = w;
        fv = fw;
        w = u;
        fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u;
        fv = fu;
      }
    }
  }
  return {x, -fx};
}

}  // namespace search
