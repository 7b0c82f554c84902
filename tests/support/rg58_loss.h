// RG-58C/U worked out apart from the program, for the tests that check
// what the feeder does to a design: its matched loss, the published losses
// (dB per 100 ft at 50, 150 and 450 MHz) fitted as k1 sqrt(f) + k2 f by the
// normal equations of least squares; a length of it (50 ohms, vf 0.66) as
// a line of its own (its ABCD matrix); and the SWR of a load.
#pragma once

#include <cmath>
#include <complex>

namespace testutil {

// dB per 100 ft at f MHz.
inline double rg58_db_per_100ft(double f) {
  const double fs[] = {50, 150, 450}, a[] = {3.30, 6.10, 11.75};
  double s11 = 0, s12 = 0, s22 = 0, b1 = 0, b2 = 0;
  for (int i = 0; i < 3; ++i) {
    s11 += fs[i];
    s12 += std::pow(fs[i], 1.5);
    s22 += fs[i] * fs[i];
    b1 += a[i] * std::sqrt(fs[i]);
    b2 += a[i] * fs[i];
  }
  const double det = s11 * s22 - s12 * s12;
  const double k1 = (b1 * s22 - b2 * s12) / det, k2 = (s11 * b2 - s12 * b1) / det;
  return k1 * std::sqrt(f) + k2 * f;
}

// The rig end of `length` m of RG-58 at f MHz loaded with z: its impedance
// and the share of the power that reaches the load.
struct RigEnd {
  std::complex<double> z;
  double delivered;
};
inline RigEnd through_rg58(std::complex<double> z, double f, double length) {
  const double db = rg58_db_per_100ft(f) * length / 30.48;
  const std::complex<double> gl(db / 8.685889638065036,
                                2 * M_PI * f * length / (0.66 * 299.792458));
  const std::complex<double> v = z * std::cosh(gl) + 50.0 * std::sinh(gl);  // load current 1 A
  const std::complex<double> i = z / 50.0 * std::sinh(gl) + std::cosh(gl);
  return {v / i, z.real() / (v * std::conj(i)).real()};
}

// The SWR of load z on a line of z0 ohms, from the reflection coefficient.
inline double swr_of(std::complex<double> z, double z0) {
  const double g = std::abs((z - z0) / (z + z0));
  return (1 + g) / (1 - g);
}

}  // namespace testutil
