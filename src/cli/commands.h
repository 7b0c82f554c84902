// The subcommands of quendral-calc as one static table. A command adds its
// own positionals and options to its CLI11 subcommand and runs on what the
// command line gave; the options every command shares (the eight inputs,
// --from, --json, --csv) are added by the application. To add a command,
// define a Command in its own file and list it in kCommands.
#pragma once

#include <CLI/CLI.hpp>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/inputs.h"
#include "cli/report.h"

namespace cli {

struct SweepArgs {
  std::string variable, from, to, step;
  bool plot = false;
  std::string y;  // result key for the chart; empty for the efficiency
};

struct NecArgs {
  std::optional<std::string> output;  // file for the deck; stdout when empty
  std::string ground_model = "perfect";
  bool lossless = false;
};

// Everything the command line gave, as typed.
struct Invocation {
  InputTexts inputs;
  std::optional<std::string> from_file;
  bool json = false;
  bool csv = false;
  SweepArgs sweep;
  NecArgs nec;
  std::string measured_r;  // ground: ohms, as typed
  std::string power;       // power: watts, as typed
};

// What a command needs of the place its output goes to.
struct Surroundings {
  int columns = 80;      // width for a chart
  bool unicode = false;  // the terminal shows UTF-8 box and braille characters
};

// A command's result: the text for stdout and the notes for stderr, one
// line each. Nothing is written until the command has succeeded.
struct Outcome {
  std::string out;
  std::vector<std::string> notes;
};

struct Command {
  std::string_view name;
  std::string_view summary;  // one line for --help
  void (*add_arguments)(CLI::App& sub, Invocation& invocation);
  // Throws UsageError for a mistake in what was given.
  Outcome (*run)(const Invocation& invocation, const Surroundings& surroundings);
};

extern const Command kDesignCommand;
extern const Command kSweepCommand;
extern const Command kOptimizeCommand;
extern const Command kNecCommand;
extern const Command kGroundCommand;
extern const Command kPowerCommand;

// The first command is the one that runs when none is named.
inline constexpr std::array<const Command*, 6> kCommands = {&kDesignCommand,   &kSweepCommand,
                                                            &kOptimizeCommand, &kNecCommand,
                                                            &kGroundCommand,   &kPowerCommand};

// Helpers shared by the commands.

// The inputs of --from, with the options over them.
PartialInputs gathered_inputs(const Invocation& invocation);

// The output form that --json and --csv ask for; throws UsageError when both.
Form output_form(const Invocation& invocation);

}  // namespace cli
