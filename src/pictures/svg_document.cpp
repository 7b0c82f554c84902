// Escaping reads the text as UTF-8 as the messages do, byte by byte where
// it is not: a title may carry text from the command line, and one stray
// byte would make the whole file unreadable as XML.
#include "pictures/svg_document.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "base/message.h"

namespace pictures {
namespace {

// An estimated average width of a character as a fraction of the font size; no font is measured.
constexpr double kCharacterWidthEm = 0.62;
// Also bounds the text svg_number writes: 309 digits, a sign, a point and 6 decimals make 317
// characters, within its buffer of 400.
constexpr int kMaxDecimals = 6;

// U+FFFE and U+FFFF, which are no characters and which XML does not allow.
bool is_not_a_character(char32_t code) {
  return code == 0xFFFE || code == 0xFFFF;
}

}  // namespace

// Quotes are escaped too, so the result fits both inside an attribute and between tags.
std::string xml_escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c >= 0x80) {
      const auto [length, code] = base::utf8_character(text, i);
      // Only this one byte is written as hex and reading resumes at the next, so a stray byte does
      // not swallow valid characters after it.
      if (length == 0 || is_not_a_character(code)) {
        base::append_hex_byte(out, c);
        ++i;
      } else {
        out.append(text.substr(i, length));
        i += length;
      }
      continue;
    }
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&apos;";
        break;
      default:
        // Tabs and line breaks fall under this as well, so they show as hex text.
        if (c < 0x20 || c == 0x7F) {
          base::append_hex_byte(out, c);
        } else {
          out += static_cast<char>(c);
        }
    }
    ++i;
  }
  return out;
}

// Rounds, then drops trailing zeros: at two decimals 12.5 gives "12.50" and then "12.5", 3 gives
// "3", and -0.001 gives "-0.00", then "-0", then "0".
std::string svg_number(double value, int decimals) {
  if (!std::isfinite(value)) return "0";
  char buf[400];  // the widest double in fixed point, with six decimals
  // std::to_chars ignores the locale, so the decimal sign is a point everywhere; a comma would
  // split coordinates.
  const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed,
                                       std::clamp(decimals, 0, kMaxDecimals));
  std::string text(buf, ec == std::errc() ? end : buf);
  // Without a decimal point the zeros are significant: "100" must not become "1".
  if (text.find('.') != std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

double text_width(std::string_view text, double font_size) {
  std::size_t characters = 0;
  // Counts characters, not bytes, by skipping UTF-8 continuation bytes (binary 10xxxxxx): a
  // two-byte letter counts once.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80;
  return static_cast<double>(characters) * kCharacterWidthEm * font_size;
}

double font_to_fit(std::string_view text, double font_size, double width) {
  const double needed = text_width(text, font_size);
  // Width grows in proportion to font size, so one scaling is enough: 100 characters at size 16
  // need 992 units, and for a width of 720 the size becomes about 11.6. Empty text needs 0 and
  // keeps its size for any width not below 0, without a division.
  return needed > width ? font_size * width / needed : font_size;
}

SvgElement& SvgElement::set(std::string_view attribute, std::string_view value) {
  // Appends without looking for an earlier value, so set each attribute once; XML does not allow
  // repeats. The name is not escaped.
  attributes_ += " " + std::string(attribute) + "=\"" + xml_escaped(value) + "\"";
  return *this;
}

SvgElement& SvgElement::set(std::string_view attribute, double value, int decimals) {
  // The explicit string_view selects the text overload; the temporary string lives until that call
  // has copied it.
  return set(attribute, std::string_view(svg_number(value, decimals)));
}

SvgElement& SvgElement::text(std::string_view content) {
  content_ += xml_escaped(content);
  return *this;
}

SvgElement& SvgElement::child(const std::string& element) {
  // Added as it stands, unlike text(), so it must already be markup, such as another element's
  // str().
  content_ += element;
  return *this;
}

std::string SvgElement::str() const {
  if (content_.empty()) return "<" + name_ + attributes_ + "/>\n";
  return "<" + name_ + attributes_ + ">" + content_ + "</" + name_ + ">\n";
}

SvgElement svg_text(double x, double y, std::string_view text, double font_size,
                    std::string_view anchor) {
  SvgElement e("text");
  e.set("x", x).set("y", y).set("font-size", font_size, 3);
  // "start" is SVG's default anchor and can be left out.
  if (anchor != "start") e.set("text-anchor", anchor);
  e.text(text);
  return e;
}

SvgElement svg_line(double x1, double y1, double x2, double y2, std::string_view stroke,
                    double width) {
  SvgElement e("line");
  e.set("x1", x1).set("y1", y1).set("x2", x2).set("y2", y2);
  e.set("stroke", stroke).set("stroke-width", width, 3);
  return e;
}

SvgElement svg_rect(double x, double y, double width, double height, std::string_view fill,
                    std::string_view stroke, double stroke_width) {
  SvgElement e("rect");
  e.set("x", x).set("y", y).set("width", width).set("height", height).set("fill", fill);
  if (stroke != "none") e.set("stroke", stroke).set("stroke-width", stroke_width, 3);
  return e;
}

std::string svg_points(const std::vector<SvgPoint>& points) {
  std::string out;
  for (const SvgPoint& p : points) {
    if (!out.empty()) out += ' ';
    out += svg_number(p.x) + "," + svg_number(p.y);
  }
  return out;
}

std::string svg_document(double width_mm, double height_mm, double view_width, double view_height,
                         std::string_view title, const std::string& body) {
  SvgElement svg("svg");
  svg.set("xmlns", "http://www.w3.org/2000/svg").set("version", "1.1");
  svg.set("width", svg_number(width_mm) + "mm").set("height", svg_number(height_mm) + "mm");
  svg.set("viewBox", "0 0 " + svg_number(view_width) + " " + svg_number(view_height));
  // Children inherit this fill, so a shape that should stay hollow needs a fill of "none" of its
  // own.
  svg.set("font-family", "DejaVu Sans, Helvetica, Arial, sans-serif").set("fill", "#000000");
  svg.child("\n" + SvgElement("title").text(title).str());
  // SVG paints in document order, so the white page must come before the body or it would cover
  // it.
  svg.child(svg_rect(0, 0, view_width, view_height, "#ffffff").str());
  svg.child(body);
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + svg.str();
}

}  // namespace pictures
