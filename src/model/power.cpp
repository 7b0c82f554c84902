// The feedpoint current follows from P = I^2 RT, and each loss of the
// model is I^2 times its resistance at the feedpoint, so the four powers
// add up to P.
//
// The coil's current comes from the line model of the section below the
// coil: a lossless line of impedance ZO1 and electrical length A1, loaded at
// its top with the coil in series with the open upper section (R3 + jX3
// with the final X3). On such a line the voltage and current at distance
// A1 (in radians) from a load ZL carrying I_L are
//   V = V_L cos A1 + j ZO1 I_L sin A1,   I = I_L cos A1 + j (V_L / ZO1) sin A1,
// so with V_L = ZL I_L the current at the feedpoint is
//   I = I_L (cos A1 + j (ZL / ZO1) sin A1),
// which is solved for I_L. The feedpoint current is the one the whole
// antenna draws; the radiation, conductor and ground resistances that the
// model adds at the feedpoint do not change it. The coil's voltage is that
// current times the coil's own impedance with its self-capacitance.
#include "model/power.h"

#include <array>
#include <cmath>

#include "model/coil_impedance.h"
#include "model/design.h"

namespace model {

std::complex<double> load_current(std::complex<double> input_current, std::complex<double> load,
                                  double z0, double length) {
  const std::complex<double> j(0, 1);
  const std::complex<double> ratio = std::cos(length) + j * (load / z0) * std::sin(length);
  if (ratio == std::complex<double>(0, 0)) return {kUndefined, kUndefined};
  return input_current / ratio;
}

namespace {

// The current into the top of the lower conductor of `d` for `feed` at its
// base: through its one section, or up its sections in turn, each loaded
// with the impedance the sections above it and the coil present.
std::complex<double> coil_current(const BuiltDesign& d, std::complex<double> feed) {
  std::array<LinePiece, kMaxSections> p;
  const std::size_t n = conductor_pieces(d, false, p);
  std::array<std::complex<double>, kMaxSections> load;
  double R = d.R3, X = d.X3;
  load[n - 1] = {R, X};
  for (std::size_t i = n - 1; i > 0; --i) {
    carry_down(R, X, {&p[i], 1});
    load[i - 1] = {R, X};
  }
  std::complex<double> current = feed;
  for (std::size_t i = 0; i < n; ++i) current = load_current(current, load[i], p[i].Z, p[i].theta);
  return current;
}

}  // namespace

PowerFigures power_figures(const BuiltDesign& d, double watts) {
  PowerFigures p;
  p.power = watts;
  p.feed_current = std::isgreater(d.RT, 0.0) ? std::sqrt(watts / d.RT) : kUndefined;
  const double squared = p.feed_current * p.feed_current;
  p.radiated = squared * d.RR;
  p.in_coil = squared * d.RIN;
  p.in_conductors = squared * d.RW;
  p.in_ground = squared * d.RG;
  p.coil_current = std::abs(coil_current(d, p.feed_current));
  p.coil_voltage = p.coil_current * std::abs(coil_impedance(d));
  return p;
}

}  // namespace model
