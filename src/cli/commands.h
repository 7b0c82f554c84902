// The subcommands of quendral-calc as one static table. A command is one
// file: it declares its own positionals and options, bound to texts it
// owns, and gets back from the declaration what runs it on them. The
// application adds the options every command shares (the eight inputs,
// --from, --json, --csv) and turns the declarations into the command line
// parser's. To add a command, define a Command in its own file, give it a
// row in command_table.cpp and a line in CMakeLists.txt.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/build_options.h"
#include "cli/given_inputs.h"
#include "cli/held_design.h"
#include "cli/output_form.h"
#include "cli/text_sink.h"

namespace cli {

// What a command needs of the place its output goes to.
struct Surroundings {
  int columns = 80;      // width for a chart
  bool unicode = false;  // the terminal shows UTF-8 box and braille characters
};

// The options every command shares, as typed.
struct SharedOptions {
  InputTexts inputs;
  BuildTexts build;
  // The coil's midpoint above the base, in place of --coil-height.
  std::optional<std::string> coil_position;
  std::optional<std::string> from_file;
  bool json = false;
  bool csv = false;
};

// What a command runs on besides its own arguments.
class CommandLine {
 public:
  CommandLine(const SharedOptions& shared, const Surroundings& surroundings)
      : shared_(shared), surroundings_(surroundings) {}

  // The output form that --json and --csv ask for; throws Refusal when both.
  Form form() const;
  // The option that gave `input` on the command line ("--coil-height", or
  // "--coil-position" for the coil height); empty when none did.
  std::string option_for(model::Input input) const;
  // Whether an option gave `input` on the command line.
  bool gave(model::Input input) const { return !option_for(input).empty(); }
  // The inputs of --from, with the options over them. With a wire given
  // (--wire-dia) the coil length is found, not given: it holds its lower
  // limit, which the calculation starts its search from. --coil-position
  // gives the coil height 100 (position - CL / 2) / (HA - CL), as the
  // height and the coil length are given. Throws Refusal for
  // --coil-position with --coil-height or --wire-dia, or a position the
  // coil does not fit at.
  GivenInputs given() const;
  // The build of --from and the options over it: the conductors' sections,
  // the hat, the metals and the coil's wire. Throws Refusal for a build
  // option that is wrong, or --wire-dia with --coil-length.
  model::AntennaBuild build() const;
  // The design of the given inputs and build, each input required but
  // `supplied` (which the command finds itself), held and calculated as the
  // data screen does, with its notes. Throws Refusal naming every missing or
  // wrong input, sections that do not fit the conductor (with the lengths
  // that would) and a wire that no coil has.
  HeldDesign design(std::optional<model::Input> supplied = std::nullopt) const;
  const Surroundings& surroundings() const { return surroundings_; }

 private:
  const SharedOptions& shared_;
  const Surroundings& surroundings_;
};

// Where a command writes. Its text for stdout goes out as it is made, so a
// command of many rows (a sweep) holds none of them; its notes for stderr,
// one line each without a line end, are kept and written by the
// application after the command has ended. A command finds every mistake
// in what it was given (and throws Refusal) before its first write, so
// that a refused command writes nothing on stdout.
class CommandOutput {
 public:
  explicit CommandOutput(TextSink& out) : out_(out) {}
  // Throws WriteFailed when the text cannot be written.
  void write(std::string_view text) { out_.write(text); }
  void note(std::string line) { notes_.push_back(std::move(line)); }
  void notes(std::vector<std::string> lines) {
    for (auto& line : lines) notes_.push_back(std::move(line));
  }
  const std::vector<std::string>& noted() const { return notes_; }

 private:
  TextSink& out_;
  std::vector<std::string> notes_;
};

// One positional or option of a command, bound to where its text lands.
struct Argument {
  enum class Kind { kPositional, kOption, kFlag };
  Kind kind = Kind::kOption;
  std::string name;                             // "VAR", "--plot"
  std::string help;                             // one line for --help
  std::string type_name;                        // "QUANTITY"; empty for a flag
  std::string* text = nullptr;                  // a positional or an option
  std::optional<std::string>* maybe = nullptr;  // an option that may be absent
  bool* flag = nullptr;                         // a flag
  bool required = false;
  std::vector<std::string> choices;  // the values it takes, when it names one of a list
};

// The arguments a command declares, in the order of its --help.
class Arguments {
 public:
  void positional(std::string name, std::string help, std::string type_name, std::string& text);
  void option(std::string name, std::string help, std::string type_name, std::string& text);
  void option(std::string name, std::string help, std::string type_name,
              std::optional<std::string>& text, bool required = false);
  void flag(std::string name, std::string help, bool& value);
  // The values the argument declared last takes, for shell completion.
  void choices(std::vector<std::string> values) { list_.back().choices = std::move(values); }
  const std::vector<Argument>& list() const { return list_; }

 private:
  std::vector<Argument> list_;
};

// Runs a command on the arguments it declared: writes its output to
// `output`, or throws Refusal for a mistake in what was given before
// anything is written.
using CommandRun = std::function<void(const CommandLine& line, CommandOutput& output)>;

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for --help
  // Declares the command's own arguments, bound to texts the returned run
  // owns.
  CommandRun (*declare)(Arguments& arguments);
  // Text after the options in the command's --help; nullptr for none.
  std::string (*footer)();
};

// The coil height (percent) that puts the midpoint of a coil CL mm long
// `position` (a length as typed) above the base of an antenna HA m high:
// 100 (position - CL / 2) / (HA - CL). Throws Refusal naming
// --coil-position for a text that is not a length, a position the coil
// does not fit at, or HA or CL not given.
double coil_height_at(const std::string& position, std::optional<double> HA,
                      std::optional<double> CL);

// Every command, the one that runs when none is named first.
std::span<const Command* const> commands();

// The line that ends every --help: the results every command prints with
// its design, as CSV and JSON name them.
std::string results_line();

// The text after the options in `command`'s --help: its footer, then
// results_line().
std::string help_footer(const Command& command);

// The declaration of a command whose arguments land in a struct `Texts`:
// `add(arguments, texts)` declares them, `run(texts, line, output)` runs
// on what the command line gave.
template <class Texts, class Add, class Run>
CommandRun with_arguments(Arguments& arguments, Add add, Run run) {
  auto texts = std::make_shared<Texts>();
  add(arguments, *texts);
  return
      [texts, run](const CommandLine& line, CommandOutput& output) { run(*texts, line, output); };
}

}  // namespace cli
