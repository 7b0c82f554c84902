// Helpers that every command uses to turn the command line into inputs and
// an output form.
#include "cli/commands.h"

#include "cli/input_file.h"
#include "cli/usage_error.h"

namespace cli {

PartialInputs gathered_inputs(const Invocation& invocation) {
  PartialInputs base;
  if (invocation.from_file) base = read_input_file(*invocation.from_file);
  return override_with(base, invocation.inputs);
}

Form output_form(const Invocation& invocation) {
  if (invocation.json && invocation.csv) throw UsageError("--json and --csv exclude each other");
  if (invocation.json) return Form::kJson;
  if (invocation.csv) return Form::kCsv;
  return Form::kTable;
}

}  // namespace cli
