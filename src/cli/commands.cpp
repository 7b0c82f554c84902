// The pieces every command shares: its arguments as declared, the inputs
// and the design the shared options give, the output form.
#include "cli/commands.h"

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/held_design.h"
#include "cli/input_file.h"
#include "cli/quantity.h"
#include "display/input_table.h"
#include "display/result_table.h"

namespace cli {
namespace {

Argument named(Argument::Kind kind, std::string name, std::string help, std::string type_name) {
  Argument a;
  a.kind = kind;
  a.name = std::move(name);
  a.help = std::move(help);
  a.type_name = std::move(type_name);
  return a;
}

}  // namespace

// Takes the percentage of the travel left to the coil, not of the antenna's height: the midpoint
// can only move between half a coil above the base and half a coil below the top.
double coil_height_at(const std::string& position, std::optional<double> HA,
                      std::optional<double> CL) {
  const double p = parse_quantity(position, display::Dimension::kMetres, "--coil-position");
  if (!HA || !CL) {
    throw base::Refusal(
        "--coil-position needs --height and --coil-length, and a sweep of neither: the coil "
        "height follows from all three");
  }
  // CL is in millimetres and HA in metres, so both terms are brought to metres here. A 200 mm coil
  // wanted at 1.25 m on a 2.5 m antenna gives half 0.1 and available 2.3, and K = 1.15 / 2.3 * 100
  // = 50.
  const double half = *CL / 2000, available = *HA - *CL / 1000;
  const double K = (p - half) / available * 100;
  // The tests are negated so that a NaN is refused too, as when a coil as long as the antenna
  // makes available 0. K of exactly 0 or 100 is accepted.
  if (!(available > 0) || !(K >= 0 && K <= 100)) {
    throw base::Refusal("--coil-position", position,
                        "puts the coil's midpoint beyond the antenna: a " + base::note_text(*CL) +
                            " mm coil on " + base::note_text(*HA) + " m sits from " +
                            base::note_text(half) + " to " + base::note_text(*HA - half) +
                            " m above the base");
  }
  return K;
}

void Arguments::positional(std::string name, std::string help, std::string type_name,
                           std::string& text) {
  Argument a =
      named(Argument::Kind::kPositional, std::move(name), std::move(help), std::move(type_name));
  // Only the address is kept, so the text must outlive this list; with_arguments holds such texts
  // in a shared pointer.
  a.text = &text;
  a.required = true;
  list_.push_back(std::move(a));
}

void Arguments::option(std::string name, std::string help, std::string type_name,
                       std::string& text) {
  Argument a =
      named(Argument::Kind::kOption, std::move(name), std::move(help), std::move(type_name));
  a.text = &text;
  list_.push_back(std::move(a));
}

void Arguments::option(std::string name, std::string help, std::string type_name,
                       std::optional<std::string>& text, bool required) {
  Argument a =
      named(Argument::Kind::kOption, std::move(name), std::move(help), std::move(type_name));
  a.maybe = &text;
  a.required = required;
  list_.push_back(std::move(a));
}

void Arguments::flag(std::string name, std::string help, bool& value) {
  Argument a = named(Argument::Kind::kFlag, std::move(name), std::move(help), "");
  a.flag = &value;
  list_.push_back(std::move(a));
}

Form CommandLine::form() const {
  if (shared_.json && shared_.csv) throw base::Refusal("--json and --csv exclude each other");
  if (shared_.json) return Form::kJson;
  if (shared_.csv) return Form::kCsv;
  return Form::kTable;
}

std::string CommandLine::option_for(model::Input input) const {
  // Asked first because the position is kept apart from the other inputs. An input that only a
  // file gave yields an empty answer, so gave() is false for it.
  if (input == model::Input::kK && shared_.coil_position) return "--coil-position";
  if (!shared_.inputs[input]) return "";
  return "--" + std::string(display::input_row(input).option);
}

// Typed inputs go over the file's before the position becomes a height, so HA and CL may each come
// from either source.
GivenInputs CommandLine::given() const {
  GivenInputs base;
  if (shared_.from_file) base = read_input_file(*shared_.from_file);
  GivenInputs values = override_with(base, shared_.inputs);
  const bool wire = build().wire.given();
  if (shared_.coil_position) {
    // Tests the typed height alone: a height from the file is no conflict and is replaced below.
    if (shared_.inputs.K) {
      throw base::Refusal("--coil-position and --coil-height place the same coil: give one");
    }
    if (wire) {
      throw base::Refusal(
          "--coil-position needs the coil's length, which --wire-dia finds: give --coil-height");
    }
    values.K = coil_height_at(*shared_.coil_position, values.HA, values.CL);
  }
  // Set last, over a coil length from the file. The refusal above keeps this starting value from
  // being used to place a coil.
  if (wire) values[model::Input::kCL] = coil_length_searched_from();
  return values;
}

model::AntennaBuild CommandLine::build() const {
  FileBuild file;
  if (shared_.from_file) file = read_build_file(*shared_.from_file);
  const InputTexts& line = shared_.inputs;
  BuildTexts texts = merged(file.build, shared_.build);
  if (line.CL) {
    // Only a typed wire clashes with a typed coil length, so this looks at shared_.build; texts
    // may hold the file's wire as well.
    if (shared_.build.wire_dia) {
      throw base::Refusal("--wire-dia finds the coil length: give it or --coil-length, not both");
    }
    texts.wire_dia.reset();  // the coil length on the command line over a file's wire
  }
  // Each diameter falls back to the file's on its own, so a typed DIA1 can stand beside the file's
  // DIA2.
  return parse_build(texts, line.DIA1 ? line.DIA1 : file.lower_dia,
                     line.DIA2 ? line.DIA2 : file.upper_dia, coil_length_searched_from());
}

HeldDesign CommandLine::design(std::optional<model::Input> supplied) const {
  HeldDesign held = held_design(require_all(given(), supplied), build());
  // Judges the calculated design, so it has to follow held_design.
  refuse_unbuildable(held.design);
  return held;
}

std::string results_line() {
  return "Results, as named in CSV, JSON and sweep --y: " + display::result_names_with_units();
}

std::string help_footer(const Command& command) {
  return (command.footer != nullptr ? command.footer() + "\n" : std::string()) + results_line();
}

}  // namespace cli
