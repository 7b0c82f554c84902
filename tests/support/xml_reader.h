// A small, strict XML reader for the tests of the SVG writers: it accepts
// only well-formed XML 1.0 of the kind the writers produce (an optional XML
// declaration, elements, attributes, character data, the five named entities
// and character references, comments) and refuses anything else — an
// unclosed or crossed tag, a duplicate attribute, a bare '&' or '<', a
// control character, a byte that is not UTF-8, a second root, a DOCTYPE —
// naming the byte offset. What it reads back is a tree the tests can search.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace testutil {

struct XmlElement {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;  // in order, unescaped
  std::vector<XmlElement> children;
  std::string text;  // character data directly inside, unescaped, concatenated

  // The attribute's value; nullptr when absent.
  const std::string* attribute(std::string_view attribute_name) const;
};

class XmlError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The root element of `document`. Throws XmlError at the first fault.
XmlElement read_xml(std::string_view document);

// Calls `visit` for `root` and every element below it, depth first.
void for_each_element(const XmlElement& root, const std::function<void(const XmlElement&)>& visit);

}  // namespace testutil
