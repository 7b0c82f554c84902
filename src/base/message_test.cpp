// Messages made safe for a terminal: every control character and every
// byte outside valid UTF-8 shown escaped, other characters kept, and
// excerpts cut at a character boundary.
#include "base/message.h"

#include <gtest/gtest.h>

namespace base {
namespace {

// Each text goes through one_line twice: the second pass must change nothing, which holds because
// backslashes are kept and an escape is made of printable ASCII.
TEST(OneLine, EscapesWhatCouldActOnATerminal) {
  struct Case {
    const char* name;
    // A std::string, since the NUL case needs its length given: a C string would end at the NUL.
    std::string text;
    const char* shown;
  };
  // Some literals are split because a hex escape takes every hex digit that follows: "\x9b2J" in
  // one piece would read 9b2 as a single value.
  const Case cases[] = {
      {"plain text stays", "--height: '3,5' is not a number", "--height: '3,5' is not a number"},
      {"trailing line ends and blanks go", "no such option\n \n", "no such option"},
      {"inner line end", "a\nquendral-calc: forged", "a\\nquendral-calc: forged"},
      {"carriage return and tab", "a\rb\tc", "a\\rb\\tc"},
      {"title and clear", "\x1b]0;owned\a\x1b[2J", "\\x1b]0;owned\\x07\\x1b[2J"},
      {"NUL and DEL", std::string("a\0b\x7f", 4), "a\\x00b\\x7f"},
      {"C1 control (CSI) in UTF-8",
       "\xc2\x9b"
       "2J",
       "\\xc2\\x9b2J"},
      {"lone byte of Latin-1 CSI",
       "\x9b"
       "2J",
       "\\x9b2J"},
      {"UTF-8 letters and signs stay",
       "Gr\xc3\xb6\xc3\x9f"
       "e \xe2\x84\xa6 \xf0\x9f\x93\xa1",
       "Gr\xc3\xb6\xc3\x9f"
       "e \xe2\x84\xa6 \xf0\x9f\x93\xa1"},
      {"overlong encoding", "\xc0\xaf", "\\xc0\\xaf"},
      {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
      {"cut sequence", "\xe2\x84", "\\xe2\\x84"},
      {"backslashes stay, so escaping twice changes nothing", "\\x1b", "\\x1b"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(one_line(c.text), c.shown);
    EXPECT_EQ(one_line(one_line(c.text)), c.shown);
  }
}

TEST(Excerpt, ShortAndCutAtACharacterBoundary) {
  EXPECT_EQ(excerpt("10ft"), "10ft");
  // Unlike one_line, excerpt keeps the trailing blank and shows the line feed.
  EXPECT_EQ(excerpt("trailing \n"), "trailing \\n");
  // The limit counts bytes of the source text; the "..." comes on top of it.
  EXPECT_EQ(excerpt(std::string(100, 'x'), 5), "xxxxx...");
  // Five bytes end inside the second two-byte letter: four are kept.
  EXPECT_EQ(excerpt("\xc3\xb6\xc3\xb6\xc3\xb6", 5), "\xc3\xb6\xc3\xb6...");
  // A control character is cut before it is escaped.
  EXPECT_EQ(excerpt("ab\x1b[2J", 3), "ab\\x1b...");
  // Text of exactly the limit is not cut and gets no mark.
  EXPECT_EQ(excerpt(std::string(kExcerptBytes, 'y')), std::string(kExcerptBytes, 'y'));
}

TEST(Utf8Character, LengthAndCodePointOrNone) {
  struct Case {
    const char* name;
    std::string text;
    std::size_t at, length;
    char32_t code;
  };
  // The refused sequences fail at different checks: f4 90 80 80 has an allowed lead byte but
  // decodes to 0x110000, e0 80 af decodes to 0x2f, below the 0x800 that three bytes require, and
  // c3 is followed by a byte that continues nothing.
  const Case cases[] = {
      {"ASCII", "a", 0, 1, U'a'},
      {"two bytes", "x\xc3\xb6", 1, 2, U'\u00f6'},
      {"three bytes", "\xe2\x84\xa6", 0, 3, U'\u2126'},
      {"four bytes", "\xf0\x9f\x93\xa1", 0, 4, U'\U0001f4e1'},
      {"highest", "\xf4\x8f\xbf\xbf", 0, 4, U'\U0010ffff'},
      {"above U+10FFFF", "\xf4\x90\x80\x80", 0, 0, 0},
      {"continuation byte", "\xb6", 0, 0, 0},
      {"overlong", "\xe0\x80\xaf", 0, 0, 0},
      {"surrogate", "\xed\xbf\xbf", 0, 0, 0},
      {"cut short", "\xf0\x9f\x93", 0, 0, 0},
      {"broken", "\xc3(", 0, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Utf8Character ch = utf8_character(c.text, c.at);
    EXPECT_EQ(ch.length, c.length);
    // Without a character only the length is checked.
    if (c.length > 0) {
      EXPECT_EQ(ch.code, c.code);
    }
  }
}

TEST(AppendHexByte, BackslashXAndTwoLowerCaseDigits) {
  // Starts non-empty to show that the bytes are appended, not assigned.
  std::string out = "a";
  append_hex_byte(out, 0x00);
  append_hex_byte(out, 0x9b);
  append_hex_byte(out, 0xff);
  EXPECT_EQ(out, "a\\x00\\x9b\\xff");
}

}  // namespace
}  // namespace base
