// `nec`: a NEC-2 card deck of the design, on stdout or in a file; with
// --json or --csv a description of the deck's wires instead.
#include "base/message.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/nec_output.h"
#include "nec/nec_deck.h"

namespace cli {
namespace {

std::string ground_model_help() {
  std::string text;
  for (const auto& g : nec::kGroundModels) {
    text += "\n  " + std::string(g.name) + ": " + std::string(g.description);
    if (g.conductivity != 0) {
      text += " (permittivity " + base::note_text(g.permittivity) + ", " +
              base::note_text(g.conductivity) + " S/m)";
    }
  }
  return text;
}

std::string nec_help() {
  return "The deck: the lower conductor (tag 1); the coil as a lumped load (LD 4) on its span, "
         "the coil's impedance with its self-capacitance at --freq, the span's radius graded "
         "from the lower conductor's to the upper's (tag 2); the upper conductor (tag 3); copper "
         "conductors (LD 5); a voltage source on the base segment (EX 0); one frequency (FR); "
         "XQ, so that the engine prints the feedpoint impedance.\n"
         "Segments keep NEC-2's rules: each " +
         base::note_text(nec::kMinSegment) + " to " + base::note_text(nec::kMaxSegment) +
         " wavelength long (NEC-2 asks for less than 0.1) and at least " +
         base::note_text(nec::kThinWireRadii) + " radii long, or " +
         base::note_text(nec::kExtendedRadii) +
         " with the extended thin-wire kernel (EK), which the deck then uses. A coil shorter "
         "than the shortest segment gets a span of that length centred on it; a conductor too "
         "short for a segment of its own joins the span, so the source is never on a sliver. "
         "The conductors' segments start next to the span with its segment length and grow by " +
         base::note_text(nec::kGrowth) +
         " away from it. A rule the design cannot keep is told on stderr and in the deck.\n"
         "NEC-2 handles steps in wire radius poorly: a design with --lower-dia different from "
         "--upper-dia gets a caution with the uncertainty measured for such designs; "
         "quendral-calc check runs nec2c and gives this design's figures.\n"
         "With the perfect ground, add the model's ground loss to NEC-2's feedpoint resistance "
         "to compare it with feed-r. A real ground (GN 2) meets the base at one point, without "
         "radials.\n"
         "--json prints the design with the deck's wires, coil load, cautions and text under "
         "\"nec\"; --csv one row per wire. Ground models:" +
         ground_model_help();
}

struct NecTexts {
  std::optional<std::string> output;  // file for the deck; stdout when empty
  std::string ground_model = "perfect";
  bool lossless = false;
};

void add_nec_arguments(Arguments& arguments, NecTexts& texts) {
  arguments.option("--output", "write the deck to FILE instead of stdout", "FILE", texts.output);
  arguments.option(
      "--ground-model",
      "the ground under the antenna (default perfect), one of: " + nec::ground_model_names(),
      "GROUND", texts.ground_model);
  arguments.choices(display::name_list(nec::kGroundModels, nec::ground_model_name));
  arguments.flag("--lossless",
                 "leave out the loss of the coil and the conductors: NEC-2's feedpoint resistance "
                 "is then the radiation resistance (over a perfect ground)",
                 texts.lossless);
}

nec::NecOptions nec_options(const NecTexts& texts) {
  nec::NecOptions options;
  options.ground = &named_choice(nec::kGroundModels, nec::ground_model_name, texts.ground_model,
                                 "--ground-model", "a ground model");
  options.lossless = texts.lossless;
  return options;
}

// The deck's model, or what the deck cannot model told as nec's.
nec::NecModel deck_model(const model::BuiltDesign& d, const nec::NecOptions& options) {
  try {
    return nec::nec_model(d, options);
  } catch (const base::Refusal& e) {
    throw base::Refusal("nec: " + std::string(e.what()));
  }
}

void run_nec(const NecTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const nec::NecOptions options = nec_options(texts);
  HeldDesign held = line.design();
  const nec::NecModel m = deck_model(held.design, options);
  const std::string deck = nec::nec_deck_text(m, held.design, base::name_and_version());
  output.notes(std::move(held.notes));
  for (const auto& caution : m.cautions) output.note("caution: " + caution);
  if (texts.output) write_option_file("--output", *texts.output, deck);
  if (form != Form::kTable || !texts.output) output.write(nec_output(form, m, held.design, deck));
}

CommandRun declare_nec(Arguments& arguments) {
  return with_arguments<NecTexts>(arguments, add_nec_arguments, run_nec);
}

}  // namespace

extern const Command kNecCommand = {
    "nec",
    "A NEC-2 card deck of the design, for a second opinion from nec2c, 4nec2 or xnec2c "
    "(see nec --help for the segments and what NEC-2 users must know)",
    declare_nec, nec_help};

}  // namespace cli
