// Figures that a command prints ahead of the design they belong to (the
// ground loss found from a measurement, the currents and powers at a
// transmit power), in the three output forms: aligned table lines like the
// design table's followed by the design table, extra CSV columns after the
// design's, or a JSON object beside the design's "inputs" and "results".
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/report.h"
#include "model/design.h"

namespace cli {

struct Figure {
  std::string_view key;      // CSV column and JSON name
  std::string_view caption;  // table caption, at most 37 characters
  std::string_view unit;     // table unit text
  int decimals;              // table decimals
  double value;              // full precision; not finite when undefined
  // The value is one of the design's own inputs or results, repeated in the
  // table for the reader; CSV and JSON carry it only once, with the design.
  bool of_design = false;
};

// `figures` and the design `d` in `form`; `block` names the JSON object of
// the figures.
std::string figures_output(Form form, const std::vector<Figure>& figures, const model::Design& d,
                           std::string_view block);

}  // namespace cli
