// Messages of quendral-calc: every note and error is one line on stderr,
// whatever text it quotes.
#pragma once

#include <string>
#include <string_view>

namespace cli {

// `text` as one line: line breaks become blanks, trailing blanks and line
// ends are dropped.
std::string one_line(std::string text);

// "quendral-calc 1.0.0": the program and its version, for --version and
// the files it writes.
std::string_view name_and_version();

}  // namespace cli
