// `nec`: a NEC-2 card deck of the design, on stdout or in a file; with
// --json or --csv a description of the deck's wires instead.
#include <cmath>

#include "base/message.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/nec_output.h"
#include "cli/option_values.h"
#include "cli/quantity.h"
#include "nec/nec_deck.h"

namespace cli {
namespace {

// Built from the ground model table, so a model added there shows up in the help by itself. A
// conductivity of zero marks the perfect ground, which has no soil figures to print; nec_options
// tells the two apart by the same test.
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

// The limits are printed from the constants of the nec library, so these figures follow when a
// constant changes. The words around them, such as the 0.001 wavelength, are plain text and have
// to be kept in step by hand.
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
         "to compare it with feed-r.\n"
         "A real ground (GN 2) needs --radials N:LENGTH[:HEIGHT]: N radials (1 to " +
         std::to_string(nec::kMostRadials) + ") of LENGTH (m, or with a unit; up to " +
         base::note_text(nec::kLongestRadial) + " wavelength) of " +
         base::note_text(nec::kRadialWireDia) +
         " mm copper wire, evenly around the base, HEIGHT above the ground (default the "
         "shortest segment NEC-2's rules allow at the hub, 0.001 wavelength or more for a "
         "thick conductor, up to the next 0.1 mm; no less). The antenna stands on their hub, "
         "raised by HEIGHT, fed "
         "between the hub and its base, and a short vertical wire joins the hub to the ground. "
         "NEC-2 cannot model buried radials, nor wires lying on the ground: radials on or in "
         "the ground are modelled this little above it. Without radials the base would meet the "
         "soil at one point, and NEC-2's feedpoint resistance would be that of a ground rod "
         "(hundreds of ohms), not the antenna's: a real ground without --radials is refused, as "
         "are radials over the perfect ground, which stands for a perfect radial system.\n"
         "--json prints the design with the deck's wires, coil load, cautions and text under "
         "\"nec\"; --csv one row per wire. Ground models:" +
         ground_model_help();
}

// The options as typed. They are read into nec::NecOptions only in nec_options, because the limits
// on the radials depend on the design's wavelength, which is not known while the arguments are
// declared.
struct NecTexts {
  std::optional<std::string> output;  // file for the deck; stdout when empty
  std::string ground_model = "perfect";
  std::optional<std::string> radials;  // N:LENGTH[:HEIGHT]
  bool lossless = false;
};

void add_nec_arguments(Arguments& arguments, NecTexts& texts) {
  arguments.option("--output", "write the deck to FILE instead of stdout", "FILE", texts.output);
  arguments.option(
      "--ground-model",
      "the ground under the antenna (default perfect), one of: " + nec::ground_model_names(),
      "GROUND", texts.ground_model);
  // Table and name function are those nec_options searches with, so the choices listed and the
  // names accepted cannot drift apart.
  arguments.choices(display::name_list(nec::kGroundModels, nec::ground_model_name));
  arguments.option("--radials",
                   "N radials of LENGTH, HEIGHT above a real ground (see below); NEC-2 cannot "
                   "model buried ones",
                   "N:LENGTH[:HEIGHT]", texts.radials);
  arguments.flag("--lossless",
                 "leave out the loss of the coil and the conductors: NEC-2's feedpoint resistance "
                 "is then the radiation resistance (over a perfect ground)",
                 texts.lossless);
}

// The fields of "N:LENGTH[:HEIGHT]"; refused unless two or three.
std::vector<std::string> radial_fields(const std::string& text) {
  // "60:10:0.05" gives three fields and "60:10" two, while "60" gives one and is refused. An empty
  // field, as in "60:", is kept and counted, and is left to the parser of that field.
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t colon; (colon = text.find(':', start)) != std::string::npos;) {
    fields.push_back(text.substr(start, colon - start));
    start = colon + 1;
  }
  // What follows the last colon, or the whole text when there is none, has no colon to end it and
  // is added here.
  fields.push_back(text.substr(start));
  if (fields.size() < 2 || fields.size() > 3) {
    throw base::Refusal("--radials", text, "is not N:LENGTH or N:LENGTH:HEIGHT");
  }
  return fields;
}

// Only `field` is read; `text` is the whole option value, quoted so that the message shows what
// was typed.
int radial_count(const std::string& field, const std::string& text) {
  const auto n = whole_in_range(field, 1, nec::kMostRadials);
  if (!n) {
    throw base::Refusal("--radials", text,
                        "does not start with a whole number of radials from 1 to " +
                            std::to_string(nec::kMostRadials));
  }
  return *n;
}

