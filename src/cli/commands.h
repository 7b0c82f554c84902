// The subcommands of quendral-calc as one static table. A command declares
// its own positionals and options as data and runs on what the command line
// gave; the application adds the options every command shares (the eight
// inputs, --from, --json, --csv) and turns the declarations into the command
// line parser's. To add a command, define a Command in its own file and list
// it in kCommands.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/design_output.h"
#include "cli/inputs.h"
#include "cli/text_sink.h"

namespace cli {

struct SweepArgs {
  std::string variable, from, to, step;
  bool plot = false;
  std::string y;                   // result key for the chart; empty for the efficiency
  std::optional<std::string> svg;  // file for an SVG chart
};

struct NecArgs {
  std::optional<std::string> output;  // file for the deck; stdout when empty
  std::string ground_model = "perfect";
  bool lossless = false;
};

struct CheckArgs {
  std::optional<std::string> nec2c;  // the engine's path; nec2c on PATH when empty
};

struct BuildArgs {
  std::string wire = "awg";
  std::string lead = "100";        // mm at each end, as typed
  std::optional<std::string> svg;  // file for the build sheet
};

struct TrimArgs {
  std::optional<std::string> measured_r;  // ohms at the measured resonance, as typed
};

struct OptimizeArgs {
  std::optional<std::string> vary;  // inputs to search, comma-separated
  std::optional<std::string> max_coil_length, max_coil_dia;
};

struct ResponseArgs {
  std::optional<std::string> span, points, z0, network;
  bool plot = false;
  std::optional<std::string> svg;  // file for an SVG chart
};

struct MatchArgs {
  std::optional<std::string> z0, power, q_inductor, q_capacitor;
};

// Everything the command line gave, as typed.
struct Invocation {
  InputTexts inputs;
  std::optional<std::string> from_file;
  bool json = false;
  bool csv = false;
  SweepArgs sweep;
  NecArgs nec;
  CheckArgs check;
  std::string measured_r;                    // ground: ohms, as typed
  std::string power;                         // power, build: watts, as typed
  std::optional<std::string> measured_freq;  // ground, trim: MHz, as typed
  BuildArgs build;
  TrimArgs trim;
  OptimizeArgs optimize;
  ResponseArgs response;
  MatchArgs match;
};

// What a command needs of the place its output goes to.
struct Surroundings {
  int columns = 80;      // width for a chart
  bool unicode = false;  // the terminal shows UTF-8 box and braille characters
};

// Where a command writes. Its text for stdout goes out as it is made, so a
// command of many rows (a sweep) holds none of them; its notes for stderr,
// one line each without a line end, are kept and written by the
// application after the command has ended. A command finds every mistake
// in what it was given (and throws base::Refusal) before its first write, so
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
};

Argument positional(std::string name, std::string help, std::string type_name, std::string& text);
Argument option(std::string name, std::string help, std::string type_name, std::string& text,
                bool required = false);
Argument option(std::string name, std::string help, std::string type_name,
                std::optional<std::string>& text);
Argument flag(std::string name, std::string help, bool& value);

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for --help
  // The command's own arguments, bound into `invocation`.
  std::vector<Argument> (*arguments)(Invocation& invocation);
  // Text after the options in the command's --help; nullptr for none.
  std::string (*footer)();
  // Writes the command's output to `output`. Throws base::Refusal for a
  // mistake in what was given, before anything is written.
  void (*run)(const Invocation& invocation, const Surroundings& surroundings,
              CommandOutput& output);
};

extern const Command kDesignCommand;
extern const Command kSweepCommand;
extern const Command kOptimizeCommand;
extern const Command kNecCommand;
extern const Command kGroundCommand;
extern const Command kPowerCommand;
extern const Command kCheckCommand;
extern const Command kBuildCommand;
extern const Command kTrimCommand;
extern const Command kResponseCommand;
extern const Command kMatchCommand;

// The first command is the one that runs when none is named.
inline constexpr std::array<const Command*, 11> kCommands = {
    &kDesignCommand, &kSweepCommand,    &kOptimizeCommand, &kNecCommand,
    &kGroundCommand, &kPowerCommand,    &kCheckCommand,    &kBuildCommand,
    &kTrimCommand,   &kResponseCommand, &kMatchCommand};

// Helpers shared by the commands.

// The arguments of a command that has none of its own.
std::vector<Argument> no_arguments(Invocation& invocation);

// The inputs of --from, with the options over them.
GivenInputs gathered_inputs(const Invocation& invocation);

// The output form that --json and --csv ask for; throws base::Refusal when both.
Form output_form(const Invocation& invocation);

// Writes the file that an option (--svg, --output) names. A file that cannot
// be written is a mistake in the command line: base::Refusal naming the option
// and the path.
void write_option_file(std::string_view option, const std::string& path, std::string_view text);

}  // namespace cli
