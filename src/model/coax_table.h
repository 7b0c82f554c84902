// The published figures of common 50-ohm coaxial cables: the matched-line
// attenuation at the frequencies the makers' and radio clubs' tables give
// it, the velocity factor and the characteristic impedance. The names the
// command line knows them by are the front end's; here a cable is its row.
// Makers' figures differ by a few per cent between brands of the "same"
// type, and a user's own cable may be worse (age, water).
#pragma once

#include <array>

#include "model/design.h"
#include "model/feeder_line.h"

namespace model {

// The frequencies (MHz) of the published attenuation points.
inline constexpr std::array<double, 6> kCoaxFrequencies = {10, 30, 50, 150, 220, 450};

struct CoaxFigures {
  // dB per 100 ft of matched line at kCoaxFrequencies; NaN where the table
  // gives none.
  std::array<double, kCoaxFrequencies.size()> db_per_100ft;
  // Velocity factor, 0 to 1; NaN where the makers' figures differ too much
  // for one (foamed RG-8X: 0.78 to 0.85, see the cable's sheet).
  double velocity_factor;
  double z0;  // ohm
};

enum class Coax { kLmr400, kLmr240, kLmr600, kBelden9913, kRg8x, kRg58, kRg213, kRg8Foam };

// The rows, in the order of Coax.
inline constexpr std::array<CoaxFigures, 8> kCoaxTable = {{
    {{0.4, 0.7, 0.9, 1.5, 1.9, 2.7}, 0.85, 50},                           // LMR-400
    {{0.8, 1.3, 1.7, 3.0, 3.7, 5.3}, 0.84, 50},                           // LMR-240
    {{0.2, 0.4, 0.5, 1.0, 1.2, 1.7}, 0.87, 50},                           // LMR-600
    {{0.5, 0.8, 1.0, 1.6, 1.9, 2.8}, 0.84, 50},                           // Belden 9913
    {{1.0, 2.0, 2.3, 4.7, kUndefined, 8.6}, kUndefined, 50},              // RG-8X
    {{kUndefined, kUndefined, 3.30, 6.10, kUndefined, 11.75}, 0.66, 50},  // RG-58C/U
    {{kUndefined, kUndefined, 1.50, 2.70, kUndefined, 4.97}, 0.66, 50},   // RG-213/U
    {{kUndefined, kUndefined, 1.20, 2.20, kUndefined, 3.98}, 0.78, 50},   // RG-8 (foam)
}};

inline constexpr const CoaxFigures& coax_figures(Coax c) {
  return kCoaxTable[static_cast<std::size_t>(c)];
}

// Metres in a foot, by definition.
inline constexpr double kMetresPerFoot = 0.3048;

// The fit (fit_attenuation) of the cable's published points, in dB per
// 100 m.
Attenuation fitted_attenuation(const CoaxFigures& c);

}  // namespace model
