// The coil's impedance as the quotient (RCOIL + j OMEGA UHC) / (B + j loss),
// where B = 1 - OMEGA^2 UHC PF / 10^6 is the coil's resonance term and
// loss = OMEGA PF RCOIL / 10^6; the factor 10^6 comes from uH times pF.
#include "model/coil_impedance.h"

#include <cmath>

#include "model/calculate.h"
#include "model/guarded_math.h"

namespace model {

using guarded::quot;

std::complex<double> coil_impedance(const Design& d) {
  const double B = 1 - d.OMEGA * d.OMEGA * d.UHC * d.PF / 1000000;
  const double loss = d.OMEGA * d.PF * d.RCOIL / 1000000;
  const double A = B * B + loss * loss;
  const double R = quot(d.RCOIL, A);
  const double X = quot(d.OMEGA * d.UHC * B - d.OMEGA * d.PF * d.RCOIL * d.RCOIL / 1000000, A);
  return {R, X};
}

std::complex<double> coil_impedance_at(const Design& d, double f) {
  Design coil = d;
  coil.OMEGA = f * kTwoPi;
  coil.RCOIL = d.RCOIL * std::sqrt(f / d.F);
  return coil_impedance(coil);
}

}  // namespace model
