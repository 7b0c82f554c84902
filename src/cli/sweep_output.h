// The text of a sweep in its three output forms: a heading, the rows and an
// ending, so that a sweep of any length is written as its rows are made
// and holds none of them: a table of VAR and the sixteen results with the
// data screen's roundings, CSV at full precision, or JSON {"sweep": {...},
// "rows": [...]}, the text one document of all rows would give, written
// row by row without a document. The rows are appended to a text of many
// rows, so that blocks of rows can be made side by side and written in
// order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "cli/sweep_values.h"
#include "display/input_table.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

// Appends the text of rows. Each thread that makes rows has its own.
class SweepRowText {
 public:
  virtual ~SweepRowText() = default;
  // Appends the text of row `index` (0 for the first), the design `d`.
  virtual void append(std::string& text, std::int64_t index, const model::BuiltDesign& d) = 0;
};

class SweepForm {
 public:
  virtual ~SweepForm() = default;
  // What goes before the first row.
  virtual std::string heading() const = 0;
  // A maker of row texts for one thread; it outlives no SweepForm.
  virtual std::unique_ptr<SweepRowText> rows() const = 0;
  // What follows the last row of a sweep of one row or more.
  virtual std::string ending() const = 0;
  // About the bytes of a row's text.
  virtual std::size_t row_bytes() const = 0;
};

// The table's columns are as wide as their headings, VAR's at least
// `var_width` and each result's at least the data screen's width; a value
// wider than its column keeps the two blanks before it and moves the rest
// of its line.
std::unique_ptr<SweepForm> table_form(const display::InputRow& var, std::size_t var_width);
// Its heading has the columns of `first`'s build (design_output.h).
std::unique_ptr<SweepForm> csv_form(const model::BuiltDesign& first = {});
// The JSON heading names VAR and the bounds as typed.
std::unique_ptr<SweepForm> json_form(std::string_view variable, const SweepTexts& bounds);

}  // namespace cli
