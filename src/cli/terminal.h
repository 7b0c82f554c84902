// What the tool needs to know of the terminal it writes to: how many columns
// a chart may use and whether the locale's character set can show Unicode
// box and braille characters.
#pragma once

#include <optional>

namespace cli {

// Columns used when nothing tells the width.
inline constexpr int kDefaultColumns = 80;

// The value of a COLUMNS variable: a whole number from 1 to 10000, else
// nullopt. `text` may be null.
std::optional<int> parse_columns(const char* text);

// $COLUMNS when valid; else the width of the terminal when stdout is one;
// else kDefaultColumns.
int output_columns();

// True when the character set of the user's LC_CTYPE locale is UTF-8. Sets
// LC_CTYPE from the environment; numbers stay in the C locale.
bool locale_is_utf8();

}  // namespace cli
