/*
 * Runs quendral-calc within the process and splits its --help text into parts. calc_output
 * captures what the tool prints; parse_help goes through those lines once, taking the lines before
 * "Usage: " as the description, the indented lines under a heading as items and other text as
 * `after`. HelpItem::names then reads the option names out of an item's signature.
 */
#include "docs/help_text.h"

#include <sstream>

#include "cli/app.h"
#include "cli/text_sink.h"

namespace docs {
namespace {

std::vector<std::string> lines_of(std::string_view text) {
  std::vector<std::string> lines;
  std::istringstream in{std::string(text)};
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

bool is_heading(const std::string& line) {
  return line == "Positionals:" || line == "Options:" || line == "Subcommands:";
}

// "  --height QUANTITY           Height overall, ..." split at the first run
// of two or more blanks after the signature.
HelpItem item_of(const std::string& line) {
  const std::string body = line.substr(line.find_first_not_of(' '));
  const std::size_t gap = body.find("  ");
  if (gap == std::string::npos) return {body, ""};
  return {body.substr(0, gap), body.substr(body.find_first_not_of(' ', gap))};
}

}  // namespace

std::vector<std::string> HelpItem::names() const {
  std::vector<std::string> names;
  const std::string first = signature.substr(0, signature.find(' '));
  // A positional's signature does not start with a dash and yields no names, while "-h,--help"
  // yields "-h" and "--help".
  if (first.empty() || first[0] != '-') return names;
  std::size_t start = 0;
  while (start <= first.size()) {
    const std::size_t comma = first.find(',', start);
    // For the last name `comma` is npos, and substr cuts the oversized count at the end of the
    // text.
    names.push_back(first.substr(start, comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return names;
}

HelpText parse_help(std::string_view text) {
  HelpText help;
  const std::vector<std::string> lines = lines_of(text);
  std::size_t i = 0;
  for (; i < lines.size() && lines[i].rfind("Usage: ", 0) != 0; ++i) {
    help.description.push_back(lines[i]);
  }
  // Drops the 7 characters of "Usage: " and moves past the line. When no such line exists, the
  // whole text has become the description.
  if (i < lines.size()) help.usage = lines[i++].substr(7);
  std::vector<HelpItem>* list = nullptr;
  for (; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line == "Positionals:") list = &help.positionals;
    if (line == "Options:") list = &help.options;
    if (line == "Subcommands:") list = &help.subcommands;
    if (is_heading(line)) continue;
    if (line.empty()) {
      // A blank line closes the section, so an indented line after it goes to `after` until
      // another heading opens a list.
      list = nullptr;
      continue;
    }
    if (list != nullptr && line.rfind("  ", 0) == 0) {
      list->push_back(item_of(line));
    } else {
      list = nullptr;
      help.after.push_back(line);
    }
  }
  return help;
}

std::string calc_output(const std::vector<std::string>& arguments) {
  std::vector<const char*> argv = {"quendral-calc"};
  // argv only borrows these pointers; `arguments` has to stay unchanged until cli::run returns.
  for (const auto& a : arguments) argv.push_back(a.c_str());
  cli::StringSink out, err;
  cli::run(static_cast<int>(argv.size()), argv.data(), out, err, cli::Surroundings{});
  return out.text();
}

}  // namespace docs
