// What the feeder adds to a match: for each network at the antenna, the
// feeder's figures (the power entering it, its SWR, its loss into a matched
// load, the extra the SWR adds and both, its highest voltage and current,
// the impedance at its rig end and the SWR there, the efficiency from the
// rig); the tuner in the shack with the same keys as a network (its
// components, what the rig sees through it, its loss) and the feeder's;
// and the ways side by side. Included by match_output.cpp alone.
#pragma once

#include <string>
#include <vector>

#include "cli/feeder_options.h"
#include "cli/figures_output.h"
#include "cli/match_output.h"
#include "cli/network_options.h"
#include "model/feeder_match.h"

namespace cli {

// The tuner in the shack as a way of matching: "tuner-in-shack".
extern const NetworkOption kTunerInShack;

// The feeder's rows of a network at the antenna.
std::vector<Figure> network_feeder_rows(const model::NetworkAtAntenna& way, double z0_rig);

// The rows of the tuner in the shack, the keys of match_rows and
// network_feeder_rows in their order.
std::vector<Figure> tuner_rows(const model::BuiltDesign& d, const model::TunerInShack& t,
                               const MatchConditions& c);

// The line after the match's heading that names the feeder.
std::string feeder_match_heading(const model::BuiltDesign& d, const MatchConditions& c);

// One way of feeding, by name, with its figures.
struct FeedingWay {
  std::string name;
  const std::vector<Figure>& figures;
};

// The ways side by side: the SWR on the feeder, its loss, the network's
// loss and the efficiency from the rig, one line each.
std::string feeding_ways_table(const std::vector<FeedingWay>& ways, const MatchConditions& c);

}  // namespace cli
