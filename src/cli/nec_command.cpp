// `nec`: a NEC-2 card deck of the design, on stdout or in a file; with
// --json or --csv a description of the deck's wires instead.
#include "base/message.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/held_design.h"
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

std::vector<Argument> nec_arguments(Invocation& invocation) {
  NecArgs& n = invocation.nec;
  return {
      option("--output", "write the deck to FILE instead of stdout", "FILE", n.output),
      option("--ground-model",
             "the ground under the antenna (default perfect), one of: " + nec::ground_model_names(),
             "GROUND", n.ground_model),
      flag("--lossless",
           "leave out the loss of the coil and the conductors: NEC-2's feedpoint resistance "
           "is then the radiation resistance (over a perfect ground)",
           n.lossless),
  };
}

nec::NecOptions nec_options(const NecArgs& n) {
  const nec::GroundModel* ground = nec::find_ground_model(n.ground_model);
  if (ground == nullptr) {
    throw base::Refusal("--ground-model", n.ground_model,
                        "is not a ground model (use " + nec::ground_model_names() + ")");
  }
  nec::NecOptions options;
  options.ground = ground;
  options.lossless = n.lossless;
  return options;
}

nlohmann::ordered_json wires_json(const nec::NecModel& m) {
  nlohmann::ordered_json wires = nlohmann::ordered_json::array();
  for (const nec::NecWire& w : m.wires) {
    wires.push_back({{"tag", w.tag},
                     {"part", part_name(w.part)},
                     {"z-from", w.z_from},
                     {"z-to", w.z_to},
                     {"radius", w.radius},
                     {"segments", w.segments}});
  }
  return wires;
}

std::string nec_json(const nec::NecModel& m, const model::Design& d, const std::string& deck) {
  nlohmann::ordered_json doc = design_json(d);
  doc["nec"] = {{"ground-model", m.ground->name},
                {"kernel", m.extended_kernel ? "extended" : "thin-wire"},
                {"coil-radius", coil_radius_choice(m.coil_radius).key},
                {"coil-load-r", json_number(m.coil_load.real())},
                {"coil-load-x", json_number(m.coil_load.imag())},
                {"wires", wires_json(m)},
                {"cautions", m.cautions},
                {"deck", deck}};
  return json_text(doc);
}

std::string nec_csv(const nec::NecModel& m) {
  std::string out = "tag,part,z-from,z-to,radius,segments\n";
  for (const nec::NecWire& w : m.wires) {
    out += std::to_string(w.tag) + "," + std::string(part_name(w.part)) + "," +
           base::shortest_text(w.z_from) + "," + base::shortest_text(w.z_to) + "," +
           base::shortest_text(w.radius) + "," + std::to_string(w.segments) + "\n";
  }
  return out;
}

void run_nec(const Invocation& invocation, const Surroundings& /*surroundings*/,
             CommandOutput& output) {
  const Form form = output_form(invocation);
  const nec::NecOptions options = nec_options(invocation.nec);
  HeldDesign held = held_design(require_all(gathered_inputs(invocation)));
  const nec::NecModel m = nec::nec_model(held.design, options);
  const std::string deck = nec::nec_deck_text(m, held.design, base::name_and_version());
  output.notes(std::move(held.notes));
  for (const auto& caution : m.cautions) output.note("caution: " + caution);
  if (invocation.nec.output) write_option_file("--output", *invocation.nec.output, deck);
  switch (form) {
    case Form::kTable:
      if (!invocation.nec.output) output.write(deck);
      break;
    case Form::kCsv:
      output.write(nec_csv(m));
      break;
    case Form::kJson:
      output.write(nec_json(m, held.design, deck));
      break;
  }
}

}  // namespace

const Command kNecCommand = {
    "nec",
    "A NEC-2 card deck of the design, for a second opinion from nec2c, 4nec2 or xnec2c "
    "(see nec --help for the segments and what NEC-2 users must know)",
    nec_arguments, nec_help, run_nec};

}  // namespace cli
