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

std::vector<TableLine> design_lines(const model::Design& d) {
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

std::string design_table(const model::Design& d) {
  return table_text(design_lines(d));
}

std::string csv_header() {
  std::string line;
  for (const auto& field : display::kInputRows) line += std::string(field.option) + ",";
  for (const auto& r : display::kResultRows)
    line += std::string(r.key) + (&r == &display::kResultRows.back() ? "" : ",");
  return line + "\n";
}

void CsvRows::append(std::string& text, const model::Design& d) {
  for (const auto& field : display::kInputRows) {
    const auto i = static_cast<std::size_t>(field.input);
    const double value = display::input_value(d, field.input);
    // Compared as bits: 0 and -0 differ in text, NaN equals itself.
    if (first_ || std::memcmp(&value, &inputs_[i], sizeof value) != 0) {
      inputs_[i] = value;
      input_texts_[i].clear();
      base::append_shortest(input_texts_[i], value);
    }
    text += input_texts_[i];
    text += ',';
  }
  first_ = false;
  for (const auto& r : display::kResultRows) {
    base::append_shortest(text, r.value(d));
    text += &r == &display::kResultRows.back() ? '\n' : ',';
  }
}

std::string csv_row(const model::Design& d) {
  std::string line;
  CsvRows().append(line, d);
  return line;
}

std::string extended(std::string line, std::string_view extra) {
  line.insert(line.size() - 1, extra);
  return line;
}

nlohmann::ordered_json design_json(const model::Design& d) {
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

namespace {

// `value` as the JSON library writes a number (its own shortest digits,
// "3.0" for three), null when it is not finite, as json_number makes it.
void append_json_number(std::string& text, double value) {
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  char buf[64];
  text.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, value));
}

// Printable ASCII that the JSON library writes as it is.
bool plain_json_char(char c) {
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
}

// `s` as a JSON string: quoted, and escaped by the JSON library when it
// holds anything but plain characters.
void append_json_string(std::string& text, std::string_view s) {
  if (std::all_of(s.begin(), s.end(), plain_json_char)) {
    text += '"';
    text += s;
    text += '"';
    return;
  }
  text += nlohmann::ordered_json(std::string(s))
              .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The lines of one indented document: each member or element on its own
// line, two blanks deeper than the brackets around it.
class JsonLines {
 public:
  JsonLines(std::string& text, std::size_t indent) : text_(text), indent_(indent) {}
  // Before the first member or element of a bracket, and after a comma.
  void next_line(std::size_t depth) {
    text_ += '\n';
    text_.append(indent_ + 2 * depth, ' ');
  }
  void key(std::string_view name) {
    append_json_string(text_, name);
    text_ += ": ";
  }

 private:
  std::string& text_;
  std::size_t indent_;
};

}  // namespace

void append_design_json(std::string& text, const model::Design& d, std::size_t indent) {
  JsonLines lines(text, indent);
  text.append(indent, ' ');
  text += '{';
  lines.next_line(1);
  lines.key("inputs");
  text += '{';
  for (const auto& field : display::kInputRows) {
    lines.next_line(2);
    lines.key(field.option);
    append_json_number(text, display::input_value(d, field.input));
    if (&field != &display::kInputRows.back()) text += ',';
  }
  lines.next_line(1);
  text += "},";
  lines.next_line(1);
  lines.key("results");
  text += '{';
  for (const auto& r : display::kResultRows) {
    lines.next_line(2);
    lines.key(r.key);
    append_json_number(text, r.value(d));
    if (&r != &display::kResultRows.back()) text += ',';
  }
  lines.next_line(1);
  text += '}';
  const std::vector<std::string> warnings = result_warnings(d);
  if (!warnings.empty()) {
    text += ',';
    lines.next_line(1);
    lines.key("warnings");
    text += '[';
    for (const std::string& w : warnings) {
      lines.next_line(2);
      append_json_string(text, w);
      if (&w != &warnings.back()) text += ',';
    }
    lines.next_line(1);
    text += ']';
  }
  lines.next_line(0);
  text += '}';
}

std::string design_output(Form form, const model::Design& d) {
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
