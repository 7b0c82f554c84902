// The figures take the same widths, text of undefined values ("---", null)
// and full-precision numbers as the design itself.
#include "cli/figures.h"

#include "cli/held_design.h"
#include "display/real_format.h"

namespace cli {
namespace {

// Joins a command's extra figures and the design they belong to into one text, in the form asked
// for. figures_output picks the form: the table puts the figures ahead of the design, while CSV
// and JSON add them to what the design already wrote. A figure's repeat setting filters it: CSV
// takes kEverywhere alone, JSON leaves out kTableOnly, and the table shows them all.
constexpr int kValueWidth = 8;

// `line` (ending in a line end) with `extra` put before the line end.
std::string extended(std::string line, const std::string& extra) {
  // The line must end in a one-character line end: "a,b\n" with ",c" becomes "a,b,c\n". An empty
  // line has no such position, and insert throws.
  line.insert(line.size() - 1, extra);
  return line;
}

std::string figures_table(const std::vector<Figure>& figures, const model::Design& d) {
  std::string out;
  for (const Figure& f : figures) {
    out += table_line(f.caption, display::format_real(f.value, kValueWidth, f.decimals), f.unit);
  }
  return out + "\n" + design_table(d);
}

std::string figures_csv(const std::vector<Figure>& figures, const model::Design& d) {
  std::string keys, values;
  for (const Figure& f : figures) {
    if (f.repeat != Figure::Repeat::kEverywhere) continue;
    // Key and value are added in the same pass, so header and row gain the same number of columns.
    keys += "," + std::string(f.key);
    values += "," + shortest_text(f.value);
  }
  return extended(csv_header(), keys) + extended(csv_row(d), values);
}

std::string figures_json(const std::vector<Figure>& figures, const model::Design& d,
                         std::string_view block) {
  nlohmann::ordered_json doc = design_json(d);
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const Figure& f : figures) {
    if (f.repeat != Figure::Repeat::kTableOnly) object[std::string(f.key)] = json_number(f.value);
  }
  doc[std::string(block)] = std::move(object);
  return json_text(doc);
}

}  // namespace

std::string figures_output(Form form, const std::vector<Figure>& figures, const model::Design& d,
                           std::string_view block) {
  switch (form) {
    case Form::kCsv:
      return figures_csv(figures, d);
    case Form::kJson:
      return figures_json(figures, d, block);
    case Form::kTable:
      break;
  }
  return figures_table(figures, d);
}

}  // namespace cli
