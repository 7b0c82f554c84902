// Each result is written at its place in the results area with its own
// width and decimals, all from the table of results; a wide value may take
// the row up to the next field on it. The texts of the warnings live here.
#include "screens/results.h"

#include <string_view>

#include "display/real_format.h"
#include "display/result_table.h"
#include "screens/frames.h"
#include "screens/regions.h"
#include "screens/value_field.h"

namespace screens {
namespace {

constexpr std::string_view kCoilLengthWarning =
    "  Coil length > 1/3 overall height.  Decreased accuracy near top of antenna.";
constexpr std::string_view kHeightWarning =
    "     Overall height has been reduced to 0.24 wavelengths.   Now continue.";

}  // namespace

void show_results(console::Console& con, const model::Design& d) {
  select_results_area(con);
  con.set_foreground(console::colour::kYellow);
  for (const display::ResultRow& r : display::kResultRows) {
    const ValueField field{
        r.col, r.row,
        limit_col(display::kResultRows, r, &display::ResultRow::col, &display::ResultRow::row)};
    write_value(con, field, display::format_real(r.value(d), r.width, r.decimals),
                result_label_line(r.row), kResultLabelAttr);
  }
}

void show_warnings(console::Console& con, const Warnings& w) {
  select_message_line(con);
  if (w.coil_long) show_notice(con, kCoilLengthWarning);
  if (w.height_lowered) {
    con.set_foreground(console::colour::kYellow + console::colour::kBlink);
    con.write(kHeightWarning);
  }
}

}  // namespace screens
