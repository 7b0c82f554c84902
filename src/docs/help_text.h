// The --help texts of quendral-calc split into their parts, as the manual
// page and the shell completion read them: the description, the usage
// line, the option and positional lines (each its signature and what it
// says), the subcommands and the text after them. The texts come from the
// tool itself (cli::run with --help), so the manual can never say other
// than --help does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace docs {

// One line of an option, positional or subcommand list: "--power WATTS
// REQUIRED" and "mean power into the feedpoint: ...".
struct HelpItem {
  std::string signature;
  std::string text;
  // The option's names ("--power", or "-h" and "--help"); empty for a
  // positional or a subcommand.
  std::vector<std::string> names() const;
};

struct HelpText {
  std::vector<std::string> description;  // the lines before "Usage:"
  std::string usage;                     // after "Usage: "
  std::vector<HelpItem> positionals, options, subcommands;
  std::vector<std::string> after;  // the lines after the lists, blank ones dropped
};

// `text` as CLI11 formats a --help: the description, "Usage: ...", then
// blocks headed "Positionals:", "Options:" and "Subcommands:", one item a
// line indented by two blanks with its text after two or more blanks, then
// the footer.
HelpText parse_help(std::string_view text);

// What `quendral-calc` followed by `arguments` (e.g. {"sweep", "--help"})
// prints on stdout.
std::string calc_output(const std::vector<std::string>& arguments);

}  // namespace docs
