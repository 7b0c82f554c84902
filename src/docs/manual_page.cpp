// Both pages use the plain man(7) macros (.TH, .SH, .SS, .TP, .PP, .nf)
// that every man reader knows.
#include "docs/manual_page.h"

#include <cmath>

#include "base/message.h"
#include "base/number_text.h"
#include "cli/app.h"
#include "cli/commands.h"
#include "display/data_keys.h"
#include "display/input_table.h"

namespace docs {
namespace {

// Escaping comes before the guard: the other way round, roff_text would turn the guard's own
// backslash into "\e". The zero-width "\&" makes ".x" print as text instead of being taken for a
// request. An empty text gives a bare newline.
std::string roff_line(std::string_view text) {
  std::string line = roff_text(text);
  if (!line.empty() && (line[0] == '.' || line[0] == '\'')) line = "\\&" + line;
  return line + "\n";
}

// An item of a list: its signature in bold, then what it says.
std::string list_item(const HelpItem& item) {
  // The signature needs no guard against a leading dot because it follows ".B " on the same line;
  // the text starts a line of its own and so goes through roff_line. .TP takes the line after it
  // as the tag, so the order is fixed.
  return ".TP\n.B " + roff_text(item.signature) + "\n" + roff_line(item.text);
}

// The lines after the lists: each a paragraph, the indented ones kept as
// they are.
std::string notes(const std::vector<std::string>& lines) {
  std::string out;
  // True while a .nf block is open. The macros are written only where the indentation changes, so
  // neighbouring indented lines share one block: "A", "  b", "  c", "D" gives .PP, A, .nf, b, c,
  // .fi, .PP, D.
  bool kept = false;
  for (const std::string& line : lines) {
    const bool indented = line.rfind("  ", 0) == 0;
    if (indented && !kept) out += ".nf\n";
    if (!indented && kept) out += ".fi\n";
    if (!indented) out += ".PP\n";
    out += roff_line(line);
    kept = indented;
  }
  // A block still open at the end is closed here, or the sections after it would be set unfilled
  // too.
  if (kept) out += ".fi\n";
  return out;
}

// Compares whole signatures and not the texts, so an option with the same name but another type
// counts as the command's own and is listed in its section.
bool is_shared(const HelpItem& item, const HelpText& top) {
  for (const HelpItem& t : top.options) {
    if (t.signature == item.signature) return true;
  }
  return false;
}

std::string command_section(const std::string& name, const HelpText& help, const HelpText& top) {
  std::string out = ".SS " + roff_text(name) + "\n";
  for (const auto& line : help.description) out += roff_line(line);
  // Drops the program's name, which already stands in bold on the line before: "quendral-calc
  // sweep [OPTIONS] VAR" leaves "sweep [OPTIONS] VAR". In a usage without a blank, npos + 1 wraps
  // to 0 and the whole text stays.
  out += ".PP\n.B quendral-calc\n" + roff_line(help.usage.substr(help.usage.find(' ') + 1));
  for (const HelpItem& item : help.positionals) out += list_item(item);
  for (const HelpItem& item : help.options) {
    if (!is_shared(item, top)) out += list_item(item);
  }
  return out + notes(help.after);
}

// "1 %" for a key that scales its input, "0.15 percentage points" for one
// that adds to a percentage.
std::string step_text(const display::DataKey& key) {
  if (key.action == display::KeyAction::kDivide || key.action == display::KeyAction::kMultiply) {
    // The key holds a factor, so 1.002 gives 0.002 * 1000 = 2 and then 0.2 %. Rounding at that
    // point removes the binary noise of by - 1 and limits the percentage to one decimal.
    return base::note_text(std::round((key.by - 1) * 1000) / 10) + " %";
  }
  const std::string unit(display::input_row(key.input).unit);
  // A step added to a percentage is named in points, since "0.15 %" could be read as a share of
  // the current value.
  return base::note_text(key.by) + " " + (unit == "%" ? "percentage points" : unit);
}

// "Coil height" as in "the coil height".
std::string lower_first(std::string_view caption) {
  std::string text(caption);
  // Works on ASCII capitals alone, whose small letters lie 32 higher ('C' 67, 'c' 99); other first
  // characters and an empty caption pass unchanged.
  if (!text.empty() && text[0] >= 'A' && text[0] <= 'Z') text[0] = static_cast<char>(text[0] + 32);
  return text;
}

std::string key_items() {
  std::string out;
  for (const display::DataKey& key : display::kDataKeys) {
    // Looked up for every key, also for quit and introduction, whose texts do not use it, so
    // key.input must name a row for them as well.
    const std::string caption = lower_first(display::input_row(key.input).caption);
    std::string what;
    // There is no default: an action added to KeyAction without a case here would leave the key
    // with an empty description.
    switch (key.action) {
      case display::KeyAction::kReenter:
        what = "enter the " + caption + " again";
        break;
      case display::KeyAction::kDivide:
      case display::KeyAction::kSubtract:
        what = "the " + caption + " down by " + step_text(key);
        break;
      case display::KeyAction::kMultiply:
      case display::KeyAction::kAdd:
        what = "the " + caption + " up by " + step_text(key);
        break;
      case display::KeyAction::kIntroduction:
        what = "back to the introduction";
        break;
      case display::KeyAction::kQuit:
        what = "quit";
        break;
    }
    out += ".TP\n.B " + roff_text(std::string(1, key.key)) + "\n" + roff_line(what);
  }
  return out;
}

std::string input_items() {
  std::string out;
  for (const display::InputRow& row : display::kInputRows) {
    out += ".TP\n.B " + roff_text(std::string(row.caption)) + "\n" +
           roff_line(std::string(row.unit_text) + "; key " + std::string(1, row.key) + "; --" +
                     std::string(row.option) + " in quendral-calc");
  }
  return out;
}

}  // namespace

// Goes through the text once, character by character, so an added backslash is not escaped again:
// "a\b-c" becomes "a\eb\-c". An escaped hyphen prints as a plain minus, so option names can be
// copied from the page.
std::string roff_text(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  return out;
}

// Builds the page from its arguments alone, without running the tool, so it can be tried on
// made-up help. Text passed in must go through the escaping helpers, while the literals here are
// already roff and have their hyphens escaped by hand.
std::string calc_manual_page(const HelpText& top,
                             const std::vector<std::pair<std::string, HelpText>>& commands,
                             std::string_view version) {
  std::string out = ".TH QUENDRAL\\-CALC 1 \"\" \"" + roff_text(version) + "\" \"User Commands\"\n";
  out +=
      ".SH NAME\nquendral\\-calc \\- the design of a short coil\\-loaded vertical antenna "
      "from the command line\n";
  out += ".SH SYNOPSIS\n.B quendral\\-calc\n[\\fICOMMAND\\fR] [\\fIOPTIONS\\fR]\n";
  out += ".SH DESCRIPTION\n";
  for (const auto& line : top.description) out += roff_line(line);
  out += ".SH OPTIONS\nEvery command takes these but \\-\\-version.\n";
  for (const HelpItem& item : top.options) out += list_item(item);
  out += notes(top.after);
  out += ".SH COMMANDS\nWithout a command, quendral\\-calc runs \\fBdesign\\fR.\n";
  for (const auto& [name, help] : commands) out += command_section(name, help, top);
  out += ".SH EXIT STATUS\n";
  out += ".TP\n.B 0\na result (also one with undefined values), \\-\\-help and \\-\\-version\n";
  // The nonzero codes come from the cli constants, so the page follows a change of them, but the
  // explanations beside them are fixed text.
  out += ".TP\n.B " + std::to_string(cli::kFaultExit) +
         "\nthe output could not be written, or a fault of the tool itself\n";
  out += ".TP\n.B " + std::to_string(cli::kUsageExit) +
         "\na mistake on the command line or in an input file, or a request the tool cannot "
         "carry out, told in one line on stderr\n";
  out += ".TP\n.B " + std::to_string(cli::kBrokenPipeExit) +
         "\nstdout is a pipe that was closed (a reader such as head has stopped)\n";
  out += ".SH SEE ALSO\n.BR quendral (1),\n.BR nec2c (1)\n";
  return out;
}

// Asks the tool for its help once at the top level and once per command; the sections keep the
// order of cli::commands().
std::string calc_manual_page() {
  const HelpText top = parse_help(calc_output({"--help"}));
  std::vector<std::pair<std::string, HelpText>> commands;
  for (const cli::Command* command : cli::commands()) {
    const std::string name(command->name);
    commands.emplace_back(name, parse_help(calc_output({name, "--help"})));
  }
  return calc_manual_page(top, commands, base::name_and_version());
}

// Only the inputs and keys sections follow the tables. The prose is fixed, including its count of
// eight inputs and the screen size, and has to be changed by hand along with them.
std::string screen_manual_page() {
  std::string version(base::name_and_version());
  // Puts this program's name in place of the first word: "quendral-calc 1" becomes "quendral 1".
  // Without a blank the whole text would be replaced.
  version.replace(0, version.find(' '), "quendral");
  std::string out = ".TH QUENDRAL 1 \"\" \"" + roff_text(version) + "\" \"User Commands\"\n";
  out +=
      ".SH NAME\nquendral \\- design a short coil\\-loaded vertical antenna on an 80 x 25 "
      "screen\n";
  out += ".SH SYNOPSIS\n.B quendral\n";
  out +=
      ".SH DESCRIPTION\n"
      "quendral designs a short, ground\\-mounted vertical antenna brought to resonance by a "
      "loading coil. From eight typed quantities it designs the coil for the chosen coil "
      "height and shows the radiation resistance, the losses, the feedpoint impedance and the "
      "radiating efficiency against a quarter\\-wave vertical over the same ground. It takes "
      "no arguments and runs full screen on a terminal of at least 80 x 25.\n"
      ".PP\nPress E on the introduction to enter the eight values, each ended by Enter (one "
      "line of eight numbers will do); the step keys then nudge the inputs while the results "
      "follow. A result the model cannot evaluate shows as \\-\\-\\-.\n";
  out += ".SH INPUTS\n" + input_items();
  out += ".SH KEYS ON THE DATA SCREEN\n" + key_items();
  out += ".SH SEE ALSO\n.BR quendral\\-calc (1)\n";
  return out;
}

}  // namespace docs
