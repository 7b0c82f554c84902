// `match`: the networks that bring the feedpoint to the feeder's impedance
// at the design frequency, which kind is used and why, and for each the
// components, their voltages and currents at a transmit power, the loss in
// the network and the efficiency from the feeder; followed by the design.

#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/feeder_options.h"
#include "cli/held_design.h"
#include "cli/match_output.h"
#include "cli/option_values.h"

namespace cli {
namespace {

// Turns the texts typed for `match` into numbers, has the networks designed and hands everything
// to match_output to be written. declare_match ties a MatchTexts to the argument parser. run_match
// then parses the feeder first, since conditions_of needs it to decide which impedance the
// networks aim at, takes the design, matches it and passes on the notes before the result. The
// conditions carry only a pointer to the feeder, so the parsed feeder has to outlive each use of
// them.
constexpr const char* kMatchHelp =
    "Each network is designed lossless at --freq to make the feedpoint look like --z0; its loss "
    "then follows from the components' Q (--q-inductor, --q-capacitor), as watts at --power "
    "and as dB, and the efficiency from the feeder is the network's times the antenna's "
    "radiating efficiency.\n"
    "For a feedpoint resistance below --z0 (the usual case) the series element goes on the "
    "antenna's side and a capacitor across the feeder (l-network). The series inductance can "
    "be made as extra turns on the loading coil (extra-turns): the turns are found with the "
    "antenna evaluated with the coil held (the coil is up the antenna, so it takes more than "
    "the series inductance would at the base), and the capacitor across the feedpoint is then "
    "a little different; the wire of the added turns is the coil's, its loss the antenna's. Or "
    "the loading coil is made short so that the antenna is capacitive, and a coil across the "
    "feedpoint matches it (shunt-coil). For a feedpoint resistance above --z0 the shunt "
    "capacitor goes across the antenna and the series coil towards the feeder.\n"
    "Keys, as CSV columns (one row a network) and JSON names under \"match\" \"networks\": "
    "network, turns-change (turns, + added), coil-turns, coil-inductance (uH), antenna-r, "
    "antenna-x, antenna-x-change (ohm, what the turns add at the feedpoint), series- and shunt- "
    "x (ohm), uh, pf, v (V RMS), i (A RMS), loss (W), input-r, input-x (ohm), swr, loss-w (W), "
    "loss-db, efficiency-from-feeder (%); a value that does not apply is --- in CSV, null in "
    "JSON.\n"
    "With a feeder (--feeder, or --feeder-loss and --feeder-vf) the choice a builder weighs: "
    "each network at the antenna, matching the feeder's impedance so that the feeder runs "
    "(nearly) matched, against a tuner in the shack (tuner-in-shack), an L-network matching "
    "--z0 (the rig's) to whatever the rig end of the feeder shows, while the feeder runs at the "
    "antenna's own SWR. --power is then the rig's, and each network's figures are at the "
    "power the feeder brings it. Each way adds feeder-power (W into the feeder), feeder-swr, "
    "feeder-matched-db, feeder-extra-db, feeder-loss-db, feeder-v and feeder-i (the highest "
    "RMS voltage and current on the feeder), rig-r, rig-x and rig-swr (the feeder's rig end) "
    "and efficiency-from-rig (%); the table ends with the ways side by side. In JSON the "
    "tuner is under \"tuner-in-shack\" and the feeder under \"feeder\".";

// Texts as typed, nothing parsed yet. An option not given stays nullopt, which conditions_of takes
// as "keep the value MatchConditions starts with".
struct MatchTexts {
  std::optional<std::string> z0, power, q_inductor, q_capacitor;
  FeederTexts feeder;
};

// The defaults named in these help texts are words only; the numbers in use are those
// MatchConditions starts with, so a change to one calls for a change to the other.
void add_match_arguments(Arguments& arguments, MatchTexts& texts) {
  add_z0_option_with_feeder(arguments, texts.z0);
  add_power_option(arguments,
                   "the power from the feeder: watts, or with a unit W or kW (default 100)",
                   texts.power);
  arguments.option("--q-inductor", "the Q of the network's coils (default 200)", "Q",
                   texts.q_inductor);
  arguments.option("--q-capacitor", "the Q of the network's capacitors (default 1000)", "Q",
                   texts.q_capacitor);
  add_feeder_options(arguments, texts.feeder);
}

std::string match_footer() {
  return kMatchHelp;
}

// The result points into `feeder`, so the caller has to keep that optional alive and unchanged
// while the conditions are in use; a temporary passed here would leave c.feeder dangling.
MatchConditions conditions_of(const MatchTexts& args, const std::optional<Feeder>& feeder) {
  MatchConditions c;
  if (args.z0) c.z0 = parse_z0(*args.z0);
  if (feeder) {
    c.feeder = &*feeder;
    // With a feeder, --z0 means the rig's impedance and the networks at the antenna match the line
    // instead. The order matters: --z0 50 with a 450 ohm line gives z0_rig 50 and z0 450, while
    // saving after the overwrite would make both 450.
    c.z0_rig = c.z0;
    c.z0 = feeder->line.z0;
  }
  if (args.power) c.power = parse_power(*args.power);
  if (args.q_inductor) c.q.inductor = parse_component_q(*args.q_inductor, "--q-inductor");
  if (args.q_capacitor) c.q.capacitor = parse_component_q(*args.q_capacitor, "--q-capacitor");
  return c;
}

void run_match(const MatchTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const std::optional<Feeder> feeder = parse_feeder(texts.feeder);
  const MatchConditions c = conditions_of(texts, feeder);
  HeldDesign held = line.design();
  const model::BuiltDesign& d = held.design;
  // c.z0 is the line's impedance by now when there is a feeder, so this match is the one made at
  // the antenna; the tuner at the rig's end is worked out in match_output.
  const model::Match m = model::match_design(d, c.z0);
  // Only the notes are moved out: `d` refers to held.design, which the write below still reads.
  output.notes(std::move(held.notes));
  output.write(match_output(form, d, m, c));
}

CommandRun declare_match(Arguments& arguments) {
  return with_arguments<MatchTexts>(arguments, add_match_arguments, run_match);
}

}  // namespace

// `extern` gives the constant external linkage, which a const at namespace scope does not have by
// default.
extern const Command kMatchCommand = {
    "match",
    "The networks that match the feedpoint to the feeder (an L-network, extra turns on the "
    "loading coil, a shunt coil): components, their voltages and currents, loss, efficiency; "
    "with a feeder, against a tuner in the shack",
    declare_match, match_footer};

}  // namespace cli
