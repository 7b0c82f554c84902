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

#include "cli/feeder_options.h"
#include "cli/figures_output.h"
#include "cli/output_form.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/matching.h"

namespace cli {

// What the figures are computed for.
struct MatchConditions {
  double z0 = model::kDefaultZ0;  // ohm: the feeder's
  double power = 100;             // W from the feeder (from the rig with a feeder), > 0
  model::ComponentQ q;            // of the network's coils and capacitors
  // With a feeder: its line, and the rig's impedance, which the tuner in the
  // shack matches.
  const Feeder* feeder = nullptr;
  double z0_rig = model::kDefaultZ0;
};

// The rows of option `o` of match `m` of calculated design `d`, always the
// same keys in the same order; a value is NaN where it does not apply.
std::vector<Figure> match_rows(const model::BuiltDesign& d, const model::Match& m,
                               const model::MatchOption& o, const MatchConditions& c);

// The rows of one component on the side named `side` ("series" or
// "shunt"): its reactance, inductance or capacitance, voltage, current and
// loss, keyed side-x, side-uh, side-pf, side-v, side-i, side-loss.
void element_rows(std::vector<Figure>& rows, const std::string& side, const model::Element& e,
                  const model::ElementPower& p);

// "inductor", "capacitor" or "none".
std::string_view part_name(model::Part part);

// "series-on-antenna-side" or "shunt-on-antenna-side".
std::string_view layout_name(model::Layout layout);

// "already-matched", "series-on-antenna-side", "shunt-on-antenna-side" or
// "not-possible".
std::string_view kind_name(model::MatchKind kind);

// One sentence saying why the network of that kind is used, or why none.
const char* match_reason(model::MatchKind kind);

// The networks match `m` of calculated design `d` offers, under `c`, in
// `form`: a table per network after a heading, then the design; a CSV row
// per network; or JSON of the design with the networks under "match". With
// a feeder each network's figures are at the power the feeder brings it and
// add the feeder's (match_feeder_output.h); the tuner in the shack follows
// the networks as one more table, CSV row and JSON object
// ("tuner-in-shack"), and the table ends with the ways side by side.
std::string match_output(Form form, const model::BuiltDesign& d, const model::Match& m,
                         const MatchConditions& c);

}  // namespace cli
