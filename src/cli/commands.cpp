// The pieces every command shares: its arguments as declared, the inputs
// and the design the shared options give, the output form.
#include "cli/commands.h"

#include "base/refusal.h"
#include "cli/input_file.h"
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

void Arguments::positional(std::string name, std::string help, std::string type_name,
                           std::string& text) {
  Argument a =
      named(Argument::Kind::kPositional, std::move(name), std::move(help), std::move(type_name));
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

GivenInputs CommandLine::given() const {
  GivenInputs base;
  if (shared_.from_file) base = read_input_file(*shared_.from_file);
  return override_with(base, shared_.inputs);
}

HeldDesign CommandLine::design(std::optional<model::Input> supplied) const {
  return held_design(require_all(given(), supplied));
}

std::string help_footer(const Command& command) {
  std::string text = command.footer != nullptr ? command.footer() : "";
  if (command.results_in_help) text += "\nResults: " + display::result_names_with_units();
  return text;
}

}  // namespace cli
