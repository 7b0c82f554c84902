// The coaxial feeder between the antenna's feedpoint and the rig, as a lossy
// transmission line: a real characteristic impedance z0, a velocity factor
// and a matched-line attenuation a(f) = k1 sqrt(f) + k2 f (dB per 100 m, f
// in MHz: skin-effect loss in the conductors and loss in the dielectric).
// Its propagation constant is gamma = alpha + j beta, alpha = a / (100 x
// 20 log10 e) nepers per metre, beta = 2 pi f / (vf c), c = 299.792458 m/us
// (the antenna model's own 300 m/us is its approximation). The characteristic
// impedance is taken real: its imaginary part, about -z0 alpha / beta of the
// conductor loss, is for the lossiest cable of the table (RG-58) some 2 ohms
// at 1.8 MHz and 1 ohm at 7 MHz, and falls as 1 / sqrt(f).
// With a real z0 the power on the line is the forward wave's less the
// reflected wave's, so the loss has the closed form used here. Lengths in
// metres, frequencies in MHz, impedances in ohms. Pure, no I/O.
#pragma once

#include <complex>
#include <span>

namespace model {

// a(f) = k1 sqrt(f) + k2 f, dB per 100 m of matched line, f in MHz.
struct Attenuation {
  double k1 = 0;  // dB per 100 m at 1 MHz from the conductors
  double k2 = 0;  // dB per 100 m per MHz from the dielectric
};

// a(f) in dB per 100 m; NaN for f not positive.
double attenuation_db_per_100m(const Attenuation& a, double f);

// One measured or published point of the attenuation.
struct LossPoint {
  double f = 0;   // MHz, > 0
  double db = 0;  // dB per unit length (the fit keeps the unit), >= 0
};

// The least-squares fit of k1 sqrt(f) + k2 f to `points` in the unit of
// their losses, with neither coefficient negative (both terms are losses):
// the two-term fit when its coefficients are both 0 or more, else the
// better of the one-term fits. One point, or points all at one frequency,
// give the conductor term alone. NaN coefficients for no point.
Attenuation fit_attenuation(std::span<const LossPoint> points);

struct FeederLine {
  Attenuation attenuation;  // dB per 100 m
  double vf = 1;            // velocity factor, 0 < vf <= 1
  double z0 = 50;           // ohm, real
  double length = 0;        // m, 0 or more
};

// gamma = alpha + j beta per metre at f (MHz): alpha in nepers, beta in
// radians. NaN parts for f not positive.
std::complex<double> propagation(const FeederLine& line, double f);

// The reflection coefficient (z - z0) / (z + z0) of load z on a line of z0;
// 1 for a load whose resistance or reactance is infinite (an open end).
std::complex<double> reflection_of(std::complex<double> z, double z0);

// The impedance (ohm) at the input of `line` loaded with z_load at f (MHz):
// z0 (1 + G e^(-2 gamma l)) / (1 - G e^(-2 gamma l)), G the load's
// reflection coefficient. NaN parts where it overflows (a lossless line
// whose input reflects all, such as an open end a half wave away, is
// infinite there to rounding) or f is not positive.
std::complex<double> line_input_impedance(const FeederLine& line, std::complex<double> z_load,
                                          double f);

// The load (ohm) that makes `line` show z_in at its input at f (MHz): the
// inverse of line_input_impedance, G_load = G_in e^(2 gamma l). NaN parts
// when that load has no positive resistance (|G_load| >= 1): a measurement
// the line's loss cannot explain.
std::complex<double> line_load_impedance(const FeederLine& line, std::complex<double> z_in,
                                         double f);

// Where the power that enters the line goes.
struct LineLoss {
  double matched_db = 0;  // dB: a(f) x length / 100, the loss into a matched load
  double total_db = 0;    // dB: 10 log10(power in / power delivered to the load)
  double extra_db = 0;    // dB: total_db - matched_db, the loss the SWR adds
  double efficiency = 0;  // fraction: power delivered / power in
};

// The loss of `line` at f (MHz) into z_load: with r = |G_load| and A =
// e^(2 alpha l), efficiency (1 - r^2) / (A - r^2 / A). NaN figures when the
// load has no positive resistance or f is not positive.
LineLoss line_loss(const FeederLine& line, std::complex<double> z_load, double f);

// The largest RMS voltage across and current along the line when `power` W
// enter it at f (MHz), loaded with z_load: the highest of the standing
// wave, which lies within the half wavelength nearest the input (the
// forward wave grows towards the input faster than the reflected one
// shrinks). For a lossless line longer than a half wave, sqrt(P z0 s) and
// sqrt(P s / z0) with s the SWR. NaN when the loss is NaN or power < 0.
struct LineStress {
  double v_max = 0;  // V RMS
  double i_max = 0;  // A RMS
};
LineStress line_stress(const FeederLine& line, std::complex<double> z_load, double f, double power);

}  // namespace model
