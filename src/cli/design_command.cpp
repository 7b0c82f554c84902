// `design`, the default command: one design, as the data screen shows it.
#include "cli/commands.h"
#include "cli/design_output.h"

namespace cli {
namespace {

void run_design(const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  HeldDesign held = line.design();
  output.notes(std::move(held.notes));
  output.write(design_output(form, held.design));
}

CommandRun declare_design(Arguments& /*arguments*/) {
  return run_design;
}

}  // namespace

extern const Command kDesignCommand = {
    "design",
    "One design: the inputs and the sixteen results of the data screen (the default command)",
    declare_design, nullptr};

}  // namespace cli
