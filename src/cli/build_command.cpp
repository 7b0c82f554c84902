// `build`: the build sheet of a design. The coil to wind in whole turns of
// a standard wire, the other size on the same former, the antenna as the
// model sees it with that coil, the trimming to expect, the voltage and heat
// at a power, and the warnings; then the design. As a table, CSV, JSON or a
// one-page SVG drawing. With a feeder, a band or several bands, a section
// for each (build_extras.h).
#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

#include "base/refusal.h"
#include "cli/band_options.h"
#include "cli/build_extras.h"
#include "cli/build_output.h"
#include "cli/build_sheet.h"
#include "cli/check_output.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/engine_options.h"
#include "cli/feeder_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/quantity.h"
#include "pictures/build_sheet_svg.h"
#include "workshop/build_plan.h"

namespace cli {
namespace {

// Several statements here describe behaviour coded elsewhere: design_of lets the lowest of --bands
// stand for --freq, and taps_section words the tap as counted from the bottom end. A change there
// needs a change to this text.
constexpr const char* kBuildHelp =
    "The coil is wound in whole turns of the standard wire nearest the design's (--wire awg: "
    "AWG 40 to 0000; --wire metric: the R20 series of IEC 60317-0-1, 0.100 to 5.00 mm, and bare "
    "wire to 8.00 mm); a conductor thicker than 8.25 mm (gauge below 0) is copper tube (ACR 1/8 "
    "to 2 1/8 in, or EN 1057 6 to 54 mm). The former's outer diameter is the coil diameter less "
    "one wire; the other standard size about the design's wire on that former makes another "
    "coil diameter, and the design is redone for its turns. The antenna with the coil wound is "
    "the model at fixed coil; the voltage and heat are at --power once trimmed to --freq. CSV "
    "columns and JSON keys under \"build\" follow the table.\n"
    "With a feeder (--feeder, or --feeder-loss and --feeder-vf): what an analyser at the rig "
    "end reads with the antenna alone at --freq, where its SWR dips and its reactance is zero "
    "(neither is the resonance once the feeder is lossy and mismatched), and the efficiency "
    "from the rig with the L-network at the antenna and with a tuner in the shack. With --band: "
    "whether the matched 2:1 band (at the rig with a feeder) covers it, and how many settings "
    "of the turns do (see retune). With --bands F1,F2,...: one coil wound for the lowest "
    "(which stands for --freq) on the design's former, and for each other frequency the tap, "
    "in tenths of a turn from the coil's bottom end, that a jumper from that end shorts to "
    "resonate the antenna there; the shorted turns stay in circuit, coupled to the rest, and "
    "add their loss to the efficiency given; each tap is checked with the fixed-coil model "
    "(its resonance with the tap as given).\n"
    "The trimming starts from the whole turns wound. The model's bias is a range from the "
    "NEC-2 cross-checks on record (uniform conductors, steps in diameter, a hat); with --nec it "
    "is this design's own, from NEC-2 run as check runs it (nec2c, --nec2c, --timeout and "
    "--jobs as for check), the spread of its refinements either side.";

// The options of `build` as typed, turned into values only once run_build starts. An empty
// optional means the option was not given; wire and lead instead hold their defaults as text, so a
// default goes through the same parsing as a typed value.
struct BuildTexts {
  std::string wire = "awg";
  std::string lead = "100";  // mm at each end, as typed
  std::optional<std::string> power;
  std::optional<std::string> svg;  // file for the build sheet
  FeederTexts feeder;
  BandTexts band;
  std::optional<std::string> bands;
  bool nec = false;  // the bias from NEC-2's study of the design
  EngineTexts engine;
};

// Declares the options against the fields of `texts`. Ranges and combinations are not judged here:
// build_options, parse_bands, parse_feeder and parse_band do that when the command runs.
void add_build_arguments(Arguments& arguments, BuildTexts& texts) {
  arguments.option("--wire", "wire sizes to choose from: awg (default) or metric", "SYSTEM",
                   texts.wire);
  arguments.choices(display::name_list(workshop::kWireSystems, workshop::wire_system_row_name));
  arguments.option("--lead",
                   "wire at each end of the winding for its connections, mm (or with a unit; "
                   "default 100)",
                   "LENGTH", texts.lead);
  add_power_option(arguments,
                   "power for the coil's voltage and heat: watts, or with W or kW (default 100)",
                   texts.power);
  add_svg_option(arguments, "also write a one-page build sheet as SVG to FILE", texts.svg);
  add_feeder_options(arguments, texts.feeder);
  add_band_options(arguments, "a band the antenna is to cover", texts.band);
  arguments.option("--bands",
                   "frequencies (MHz, or each with kHz) one tapped coil is to cover, such as "
                   "7.1,10.12,14.2: the coil wound for the lowest, a tap for each other",
                   "LIST", texts.bands);
  arguments.flag("--nec",
                 "take the model's bias for the trimming from NEC-2's study of this design, as "
                 "check runs it (needs nec2c)",
                 texts.nec);
  add_engine_options(arguments, texts.engine, "build --nec");
}

// The bias of --nec from NEC-2's study of `d`, with the engine's notes.
workshop::TrimBias nec_trim_bias(const EngineTexts& texts, const model::BuiltDesign& d,
                                 std::vector<std::string>& notes) {
  try {
    const EngineStudy run = run_engine_study(texts, d);
    // Notes are collected for the caller instead of being written at once, so that run_build can
    // place them after the design's own notes.
    for (auto& note : warning_notes(run.study.warnings)) notes.push_back(std::move(note));
    return workshop::nec_bias(d, run.study);
  } catch (const base::Refusal& e) {
    // The study is shared with `check`, so its refusals get a prefix that tells the user which
    // command and option asked for NEC-2.
    throw base::Refusal("build --nec: " + std::string(e.what()));
  }
}

// Frequencies one tapped coil covers, at most.
constexpr std::size_t kMostBands = 12;

// --bands: two or more distinct frequencies, in ascending order.
std::vector<double> parse_bands(const std::string& text) {
  // Sorting makes the order of typing irrelevant: "14.2,7.1,10.12" gives 7.1, 10.12, 14.2. Callers
  // rely on this, since design_of takes the front as the design frequency and extra_sections
  // treats the remainder as the bands needing taps.
  std::vector<double> bands;
  std::string_view rest = text;
  // `rest` is a view into `text`, shortened past each comma. The piece after the last comma is
  // parsed like the others, so a trailing comma hands parse_quantity an empty piece instead of
  // being skipped.
  while (true) {
    const std::size_t comma = rest.find(',');
    const double f =
        parse_quantity(rest.substr(0, comma), display::Dimension::kMegahertz, "--bands");
    // The negated test also stops NaN, which must not reach std::sort because it has no consistent
    // order.
    if (!(f > 0)) throw base::Refusal("--bands", text, "has a frequency not above 0 MHz");
    bands.push_back(f);
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  std::sort(bands.begin(), bands.end());
  if (bands.size() < 2) throw base::Refusal("--bands", text, "needs two frequencies or more");
  if (bands.size() > kMostBands) {
    throw base::Refusal("--bands", text,
                        "has more than " + std::to_string(kMostBands) + " frequencies");
  }
  // Looking at neighbours is enough because the list is sorted. The comparison is exact, so 7.1
  // typed twice is refused while 7.1 and 7.1001 count as two bands.
  if (std::adjacent_find(bands.begin(), bands.end()) != bands.end()) {
    throw base::Refusal("--bands", text, "names a frequency twice");
  }
  return bands;
}

// The design of the inputs, its frequency the lowest of --bands when given.
HeldDesign design_of(const CommandLine& line, const std::vector<double>& bands,
                     CommandOutput& output) {
  if (bands.empty()) return line.design();
  // The frequency is named as the exception because it need not be given here: the lowest band
  // replaces it below, before the design is made.
  model::Inputs inputs = require_all(line.given(), model::Input::kF);
  // This has to precede the assignment to inputs.F, which would overwrite the typed value. A
  // --freq equal to the lowest band draws no note, since nothing the user asked for is lost.
  if (line.gave(model::Input::kF) && inputs.F != bands.front()) {
    output.note("--freq is not used: --bands winds the coil for its lowest, " +
                base::note_text(bands.front()) + " MHz");
  }
  inputs.F = bands.front();
  HeldDesign held = held_design(inputs, line.build());
  refuse_unbuildable(held.design);
  return held;
}

// The sections the feeder, band and bands options add.
std::vector<BuildSection> extra_sections(const model::BuiltDesign& d, const BuildTexts& texts,
                                         const std::vector<double>& bands) {
  // Both texts were already parsed once in run_build, so a refusal is not expected at this point;
  // the parsing is repeated to obtain the values.
  const std::optional<Feeder> feeder = parse_feeder(texts.feeder);
  const std::optional<ChosenBand> band = parse_band(texts.band);
  std::vector<BuildSection> extra;
  if (feeder) extra.push_back(feeder_section(d, *feeder, model::kDefaultZ0));
  // The feeder is passed on, so the band is judged at the rig when there is one and at the antenna
  // otherwise.
  if (band) extra.push_back(band_section(d, *band, feeder, model::kDefaultZ0));
  if (!bands.empty()) {
    // The lowest band is dropped because `d` was designed for it and needs no tap: 7.1, 10.12,
    // 14.2 leaves 10.12 and 14.2. parse_bands guarantees two or more entries, so at least one
    // remains.
    extra.push_back(taps_section(d, std::span<const double>(bands).subspan(1)));
  }
  return extra;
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
  // Zero is allowed and means no extra wire at the ends.
  if (o.lead < 0) throw base::Refusal("--lead", texts.lead, "is negative");
  // Without --power the value BuildOptions starts with stays in force.
  if (texts.power) o.power = parse_power(*texts.power);
  return o;
}

// The order matters. Option texts are parsed first, so mistakes in them are told before the design
// or a NEC-2 run is begun. Everything that can refuse then runs before output.write, which keeps
// stdout empty on a refusal. The SVG file is also written before the table, so a failure to write
// it comes before any result.
void run_build(const BuildTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  workshop::BuildOptions options = build_options(texts);
  const std::vector<double> bands = texts.bands ? parse_bands(*texts.bands) : std::vector<double>{};
  parse_feeder(texts.feeder);  // refused before the design's notes
  parse_band(texts.band);
  HeldDesign held = design_of(line, bands, output);
  // A reference into `held`, used until the last line. Moving held.notes out further down leaves
  // held.design untouched, but `held` itself must not be moved or reassigned.
  const model::BuiltDesign& d = held.design;
  std::vector<std::string> engine_notes;
  // The bias has to be in `options` before plan_build reads them. Engine options without --nec are
  // harmless, so they earn a note and not a refusal.
  if (texts.nec) {
    options.bias = nec_trim_bias(texts.engine, d, engine_notes);
  } else if (any_engine_option(texts.engine)) {
    engine_notes.push_back("--nec2c, --timeout and --jobs are not used without --nec");
  }
  const workshop::BuildPlan plan = workshop::plan_build(d, options);
  const std::vector<BuildSection> extra = extra_sections(d, texts, bands);
  if (texts.svg) {
    pictures::BuildSheet sheet = build_sheet_of(plan, d);
    // SOURCE_DATE_EPOCH, the usual variable for reproducible output, is handed over together with
    // the current time; getenv gives null when it is unset.
    sheet.footer = sheet_footer(sheet_date(std::getenv("SOURCE_DATE_EPOCH"), std::time(nullptr)));
    write_option_file("--svg", *texts.svg, pictures::render_build_sheet_svg(d, sheet));
  }
  output.notes(std::move(held.notes));
  output.notes(std::move(engine_notes));
  output.write(build_output(form, plan, d, options.system, extra));
}

// BuildTexts is the link between the two functions: one declares options on its fields, the other
// reads them when the command runs.
CommandRun declare_build(Arguments& arguments) {
  return with_arguments<BuildTexts>(arguments, add_build_arguments, run_build);
}

}  // namespace

// The `extern` is needed: a const object at namespace scope is otherwise private to its source
// file, and the list of commands could not refer to it.
extern const Command kBuildCommand = {
    "build",
    "The build sheet: whole turns of a standard wire, pitch, former, wire to buy, where the "
    "antenna with that coil resonates, how to trim it (with --nec, from NEC-2), the match, and "
    "the coil's voltage and heat; through a feeder, across a band, and taps for several bands",
    declare_build, build_footer};

}  // namespace cli
