// `build`: the build sheet of a design. The coil to wind in whole turns of
// a standard wire, the other size on the same former, the antenna as the
// model sees it with that coil, the trimming to expect, the voltage and heat
// at a power, and the warnings; then the design. As a table, CSV, JSON or a
// one-page SVG drawing.
#include <cmath>

#include "base/refusal.h"
#include "cli/build_output.h"
#include "cli/build_sheet.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/figures_output.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/quantity.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/power.h"
#include "pictures/build_sheet_svg.h"
#include "workshop/build_plan.h"

namespace cli {
namespace {

constexpr const char* kBuildHelp =
    "The coil is wound in whole turns of the standard wire nearest the design's (--wire awg: "
    "AWG 40 to 0000; --wire metric: the R20 series of IEC 60317-0-1, 0.100 to 5.00 mm, and bare "
    "wire to 8.00 mm); a conductor thicker than 8.25 mm (gauge below 0) is copper tube (ACR 1/8 "
    "to 2 1/8 in, or EN 1057 6 to 54 mm). The former's outer diameter is the coil diameter less "
    "one wire; the other standard size about the design's wire on that former makes another "
    "coil diameter, and the design is redone for its turns. The antenna with the coil wound is "
    "the model at fixed coil; the voltage and heat are at --power once trimmed to --freq. CSV "
    "columns and JSON keys under \"build\" follow the table.";

struct BuildTexts {
  std::string wire = "awg";
  std::string lead = "100";  // mm at each end, as typed
  std::optional<std::string> power;
  std::optional<std::string> svg;  // file for the build sheet
};

void add_build_arguments(Arguments& arguments, BuildTexts& texts) {
  arguments.option("--wire", "wire sizes to choose from: awg (default) or metric", "SYSTEM",
                   texts.wire);
  arguments.choices(display::name_list(workshop::kWireSystems, workshop::wire_system_row_name));
  arguments.option("--lead",
                   "wire at each end of the winding for its connections, mm (default 100)", "MM",
                   texts.lead);
  add_power_option(arguments,
                   "power for the coil's voltage and heat: watts, or with W or kW (default 100)",
                   texts.power);
  add_svg_option(arguments, "also write a one-page build sheet as SVG to FILE", texts.svg);
}

std::string build_footer() {
  return kBuildHelp;
}

workshop::BuildOptions build_options(const BuildTexts& texts) {
  workshop::BuildOptions o;
  o.system = named_choice(workshop::kWireSystems, workshop::wire_system_row_name, texts.wire,
                          "--wire", "a wire system")
                 .system;
  o.lead = parse_quantity(texts.lead, display::Dimension::kMillimetres, "--lead");
  if (o.lead < 0) throw base::Refusal("--lead", texts.lead, "is negative");
  if (texts.power) o.power = parse_power(*texts.power);
  return o;
}

void run_build(const BuildTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const workshop::BuildOptions options = build_options(texts);
  HeldDesign held = line.design();
  const model::Design& d = held.design;
  const workshop::BuildPlan plan = workshop::plan_build(d, options);
  if (texts.svg) {
    write_option_file("--svg", *texts.svg,
                      pictures::render_build_sheet_svg(d, build_sheet_of(plan, d)));
  }
  output.notes(std::move(held.notes));
  output.write(build_output(form, plan, d, options.system));
}

CommandRun declare_build(Arguments& arguments) {
  return with_arguments<BuildTexts>(arguments, add_build_arguments, run_build);
}

}  // namespace

extern const Command kBuildCommand = {
    "build",
    "The build sheet: whole turns of a standard wire, pitch, former, wire to buy, where the "
    "antenna with that coil resonates, how to trim it, and the coil's voltage and heat",
    declare_build, build_footer, true};

}  // namespace cli
