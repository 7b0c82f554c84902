// RG-58C/U's matched loss worked out apart from the program: its published
// losses (dB per 100 ft at 50, 150 and 450 MHz) fitted as k1 sqrt(f) + k2 f
// by the normal equations of least squares, for the tests that check what
// the feeder does to a design.
#pragma once

#include <cmath>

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

}  // namespace testutil
