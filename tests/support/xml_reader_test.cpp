// The strict XML reader the SVG tests rely on: it must read back what is
// well formed, unescaping as XML does, and refuse each kind of fault, or the
// SVG tests would pass on broken files.
#include "tests/support/xml_reader.h"

#include <gtest/gtest.h>

namespace testutil {
namespace {

// Exercises read_xml from both sides. One accepted document mixes a declaration, comments, both
// quote styles, named and numeric references and a two-byte character, and its tree is compared
// piece by piece. A table of short documents must then each raise XmlError, and a very deep one
// must be refused without exhausting the stack.
TEST(ReadXml, ReadsElementsAttributesAndText) {
  const XmlElement root = read_xml(
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- a note -->\n"
      "<svg a=\"1 &amp; 2\" b='&lt;&#x41;&#66;&gt;'>\n"
      "  <text x=\"3\">R &lt; 5 &quot;ohm&quot; &apos;\xC3\x98&apos;</text><g/><!-- -->\n"
      "</svg>\n");
  EXPECT_EQ(root.name, "svg");
  // Asserted rather than expected, because the next line dereferences the pointer.
  ASSERT_NE(root.attribute("a"), nullptr);
  EXPECT_EQ(*root.attribute("a"), "1 & 2");
  EXPECT_EQ(*root.attribute("b"), "<AB>");
  EXPECT_EQ(root.attribute("c"), nullptr);
  // Comments and the whitespace between tags add no children; the assertion also guards the
  // indexing below.
  ASSERT_EQ(root.children.size(), 2u);
  EXPECT_EQ(root.children[0].text, "R < 5 \"ohm\" '\xC3\x98'");
  EXPECT_EQ(root.children[1].name, "g");
  int count = 0;
  for_each_element(root, [&](const XmlElement&) { ++count; });
  // The root, "text" and "g"; the root itself is counted.
  EXPECT_EQ(count, 3);
}

TEST(ReadXml, RefusesWhatIsNotWellFormed) {
  const struct {
    const char* name;
    std::string doc;
  } cases[] = {
      {"empty", ""},
      {"text only", "hello"},
      {"unclosed root", "<svg><g/>"},
      {"crossed tags", "<svg><g><text></g></text></svg>"},
      {"end tag of another name", "<svg></svgx>"},
      {"two roots", "<svg/><svg/>"},
      {"text after the root", "<svg/>x"},
      {"bare ampersand in text", "<svg>R & X</svg>"},
      {"bare ampersand in attribute", "<svg a=\"1 & 2\"/>"},
      {"unknown entity", "<svg>&nbsp;</svg>"},
      {"less-than in attribute", "<svg a=\"<\"/>"},
      {"unquoted attribute", "<svg a=1/>"},
      {"duplicate attribute", "<svg a=\"1\" a=\"2\"/>"},
      {"attributes run together", "<svg a=\"1\"b=\"2\"/>"},
      {"control character", "<svg>\x1b[2J</svg>"},
      {"reference to a control character", "<svg>&#27;</svg>"},
      {"byte that is not UTF-8", "<svg>\xff</svg>"},
      {"truncated UTF-8", "<svg>\xC3</svg>"},
      {"overlong UTF-8", "<svg>\xC0\xAF</svg>"},
      {"doctype", "<!DOCTYPE svg><svg/>"},
      {"CDATA", "<svg><![CDATA[x]]></svg>"},
      {"double hyphen in comment", "<svg><!-- a -- b --></svg>"},
      {"declaration of another version", "<?xml version=\"1.1\"?><svg/>"},
      {"declaration not first", " <?xml version=\"1.0\"?><svg/>"},
      {"name starting with a digit", "<1svg/>"},
  };
  for (const auto& c : cases) {
    // Adds the case's name to a failure message, since the loop shares one expectation.
    SCOPED_TRACE(c.name);
    EXPECT_THROW(read_xml(c.doc), XmlError);
  }
}

// The tags are never closed, so the document is faulty at any depth limit; without one, though,
// that would be noticed only after 100000 nested calls.
TEST(ReadXml, DeepNestingIsRefusedNotOverflowed) {
  std::string doc;
  for (int i = 0; i < 100000; ++i) doc += "<g>";
  EXPECT_THROW(read_xml(doc), XmlError);
}

}  // namespace
}  // namespace testutil
