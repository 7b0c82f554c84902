// The sixteen results of the data screen, in its order: key (column and
// JSON name, and the name --y takes), caption and unit text as on the
// screen, a short unit, and the shown quantity with its rounding, taken
// from the data screen's own table. Values are in the shown units
// (efficiencies in percent, the height in wavelengths); rounding happens
// only when a value is formatted.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/design.h"
#include "model/shown_results.h"

namespace cli {

struct ResultField {
  std::string_view key;
  std::string_view caption;
  std::string_view screen_unit;  // unit text of the design table
  std::string_view unit;         // short unit, for help and chart titles
  bool gap_before;               // a blank row above it, as on the data screen
  // The quantity shown and its rounding, as on the data screen.
  const model::ShownResult& shown;
  double value(const model::Design& d) const { return shown.value(d); }
  int width() const { return shown.width; }
  int decimals() const { return shown.decimals; }
};

// clang-format off
inline constexpr std::array<ResultField, 16> kResults = {{
  {"wavelengths", "Overall antenna height", "wavelengths", "wavelengths", false, model::kShownResults[0]},
  {"coil-midpoint", "Height of coil midpoint", "metres above antenna base", "m", false, model::kShownResults[1]},
  {"inductance", "Coil inductance", "micro-Henrys", "uH", false, model::kShownResults[2]},
  {"turns", "Number of turns on coil", "", "turns", false, model::kShownResults[3]},
  {"wire-dia", "Coil wire diameter", "milli-metres", "mm", false, model::kShownResults[4]},
  {"awg", "Coil wire gauge", "AWG", "AWG", false, model::kShownResults[5]},
  {"self-resonance", "Self-resonant frequency of coil", "MHz, with self-capacitance", "MHz", false, model::kShownResults[6]},
  {"coil-q", "Coil Q", "incl effect of self-capacitance", "", false, model::kShownResults[7]},
  {"radiation-r", "Radiation resistance", "ohms transformed to feedpoint", "ohm", true, model::kShownResults[8]},
  {"coil-loss", "Coil wire loss", "ohms transformed to feedpoint", "ohm", false, model::kShownResults[9]},
  {"conductor-loss", "Antenna conductor loss", "ohms transformed to feedpoint", "ohm", false, model::kShownResults[10]},
  {"feed-r", "Feedpoint resistance", "ohms", "ohm", false, model::kShownResults[11]},
  {"feed-x", "Feedpoint reactance", "ohms", "ohm", false, model::kShownResults[12]},
  {"efficiency", "Radiating efficiency", "percent", "%", true, model::kShownResults[13]},
  {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground", "dB", false, model::kShownResults[14]},
  {"qw-efficiency", "Efficiency of 1/4-wave vertical", "percent when both above same ground", "%", false, model::kShownResults[15]},
}};
// clang-format on

// The result whose key is `key`; nullptr when none.
const ResultField* find_result(std::string_view key);

// "wavelengths, coil-midpoint, ..., qw-efficiency".
std::string result_names();

// The same with each short unit: "wavelengths, coil-midpoint (m), ...".
std::string result_names_with_units();

}  // namespace cli
