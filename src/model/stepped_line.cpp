// Reactances are carried piece by piece with the tangent the model clamps
// below pi/2; an impedance with its resistance through the reflection
// coefficient, as the feedpoint impedance of the model carries the coil's
// through the section below it. The integrals are in closed form, written so
// that no difference of nearly equal numbers is taken for a short piece.
#include "model/stepped_line.h"

#include <array>
#include <cmath>
#include <iterator>

#include "model/calculate.h"
#include "model/guarded_math.h"

namespace model {

using guarded::quot;

namespace {

// 1/3!, -1/5!, 1/7!, ..., -1/19!: the series of x - sin x over x^3.
constexpr auto sine_tail() {
  std::array<double, 9> c{};
  double factorial = 6;
  for (std::size_t i = 0; i < c.size(); ++i) {
    c[i] = (i % 2 == 0 ? 1 : -1) / factorial;
    const double n = 2 * static_cast<double>(i) + 3;
    factorial *= (n + 1) * (n + 2);
  }
  return c;
}
constexpr std::array<double, 9> kSineTail = sine_tail();

}  // namespace

double through_piece(double X, const LinePiece& piece) {
  const double t = clamped_tangent(piece.theta);
  return quot(piece.Z * (X + piece.Z * t), piece.Z - X * t);
}

double shorted_reactance(std::span<const LinePiece> from_bottom) {
  double X = from_bottom.front().Z * clamped_tangent(from_bottom.front().theta);
  for (std::size_t i = 1; i < from_bottom.size(); ++i) X = through_piece(X, from_bottom[i]);
  return X;
}

double open_reactance(std::span<const LinePiece> from_bottom) {
  const LinePiece& top = from_bottom.back();
  double X = -quot(top.Z, clamped_tangent(top.theta));
  for (std::size_t i = from_bottom.size() - 1; i-- > 0;) X = through_piece(X, from_bottom[i]);
  return X;
}

double loaded_reactance(std::span<const LinePiece> from_bottom, double X_top) {
  double X = X_top;
  for (std::size_t i = from_bottom.size(); i-- > 0;) X = through_piece(X, from_bottom[i]);
  return X;
}

void carry_down(double& R, double& X, std::span<const LinePiece> from_bottom) {
  for (std::size_t i = from_bottom.size(); i-- > 0;) {
    const double Z = from_bottom[i].Z;
    const double A = std::cos(2 * from_bottom[i].theta);
    const double B = std::sin(2 * from_bottom[i].theta);
    const double sum = R + Z;
    double S = sum * sum + X * X;
    const double C = quot(R * R - Z * Z + X * X, S);
    const double D = quot(2 * Z * X, S);
    S = (A - C) * (A - C) + (B - D) * (B - D);
    R = quot(Z * (1 - C * C - D * D), S);
    X = quot(2 * Z * (A * D - B * C), S);
  }
}

AlongPiece along(const Wave& w, const LinePiece& piece) {
  // From the half angle: sin, cos and 1 - cos of the whole without loss.
  const double theta = piece.theta;
  const double sh = std::sin(theta / 2), ch = std::cos(theta / 2);
  const double sn = 2 * sh * ch, one_less_cos = 2 * sh * sh, cs = 1 - one_less_cos;
  const double a = w.c, b = w.v / piece.Z;
  // The integral of sin^2 over theta: (2 theta - sin 2 theta) / 4.
  const double x = 2 * theta;
  const double sines = (std::fabs(x) < 1 ? x_less_sine(x) : x - 2 * sn * cs) / 4;
  AlongPiece s;
  s.end = {a * cs + w.v / piece.Z * sn, w.v * cs - piece.Z * a * sn};
  s.integral = a * sn + b * one_less_cos;
  s.square_integral = a * a * (theta - sines) + a * b * sn * sn + b * b * sines;
  return s;
}

Wave walk(const Wave& w, const LinePiece& piece) {
  return along(w, piece).end;
}

double current_integral(const Wave& w, const LinePiece& piece) {
  return along(w, piece).integral;
}

double current_square_integral(const Wave& w, const LinePiece& piece) {
  return along(w, piece).square_integral;
}

double x_less_sine(double x) {
  if (!(std::fabs(x) < 1)) return x - std::sin(x);
  // x^3/3! - x^5/5! + ... to x^19/19!, the terms after it below half an ulp
  // of the sum for |x| < 1; Horner's rule from the highest power.
  double sum = 0;
  for (std::size_t i = std::size(kSineTail); i-- > 0;) sum = sum * (x * x) + kSineTail[i];
  return sum * (x * x) * x;
}

}  // namespace model