// --radials for design `d`: the count, the length within NEC-2's segment
// and kLongestRadial, the height at least the hub's shortest segment (its
// default).
nec::Radials parse_radials(const std::string& text, const model::BuiltDesign& d,
                           const nec::NecOptions& options) {
  const std::vector<std::string> f = radial_fields(text);
  nec::Radials r;
  r.count = radial_count(f[0], text);
  // `options` must already hold the ground and the loss setting here, while its radials are still
  // unset: they are what this function is working out. The result is the lower limit for the
  // length and for the height alike.
  const double least = nec::least_radial_height(d, options);
  const std::string least_text = base::note_text(least) + " m";
  // The default, up to the next tenth of a millimetre.
  const double lowest_round = std::ceil(least * 1e4 * (1 - 1e-12)) / 1e4;
  r.length = parse_quantity(f[1], display::Dimension::kMetres, "--radials");
  // The limit is a share of the wavelength, so it grows as the design frequency falls.
  const double longest = nec::kLongestRadial * d.LAMBDA;
  // Written as the negation of the accepted range so that a NaN, which fails every comparison, is
  // refused too.
  if (!(r.length >= least && r.length <= longest)) {
    throw base::Refusal("--radials", text,
                        "has a length outside " + least_text +
                            " (NEC-2's shortest segment here) "
                            "to " +
                            base::note_text(longest) + " m (" +
                            base::note_text(nec::kLongestRadial) + " wavelength)");
  }
  // The default is rounded up, so it does not fall below the limit: a least height of 0.02143 m is
  // 214.3 tenths of a millimetre, which becomes 215, or 0.0215 m.
  r.height =
      f.size() == 3 ? parse_quantity(f[2], display::Dimension::kMetres, "--radials") : lowest_round;
  // The margin of one part in 1e9 lets a height equal to the limit pass when the last digits
  // differ by rounding.
  if (!(r.height >= least * (1 - 1e-9))) {
    throw base::Refusal("--radials", text,
                        "puts the radials lower than " + least_text +
                            ", NEC-2's shortest segment at their hub here (0.001 wavelength, or "
                            "more for the conductor's radius): no wire can join them to the "
                            "ground");
  }
  // The height shares its upper limit with the length of the radials. The default height is
  // checked here as well.
  if (!(r.height <= longest)) {
    throw base::Refusal("--radials", text,
                        "puts the radials higher than " + base::note_text(longest) + " m");
  }
  return r;
}

nec::NecOptions nec_options(const NecTexts& texts, const model::BuiltDesign& d) {
  nec::NecOptions options;
  // The pointer refers to the row inside the ground model table, not to a copy. named_choice
  // throws on an unknown name, so the pointer is not null after this line.
  options.ground = &named_choice(nec::kGroundModels, nec::ground_model_name, texts.ground_model,
                                 "--ground-model", "a ground model");
  options.lossless = texts.lossless;
  const bool real = options.ground->conductivity != 0;
  // Ground and radials have to come together: a real ground without radials is refused here, and
  // radials without a real ground just below. After both checks texts.radials is set exactly when
  // the ground is real.
  if (real && !texts.radials) {
    throw base::Refusal(
        "--ground-model " + texts.ground_model +
        " needs --radials N:LENGTH[:HEIGHT]: without radials the base meets the soil at one "
        "point, and NEC-2's feedpoint resistance is a ground rod's, hundreds of ohms, not the "
        "antenna's");
  }
  if (!real && texts.radials) {
    throw base::Refusal(
        "--radials needs a real --ground-model: the perfect ground stands for a perfect radial "
        "system already");
  }
  // This comes last because parse_radials hands the options on to least_radial_height, and the
  // ground and loss setting must be in them by then.
  if (texts.radials) options.radials = parse_radials(*texts.radials, d, options);
  return options;
}

// The deck's model, or what the deck cannot model told as nec's.
nec::NecModel deck_model(const model::BuiltDesign& d, const nec::NecOptions& options) {
  // Only refusals are caught and thrown again with the command's name in front; other exceptions
  // pass through unchanged.
  try {
    return nec::nec_model(d, options);
  } catch (const base::Refusal& e) {
    throw base::Refusal("nec: " + std::string(e.what()));
  }
}

// Everything that can refuse the design or the options comes first. The deck text is complete
// before a note is told or the file is written, so a refused design leaves no deck behind.
void run_nec(const NecTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  HeldDesign held = line.design();
  const nec::NecOptions options = nec_options(texts, held.design);
  const nec::NecModel m = deck_model(held.design, options);
  const std::string deck = nec::nec_deck_text(m, held.design, base::name_and_version());
  // Only the notes are moved out of `held`; its design is still needed for the output below.
  output.notes(std::move(held.notes));
  for (const auto& caution : m.cautions) output.note("caution: " + caution);
  if (texts.output) write_option_file("--output", *texts.output, deck);
  // With --output and the table form the deck has gone to the file and stdout stays empty. With
  // --json or --csv the description is still printed, in addition to the file.
  if (form != Form::kTable || !texts.output) output.write(nec_output(form, m, held.design, deck));
}

CommandRun declare_nec(Arguments& arguments) {
  return with_arguments<NecTexts>(arguments, add_nec_arguments, run_nec);
}

}  // namespace

// A const object at namespace scope is private to its source file by default; `extern` makes the
// command visible to the rest of the program.
extern const Command kNecCommand = {
    "nec",
    "A NEC-2 card deck of the design, for a second opinion from nec2c, 4nec2 or xnec2c, its "
    "segments kept to NEC-2's rules",
    declare_nec, nec_help};

}  // namespace cli
