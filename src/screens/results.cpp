#include "screens/results.h"

#include "screens/regions.h"

namespace screens {
namespace {

using model::Design;

constexpr ResultField kFields[] = {
    {"height in wavelengths", [](const Design& d) { return d.HA * d.F / 300; }, 2, 38, 8, 3},
    {"HC", [](const Design& d) { return d.HC; }, 3, 38, 8, 2},
    {"UHC", [](const Design& d) { return d.UHC; }, 4, 38, 8, 2},
    {"N", [](const Design& d) { return d.N; }, 5, 38, 8, 0},
    {"WIREDIA", [](const Design& d) { return d.WIREDIA; }, 6, 38, 8, 2},
    {"AWG", [](const Design& d) { return d.AWG; }, 6, 62, 3, 0},
    {"FSELF", [](const Design& d) { return d.FSELF; }, 7, 38, 8, 2},
    {"Q3", [](const Design& d) { return d.Q3; }, 8, 38, 8, 0},
    {"RR", [](const Design& d) { return d.RR; }, 10, 38, 8, 2},
    {"RIN", [](const Design& d) { return d.RIN; }, 11, 38, 8, 2},
    {"RW", [](const Design& d) { return d.RW; }, 12, 38, 8, 2},
    {"RT", [](const Design& d) { return d.RT; }, 13, 38, 8, 2},
    {"XIN", [](const Design& d) { return d.XIN; }, 14, 38, 8, 1},
    {"EFF1 percent", [](const Design& d) { return d.EFF1 * 100; }, 16, 38, 8, 2},
    {"DB", [](const Design& d) { return d.DB; }, 17, 38, 8, 1},
    {"EFF2 percent", [](const Design& d) { return d.EFF2 * 100; }, 18, 38, 8, 1},
};

}  // namespace

std::span<const ResultField> result_fields() {
  return kFields;
}

void DISPLAY(console::Console& con, const model::Design& d) {
  W7(con);
  con.TEXTCOLOR(console::colour::kYellow);
  for (const ResultField& f : kFields) {
    con.GOTOXY(f.col, f.row);
    con.write_real(f.value(d), f.width, f.decimals);
  }
}

}  // namespace screens
