// The three forms of a response on stdout: a table (a title naming the
// network, one line a frequency with the data screen's kind of roundings,
// then the summary as captioned lines), CSV of the rows at full precision,
// and JSON of the design with the rows and the summary under "response",
// undefined values as null.
#pragma once

#include <string>
#include <vector>

#include "cli/network_options.h"
#include "model/built_design.h"
#include "model/design.h"
#include "model/matching.h"
#include "model/response.h"

namespace cli {

// A response as computed, for its output forms.
struct ResponseReport {
  const model::BuiltDesign& d;
  const NetworkOption& network;  // the match the matched SWR goes through
  const model::MatchOption& match;
  double z0, span_khz;                   // ohm, kHz
  std::vector<model::ResponseRow> rows;  // at least one
  model::ResponseSummary summary;
};

// Title, rows and summary.
std::string response_table(const ResponseReport& r);

// The summary alone: the band edges and widths, the resonance and the Q.
std::string response_summary_table(const model::ResponseSummary& s);

// "freq,feed-r,feed-x,feed-z,swr,swr-matched,efficiency", then the rows.
std::string response_csv(const std::vector<model::ResponseRow>& rows);

std::string response_json(const ResponseReport& r);

}  // namespace cli
