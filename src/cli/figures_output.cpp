// The figures take the same columns, text of undefined values ("---", null)
// and full-precision numbers as the design itself.
#include "cli/figures_output.h"

#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/real_format.h"

namespace cli {
namespace {

// One table: the figures, a blank line and the design, with one value
// column for all.
std::string figures_table(const std::vector<Figure>& figures, const model::BuiltDesign& d) {
  std::vector<TableLine> lines;
  for (const Figure& f : figures) {
    lines.push_back({f.caption, display::format_real(f.value, 0, f.decimals), f.unit});
  }
  lines.push_back({});
  for (auto& line : design_lines(d)) lines.push_back(std::move(line));
  return table_text(lines);
}

std::string figures_csv(const std::vector<Figure>& figures, const model::BuiltDesign& d) {
  std::string keys, values;
  for (const Figure& f : figures) {
    if (f.repeat != Figure::Repeat::kEverywhere) continue;
    keys += "," + std::string(f.key);
    values += "," + base::shortest_text(f.value);
  }
  return extended(csv_header(d), keys) + extended(csv_row(d), values);
}

std::string figures_json(const std::vector<Figure>& figures, const model::BuiltDesign& d,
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

std::string figures_output(Form form, const std::vector<Figure>& figures,
                           const model::BuiltDesign& d, std::string_view block) {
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
