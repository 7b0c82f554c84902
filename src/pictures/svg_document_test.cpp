// SVG pieces: any text, hostile or not, comes back from an XML reader as
// written (control characters and stray bytes visibly escaped), and numbers
// are short C-locale decimals.
#include "pictures/svg_document.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/support/xml_reader.h"

namespace pictures {
namespace {

using testutil::read_xml;
using testutil::XmlElement;

// Each case goes through both set() and text(), so attribute values and character data are held to
// the same escaping. Markup and whole UTF-8 sequences must read back unchanged. Control
// characters, DEL, truncated or invalid sequences, U+FFFE and U+FFFF come back as visible \xNN
// text, one escape a byte.
TEST(XmlEscaped, TextReadsBackAsWritten) {
  const struct {
    const char* name;
    std::string text, read_back;
  } cases[] = {
      {"markup characters", "<b> & \"q\" 'a'", "<b> & \"q\" 'a'"},
      {"UTF-8 kept", "\xC3\x98 25 mm \xE2\x80\x94 \xF0\x9F\x93\xA1",
       "\xC3\x98 25 mm \xE2\x80\x94 \xF0\x9F\x93\xA1"},
      {"terminal escape", "\x1b]0;title\x07\x1b[2J", "\\x1b]0;title\\x07\\x1b[2J"},
      {"line end and tab", "a\nb\tc\x7f", "a\\x0ab\\x09c\\x7f"},
      {"stray bytes", "\xff\xC3(\xE2\x82", "\\xff\\xc3(\\xe2\\x82"},
      {"surrogate and overlong", "\xED\xA0\x80\xC0\xAF", "\\xed\\xa0\\x80\\xc0\\xaf"},
      {"not characters", "\xEF\xBF\xBE\xEF\xBF\xBF", "\\xef\\xbf\\xbe\\xef\\xbf\\xbf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string doc = SvgElement("svg").set("a", c.text).text(c.text).str();
    const XmlElement root = read_xml(doc);
    // Fatal, because the next line dereferences the pointer.
    ASSERT_NE(root.attribute("a"), nullptr);
    EXPECT_EQ(*root.attribute("a"), c.read_back);
    EXPECT_EQ(root.text, c.read_back);
  }
}

// The edge cases are rounding ones: -0.001 at two decimals rounds to zero and must lose its sign,
// and 0.125, exact in binary and so a true tie, is expected to go to the even digit, "0.12".
TEST(SvgNumber, ShortDecimals) {
  const struct {
    double value;
    int decimals;
    const char* text;
  } cases[] = {
      {12.5, 2, "12.5"},
      {3.0, 2, "3"},
      {-0.25, 2, "-0.25"},
      {-0.001, 2, "0"},
      {0.125, 2, "0.12"},
      {1234567.891, 2, "1234567.89"},
      {2.0 / 3, 6, "0.666667"},
      {1e-9, 3, "0"},
      {5, 0, "5"},
      {std::numeric_limits<double>::infinity(), 2, "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(svg_number(c.value, c.decimals), c.text);
  }
}

TEST(SvgDocument, FixedSizeWhitePageAndTitle) {
  // Both axes have four user units to the millimetre (720 / 180 and 480 / 120). The "<" in the
  // title also checks that svg_document escapes it, since read_xml has to parse the result.
  const XmlElement root =
      read_xml(svg_document(180, 120, 720, 480, "SWR < 2", svg_line(0, 0, 1, 1, "#000", 1).str()));
  EXPECT_EQ(root.name, "svg");
  EXPECT_EQ(*root.attribute("xmlns"), "http://www.w3.org/2000/svg");
  EXPECT_EQ(*root.attribute("width"), "180mm");
  EXPECT_EQ(*root.attribute("height"), "120mm");
  EXPECT_EQ(*root.attribute("viewBox"), "0 0 720 480");
  // Fatal, because the checks below index the first three children. Their order matters: the
  // background must precede the body or it would paint over it.
  ASSERT_GE(root.children.size(), 3u);
  EXPECT_EQ(root.children[0].name, "title");
  EXPECT_EQ(root.children[0].text, "SWR < 2");
  EXPECT_EQ(root.children[1].name, "rect");
  EXPECT_EQ(*root.children[1].attribute("fill"), "#ffffff");
  EXPECT_EQ(*root.children[1].attribute("width"), "720");
  EXPECT_EQ(root.children[2].name, "line");
}

}  // namespace
}  // namespace pictures
