// `design`, the default command: one design, as the data screen shows it.
#include "cli/commands.h"
#include "cli/held_design.h"

namespace cli {
namespace {

// Gathers the inputs, calculates one design and writes it once in the form asked for. Form and
// inputs are settled before the first write, so a UsageError from either leaves stdout empty.
// Moving the notes out leaves held.design intact for the switch.
void run_design(const Invocation& invocation, const Surroundings& /*surroundings*/,
                CommandOutput& output) {
  const Form form = output_form(invocation);
  HeldDesign held = held_design(require_all(gathered_inputs(invocation)));
  output.notes(std::move(held.notes));
  switch (form) {
    case Form::kTable:
      output.write(design_table(held.design));
      break;
    case Form::kCsv:
      output.write(csv_header() + csv_row(held.design));
      break;
    case Form::kJson:
      output.write(json_text(design_json(held.design)));
      break;
  }
}

}  // namespace

const Command kDesignCommand = {
    "design",
    "One design: the inputs and the sixteen results of the data screen (the default command)",
    no_arguments, nullptr, run_design};

}  // namespace cli
