// The built antenna across a band of frequencies around its design
// frequency F: the coil wound as designed at F (or as a match option
// changes it) and held, the antenna evaluated at each frequency with the
// model's fixed-coil evaluation, its feedpoint impedance and SWR on the
// feeder, and the SWR through the match network designed at F with its
// reactances scaled to each frequency (the network taken lossless). The
// summary gives the band edges of the matched SWR, the resonance of the
// fixed coil and the antenna's Q.
#pragma once

#include <optional>
#include <vector>

#include "model/bandwidth.h"
#include "model/design.h"
#include "model/fixed_coil.h"
#include "model/matching.h"

namespace model {

inline constexpr int kDefaultResponsePoints = 101;
inline constexpr int kMinResponsePoints = 2;
inline constexpr int kMaxResponsePoints = 10001;

// The matched SWR levels whose bands the summary gives, as 1.5:1, 2:1 and
// 3:1; the default span shows the last.
inline constexpr double kSwrLevels[] = {1.5, 2, 3};

struct ResponseRow {
  double f = 0;            // MHz
  double R = 0;            // ohm, feedpoint resistance RT, ground loss included
  double X = 0;            // ohm, feedpoint reactance XIN
  double Z = 0;            // ohm, |R + jX|
  double swr = 0;          // against z0, without a network
  double swr_matched = 0;  // against z0, through the network
  double efficiency = 0;   // percent, the radiating efficiency EFF1 x 100
};

struct ResponseSummary {
  Band bands[3];         // of the matched SWR, at kSwrLevels; MHz
  double resonance = 0;  // MHz, where the antenna with the held coil resonates
  double q = 0;          // the antenna's Q at that resonance
};

// The figures at f (MHz) of design `d` built as option `m` says, on a
// feeder of z0 ohm. NaN figures where the model cannot evaluate the antenna
// (above a quarter wavelength, or an undefined design).
ResponseRow response_row(const BuiltDesign& d, const MatchOption& m, double z0, double f);

// The band edges of the matched SWR (searched within a factor 2 of F), the
// resonance nearest F and the Q there; NaN for what is not found.
ResponseSummary response_summary(const BuiltDesign& d, const MatchOption& m, double z0);

// A round span in kHz (1, 1.2, 1.5, 2, 2.5, 3, 4, 5, 6 or 8 times a power of
// ten) that shows the 3:1 band `band_3` with a quarter of its wider side to
// spare on both sides of F (MHz); about a tenth of F when an edge of the band
// is not known. Always less than 2 F, so that every frequency is positive.
double default_span_khz(const Band& band_3, double F);

// `points` (2 or more) frequencies evenly over span_khz centred on F (MHz):
// F itself exactly when `points` is odd; the others on a decimal grid of a
// millionth of the step, so that 6.97 is not 6.9700000000000006.
std::vector<double> response_frequencies(double F, double span_khz, int points);

}  // namespace model
