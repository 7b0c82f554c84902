// The line is worked through reflection coefficients: the load's, turned by
// e^(-2 gamma l) on its way to the input and back by e^(2 gamma l), so that
// an open end (an infinite load) and a short are ordinary cases. The loss
// and the standing wave follow from the forward and reflected waves, whose
// powers subtract on a line of real z0.
#include "model/feeder_line.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "model/calculate.h"
#include "model/design.h"

namespace model {
namespace {

using cplx = std::complex<double>;

constexpr double kLightSpeed = 299.792458;         // m/us
constexpr double kDbPerNeper = 8.685889638065036;  // 20 log10 e
// Samples of the half wavelength nearest the input, and the golden-section
// steps that refine the best of them, for the standing wave's highest.
constexpr int kStressSamples = 64;
constexpr int kStressRefinements = 60;

bool finite(cplx z) {
  return std::isfinite(z.real()) && std::isfinite(z.imag());
}

cplx undefined() {
  return {kUndefined, kUndefined};
}

// e^(-2 gamma l), the turn of a reflection from the load to the input.
cplx round_trip(const FeederLine& line, double f) {
  return std::exp(-2.0 * propagation(line, f) * line.length);
}

// (1 + G) / (1 - G) z0; NaN parts where it is infinite.
cplx impedance_of(cplx G, double z0) {
  const cplx z = z0 * (1.0 + G) / (1.0 - G);
  return finite(z) ? z : undefined();
}

// The least-squares coefficient of one term t(f) alone.
double one_term(std::span<const LossPoint> points, double (*t)(double)) {
  double num = 0, den = 0;
  for (const LossPoint& p : points) {
    num += p.db * t(p.f);
    den += t(p.f) * t(p.f);
  }
  return den > 0 ? num / den : kUndefined;
}

double root_term(double f) {
  return std::sqrt(f);
}
double linear_term(double f) {
  return f;
}

double squared_residual(std::span<const LossPoint> points, const Attenuation& a) {
  double sum = 0;
  for (const LossPoint& p : points) {
    const double r = a.k1 * std::sqrt(p.f) + a.k2 * p.f - p.db;
    sum += r * r;
  }
  return sum;
}

}  // namespace

double attenuation_db_per_100m(const Attenuation& a, double f) {
  if (!std::isgreater(f, 0.0)) return kUndefined;
  return a.k1 * std::sqrt(f) + a.k2 * f;
}

Attenuation fit_attenuation(std::span<const LossPoint> points) {
  if (points.empty()) return {kUndefined, kUndefined};
  // Normal equations of the two terms.
  double s11 = 0, s12 = 0, s22 = 0, b1 = 0, b2 = 0;
  for (const LossPoint& p : points) {
    const double r = std::sqrt(p.f);
    s11 += p.f;
    s12 += p.f * r;
    s22 += p.f * p.f;
    b1 += p.db * r;
    b2 += p.db * p.f;
  }
  const double det = s11 * s22 - s12 * s12;
  // Points at one frequency leave the two terms indistinguishable.
  if (points.size() >= 2 && det > 1e-12 * s11 * s22) {
    const Attenuation both{(b1 * s22 - b2 * s12) / det, (s11 * b2 - s12 * b1) / det};
    if (both.k1 >= 0 && both.k2 >= 0) return both;
    const Attenuation conductor{one_term(points, root_term), 0};
    const Attenuation dielectric{0, one_term(points, linear_term)};
    return squared_residual(points, conductor) <= squared_residual(points, dielectric) ? conductor
                                                                                       : dielectric;
  }
  return {one_term(points, root_term), 0};
}

cplx propagation(const FeederLine& line, double f) {
  if (!std::isgreater(f, 0.0)) return undefined();
  const double alpha = attenuation_db_per_100m(line.attenuation, f) / 100 / kDbPerNeper;
  const double beta = kTwoPi * f / (line.vf * kLightSpeed);
  return {alpha, beta};
}

cplx reflection_of(cplx z, double z0) {
  if (std::isinf(z.real()) || std::isinf(z.imag())) return 1;
  return (z - z0) / (z + z0);
}

cplx line_input_impedance(const FeederLine& line, cplx z_load, double f) {
  return impedance_of(reflection_of(z_load, line.z0) * round_trip(line, f), line.z0);
}

cplx line_load_impedance(const FeederLine& line, cplx z_in, double f) {
  const cplx G = reflection_of(z_in, line.z0) / round_trip(line, f);
  if (!(std::abs(G) < 1)) return undefined();
  return impedance_of(G, line.z0);
}

LineLoss line_loss(const FeederLine& line, cplx z_load, double f) {
  LineLoss loss;
  const double r = std::abs(reflection_of(z_load, line.z0));
  loss.matched_db = attenuation_db_per_100m(line.attenuation, f) * line.length / 100;
  if (!(r < 1) || std::isnan(loss.matched_db)) {
    return {loss.matched_db, kUndefined, kUndefined, kUndefined};
  }
  const double A = std::exp(2 * propagation(line, f).real() * line.length);
  loss.efficiency = (1 - r * r) / (A - r * r / A);
  loss.total_db = -10 * std::log10(loss.efficiency);
  loss.extra_db = loss.total_db - loss.matched_db;
  return loss;
}

LineStress line_stress(const FeederLine& line, cplx z_load, double f, double power) {
  const LineLoss loss = line_loss(line, z_load, f);
  if (std::isnan(loss.efficiency) || !(power >= 0)) return {kUndefined, kUndefined};
  const cplx gamma = propagation(line, f);
  const cplx G = reflection_of(z_load, line.z0);
  const double l = line.length;
  const double A = std::exp(2 * gamma.real() * l);
  const double r = std::abs(G);
  // |V+| at the load, from the power that enters the line.
  const double forward = std::sqrt(power * line.z0 / (A - r * r / A));
  // |V| and |I| z0 at distance x from the load, per unit of |V+|.
  auto wave = [&](double x, double sign) {
    const cplx e = std::exp(gamma * x);
    return std::abs(e + sign * G / e);
  };
  auto highest = [&](double sign) {
    const double half_wave = kTwoPi / gamma.imag() / 2;
    const double from = std::max(0.0, l - half_wave);
    const double step = (l - from) / kStressSamples;
    double best_x = l, best = wave(l, sign);
    for (int i = 0; i < kStressSamples; ++i) {
      const double x = from + i * step, v = wave(x, sign);
      if (v > best) {
        best = v;
        best_x = x;
      }
    }
    // Golden section within a step of the best sample.
    double a = std::max(from, best_x - step), b = std::min(l, best_x + step);
    constexpr double kInvPhi = 0.6180339887498949;
    for (int i = 0; i < kStressRefinements && b - a > 0; ++i) {
      const double c = b - (b - a) * kInvPhi, d = a + (b - a) * kInvPhi;
      if (wave(c, sign) >= wave(d, sign)) {
        b = d;
      } else {
        a = c;
      }
    }
    return std::max(best, wave((a + b) / 2, sign));
  };
  return {forward * highest(+1), forward * highest(-1) / line.z0};
}

}  // namespace model
