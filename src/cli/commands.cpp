// Helpers that every command uses to turn the command line into inputs and
// an output form.
#include "cli/commands.h"

#include "base/refusal.h"
#include "cli/input_file.h"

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

Argument positional(std::string name, std::string help, std::string type_name, std::string& text) {
  Argument a =
      named(Argument::Kind::kPositional, std::move(name), std::move(help), std::move(type_name));
  a.text = &text;
  a.required = true;
  return a;
}

Argument option(std::string name, std::string help, std::string type_name, std::string& text,
                bool required) {
  Argument a =
      named(Argument::Kind::kOption, std::move(name), std::move(help), std::move(type_name));
  a.text = &text;
  a.required = required;
  return a;
}

Argument option(std::string name, std::string help, std::string type_name,
                std::optional<std::string>& text) {
  Argument a =
      named(Argument::Kind::kOption, std::move(name), std::move(help), std::move(type_name));
  a.maybe = &text;
  return a;
}

Argument flag(std::string name, std::string help, bool& value) {
  Argument a = named(Argument::Kind::kFlag, std::move(name), std::move(help), "");
  a.flag = &value;
  return a;
}

std::vector<Argument> no_arguments(Invocation& /*invocation*/) {
  return {};
}

GivenInputs gathered_inputs(const Invocation& invocation) {
  GivenInputs base;
  if (invocation.from_file) base = read_input_file(*invocation.from_file);
  return override_with(base, invocation.inputs);
}

Form output_form(const Invocation& invocation) {
  if (invocation.json && invocation.csv) throw base::Refusal("--json and --csv exclude each other");
  if (invocation.json) return Form::kJson;
  if (invocation.csv) return Form::kCsv;
  return Form::kTable;
}

void write_option_file(std::string_view option, const std::string& path, std::string_view text) {
  try {
    write_file(path, text);
  } catch (const WriteFailed& e) {
    throw base::Refusal(option, path, std::string("cannot be written: ") + e.what());
  }
}

}  // namespace cli
