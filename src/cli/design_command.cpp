// `design`, the default command: one design, as the data screen shows it.
#include "cli/commands.h"
#include "cli/held_design.h"

namespace cli {
namespace {

Outcome run_design(const Invocation& invocation, const Surroundings& /*surroundings*/) {
  const Form form = output_form(invocation);
  HeldDesign held = held_design(require_all(gathered_inputs(invocation)));
  Outcome outcome{"", std::move(held.notes)};
  switch (form) {
    case Form::kTable:
      outcome.out = design_table(held.design);
      break;
    case Form::kCsv:
      outcome.out = csv_header() + csv_row(held.design);
      break;
    case Form::kJson:
      outcome.out = json_text(design_json(held.design));
      break;
  }
  return outcome;
}

}  // namespace

const Command kDesignCommand = {
    "design",
    "One design: the inputs and the sixteen results of the data screen (the default command)",
    no_arguments, nullptr, run_design};

}  // namespace cli
