// Drawn from the input table, so a new input appears in every caption.
#include "pictures/design_caption.h"

#include "display/input_table.h"
#include "display/real_format.h"

namespace pictures {

std::string design_caption(const model::Design& d, std::optional<model::Input> varied) {
  std::string out;
  for (const display::InputRow& row : display::kInputRows) {
    if (varied && *varied == row.input) continue;
    if (!out.empty()) out += ", ";
    out += std::string(row.option) + " " +
           display::format_real(display::input_value(d, row.input), 0, row.decimals);
    if (!row.unit.empty()) out += " " + std::string(row.unit);
  }
  return out;
}

}  // namespace pictures
