// The three forms of a response on stdout: a table (a title naming the
// network, one line a frequency with the data screen's kind of roundings,
// then the summary as captioned lines), CSV of the rows at full precision,
// and JSON of the design with the rows and the summary under "response",
// undefined values as null. With a feeder the table's columns are those of
// the rig's view (the antenna's reactance and matched SWR beside the rig's
// impedance, SWR, the feeder's loss and the efficiency from the rig), CSV
// and JSON carry them after the antenna's, and the summary sets the rig's
// bands beside the antenna's. With a band, the table marks its edges between
// the rows, CSV and JSON say which rows lie in it, and the summary says
// whether the 2:1 band covers it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "cli/band_options.h"
#include "cli/feeder_options.h"
#include "cli/network_options.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/feeder_response.h"
#include "model/matching.h"
#include "model/response.h"

namespace cli {

// A response as computed, for its output forms.
struct ResponseReport {
  const model::BuiltDesign& d;
  const NetworkOption& network;  // the match the matched SWR goes through
  const model::MatchOption& match;
  double z0, span_khz;                   // ohm (the feeder's, with one), kHz
  std::vector<model::ResponseRow> rows;  // at least one
  model::ResponseSummary summary;
  // With a feeder: the rig's impedance (ohm), a row for each row, and the
  // rig's summary.
  const Feeder* feeder = nullptr;
  double z0_rig = model::kDefaultZ0;
  std::vector<model::RigRow> rig_rows = {};
  model::RigSummary rig_summary = {};
  std::optional<ChosenBand> band = {};
  double turns_added = 0;  // --turns-change: turns added to the option's coil
};

// Title, rows and summary.
std::string response_table(const ResponseReport& r);

// The summary alone: the band edges and widths, the resonance and the Q,
// and with a feeder or a band what they add.
std::string response_summary_table(const ResponseReport& r);

// "freq,feed-r,feed-x,feed-z,swr,swr-matched,efficiency", with a feeder
// ",rig-r,rig-x,rig-swr,matched-db,extra-db,loss-db,rig-efficiency", with a
// band ",in-band", then the rows.
std::string response_csv(const ResponseReport& r);

std::string response_json(const ResponseReport& r);

}  // namespace cli
