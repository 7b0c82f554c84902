// A recursive-descent reader over the document's bytes. Nesting is limited
// so a hostile document cannot exhaust the stack.
#include "tests/support/xml_reader.h"

#include <cstdint>

namespace testutil {
namespace {

// Turns a byte string into a tree of elements, checking well-formedness on the way. A single
// cursor, pos_, moves forward over the input; each parsing method starts with it at the beginning
// of its construct and leaves it just past the end. document() takes the optional declaration,
// space and comments, one root element, then space and comments again, while element() calls
// itself for child elements. Faults are raised by fail(), which reports where the cursor stands at
// that moment, so checks made before moving it name the start of the faulty piece.
constexpr int kMaxDepth = 256;

// Names are ASCII only here, so an accented letter cannot start or continue one.
bool is_name_start(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == ':';
}

bool is_name_char(char c) {
  return is_name_start(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

bool is_space(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// Expects a code already passed by is_xml_char, so surrogates and values above 0x10FFFF do not
// arrive. For example, 0xD8 becomes 0xC3 (0xC0 | 3) and 0x98 (0x80 | 0x18).
void append_utf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

bool is_xml_char(std::uint32_t code) {
  return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
         (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

class Reader {
 public:
  explicit Reader(std::string_view doc) : doc_(doc) {}

  XmlElement document() {
    // Tried only at byte 0: after leading space, misc() meets the "<?" and refuses it.
    if (starts("<?xml")) declaration();
    misc();
    if (!starts("<") || starts("</")) fail("no root element");
    XmlElement root = element(0);
    misc();
    if (pos_ != doc_.size()) fail("content after the root element");
    return root;
  }

 private:
  [[noreturn]] void fail(const std::string& why) const {
    throw XmlError("XML error at byte " + std::to_string(pos_) + ": " + why);
  }

  // pos_ never exceeds the size, so substr cannot throw; at the end it gives an empty view.
  bool starts(std::string_view s) const { return doc_.substr(pos_).starts_with(s); }
  bool at_end() const { return pos_ >= doc_.size(); }
  // The '\0' at the end equals no markup character, so comparisons fail there without a separate
  // bounds check.
  char peek() const { return at_end() ? '\0' : doc_[pos_]; }

  void expect(std::string_view s) {
    if (!starts(s)) fail("expected '" + std::string(s) + "'");
    pos_ += s.size();
  }

  void skip_space() {
    while (!at_end() && is_space(doc_[pos_])) ++pos_;
  }

  // One character of the document, checked to be UTF-8 and allowed in XML.
  std::uint32_t next_char() {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(doc_[k]); };
    // The caller must ensure the cursor is not at the end, as this byte is read unchecked.
    const unsigned char lead = byte(pos_);
    std::size_t length = lead < 0x80                    ? 1
                         : lead >= 0xC2 && lead <= 0xDF ? 2
                         : lead >= 0xE0 && lead <= 0xEF ? 3
                         : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                        : 0;
    if (length == 0 || pos_ + length > doc_.size()) fail("a byte that is not UTF-8");
    // The mask drops the length bits of the lead byte. For C3 98 it is 0x1F, leaving 3, and the
    // loop then gives (3 << 6) | 0x18 = 0xD8.
    std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
      if ((byte(pos_ + k) & 0xC0) != 0x80) fail("a byte that is not UTF-8");
      code = (code << 6) | (byte(pos_ + k) & 0x3F);
    }
    // Smallest code that needs each length, indexed by length. E0 80 AF decodes to 0x2F, below
    // 0x800, and is refused.
    static constexpr std::uint32_t kMinCode[] = {0, 0, 0x80, 0x800, 0x10000};
    if (code < kMinCode[length]) fail("an overlong UTF-8 sequence");
    // Also stops encoded surrogates, and F4 sequences that decode above 0x10FFFF.
    if (!is_xml_char(code)) fail("a character XML does not allow");
    pos_ += length;
    return code;
  }

  std::string name() {
    if (!is_name_start(peek())) fail("expected a name");
    const std::size_t start = pos_;
    while (!at_end() && is_name_char(doc_[pos_])) ++pos_;
    return std::string(doc_.substr(start, pos_ - start));
  }

  void declaration() {
    const std::size_t end = doc_.find("?>", pos_);
    if (end == std::string_view::npos) fail("unclosed XML declaration");
    const std::string_view body = doc_.substr(pos_, end - pos_);
    if (!body.starts_with("<?xml version=\"1.0\"")) fail("an XML declaration without version 1.0");
    pos_ = end + 2;
  }

  void comment() {
    expect("<!--");
    // The first "--" must be the one that closes the comment, so "a -- b" fails at the final
    // expect. The characters before it are still decoded to check them.
    const std::size_t end = doc_.find("--", pos_);
    if (end == std::string_view::npos) fail("unclosed comment");
    while (pos_ < end) next_char();
    expect("-->");
  }

  // Whitespace and comments outside the root.
  void misc() {
    while (true) {
      skip_space();
      if (starts("<!--")) {
        comment();
      } else if (starts("<!") || starts("<?")) {
        fail("a DOCTYPE or processing instruction");
      } else {
        return;
      }
    }
  }

  void reference(std::string& out) {
    expect("&");
    const std::size_t end = doc_.find(';', pos_);
    // The length limit keeps a bare '&' from pairing with a semicolon far away. The longest
    // hexadecimal form without leading zeros, "#x10FFFF", takes 8 characters.
    if (end == std::string_view::npos || end - pos_ > 10) fail("a bare '&'");
    const std::string_view ref = doc_.substr(pos_, end - pos_);
    static constexpr std::pair<std::string_view, char> kNamed[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}};
    for (const auto& [entity, c] : kNamed) {
      if (ref == entity) {
        out += c;
        pos_ = end + 1;
        return;
      }
    }
    std::uint32_t code = 0;
    const bool hex = ref.starts_with("#x");
    const std::string_view digits = ref.substr(hex ? 2 : 1);
    if (!ref.starts_with("#") || digits.empty()) fail("an unknown entity");
    for (char c : digits) {
      const int d = c >= '0' && c <= '9'          ? c - '0'
                    : hex && c >= 'a' && c <= 'f' ? c - 'a' + 10
                    : hex && c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                  : -1;
      if (d < 0) fail("a malformed character reference");
      code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(d);
      // Checked after each digit, so the next multiplication by 16 still fits in 32 bits. "#x41"
      // runs 4, then 4 * 16 + 1 = 65.
      if (code > 0x10FFFF) fail("a character reference out of range");
    }
    if (!is_xml_char(code)) fail("a reference to a character XML does not allow");
    append_utf8(out, code);
    pos_ = end + 1;
  }

  std::string attribute_value() {
    const char quote = peek();
    if (quote != '"' && quote != '\'') fail("an attribute value without quotes");
    ++pos_;
    std::string value;
    while (true) {
      if (at_end()) fail("unclosed attribute value");
      const char c = doc_[pos_];
      if (c == quote) break;
      if (c == '<') fail("'<' in an attribute value");
      // The decoded character goes straight into the value and is not scanned again, so "&lt;" is
      // accepted where a raw '<' is not, and "&quot;" does not end the value.
      if (c == '&') {
        reference(value);
        continue;
      }
      const std::size_t start = pos_;
      next_char();
      // next_char() serves as check and step; the original bytes are copied rather than encoded
      // anew.
      value.append(doc_.substr(start, pos_ - start));
    }
    ++pos_;
    return value;
  }

  void attributes(XmlElement& e) {
    while (true) {
      // Noted before the space is skipped, since it matters only if another attribute follows:
      // a="1"b="2" is refused, but a="1"> is fine.
      const bool spaced = !at_end() && is_space(peek());
      skip_space();
      if (peek() == '>' || starts("/>")) return;
      if (!spaced) fail("attributes not separated by space");
      std::string key = name();
      skip_space();
      expect("=");
      skip_space();
      if (e.attribute(key) != nullptr) fail("duplicate attribute '" + key + "'");
      e.attributes.emplace_back(std::move(key), attribute_value());
    }
  }

  // Takes one character or reference per call, so element() looks for markup again before the
  // next. Text on both sides of a child is joined: "a<g/>b" gives "ab".
  void character_data(XmlElement& e) {
    if (starts("]]>")) fail("']]>' in character data");
    if (peek() == '&') {
      reference(e.text);
      return;
    }
    const std::size_t start = pos_;
    next_char();
    e.text.append(doc_.substr(start, pos_ - start));
  }

  XmlElement element(int depth) {
    // The root has depth 0, so 257 nested levels are accepted and the 258th is refused before its
    // tag is read.
    if (depth > kMaxDepth) fail("elements nested too deeply");
    expect("<");
    XmlElement e;
    e.name = name();
    attributes(e);
    if (starts("/>")) {
      pos_ += 2;
      return e;
    }
    expect(">");
    while (true) {
      if (at_end()) fail("unclosed element '" + e.name + "'");
      // The order of these tests matters: "</", "<!--", "<!" and "<?" all begin with '<' and must
      // be ruled out before it is taken as a child's start tag.
      if (starts("</")) break;
      if (starts("<!--")) {
        comment();
      } else if (starts("<!") || starts("<?")) {
        fail("CDATA, DOCTYPE or a processing instruction inside an element");
      } else if (peek() == '<') {
        e.children.push_back(element(depth + 1));
      } else {
        character_data(e);
      }
    }
    expect("</");
    // Reads the whole name before comparing, so "</svgx>" does not close "svg".
    if (name() != e.name) fail("end tag does not match '" + e.name + "'");
    skip_space();
    expect(">");
    return e;
  }

  // A view of the caller's bytes, which must outlive the Reader; the finished tree holds its own
  // copies.
  std::string_view doc_;
  std::size_t pos_ = 0;
};

}  // namespace

// The pointer refers into this element's own attributes, so it is valid only while they stay
// unchanged and the element lives.
const std::string* XmlElement::attribute(std::string_view attribute_name) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute_name) return &value;
  }
  return nullptr;
}

XmlElement read_xml(std::string_view document) {
  return Reader(document).document();
}

// A parent is visited before its children, and siblings in document order.
void for_each_element(const XmlElement& root, const std::function<void(const XmlElement&)>& visit) {
  visit(root);
  for (const XmlElement& child : root.children) for_each_element(child, visit);
}

}  // namespace testutil
