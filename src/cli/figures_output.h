// Figures that a command prints ahead of the design they belong to (the
// ground loss found from a measurement, the currents and powers at a
// transmit power, the parts of a match network), in the three output forms: aligned table lines
// like the design table's followed by the design table, extra CSV columns after the design's, or a
// JSON object beside the design's "inputs" and "results".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/design_output.h"
#include "model/built_design.h"
#include "model/design.h"

namespace cli {

struct Figure {
  std::string key;      // CSV column and JSON name
  std::string caption;  // table caption, at most 37 characters
  std::string unit;     // table unit text
  int decimals;         // table decimals
  double value;         // full precision; not finite when undefined
  // Where the figure goes besides the table.
  enum class Repeat {
    kEverywhere,   // a figure of its own: a CSV column and in the JSON block
    kInJsonBlock,  // the design's own value, in CSV only with the design
    kTableOnly,    // the design's own value, repeated in the table alone
  } repeat = Repeat::kEverywhere;
  bool applies = true;     // false: a table leaves the row out (a part that is not there)
  double table_scale = 1;  // a table shows value x table_scale (-1: a count removed)
};

// `figures` and the design `d` in `form`; `block` names the JSON object of
// the figures.
std::string figures_output(Form form, const std::vector<Figure>& figures,
                           const model::BuiltDesign& d, std::string_view block);

}  // namespace cli
