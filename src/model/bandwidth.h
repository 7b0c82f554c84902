// Standing-wave ratio and bandwidth of a load fed by a line of real
// characteristic impedance z0: the reflection and SWR of a complex load, the
// band around a centre frequency in which an SWR curve stays below a level
// (1.5, 2 or 3 : 1), its width, and the Q of an impedance curve. The curves
// are given as functions of the frequency in MHz. Pure, no I/O.
#pragma once

#include <complex>
#include <functional>
#include <limits>

namespace model {

inline constexpr double kDefaultZ0 = 50;  // ohm

// |z - z0| / |z + z0|, the magnitude of the reflection coefficient of load z
// (ohm) on a line of z0 (ohm, > 0). NaN for a NaN part of z or z0 not
// positive; 1 or more for a load without positive resistance.
double reflection(std::complex<double> z, double z0 = kDefaultZ0);

// (1 + |G|) / (1 - |G|) >= 1, the SWR of load z on a line of z0, with G the
// reflection. NaN where the reflection is NaN or 1 or more (a load without
// positive resistance: no finite SWR).
double swr(std::complex<double> z, double z0 = kDefaultZ0);

// An SWR band in MHz; an edge the curve does not reach is NaN.
struct Band {
  double low = std::numeric_limits<double>::quiet_NaN();
  double high = std::numeric_limits<double>::quiet_NaN();
};

// (high - low) * 1000, the band's width in kHz; NaN when an edge is NaN.
double width_khz(const Band& b);

// Whether `outer` holds all of `inner` (edges included); false when an edge
// of either is NaN.
bool covers(const Band& outer, const Band& inner);

// The band around `centre` (MHz, > 0) in which swr_at stays below `level`:
// its edges are where the curve first reaches `level` walking down and up
// from `centre`, each found to the last bit. The walk starts with steps of
// 1e-6 centre, doubles them up to 1 % of centre and goes no further than a
// factor `reach` (> 1) from centre. An edge is NaN when the curve does not
// reach the level within reach on that side or is NaN on the way; both
// are NaN when swr_at(centre) is not below level. A curve narrower than a few
// parts in a million of centre is missed.
Band swr_band(const std::function<double(double)>& swr_at, double centre, double level,
              double reach = 2);

// The Q of a resonance of impedance curve z_at (ohm, frequency in MHz) at
// f0 (MHz): f0 |dZ/df| / (2 R(f0)), the derivative a central difference over
// 1e-5 f0 either side. For a series RLC at its resonance this is
// w0 L / R; its bandwidth to an SWR s matched at f0 is about f0 (s - 1) /
// (Q sqrt s). NaN when R(f0) is not positive or a value is NaN.
double impedance_q(const std::function<std::complex<double>(double)>& z_at, double f0);

}  // namespace model
