// Drawn from the input table, so a new input appears in every caption.
#include "pictures/design_caption.h"

#include "display/build_table.h"
#include "display/input_table.h"
#include "display/real_format.h"

namespace pictures {

namespace {

// Writes a design's inputs as one line of "option value unit" entries, in the order of
// display::kInputRows. A plain build is passed on to the Design overload; another build gets the
// same entries with its section diameters and wire worked in, then its hat and any metal other
// than copper.
std::string diameters(const model::SectionList& list, int decimals) {
  std::string out;
  for (int i = 0; i < list.count; ++i) {
    out += (i > 0 ? "/" : "") +
           display::format_real(list.at[static_cast<std::size_t>(i)].DIA, 0, decimals);
  }
  return out;
}

}  // namespace

std::string design_caption(const model::BuiltDesign& d) {
  // The cast selects the other overload; without it this call would recurse without end.
  if (d.build.plain()) return design_caption(static_cast<const model::Design&>(d));
  std::string out;
  for (const display::InputRow& row : display::kInputRows) {
    if (!out.empty()) out += ", ";
    // Stays null for inputs other than the two diameters, which then print their plain value.
    const model::SectionList* list = row.input == model::Input::kDIA1   ? &d.build.lower
                                     : row.input == model::Input::kDIA2 ? &d.build.upper
                                                                        : nullptr;
    // Sections that differ are joined by slashes, as in "25.0/20.0"; a uniform conductor keeps the
    // single input value.
    const std::string value =
        list != nullptr && !list->uniform()
            ? diameters(*list, row.decimals)
            : display::format_real(display::input_value(d, row.input), 0, row.decimals);
    out += std::string(row.option) + " " + value;
    if (!row.unit.empty()) out += " " + std::string(row.unit);
    if (row.input == model::Input::kCL && d.build.wire.given()) {
      out += " for " + display::format_real(d.build.wire.dia, 0, 3) + " mm wire";
    }
  }
  const model::Hat& hat = d.build.hat;
  if (hat.present()) {
    // Reads like ", hat 4 x 0.250 m with a ring".
    out += ", hat " + std::to_string(hat.spokes) + " x " + display::format_real(hat.length, 0, 3) +
           " m" + (hat.ring ? " with a ring" : "");
  }
  if (d.build.conductor != model::Metal::kCopper) {
    out += ", " + std::string(display::name_of(d.build.conductor)) + " conductors";
  }
  if (d.build.winding != model::Metal::kCopper) {
    out += ", " + std::string(display::name_of(d.build.winding)) + " coil wire";
  }
  return out;
}

std::string design_caption(const model::Design& d, std::optional<model::Input> varied) {
  std::string out;
  for (const display::InputRow& row : display::kInputRows) {
    if (varied && *varied == row.input) continue;
    // Tests the text so far and not the row's position, so leaving out the first row does not
    // produce a leading comma.
    if (!out.empty()) out += ", ";
    out += std::string(row.option) + " " +
           display::format_real(display::input_value(d, row.input), 0, row.decimals);
    if (!row.unit.empty()) out += " " + std::string(row.unit);
  }
  return out;
}

}  // namespace pictures
