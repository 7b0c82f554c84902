// The sixteen results of the data screen, in its order: key (column and
// JSON name, and the name --y takes), caption and unit text as on the
// screen, a short unit, the screen's width and decimals, and how the shown
// value follows from the Design state. Values are in the shown units
// (efficiencies in percent, the height in wavelengths); rounding happens
// only when a value is formatted.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/design.h"

namespace cli {

struct ResultField {
  std::string_view key;
  std::string_view caption;
  std::string_view screen_unit;  // unit text of the design table
  std::string_view unit;         // short unit, for help and chart titles
  int width;
  int decimals;
  bool gap_before;  // a blank row above it, as on the data screen
  double (*value)(const model::Design&);
};

// clang-format off
inline constexpr std::array<ResultField, 16> kResults = {{
  {"wavelengths", "Overall antenna height", "wavelengths", "wavelengths", 8, 3, false,
   [](const model::Design& d) { return d.HA * d.F / 300; }},
  {"coil-midpoint", "Height of coil midpoint", "metres above antenna base", "m", 8, 2, false,
   [](const model::Design& d) { return d.HC; }},
  {"inductance", "Coil inductance", "micro-Henrys", "uH", 8, 2, false,
   [](const model::Design& d) { return d.UHC; }},
  {"turns", "Number of turns on coil", "", "turns", 8, 0, false,
   [](const model::Design& d) { return d.N; }},
  {"wire-dia", "Coil wire diameter", "milli-metres", "mm", 8, 2, false,
   [](const model::Design& d) { return d.WIREDIA; }},
  {"awg", "Coil wire gauge", "AWG", "AWG", 3, 0, false,
   [](const model::Design& d) { return d.AWG; }},
  {"self-resonance", "Self-resonant frequency of coil", "MHz, with self-capacitance", "MHz", 8, 2,
   false, [](const model::Design& d) { return d.FSELF; }},
  {"coil-q", "Coil Q", "incl effect of self-capacitance", "", 8, 0, false,
   [](const model::Design& d) { return d.Q3; }},
  {"radiation-r", "Radiation resistance", "ohms transformed to feedpoint", "ohm", 8, 2, true,
   [](const model::Design& d) { return d.RR; }},
  {"coil-loss", "Coil wire loss", "ohms transformed to feedpoint", "ohm", 8, 2, false,
   [](const model::Design& d) { return d.RIN; }},
  {"conductor-loss", "Antenna conductor loss", "ohms transformed to feedpoint", "ohm", 8, 2, false,
   [](const model::Design& d) { return d.RW; }},
  {"feed-r", "Feedpoint resistance", "ohms", "ohm", 8, 2, false,
   [](const model::Design& d) { return d.RT; }},
  {"feed-x", "Feedpoint reactance", "ohms", "ohm", 8, 1, false,
   [](const model::Design& d) { return d.XIN; }},
  {"efficiency", "Radiating efficiency", "percent", "%", 8, 2, true,
   [](const model::Design& d) { return d.EFF1 * 100; }},
  {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground", "dB", 8, 1, false,
   [](const model::Design& d) { return d.DB; }},
  {"qw-efficiency", "Efficiency of 1/4-wave vertical", "percent when both above same ground", "%",
   8, 1, false, [](const model::Design& d) { return d.EFF2 * 100; }},
}};
// clang-format on

// The result whose key is `key`; nullptr when none.
const ResultField* find_result(std::string_view key);

// "wavelengths, coil-midpoint, ..., qw-efficiency".
std::string result_names();

// The same with each short unit: "wavelengths, coil-midpoint (m), ...".
std::string result_names_with_units();

}  // namespace cli
