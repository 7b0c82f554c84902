// The sixteen results a design is judged by, as one table in the order the
// data screen shows them: for each, the quantity shown (in the unit shown:
// efficiencies in percent, the height in wavelengths), its place, width and
// decimals in the results area, its caption and unit texts, and its
// quendral-calc key and short unit. The data screen's labels, its results
// display and every output form of quendral-calc are drawn from this one
// table, so their figures always agree; adding a result is one row here plus
// its computation.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/design.h"

namespace display {

struct ResultRow {
  std::string_view key;      // quendral-calc column, JSON name and --y name
  std::string_view caption;  // right-aligned to column 37 of its label line
  // Label text from column 48 of its row on the data screen; a result that
  // shares its row with another (the wire gauge) has no label of its own.
  std::string_view screen_unit;
  std::string_view unit_text;   // unit text of the quendral-calc table
  std::string_view short_unit;  // for help texts and chart titles
  double (*value)(const model::Design&);
  int row, col;         // field in the results area (row 1 = screen row 5)
  int width, decimals;  // fixed-point rounding when shown
};

// Columns of the results area's label lines: the caption ends in column
// kCaptionEnd, the unit text begins in column kUnitColumn.
inline constexpr int kCaptionEnd = 37;
inline constexpr int kUnitColumn = 48;
// Rows of the results area.
inline constexpr int kResultAreaRows = 18;

// clang-format off
inline constexpr auto kResultRows = std::to_array<ResultRow>({
    {"wavelengths", "Overall antenna height", "wavelengths.", "wavelengths", "wavelengths",
     [](const model::Design& d) { return d.HA * d.F / 300; }, 2, 38, 8, 3},
    {"coil-midpoint", "Height of coil midpoint", "metres above antenna base.",
     "metres above antenna base", "m",
     [](const model::Design& d) { return d.HC; }, 3, 38, 8, 2},
    {"inductance", "Coil inductance", "micro-Henrys", "micro-Henrys", "uH",
     [](const model::Design& d) { return d.UHC; }, 4, 38, 8, 2},
    {"turns", "Number of turns on coil", "", "", "turns",
     [](const model::Design& d) { return d.N; }, 5, 38, 8, 0},
    {"wire-dia", "Coil wire diameter", "milli-metres =    AWG", "milli-metres", "mm",
     [](const model::Design& d) { return d.WIREDIA; }, 6, 38, 8, 2},
    {"awg", "Coil wire gauge", "", "AWG", "AWG",
     [](const model::Design& d) { return d.AWG; }, 6, 62, 3, 0},
    {"self-resonance", "Self-resonant frequency of coil", "MHz, with self-capacitance.",
     "MHz, with self-capacitance", "MHz",
     [](const model::Design& d) { return d.FSELF; }, 7, 38, 8, 2},
    {"coil-q", "Coil Q", "incl effect of self-capacitance.", "incl effect of self-capacitance",
     "", [](const model::Design& d) { return d.Q3; }, 8, 38, 8, 0},
    {"radiation-r", "Radiation resistance", "ohms transformed to feedpoint.",
     "ohms transformed to feedpoint", "ohm",
     [](const model::Design& d) { return d.RR; }, 10, 38, 8, 2},
    {"coil-loss", "Coil wire loss", "ohms      ..     ..    ..",
     "ohms transformed to feedpoint", "ohm",
     [](const model::Design& d) { return d.RIN; }, 11, 38, 8, 2},
    {"conductor-loss", "Antenna conductor loss", "ohms      ..     ..    ..",
     "ohms transformed to feedpoint", "ohm",
     [](const model::Design& d) { return d.RW; }, 12, 38, 8, 2},
    {"feed-r", "Feedpoint resistance", "ohms", "ohms", "ohm",
     [](const model::Design& d) { return d.RT; }, 13, 38, 8, 2},
    {"feed-x", "Feedpoint reactance", "ohms", "ohms", "ohm",
     [](const model::Design& d) { return d.XIN; }, 14, 38, 8, 1},
    {"efficiency", "Radiating efficiency", "percent.", "percent", "%",
     [](const model::Design& d) { return d.EFF1 * 100; }, 16, 38, 8, 2},
    {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground.",
     "dB when both above same ground", "dB",
     [](const model::Design& d) { return d.DB; }, 17, 38, 8, 1},
    {"qw-efficiency", "Efficiency of 1/4-wave vertical", "percent when   ..   ..    ..",
     "percent when both above same ground", "%",
     [](const model::Design& d) { return d.EFF2 * 100; }, 18, 38, 8, 1},
});
// clang-format on

// A result has a label line of its own when its field begins the row's
// value column; the wire gauge shares the wire diameter's row.
constexpr bool has_own_label(const ResultRow& r) {
  return r.col == kCaptionEnd + 1;
}

// A blank line goes before a result whose row on the data screen follows an
// empty row, and before the first.
bool gap_before(const ResultRow& r);

// The result whose key is `key`; nullptr when none.
const ResultRow* find_result(std::string_view key);

// The key of a row, as find_named takes it.
constexpr std::string_view result_key(const ResultRow& row) {
  return row.key;
}

// "wavelengths, coil-midpoint, ..., qw-efficiency".
std::string result_names();

// The same with each short unit: "wavelengths, coil-midpoint (m), ...".
std::string result_names_with_units();

}  // namespace display
