// The SWR of a response as pictures: a standalone SVG chart (the matched
// SWR solid, the SWR without a network dashed, the 2:1 and 1.5:1 bands of
// the matched SWR shaded, a title naming the design and the network) and
// the terminal chart of the matched SWR with its 2:1 band marked under the
// axis and a reference line at 2. Both show SWR from 1 up to the highest
// value of their curves, but no higher than kSwrChartTop, where the curves
// leave the chart. With a feeder the SVG chart adds the SWR at the rig and
// the terminal chart draws it (its 2:1 band marked) in place of the SWR at
// the antenna; a band (an amateur band's edges) is shaded on the SVG chart,
// behind the others, and marked at its edges on the terminal chart.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/design.h"
#include "model/feeder_response.h"
#include "model/response.h"
#include "pictures/svg_chart.h"
#include "pictures/terminal_chart.h"

namespace pictures {

inline constexpr double kSwrChartTop = 10;

// What the pictures show: the design, the network's title, the feeder's
// impedance (ohm), the rows (at least one) and the summary.
struct ResponsePicture {
  const model::Design& design;
  std::string_view network;
  double z0;
  const std::vector<model::ResponseRow>& rows;
  const model::ResponseSummary& summary;
  // With a feeder: the rig's rows (one for each row) and summary, and the
  // feeder in words ("20 m of RG-58C/U").
  const std::vector<model::RigRow>* rig = nullptr;
  const model::RigSummary* rig_summary = nullptr;
  std::string feeder = {};
  // A band to show, and its name with its edges ("40m, 7.000 to 7.200 MHz").
  std::optional<model::Band> band = {};
  std::string band_title = {};
};

SvgChart response_svg_chart(const ResponsePicture& p);

Chart response_terminal_chart(const ResponsePicture& p);

}  // namespace pictures
