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
#include "cli/section_list.h"
#include "display/build_table.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "display/text.h"

namespace cli {
namespace {

constexpr int kCaptionWidth = 37;
// The least width of the value column; table_text widens it when a value would leave no blank
// after the caption.
constexpr std::size_t kValueWidth = 8;

// The lines of a conductor's sections in place of its diameter's line.
void add_section_lines(std::vector<TableLine>& lines, const model::BuiltDesign& d, bool upper) {
  // Diameters come from the build as given, lengths from the design as built, and the two are
  // matched by index.
  const model::SectionList& list = upper ? d.build.upper : d.build.lower;
  const auto& len = upper ? d.built.upper_len : d.built.lower_len;
  const int decimals = display::input_row(model::Input::kDIA1).decimals;
  for (int i = 0; i < list.count; ++i) {
    const auto k = static_cast<std::size_t>(i);
    // Sections are listed from the bottom up, and the end ones say what they adjoin. Three lower
    // sections read "from the base", nothing, "to the coil"; three upper ones "from the coil",
    // nothing, "to the top". A list of one gets the first text only.
    const char* place = i == 0                ? (upper ? ", from the coil" : ", from the base")
                        : i + 1 == list.count ? (upper ? ", to the top" : ", to the coil")
                                              : "";
    lines.push_back({std::string(upper ? "Upper" : "Lower") + " section " + std::to_string(i + 1),
                     display::format_real(list.at[k].DIA, 0, decimals),
                     "mm, " + display::format_real(len[k], 0, 3) + " m long" + place});
  }
}

std::string input_unit(const model::BuiltDesign& d, const display::InputRow& field) {
  // With a wire given, the coil length is a result of the search although it stands among the
  // inputs, so its unit text says which wire it was found for.
  if (field.input == model::Input::kCL && d.build.wire.given()) {
    return "mm, found for " + base::note_text(d.build.wire.dia) + " mm wire";
  }
  return std::string(field.unit_text);
}

// The hat's line and the metals that are not copper.
void add_build_lines(std::vector<TableLine>& lines, const model::BuiltDesign& d) {
  const model::Hat& hat = d.build.hat;
  if (hat.present()) {
    lines.push_back({"Top hat spokes", std::to_string(hat.spokes),
                     "of " + display::format_real(hat.length, 0, 3) + " m, " +
                         base::note_text(hat.wire_dia) + " mm wire" +
                         (hat.ring ? ", joined by a ring" : "")});
  }
  const struct {
    const char* caption;
    model::Metal metal;
  } metals[] = {{"Conductor resistivity", d.build.conductor},
                {"Coil wire resistivity", d.build.winding}};
  for (const auto& m : metals) {
    // Copper gets no line, so a table without these lines means copper for both conductor and coil
    // wire.
    if (m.metal == model::Metal::kCopper) continue;
    lines.push_back({m.caption,
                     display::format_real(display::resistivity_micro_ohm_cm(m.metal), 0, 2),
                     "micro-ohm cm, " + std::string(display::name_of(m.metal))});
  }
}

// The build's keys and values for CSV, in the order of its header.
struct BuildColumn {
  std::string key;
  std::string text;
};

std::string quoted(const std::string& text) {
  // A list of sections holds commas when it has several parts, and unquoted they would split into
  // extra CSV columns.
  return text.find(',') == std::string::npos ? text : "\"" + text + "\"";
}

// Gives the same number of columns for any design: whatever is absent leaves an empty text, or "0"
// for the spokes, instead of being left out. The header and the rows both come from here, so they
// stay in line.
std::vector<BuildColumn> build_columns(const model::BuiltDesign& d) {
  const model::AntennaBuild& b = d.build;
  const auto number = [](double v) { return base::shortest_text(v); };
  std::vector<BuildColumn> c = {
      {"lower-sections", b.lower.uniform() ? "" : quoted(sections_text(b.lower))},
      {"upper-sections", b.upper.uniform() ? "" : quoted(sections_text(b.upper))},
      {"hat-spokes", b.hat.present() ? std::to_string(b.hat.spokes) : "0"},
      {"hat-length", b.hat.present() ? number(b.hat.length) : ""},
      {"hat-wire-dia", b.hat.present() ? number(b.hat.wire_dia) : ""},
      {"hat-ring", b.hat.ring ? "true" : "false"},
      {"conductor", std::string(display::name_of(b.conductor))},
      {"coil-wire", std::string(display::name_of(b.winding))},
      {"wire-dia-given", b.wire.given() ? number(b.wire.dia) : ""},
  };
  for (const auto& r : display::kBuildResultRows) {
    // A result that does not apply keeps its column with an empty text; skipping it would shift
    // the later ones.
    c.push_back({std::string(r.key), r.applies(d) ? number(r.value(d)) : ""});
  }
  return c;
}

}  // namespace

nlohmann::ordered_json json_number(double value) {
  // JSON has no NaN or infinity, so an undefined value becomes null.
  if (!std::isfinite(value)) return nullptr;
  return value;
}

std::vector<TableLine> design_lines(const model::BuiltDesign& d) {
  std::vector<TableLine> lines;
  for (const auto& field : display::kInputRows) {
    // A stepped conductor has no single diameter to show, so its section lines take the place of
    // the ordinary line, at the same position in the table.
    if (field.input == model::Input::kDIA1 && !d.build.lower.uniform()) {
      add_section_lines(lines, d, false);
      continue;
    }
    if (field.input == model::Input::kDIA2 && !d.build.upper.uniform()) {
      add_section_lines(lines, d, true);
      continue;
    }
    lines.push_back({std::string(field.caption),
                     display::format_real(display::input_value(d, field.input), 0, field.decimals),
                     input_unit(d, field)});
  }
  add_build_lines(lines, d);
  for (const auto& r : display::kResultRows) {
    // An empty TableLine comes out of table_text as a blank line.
    if (display::gap_before(r)) lines.push_back({});
    lines.push_back({std::string(r.caption), display::format_real(r.value(d), 0, r.decimals),
                     std::string(r.unit_text)});
  }
  bool first = true;
  for (const auto& r : display::kBuildResultRows) {
    if (!r.applies(d)) continue;
    // The gap is added only once a build result is known to apply, so a design with none does not
    // end in a blank line.
    if (first) lines.push_back({});
    first = false;
    lines.push_back({std::string(r.caption), display::format_real(r.value(d), 0, r.decimals),
                     std::string(r.unit_text)});
  }
  return lines;
}

// Goes over the lines twice, because the width of the value column depends on the longest value
// among them all.
std::string table_text(const std::vector<TableLine>& lines) {
  std::size_t widest = 0;
  for (const TableLine& l : lines) widest = std::max(widest, l.value.size());
  // A longest value of 7 characters leaves the column at 8; one of 8 makes it 9. Either way at
  // least one blank stays between caption and value.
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
  // The line is laid out on its own, so a long value here widens this line alone and not a table
  // printed beside it.
  return table_text({{std::string(caption), std::string(value), std::string(unit)}});
}

std::string design_table(const model::BuiltDesign& d) {
  return table_text(design_lines(d));
}

std::string csv_header() {
  std::string line;
  for (const auto& field : display::kInputRows) line += std::string(field.option) + ",";
  // The last column is recognised by its address, which works only while the loop variable is a
  // reference into the table; a copy would never match and would leave a trailing comma.
  for (const auto& r : display::kResultRows)
    line += std::string(r.key) + (&r == &display::kResultRows.back() ? "" : ",");
  return line + "\n";
}

std::string csv_header(const model::BuiltDesign& d) {
  // A plain build keeps the short header. CsvRows::append makes the same test for its rows, and
  // the two must agree or columns and values part.
  if (d.build.plain()) return csv_header();
  std::string extra;
  for (const BuildColumn& c : build_columns(d)) extra += "," + c.key;
  return extended(csv_header(), extra);
}

// Keeps the text of each input from the row before and formats it again only when the value has
// changed. In a sweep of one input the texts of the others are simply copied. One CsvRows object
// should therefore serve all the rows of a run.
void CsvRows::append(std::string& text, const model::BuiltDesign& d) {
  for (const auto& field : display::kInputRows) {
    // The cache is indexed by the input itself, not by its place in the table, so the order of the
    // columns does not matter to it.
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
  // Until the first row is done the cache holds no texts, so first_ forces every input to be
  // formatted whatever its value.
  first_ = false;
  for (const auto& r : display::kResultRows) {
    base::append_shortest(text, r.value(d));
    text += &r == &display::kResultRows.back() ? '\n' : ',';
  }
  if (!d.build.plain()) {
    // The results loop has already ended the row, so its line end is taken off and put back after
    // the build's columns.
    text.pop_back();
    for (const BuildColumn& c : build_columns(d)) text += "," + c.text;
    text += '\n';
  }
}

std::string csv_row(const model::BuiltDesign& d) {
  std::string line;
  CsvRows().append(line, d);
  return line;
}

std::string extended(std::string line, std::string_view extra) {
  // Inserts before the final character, which must be the line end. The line may not be empty,
  // since size() - 1 would then wrap round.
  line.insert(line.size() - 1, extra);
  return line;
}

namespace {

// The build's inputs as an input file reads them back, and its results.
void add_build_json(nlohmann::ordered_json& inputs, nlohmann::ordered_json& results,
                    const model::BuiltDesign& d) {
  const model::AntennaBuild& b = d.build;
  // Where the key is already among the inputs, the assignment replaces its value and keeps its
  // place, so the sections' text stands instead of a single diameter. This is why the function
  // runs after the plain inputs are filled in.
  if (!b.lower.uniform()) inputs["lower-dia"] = sections_text(b.lower);
  if (!b.upper.uniform()) inputs["upper-dia"] = sections_text(b.upper);
  if (b.hat.present()) {
    inputs["hat-spokes"] = b.hat.spokes;
    inputs["hat-length"] = b.hat.length;
    inputs["hat-wire-dia"] = b.hat.wire_dia;
    inputs["hat-ring"] = b.hat.ring;
  }
  inputs["conductor"] = display::name_of(b.conductor);
  inputs["coil-wire"] = display::name_of(b.winding);
  if (b.wire.given()) inputs["wire-dia"] = b.wire.dia;
  for (const auto& r : display::kBuildResultRows) {
    if (r.applies(d)) results[std::string(r.key)] = json_number(r.value(d));
  }
}

// Each conductor's sections as laid out: diameter (mm) and length (m).
nlohmann::ordered_json sections_json(const model::BuiltDesign& d) {
  nlohmann::ordered_json doc = nlohmann::ordered_json::object();
  for (bool upper : {false, true}) {
    const model::SectionList& list = upper ? d.build.upper : d.build.lower;
    const auto& len = upper ? d.built.upper_len : d.built.lower_len;
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    // A uniform conductor is written as one section whose diameter is taken from the design, not
    // from the list, so readers of the JSON find the same shape in both cases.
    const int count = list.uniform() ? 1 : list.count;
    for (int i = 0; i < count; ++i) {
      const auto k = static_cast<std::size_t>(i);
      const double dia = list.uniform() ? (upper ? d.DIA2 : d.DIA1) : list.at[k].DIA;
      rows.push_back({{"dia", json_number(dia)}, {"length", json_number(len[k])}});
    }
    doc[upper ? "upper" : "lower"] = std::move(rows);
  }
  return doc;
}

}  // namespace

nlohmann::ordered_json design_json(const model::BuiltDesign& d) {
  nlohmann::ordered_json inputs = nlohmann::ordered_json::object();
  for (const auto& field : display::kInputRows)
    inputs[std::string(field.option)] = json_number(display::input_value(d, field.input));
  nlohmann::ordered_json results = nlohmann::ordered_json::object();
  for (const auto& r : display::kResultRows) results[std::string(r.key)] = json_number(r.value(d));
  // A plain design gets neither the build's members nor "sections". append_design_json writes the
  // plain form by hand, so a change to the members here has to be made there too.
  if (!d.build.plain()) add_build_json(inputs, results, d);
  nlohmann::ordered_json doc;
  doc["inputs"] = std::move(inputs);
  doc["results"] = std::move(results);
  if (!d.build.plain()) doc["sections"] = sections_json(d);
  const std::vector<std::string> warnings = result_warnings(d);
  if (!warnings.empty()) doc["warnings"] = warnings;
  return doc;
}

std::string json_text(const nlohmann::ordered_json& doc) {
  // Bytes that are not valid UTF-8 are replaced; with the library's default handler they would
  // make dump throw.
  return doc.dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n";
}

namespace {

// `value` as the JSON library writes a number (its own shortest digits,
// "3.0" for three), null when it is not finite, as json_number makes it.
void append_json_number(std::string& text, double value) {
  // Must come before the conversion, which takes finite values only.
  if (!std::isfinite(value)) {
    text += "null";
    return;
  }
  char buf[64];
  // The conversion returns the end of what it wrote and adds no terminating zero, so the text is
  // appended as a range.
  text.append(buf, nlohmann::detail::to_chars(buf, buf + sizeof buf, value));
}

// Printable ASCII that the JSON library writes as it is.
bool plain_json_char(char c) {
  // Where char is signed, bytes from 0x80 up are negative; as unsigned they fail the upper limit
  // and go to the library with the control characters.
  const auto u = static_cast<unsigned char>(c);
  return u >= 0x20 && u < 0x7f && c != '"' && c != '\\';
}

// `s` as a JSON string: quoted, and escaped by the JSON library when it
// holds anything but plain characters.
void append_json_string(std::string& text, std::string_view s) {
  // An empty string passes this test and is written as a pair of quotes.
  if (std::all_of(s.begin(), s.end(), plain_json_char)) {
    text += '"';
    text += s;
    text += '"';
    return;
  }
  // An indent of -1 keeps the library's output on one line.
  text += nlohmann::ordered_json(std::string(s))
              .dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The lines of one indented document: each member or element on its own
// line, two blanks deeper than the brackets around it.
class JsonLines {
 public:
  // Holds a reference to the caller's text, so the caller can append values and brackets between
  // calls. The commas are the caller's too, and go in before next_line.
  JsonLines(std::string& text, std::size_t indent) : text_(text), indent_(indent) {}
  // Before the first member or element of a bracket, and after a comma.
  void next_line(std::size_t depth) {
    text_ += '\n';
    // With an indent of 4, a member at depth 2 starts after 8 blanks.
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

// Writes a plain design straight into the text, without building a JSON document, in the layout
// json_text gives for design_json. The indent shifts the whole object, so it can stand as an
// element of a larger document. No line end follows the closing bracket, which leaves the caller
// free to add a comma.
void append_design_json(std::string& text, const model::BuiltDesign& d, std::size_t indent) {
  if (!d.build.plain()) {
    // A build's members through the JSON library, indented alike.
    std::string doc = json_text(design_json(d));
    // Takes off the line end that json_text adds, so that both branches end at the closing
    // bracket.
    doc.pop_back();
    text.append(indent, ' ');
    for (std::size_t i = 0; i < doc.size(); ++i) {
      text += doc[i];
      // Only layout is shifted here: a line end inside a JSON string is escaped and never appears
      // as this character.
      if (doc[i] == '\n') text.append(indent, ' ');
    }
    return;
  }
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
    // JSON allows no comma after the last member, which is told by its address in the table as in
    // the CSV header.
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
  // The key is left out when there are no warnings, as in design_json, and an empty array is never
  // written.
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

std::string design_output(Form form, const model::BuiltDesign& d) {
  switch (form) {
    case Form::kTable:
      // The table is returned after the switch, so the function also has a result on the path no
      // case returns from.
      break;
    case Form::kCsv:
      return csv_header(d) + csv_row(d);
    case Form::kJson:
      return json_text(design_json(d));
  }
  return design_table(d);
}

}  // namespace cli
