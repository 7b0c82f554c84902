// The one line for an argument the command line parser did not take: an
// option no command has, a mistyped option or command with the nearest
// valid name, an option of another command, or a word where none is
// expected. The parser's own message ("The following arguments were not
// expected: 3 --hieght") names neither what was meant nor where.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The name of `names` nearest `word` by the edits a typist makes (a letter
// dropped, added, changed, or two letters swapped), when it is at most two
// such edits away (one for a word of four letters or fewer), or a unique
// name that `word` begins; empty when none is that near.
std::string nearest_name(std::string_view word, const std::vector<std::string>& names);

// What the command line holds that no one took.
struct UnexpectedArguments {
  std::vector<std::string> words;          // as the parser left them, in order
  std::string command;                     // the command named, or empty for none
  std::vector<std::string> options;        // the long options the command takes
  std::vector<std::string> command_names;  // every command
  // The commands that take an option, for each option some command has.
  std::vector<std::pair<std::string, std::vector<std::string>>> takers;
};

// The message for the first of `u.words` ("unknown option --hieght; did you
// mean --height?"), without the program's name.
std::string unexpected_argument_message(const UnexpectedArguments& u);

}  // namespace cli
