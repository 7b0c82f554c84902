// Reading an SVG chart back as a reader of the printed page would: the
// elements of a class, the x and y axes as linear maps from drawing units
// back to values (through the positions of two labelled ticks), the points
// of a curve and the texts. The chart's classes are those render_svg_chart
// documents (x-tick, y-tick, y-grid, curve-i, band-i).
#pragma once

#include <cmath>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/xml_reader.h"

namespace testutil {

inline std::vector<const XmlElement*> with_class(const XmlElement& root, const std::string& cls) {
  std::vector<const XmlElement*> found;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.attribute("class") != nullptr && *e.attribute("class") == cls) found.push_back(&e);
  });
  return found;
}

// The number in `attribute` of `e`; NaN when it has none.
inline double number_in(const XmlElement& e, const char* attribute) {
  const std::string* text = e.attribute(attribute);
  return text == nullptr ? std::nan("") : std::stod(*text);
}

// A linear map from drawing units back to values, fixed by two ticks.
struct AxisInverse {
  double px0, v0, px1, v1;
  double value(double px) const { return v0 + (px - px0) * (v1 - v0) / (px1 - px0); }
  double per_px() const { return std::fabs((v1 - v0) / (px1 - px0)); }
};

// The x axis from its first and last tick labels, each centred on its tick.
inline AxisInverse x_axis_of(const XmlElement& root) {
  const auto l = with_class(root, "x-tick");
  if (l.size() < 2) return {0, std::nan(""), 1, std::nan("")};
  return {number_in(*l.front(), "x"), std::stod(l.front()->text), number_in(*l.back(), "x"),
          std::stod(l.back()->text)};
}

// The y axis from its first and last grid lines and their labels.
inline AxisInverse y_axis_of(const XmlElement& root) {
  const auto grid = with_class(root, "y-grid");
  const auto l = with_class(root, "y-tick");
  if (grid.size() < 2 || grid.size() != l.size()) return {0, std::nan(""), 1, std::nan("")};
  return {number_in(*grid.front(), "y1"), std::stod(l.front()->text), number_in(*grid.back(), "y1"),
          std::stod(l.back()->text)};
}

// The points of a polyline, in drawing units.
inline std::vector<std::pair<double, double>> points_of(const XmlElement& polyline) {
  std::vector<std::pair<double, double>> out;
  std::istringstream in(*polyline.attribute("points"));
  for (std::string pair; in >> pair;) {
    const std::size_t comma = pair.find(',');
    out.emplace_back(std::stod(pair.substr(0, comma)), std::stod(pair.substr(comma + 1)));
  }
  return out;
}

// The text of every <text> element, in document order.
inline std::vector<std::string> texts_of(const XmlElement& root) {
  std::vector<std::string> texts;
  for_each_element(root, [&](const XmlElement& e) {
    if (e.name == "text") texts.push_back(e.text);
  });
  return texts;
}

}  // namespace testutil
