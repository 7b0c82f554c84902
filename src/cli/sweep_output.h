// The rows of a sweep written as they are made, in the three output forms,
// so that a sweep of any length holds one row at a time: a table of VAR and
// the sixteen results with the data screen's roundings, CSV at full
// precision, or JSON {"sweep": {...}, "rows": [...]} written row by row
// without a document of all rows.
#pragma once

#include <cstddef>
#include <memory>

#include "cli/commands.h"
#include "cli/sweep_values.h"
#include "display/input_table.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

class SweepWriter {
 public:
  virtual ~SweepWriter() = default;
  // Writes one row. Throws WriteFailed.
  virtual void row(const model::BuiltDesign& d) = 0;
  // Writes what follows the last row. Throws WriteFailed.
  virtual void end() = 0;
};

// Each writer writes its heading when it is made. The table's columns are
// as wide as their headings, VAR's at least `var_width` and each result's
// at least the data screen's width; a value wider than its column keeps
// the two blanks before it and moves the rest of its line.
std::unique_ptr<SweepWriter> table_writer(CommandOutput& output, const display::InputRow& var,
                                          std::size_t var_width);
std::unique_ptr<SweepWriter> csv_writer(CommandOutput& output);
// The JSON heading names VAR and the bounds as typed.
std::unique_ptr<SweepWriter> json_writer(CommandOutput& output, std::string_view variable,
                                         const SweepTexts& bounds);

}  // namespace cli
