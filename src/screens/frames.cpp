#include "screens/frames.h"

#include <span>

#include "screens/regions.h"

namespace screens {
namespace {

constexpr const char* kInputLabels[] = {
    " H. Height overall, metres            J. Coil diameter, mm ..........",
    " L. Lower antenna dia, mm.            P. Coil height as percent of Ht",
    " U. Upper antenna dia, mm.            G. Ground loss resistance, ohms",
    " C. Coil length, mm ......            F. Frequency, megahertz .......",
};

constexpr const char* kResultLabels[] = {
    "",
    "               Overall antenna height          wavelengths.",
    "              Height of coil midpoint          metres above antenna base.",
    "                      Coil inductance          micro-Henrys",
    "              Number of turns on coil          ",
    "                   Coil wire diameter          milli-metres =    AWG",
    "      Self-resonant frequency of coil          MHz, with self-capacitance.",
    "                               Coil Q          incl effect of self-capacitance.",
    "",
    "                 Radiation resistance          ohms transformed to feedpoint.",
    "                       Coil wire loss          ohms      ..     ..    ..",
    "               Antenna conductor loss          ohms      ..     ..    ..",
    "                 Feedpoint resistance          ohms",
    "                  Feedpoint reactance          ohms",
    "",
    "                 Radiating efficiency          percent.",
    "   Loss relative to 1/4-wave vertical          dB when both above same ground.",
    "      Efficiency of 1/4-wave vertical          percent when   ..   ..    ..",
};

// Writes the rows, each but the last ended by a line end: a line end after
// the last row would scroll the area and lose its first row.
void write_rows(console::Console& con, std::span<const char* const> rows) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i + 1 < rows.size()) {
      con.writeln(rows[i]);
    } else {
      con.write(rows[i]);
    }
  }
}

}  // namespace

void draw_header_labels(console::Console& con) {
  select_header_area(con);
  con.set_foreground(console::colour::kLightGreen);
  con.clear();
  write_rows(con, kInputLabels);
}

void draw_result_labels(console::Console& con) {
  select_results_area(con);
  con.clear();
  write_rows(con, kResultLabels);
}

}  // namespace screens
