// The pieces every SVG file of the tool is made of: text made safe for XML,
// coordinates written in the C locale, one element at a time, and the
// document around them (a fixed printed size with a viewBox, a white page,
// a sans-serif font). The files open in any browser and print as drawn.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace pictures {

// `text` as XML character data or attribute value: & < > " ' as entities;
// control characters and bytes that are not part of a UTF-8 character shown
// as "\xNN" (XML cannot hold them even as references).
std::string xml_escaped(std::string_view text);

// `value` rounded to `decimals` (0-6) decimals, without trailing zeros or
// point ("12.5", "3", "-0.25"), in the C locale; a zero is "0". A value that
// is not finite is written "0": callers pass only finite coordinates.
std::string svg_number(double value, int decimals = 2);

// The width of `text` set at `font_size`, estimated for the sans-serif
// face (about 0.62 em a character, generous for digits and capitals).
double text_width(std::string_view text, double font_size);

// `font_size`, or less so that `text` fits `width`.
double font_to_fit(std::string_view text, double font_size, double width);

// One element: <name a="v" ...>content</name>, or <name .../> without
// content. Attribute values and text are escaped; child elements are
// inserted as given.
class SvgElement {
 public:
  explicit SvgElement(std::string_view name) : name_(name) {}
  SvgElement& set(std::string_view attribute, std::string_view value);
  SvgElement& set(std::string_view attribute, const char* value) {
    return set(attribute, std::string_view(value));
  }
  SvgElement& set(std::string_view attribute, double value, int decimals = 2);
  SvgElement& text(std::string_view content);
  SvgElement& child(const std::string& element);
  std::string str() const;

 private:
  std::string name_, attributes_, content_;
};

// A text element at (x, y): `anchor` is "start", "middle" or "end".
SvgElement svg_text(double x, double y, std::string_view text, double font_size,
                    std::string_view anchor = "start");

// A line from (x1, y1) to (x2, y2) in `stroke` of `width`.
SvgElement svg_line(double x1, double y1, double x2, double y2, std::string_view stroke,
                    double width);

// A rectangle; `fill` and `stroke` may be "none".
SvgElement svg_rect(double x, double y, double width, double height, std::string_view fill,
                    std::string_view stroke = "none", double stroke_width = 0);

struct SvgPoint {
  double x, y;
};

// "x1,y1 x2,y2 ..." for a polyline or polygon.
std::string svg_points(const std::vector<SvgPoint>& points);

// The whole file: XML declaration, an <svg> printed `width_mm` by
// `height_mm` showing user units 0..view_width by 0..view_height, a <title>,
// a white background, then `body`.
std::string svg_document(double width_mm, double height_mm, double view_width, double view_height,
                         std::string_view title, const std::string& body);

}  // namespace pictures
