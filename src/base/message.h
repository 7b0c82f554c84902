// Messages of quendral-calc: every note and error is one line on stderr,
// whatever text it quotes. Text that came from the user (option values,
// file names, strings and keys of an input file) or from a library that
// quotes it is shown with every control character escaped, so that it can
// neither move the terminal's cursor, retitle or clear it, nor forge a
// second line; what a message quotes is a short excerpt.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace base {

// Bytes of user text a message quotes at most (excerpt).
inline constexpr std::size_t kExcerptBytes = 48;

// `text` as one line safe for a terminal: trailing blanks and line ends
// dropped; line feed, carriage return and tab shown as \n, \r and \t; every
// other control character (C0, DEL and the C1 controls U+0080 to U+009F)
// and every byte that is not part of valid UTF-8 shown as \xHH, one escape
// per byte. Other UTF-8 characters and backslashes stay as they are, so a
// line already made safe stays the same.
std::string one_line(std::string_view text);

// At most `max_bytes` bytes of `text`, cut at a character boundary and
// marked with "..." when cut, made safe as by one_line (without dropping
// trailing blanks, which belong to what was typed).
std::string excerpt(std::string_view text, std::size_t max_bytes = kExcerptBytes);

// One character of UTF-8 text.
struct Utf8Character {
  std::size_t length = 0;  // its bytes; 0 when no character starts there
  char32_t code = 0;       // its code point, when there is one
};

// The character that starts at text[i] (i < text.size()): a well-formed
// sequence, with no overlong form, no surrogate and nothing above U+10FFFF;
// length 0 for a byte that begins none (a stray continuation byte, a lead
// byte never used, a sequence cut short or broken).
Utf8Character utf8_character(std::string_view text, std::size_t i);

// `byte` appended to `out` as "\xHH", two lower-case hex digits.
void append_hex_byte(std::string& out, unsigned char byte);

// "quendral-calc 1.0.0": the program and its version, for --version and
// the files it writes.
std::string_view name_and_version();

}  // namespace base
