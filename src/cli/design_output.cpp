// The table reproduces the data screen's columns: captions end in column
// 37, values fill columns 38-45 and the unit text starts in column 48. The
// three-column wire gauge is padded to the same eight columns. Only a value
// of eight characters or more widens the value column, for every line.
#include "cli/design_output.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "cli/given_inputs.h"
#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

constexpr int kCaptionWidth = 37;
constexpr std::size_t kValueWidth = 8;

}  // namespace

nlohmann::ordered_json json_number(double value) {
  if (!std::isfinite(value)) return nullptr;
  return value;
}

std::vector<TableLine> design_lines(const model::BuiltDesign& d) {
  std::vector<TableLine> lines;
  for (const auto& field : display::kInputRows) {
    lines.push_back({std::string(field.caption),
                     display::format_real(display::input_value(d, field.input), 0, field.decimals),
                     std::string(field.unit_text)});
  }
  for (const auto& r : display::kResultRows) {
    if (display::gap_before(r)) lines.push_back({});
    lines.push_back({std::string(r.caption), display::format_real(r.value(d), 0, r.decimals),
                     std::string(r.unit_text)});
  }
  return lines;
}

std::string table_text(const std::vector<TableLine>& lines) {
  std::size_t widest = 0;
  for (const TableLine& l : lines) widest = std::max(widest, l.value.size());
  const std::size_t width = widest < kValueWidth ? kValueWidth : widest + 1;
  std::string out;
  for (const TableLine& l : lines) {
    if (!l.caption.empty() || !l.value.empty()) {
      out += display::pad_left(l.caption, kCaptionWidth) + display::pad_left(l.value, width);
      if (!l.unit.empty()) out += "  " + l.unit;
    }
    out += "\n";
  }
  return out;
}

std::string table_line(std::string_view caption, std::string_view value, std::string_view unit) {
  return table_text({{std::string(caption), std::string(value), std::string(unit)}});
}

std::string design_table(const model::BuiltDesign& d) {
  return table_text(design_lines(d));
}

std::string csv_header() {
  std::string line;
  for (const auto& field : display::kInputRows) line += std::string(field.option) + ",";
  for (const auto& r : display::kResultRows)
    line += std::string(r.key) + (&r == &display::kResultRows.back() ? "" : ",");
  return line + "\n";
}

const std::string& CsvRows::row(const model::BuiltDesign& d) {
  line_.clear();
  for (const auto& field : display::kInputRows) {
    const auto i = static_cast<std::size_t>(field.input);
    const double value = display::input_value(d, field.input);
    // Compared as bits: 0 and -0 differ in text, NaN equals itself.
    if (first_ || std::memcmp(&value, &inputs_[i], sizeof value) != 0) {
      inputs_[i] = value;
      input_texts_[i].clear();
      base::append_shortest(input_texts_[i], value);
    }
    line_ += input_texts_[i];
    line_ += ',';
  }
  first_ = false;
  for (const auto& r : display::kResultRows) {
    base::append_shortest(line_, r.value(d));
    line_ += &r == &display::kResultRows.back() ? '\n' : ',';
  }
  return line_;
}

std::string csv_row(const model::BuiltDesign& d) {
  return CsvRows().row(d);
}

std::string extended(std::string line, std::string_view extra) {
  line.insert(line.size() - 1, extra);
  return line;
}

nlohmann::ordered_json design_json(const model::BuiltDesign& d) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
  for (const auto& field : display::kInputRows)
    inputs[std::string(field.option)] = json_number(display::input_value(d, field.input));
  nlohmann::ordered_json results = nlohmann::ordered_json::object();
  for (const auto& r : display::kResultRows) results[std::string(r.key)] = json_number(r.value(d));
  nlohmann::ordered_json doc;
  doc["inputs"] = std::move(inputs);
  doc["results"] = std::move(results);
  const std::vector<std::string> warnings = result_warnings(d);
  if (!warnings.empty()) doc["warnings"] = warnings;
  return doc;
}

std::string json_text(const nlohmann::ordered_json& doc) {
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

std::string design_output(Form form, const model::BuiltDesign& d) {
  switch (form) {
    case Form::kTable:
      break;
    case Form::kCsv:
      return csv_header() + csv_row(d);
    case Form::kJson:
      return json_text(design_json(d));
  }
  return design_table(d);
}

}  // namespace cli
