// The settings that cover a band as an SVG chart: each setting's SWR curve
// across the band, the band shaded, the level the settings keep to as a
// dashed line, and a title naming the band, the level, the adjustment and
// the design.
#pragma once

#include <string>
#include <vector>

#include "model/bandwidth.h"
#include "model/design.h"
#include "pictures/svg_chart.h"

namespace pictures {

// One setting's curve.
struct RetuneCurve {
  std::vector<double> f, swr;  // MHz; a NaN SWR leaves a gap
  std::string label;           // legend text ("1: 36.91 turns, 7.0000 to 7.0499 MHz")
};

struct RetunePicture {
  const model::Design& design;
  std::string heading;  // "Retune across 40m, ... at SWR 2:1 at the antenna, by the coil's turns"
  std::string detail;   // the network and the feeder in words
  model::Band band;     // MHz
  std::string band_title;
  double level;  // the SWR the settings keep to
  std::vector<RetuneCurve> curves;
};

// Past this many settings the legend names none of them (the table does).
inline constexpr std::size_t kMostLegendSettings = 8;

SvgChart retune_svg_chart(const RetunePicture& p);

}  // namespace pictures
