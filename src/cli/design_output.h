// The three forms of a design on stdout: the aligned table of the data
// screen (inputs, then the sixteen results with their captions, units and
// the screen's widths and decimals), a CSV header and rows at full
// precision, and the JSON of json_output.h. Numbers never pass through a
// locale.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "cli/output_form.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/inputs.h"

namespace cli {

// One line of a table; all three empty for a blank line.
struct TableLine {
  std::string caption;  // at most 37 characters
  std::string value;    // the value as shown
  std::string unit;     // unit text; may be empty
};

// The lines of the inputs and the sixteen results of `d`, with the blank
// lines between their groups.
std::vector<TableLine> design_lines(const model::BuiltDesign& d);

// `lines` as text, one per line: the caption right-aligned in 37 columns,
// the value right-aligned in a column of 8 (the data screen's), or as wide
// as the widest value of `lines` and one blank so that no value runs into
// its caption, then two blanks and the unit text.
std::string table_text(const std::vector<TableLine>& lines);

// One line alone, as table_text gives it: the value in 8 columns, or one
// more than it needs.
std::string table_line(std::string_view caption, std::string_view value, std::string_view unit);

// The inputs and the sixteen results of `d`, one per line.
std::string design_table(const model::BuiltDesign& d);

// The column names: the eight inputs, then the sixteen results.
std::string csv_header();
// The same for design `d`: with a build that is not plain, then the build's
// columns (its sections as lists, the hat, the metals, the wire and the
// results it adds), which csv_row gives it too.
std::string csv_header(const model::BuiltDesign& d);
// The values of `d` in the columns of csv_header(); "---" when undefined.
std::string csv_row(const model::BuiltDesign& d);
// `line`, which ends in a line end, with `extra` put before the line end:
// a header or row of csv_header()'s columns and more after them.
std::string extended(std::string line, std::string_view extra);

// The same for many designs, one after the other, appended to a text of
// many rows without a string of their own. An input's text is made anew
// only when its value differs from the row before: in a sweep seven inputs
// stay the same.
class CsvRows {
 public:
  // Appends the line of `d`, csv_row(d), line end included, to `text`.
  void append(std::string& text, const model::BuiltDesign& d);

 private:
  std::array<double, model::kInputCount> inputs_{};
  std::array<std::string, model::kInputCount> input_texts_;
  bool first_ = true;
};

// The design `d` in `form`: design_table, csv_header and csv_row, or
// design_json as text.
std::string design_output(Form form, const model::BuiltDesign& d);

}  // namespace cli
