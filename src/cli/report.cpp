// The table reproduces the data screen's columns: captions end in column
// 37, values fill columns 38-45 and the unit text starts in column 48. The
// three-column wire gauge is padded to the same eight columns.
#include "cli/report.h"

#include <cmath>

#include "cli/held_design.h"
#include "cli/inputs.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

constexpr int kCaptionWidth = 37;
constexpr int kValueWidth = 8;

}  // namespace

// A NaN stored as a number would turn into null only when nlohmann writes the text; null is
// returned here so that the document itself already holds it.
nlohmann::ordered_json json_number(double value) {
  if (!std::isfinite(value)) return nullptr;
  return value;
}

std::string table_line(std::string_view caption, std::string_view value, std::string_view unit) {
  std::string line =
      display::pad_left(caption, kCaptionWidth) + display::pad_left(value, kValueWidth);
  // Without a unit the line ends right after the value, with no trailing blanks.
  if (!unit.empty()) line += "  " + std::string(unit);
  return line + "\n";
}

std::string design_table(const model::Design& d) {
  std::string out;
  for (const auto& field : display::kInputRows) {
    // Inputs share a width of 8, while results below bring their own width and table_line pads the
    // shorter ones to the same columns.
    out += table_line(field.caption,
                      display::format_real(model::input_value(d, field.input), 8, field.decimals),
                      field.unit_text);
  }
  for (const auto& r : display::kResultRows) {
    if (display::gap_before(r)) out += "\n";
    out +=
        table_line(r.caption, display::format_real(r.value(d), r.width, r.decimals), r.unit_text);
  }
  return out;
}

// An input is followed by a comma unconditionally because results come after it. The last result
// is recognised by its address, so the loop must go by reference: a copy would never equal back()
// and the line would end in a comma.
std::string csv_header() {
  std::string line;
  for (const auto& field : display::kInputRows) line += std::string(field.option) + ",";
  for (const auto& r : display::kResultRows)
    line += std::string(r.key) + (&r == &display::kResultRows.back() ? "" : ",");
  return line + "\n";
}

// Walks the same two tables in the same order as csv_header, which is what keeps values under
// their names; a column added to one must be added to the other.
std::string csv_row(const model::Design& d) {
  std::string line;
  for (const auto& field : display::kInputRows)
    line += shortest_text(model::input_value(d, field.input)) + ",";
  for (const auto& r : display::kResultRows) {
    line += shortest_text(r.value(d)) + (&r == &display::kResultRows.back() ? "" : ",");
  }
  return line + "\n";
}

// ordered_json keeps keys as inserted, where plain nlohmann::json would sort them by name and lose
// the table order.
nlohmann::ordered_json design_json(const model::Design& d) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
  for (const auto& field : display::kInputRows)
    inputs[std::string(field.option)] = json_number(model::input_value(d, field.input));
  nlohmann::ordered_json results = nlohmann::ordered_json::object();
  for (const auto& r : display::kResultRows) results[std::string(r.key)] = json_number(r.value(d));
  nlohmann::ordered_json doc;
  doc["inputs"] = std::move(inputs);
  doc["results"] = std::move(results);
  return doc;
}

std::string json_text(const nlohmann::ordered_json& doc) {
  return doc.dump(2) + "\n";
}

}  // namespace cli
