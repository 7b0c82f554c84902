// Every command and the bare tool share the input options; a command's own
// arguments come from its row of the command table. This is the one place
// that knows the command line parser, CLI11. The options are plain
// strings to CLI11, so all number and unit parsing, and its messages, are
// the tool's own.
#include "cli/app.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <sstream>
#include <string>

#include "base/message.h"
#include "base/refusal.h"
#include "cli/quantity.h"
#include "cli/unknown_argument.h"
#include "display/result_table.h"

namespace cli {
namespace {

constexpr const char* kName = "quendral-calc";
// Bytes of a library's message shown at most.
constexpr std::size_t kLibraryMessageBytes = 200;

// "Coil height" as the start of an option's description: "coil height".
std::string lower_first(std::string_view text) {
  std::string out(text);
  if (!out.empty() && out[0] >= 'A' && out[0] <= 'Z') out[0] = static_cast<char>(out[0] + 32);
  return out;
}

std::string input_help(const display::InputRow& field) {
  const std::string units = unit_list(field.dimension);
  const bool conductor = field.input == model::Input::kDIA1 || field.input == model::Input::kDIA2;
  return lower_first(field.caption) + ", " + std::string(field.unit_text) +
         (units.empty() ? "" : " (units: " + units + ")") +
         (conductor ? std::string(kSectionsHelp) : "");
}

// An option whose text, the last one given, lands in `target`.
CLI::Option* add_text_option(CLI::App& app, const std::string& name,
                             std::optional<std::string>& target, const std::string& help) {
  return app
      .add_option_function<std::string>(
          name, [&target](const std::string& text) { target = text; }, help)
      ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void add_shared_options(CLI::App& app, SharedOptions& shared) {
  app.set_help_flag("-h,--help", "print this help and exit");
  for (const auto& field : display::kInputRows) {
    add_text_option(app, "--" + std::string(field.option), shared.inputs[field.input],
                    input_help(field))
        ->type_name(std::string(placeholder(field.dimension)));
  }
  for (const BuildOption& o : kBuildOptions) {
    std::optional<std::string>& text = shared.build.*o.text;
    if (o.type_name.empty()) {
      app.add_flag_callback(
          "--" + std::string(o.name), [&text] { text = "true"; }, std::string(o.help));
    } else {
      add_text_option(app, "--" + std::string(o.name), text, std::string(o.help))
          ->type_name(std::string(o.type_name));
    }
  }
  add_text_option(app, "--coil-position", shared.coil_position,
                  "coil midpoint's height above the base, metres (units: m, cm, mm, ft, in), in "
                  "place of --coil-height, which is then 100 (position - coil length / 2) / "
                  "(height - coil length) of the height as given")
      ->type_name("LENGTH");
  add_text_option(app, "--from", shared.from_file,
                  "read the inputs from a JSON file as --json writes it; options override it")
      ->type_name("FILE");
  app.add_flag("--json", shared.json, "every input and result at full precision, as JSON");
  app.add_flag("--csv", shared.csv, "a CSV header line, then the values at full precision");
}

// A command's declared arguments as options of its subcommand `sub`.
void add_command_arguments(CLI::App& sub, const std::vector<Argument>& arguments) {
  for (const Argument& a : arguments) {
    CLI::Option* added = nullptr;
    switch (a.kind) {
      case Argument::Kind::kFlag:
        added = sub.add_flag(a.name, *a.flag, a.help);
        break;
      case Argument::Kind::kPositional:
      case Argument::Kind::kOption:
        added = a.maybe != nullptr ? sub.add_option(a.name, *a.maybe, a.help)
                                   : sub.add_option(a.name, *a.text, a.help);
        added->type_name(a.type_name);
        break;
    }
    if (a.required) added->required();
  }
}

// One subcommand of the parser, and what runs the command on what it parsed.
struct Parsed {
  const Command* command;
  CLI::App* sub;
  CommandRun run;  // empty until the subcommand's arguments are declared
};

// The options and arguments of `p`'s command on its subcommand, and its run.
void declare(Parsed& p, SharedOptions& shared) {
  add_shared_options(*p.sub, shared);
  Arguments arguments;
  p.run = p.command->declare(arguments);
  add_command_arguments(*p.sub, arguments.list());
  const std::string footer = help_footer(*p.command);
  if (!footer.empty()) p.sub->footer(footer);
}

// Every command is a subcommand by its name and summary, for the tool's
// --help and for the parser to find. With Parsers::kChosen a command's
// options are declared only when the parser has found its name, before it
// reads the arguments that follow: a run declares one command's options,
// not every command's.
void configure(CLI::App& app, SharedOptions& shared, std::vector<Parsed>& subs, Parsers parsers) {
  app.description(
      "The design of a short coil-loaded vertical antenna from the command line. Lengths may "
      "carry a unit (10ft, 25.4mm), frequencies MHz or kHz. Every result is limited and "
      "calculated as on the data screen.");
  app.set_version_flag("--version", std::string(base::name_and_version()),
                       "print the program's name and version and exit");
  app.require_subcommand(0, 1);
  add_shared_options(app, shared);
  app.footer(results_line());
  subs.reserve(commands().size());  // each callback holds its element
  for (const Command* command : commands()) {
    CLI::App* sub = app.add_subcommand(std::string(command->name), std::string(command->summary));
    Parsed& p = subs.emplace_back(Parsed{command, sub, {}});
    if (parsers == Parsers::kEvery) {
      declare(p, shared);
    } else {
      sub->preparse_callback([&p, &shared](std::size_t) { declare(p, shared); });
    }
  }
}

// A message of CLI11, which may quote a whole argument: made safe and cut.
std::string library_message(std::string_view text) {
  const std::string line = base::one_line(text);
  return line.size() <= kLibraryMessageBytes ? line : base::excerpt(line, kLibraryMessageBytes);
}

// The long names of the options `app` takes.
std::vector<std::string> long_names(const CLI::App& app) {
  std::vector<std::string> names;
  for (const CLI::Option* o : app.get_options()) {
    for (const std::string& name : o->get_lnames()) names.push_back("--" + name);
  }
  return names;
}

// Each option of a command's own, with the commands that take it.
std::vector<std::pair<std::string, std::vector<std::string>>> option_takers() {
  std::vector<std::pair<std::string, std::vector<std::string>>> takers;
  for (const Command* command : commands()) {
    Arguments arguments;
    command->declare(arguments);
    for (const Argument& a : arguments.list()) {
      if (a.kind == Argument::Kind::kPositional) continue;
      auto it = std::find_if(takers.begin(), takers.end(),
                             [&a](const auto& t) { return t.first == a.name; });
      if (it == takers.end()) it = takers.insert(takers.end(), {a.name, {}});
      it->second.emplace_back(command->name);
    }
  }
  return takers;
}

// The project's own line for arguments the parser left over, when it left
// any; else the parser's.
std::string parse_error_line(const CLI::ParseError& e, const CLI::App& app,
                             const std::vector<Parsed>& subs) {
  const CLI::App* chosen = &app;
  std::string command;
  for (const Parsed& p : subs) {
    if (p.sub->parsed()) {
      chosen = p.sub;
      command = std::string(p.command->name);
    }
  }
  UnexpectedArguments u{chosen->remaining(), command, long_names(*chosen), {}, option_takers()};
  if (u.words.empty()) return library_message(e.what());
  for (const Command* c : commands()) u.command_names.emplace_back(c->name);
  return unexpected_argument_message(u);
}

// Parses the command line and runs the command it names; the lines for
// stderr go to `lines`. Returns the exit code.
int parse_and_run(int argc, const char* const* argv, TextSink& out, std::vector<std::string>& lines,
                  const Surroundings& surroundings, Parsers parsers) {
  SharedOptions shared;
  CLI::App app{"", kName};
  std::vector<Parsed> subs;
  configure(app, shared, subs, parsers);
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& e) {  // --help, --version
    std::ostringstream text, error;
    const int code = app.exit(e, text, error);
    out.write(text.str());
    out.flush();
    if (!error.str().empty()) lines.push_back(error.str());
    return code;
  } catch (const CLI::ParseError& e) {
    lines.push_back(std::string(kName) + ": " + parse_error_line(e, app, subs));
    return kUsageExit;
  }
  const Parsed* chosen = &subs.front();  // the default command's arguments all take their defaults
  for (const Parsed& p : subs) {
    if (p.sub->parsed()) chosen = &p;
  }
  CommandRun run = chosen->run;
  if (!run) {
    Arguments unparsed;
    run = chosen->command->declare(unparsed);
  }
  CommandOutput output(out);
  try {
    run(CommandLine(shared, surroundings), output);
    out.flush();
  } catch (const base::Refusal& e) {
    lines.push_back(std::string(kName) + ": " + e.what());
    return kUsageExit;
  } catch (const WriteFailed&) {
    throw;
  } catch (const std::exception& e) {  // a fault of the tool, not of the user
    lines.push_back(std::string(kName) + ": internal error: " + library_message(e.what()));
    return kFaultExit;
  }
  lines = output.noted();
  return 0;
}

}  // namespace

int run(int argc, const char* const* argv, TextSink& out, TextSink& err,
        const Surroundings& surroundings, Parsers parsers) {
  std::vector<std::string> lines;
  int code = 0;
  try {
    code = parse_and_run(argc, argv, out, lines, surroundings, parsers);
  } catch (const WriteFailed& e) {
    if (e.error() == EPIPE) return kBrokenPipeExit;
    lines = {std::string(kName) + ": " + e.what()};
    code = kFaultExit;
  }
  try {
    for (const auto& line : lines) err.write(base::one_line(line) + "\n");
    err.flush();
  } catch (const WriteFailed& e) {
    if (e.error() == EPIPE) return kBrokenPipeExit;
    return code == 0 ? kFaultExit : code;
  }
  return code;
}

}  // namespace cli
