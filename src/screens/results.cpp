#include "screens/results.h"

#include <array>

#include "model/shown_results.h"
#include "screens/regions.h"

namespace screens {
namespace {

// Field of each result in the results area (row 1 = screen row 5), in the
// order of model::kShownResults.
struct Place {
  int row, col;
};

constexpr std::array<Place, model::kShownResultCount> kPlaces = {{
    {2, 38},   // height in wavelengths
    {3, 38},   // coil midpoint
    {4, 38},   // inductance
    {5, 38},   // turns
    {6, 38},   // wire diameter
    {6, 62},   // wire gauge, before "AWG"
    {7, 38},   // self-resonant frequency
    {8, 38},   // coil Q
    {10, 38},  // radiation resistance
    {11, 38},  // coil wire loss
    {12, 38},  // conductor loss
    {13, 38},  // feedpoint resistance
    {14, 38},  // feedpoint reactance
    {16, 38},  // radiating efficiency
    {17, 38},  // loss against the quarter-wave vertical
    {18, 38},  // quarter-wave efficiency
}};

}  // namespace

void show_results(console::Console& con, const model::Design& d) {
  select_results_area(con);
  con.set_foreground(console::colour::kYellow);
  for (int i = 0; i < model::kShownResultCount; ++i) {
    const model::ShownResult& r = model::kShownResults[i];
    con.go_to(kPlaces[i].col, kPlaces[i].row);
    con.write_real(r.value(d), r.width, r.decimals);
  }
}

}  // namespace screens
