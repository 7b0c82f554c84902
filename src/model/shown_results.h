// The sixteen results a design is judged by, in the order the data screen
// shows them, each with the quantity shown and its fixed-point rounding
// (width and decimals). The data screen and the command-line tool both show
// results from this one table, so their figures always agree.
#pragma once

#include <array>
#include <string_view>

#include "model/design.h"

namespace model {

struct ShownResult {
  std::string_view name;           // the quantity, e.g. "UHC"
  double (*value)(const Design&);  // in the unit shown
  int width, decimals;             // fixed-point rounding when shown
};

inline constexpr int kShownResultCount = 16;

// clang-format off
inline constexpr std::array<ShownResult, kShownResultCount> kShownResults = {{
    {"HA*F/300 (wavelengths)", [](const Design& d) { return d.HA * d.F / 300; }, 8, 3},
    {"HC", [](const Design& d) { return d.HC; }, 8, 2},
    {"UHC", [](const Design& d) { return d.UHC; }, 8, 2},
    {"N", [](const Design& d) { return d.N; }, 8, 0},
    {"WIREDIA", [](const Design& d) { return d.WIREDIA; }, 8, 2},
    {"AWG", [](const Design& d) { return d.AWG; }, 3, 0},
    {"FSELF", [](const Design& d) { return d.FSELF; }, 8, 2},
    {"Q3", [](const Design& d) { return d.Q3; }, 8, 0},
    {"RR", [](const Design& d) { return d.RR; }, 8, 2},
    {"RIN", [](const Design& d) { return d.RIN; }, 8, 2},
    {"RW", [](const Design& d) { return d.RW; }, 8, 2},
    {"RT", [](const Design& d) { return d.RT; }, 8, 2},
    {"XIN", [](const Design& d) { return d.XIN; }, 8, 1},
    {"EFF1*100 (percent)", [](const Design& d) { return d.EFF1 * 100; }, 8, 2},
    {"DB", [](const Design& d) { return d.DB; }, 8, 1},
    {"EFF2*100 (percent)", [](const Design& d) { return d.EFF2 * 100; }, 8, 1},
}};
// clang-format on

}  // namespace model
