// The figures of one way of matching a design to its feeder, as rows that
// every output form shows alike: how the loading coil is changed (if it
// is), the antenna's own feedpoint impedance, each component (reactance at
// F, inductance or capacitance, RMS voltage, current and loss at the
// transmit power), what the feeder sees, the loss in the network in watts
// and dB, and the efficiency from the feeder. The names of the parts,
// layouts and kinds of match, and the sentence that says why a kind is
// used, go with them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"
#include "model/matching.h"

namespace cli {

struct MatchFigure {
  std::string key;      // CSV column and JSON name
  std::string caption;  // table caption, at most 37 characters
  std::string_view unit;
  int decimals;
  double value;            // full precision; NaN when undefined or when it does not apply
  bool applies = true;     // false: the table leaves the row out (a part that is not there)
  double table_scale = 1;  // the table shows value x table_scale (-1: a count removed)
};

// What the figures are computed for.
struct MatchConditions {
  double z0 = model::kDefaultZ0;  // ohm
  double power = 100;             // W from the feeder, > 0
  model::ComponentQ q;            // of the network's coils and capacitors
};

// The rows of option `o` of match `m` of calculated design `d`, always the
// same keys in the same order.
std::vector<MatchFigure> match_figures(const model::Design& d, const model::Match& m,
                                       const model::MatchOption& o, const MatchConditions& c);

// "inductor", "capacitor" or "none".
std::string_view part_name(model::Part part);

// "series-on-antenna-side" or "shunt-on-antenna-side".
std::string_view layout_name(model::Layout layout);

// "already-matched", "series-on-antenna-side", "shunt-on-antenna-side" or
// "not-possible".
std::string_view kind_name(model::MatchKind kind);

// One sentence saying why the network of that kind is used, or why none.
const char* match_reason(model::MatchKind kind);

}  // namespace cli
