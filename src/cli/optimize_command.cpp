// `optimize`: the coil height of greatest radiating efficiency for the
// other seven inputs, the band of heights within 0.1 dB of it and the gain
// over the lowest coil position, followed by the whole design there. With
// --vary it searches the coil's length and diameter as well (any of the
// three), within limits, and tells which limits hold the optimum.
#include <algorithm>
#include <cmath>
#include <limits>
#include <span>

#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/figures_output.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/quantity.h"
#include "display/build_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/design.h"
#include "search/coil_height_search.h"
#include "search/coil_shape_search.h"

namespace cli {
namespace {

using model::Input;

using model::kUndefined;

// Decimals of the coil heights and dB figures: the search resolves 0.01 %.
constexpr int kDecimals = 2;
// Also used for the --max-coil-length and --max-coil-dia rows, so a limit and the best value it
// bounds show the same precision.
constexpr int kLengthDecimals = 1;  // mm

// The inputs --vary may name, in the order their figures are shown.
constexpr Input kVariable[] = {Input::kCL, Input::kCD, Input::kK, search::kHatLength};
// Hat spokes are shown in metres, so three decimals resolve 1 mm.
constexpr int kHatDecimals = 3;  // m

// The end codes 0 to 4 spelled out here are those of kLimitWords, and the two have to change
// together.
constexpr const char* kOptimizeHelp =
    "--vary coil-length or coil-dia searches the coil's shape too: the coil stays between 5 mm and "
    "--max-coil-length long (default a third of the overall height), at least 5 mm and at most "
    "--max-coil-dia wide (default no more than the next limit allows), and its self-resonance "
    "at least twice the frequency, where the coil model holds. --vary hat-length searches the "
    "spokes of the hat (--hat-spokes) from five of its wire's diameters to --max-hat-length "
    "(default the overall height). The figures then show the limits "
    "and which of them hold the optimum, and the band within 0.1 dB along each searched input "
    "with the others at the optimum; with coil-height and another input, also the band of coil "
    "heights with the coil as found held and the self-resonance limit not applied. "
    "Each end of a band is told with what ends it: 0 the 0.1 dB loss, 1 the self-resonance "
    "limit, 2 the end of the input's range, 3 a design the model cannot evaluate, 4 sections "
    "that stop fitting beside the coil.";

// Option texts as typed. They stay unparsed here because their checks depend on the varied inputs,
// the hat and the overall height, which run_optimize learns only later.
struct OptimizeTexts {
  std::optional<std::string> vary;  // inputs to search, comma-separated
  std::optional<std::string> max_coil_length, max_coil_dia, max_hat_length;
};

// The inputs --vary may name, as it lists them.
struct Searchable {
  std::string_view name;
  Input input;
};

// The last one only for a design with a hat.
constexpr Searchable kSearchable[] = {{"coil-height", Input::kK},
                                      {"coil-length", Input::kCL},
                                      {"coil-dia", Input::kCD},
                                      {"hat-length", search::kHatLength}};
// The count 3 leaves out hat-length, so that entry has to stay last in kSearchable, and the count
// has to grow when another input is added before it.
constexpr std::span<const Searchable> kWithoutHat(kSearchable, 3);

// The option name and table unit of a varied input.
struct VariedField {
  std::string option, unit_text;
};

// The hat's spoke length is answered here before display::input_row is asked; the other inputs
// take their option name and unit from their table row.
VariedField varied_field(Input input) {
  if (input == search::kHatLength) return {"hat-length", "metres from the axis"};
  const display::InputRow& row = display::input_row(input);
  return {std::string(row.option), std::string(row.unit_text)};
}

constexpr std::string_view searchable_name(const Searchable& s) {
  return s.name;
}

void add_optimize_arguments(Arguments& arguments, OptimizeTexts& texts) {
  arguments.option("--vary",
                   "the inputs to search, comma-separated, any of coil-height, coil-length, "
                   "coil-dia, hat-length (default coil-height)",
                   "INPUTS", texts.vary);
  // Lists all four names, hat-length too, since the build is not known while the options are
  // declared; varied_inputs refuses hat-length later when there is no hat.
  arguments.choices(display::name_list(kSearchable, searchable_name));
  arguments.option(
      "--max-coil-length",
      "longest coil --vary coil-length may choose, 5 mm up to the overall height (default a third "
      "of the overall height)",
      "LENGTH", texts.max_coil_length);
  arguments.option("--max-coil-dia",
                   "widest coil --vary coil-dia may choose, 5 mm up to the overall height (default "
                   "no limit of its own)",
                   "LENGTH", texts.max_coil_dia);
  arguments.option("--max-hat-length",
                   "longest spokes --vary hat-length may choose (default the overall height)",
                   "LENGTH", texts.max_hat_length);
}

std::string optimize_footer() {
  return kOptimizeHelp;
}

// The inputs --vary names, in the order of kVariable; hat-length among
// them only when the design has a hat.
std::vector<Input> varied_inputs(const std::optional<std::string>& vary, bool hat) {
  // The explicit span on the first branch gives both branches of the conditional one type, as an
  // array and a span would not match.
  const std::span<const Searchable> searchable =
      hat ? std::span<const Searchable>(kSearchable) : kWithoutHat;
  // Without --vary the result is the same as for "--vary coil-height", so both take the
  // height-only search in run_optimize.
  if (!vary) return {Input::kK};
  std::vector<Input> named;
  std::size_t start = 0;
  // Splits at the commas: "coil-length,coil-dia" gives comma 11, so the first name is characters 0
  // to 10 and the next search starts at 12. At the last name comma is npos, and npos - start is
  // still a count long enough for substr to take the rest. An empty name, as after a trailing
  // comma, is not skipped but looked up like the others.
  while (true) {
    const std::size_t comma = vary->find(',', start);
    const std::string name = vary->substr(start, comma - start);
    // Tested before the lookup, because kWithoutHat has no hat-length and named_choice could not
    // say that a hat is what is needed.
    if (name == "hat-length" && !hat) {
      throw base::Refusal("--vary hat-length needs a hat: give --hat-spokes and --hat-length");
    }
    const Input input =
        named_choice(searchable, searchable_name, name, "--vary", "an input to search").input;
    // Compared as inputs after the lookup, so a repeat is refused wherever it stands in the list.
    if (std::find(named.begin(), named.end(), input) != named.end()) {
      throw base::Refusal("--vary", name, "is named twice");
    }
    named.push_back(input);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  // The typed order is dropped: "coil-height,coil-length" gives coil length, then coil height.
  // Figures and notes therefore do not depend on how the list was written.
  std::vector<Input> ordered;
  for (Input input : kVariable) {
    if (std::find(named.begin(), named.end(), input) != named.end()) ordered.push_back(input);
  }
  return ordered;
}

bool varies(const std::vector<Input>& varied, Input input) {
  return std::find(varied.begin(), varied.end(), input) != varied.end();
}

// A --max-coil-... limit, in mm; NaN when not given.
double coil_limit(const std::optional<std::string>& text, const char* name, Input input,
                  const std::vector<Input>& varied) {
  // NaN only marks the absence; optimize_shape puts the default in its place, going by the
  // length_given and dia_given flags.
  if (!text) return kUndefined;
  const display::InputRow& field = display::input_row(input);
  // A limit on an input that is not searched would have no effect, so it is refused rather than
  // ignored.
  if (!varies(varied, input)) {
    throw base::Refusal(std::string(name) + " needs " + std::string(field.option) + " in --vary");
  }
  const double limit = parse_quantity(*text, field.dimension, name);
  // Dereferenced without a test, so the row of `input` must have a lower limit.
  const double lower = *field.typed.lower;
  // A limit equal to the lower one passes. The negated comparison refuses a NaN too, which `limit
  // < lower` would let through.
  if (!(limit >= lower)) {
    throw base::Refusal(name, *text,
                        "is below the " + std::string(field.option) + " lower limit of " +
                            base::shortest_text(lower) + " " + std::string(field.unit));
  }
  return limit;
}

// --max-hat-length in m (NaN when not given), and the hat --vary
// hat-length needs.
double hat_limit(const std::optional<std::string>& text, const std::vector<Input>& varied,
                 const model::AntennaBuild& build) {
  const bool searched = varies(varied, search::kHatLength);
  if (!text) return kUndefined;
  // Reached only when the option was given, so a hat search without a limit of its own is not
  // refused.
  if (!searched) throw base::Refusal("--max-hat-length needs hat-length in --vary");
  const double limit = parse_quantity(*text, display::Dimension::kMetres, "--max-hat-length");
  // The wire diameter is in mm and the limit in metres, hence the 1000. With the five diameters
  // the help names, a 2 mm wire gives 5 * 2 / 1000 = 0.01 m.
  const double shortest = display::kHatLengthInWires * build.hat.wire_dia / 1000;
  // Strict, unlike coil_limit: a limit equal to the shortest spokes is refused, as it would leave
  // the search no range.
  if (!(limit > shortest)) {
    throw base::Refusal("--max-hat-length", *text,
                        "is not above the shortest spokes the hat's wire allows, " +
                            base::note_text(shortest) + " m");
  }
  return limit;
}

// Refuses a --max-coil-... limit (mm) above the overall height of `d`: no
// coil is longer, or wider, than the antenna is tall.
void check_within_height(double limit, const std::optional<std::string>& text, const char* name,
                         const model::BuiltDesign& d) {
  // HA is in metres and the coil limits in mm: 3 m gives 3000 mm, and a limit of exactly 3000
  // passes.
  const double height_mm = d.HA * 1000;
  // Nothing is checked when the option was not given: `limit` is then NaN, and the refusal below
  // needs the text to quote.
  if (text && limit > height_mm) {
    throw base::Refusal(name, *text,
                        "is above the overall height of " + base::note_text(height_mm) + " mm");
  }
}

// What ends a band, as a figure's code and the table's words.
struct LimitWords {
  search::BandLimit limit;
  int code;
  const char* words;
};

// One row for each way a band can end. limit_words looks rows up by `limit`, so their order is
// free, but the codes are output that the help text explains and should keep their meaning.
constexpr LimitWords kLimitWords[] = {
    {search::BandLimit::kLoss, 0, "the 0.1 dB loss"},
    {search::BandLimit::kSelfResonance, 1, "the self-resonance limit"},
    {search::BandLimit::kRangeEnd, 2, "the end of the input's range"},
    {search::BandLimit::kUndefined, 3, "a design the model cannot evaluate"},
    {search::BandLimit::kSections, 4, "the sections stop fitting"},
};

// The result of the search is dereferenced without a test for the end, so a BandLimit without a
// row in kLimitWords must not reach this; a new enumerator needs its row first.
const LimitWords& limit_words(search::BandLimit limit) {
  return *std::find_if(std::begin(kLimitWords), std::end(kLimitWords),
                       [limit](const LimitWords& w) { return w.limit == limit; });
}

// The figure of what ends a band at `edge` (NaN for no band).
Figure band_end_row(const std::string& key, const std::string& caption, double edge,
                    search::BandLimit limit) {
  const LimitWords& w = limit_words(limit);
  // Without a band `limit` means nothing: the words become "no band" and the figure is undefined,
  // so that it cannot be read as code 0, the 0.1 dB loss.
  const bool band = std::isfinite(edge);
  return {key, caption, band ? w.words : "no band", 0, band ? w.code : kUndefined};
}

// The captions of a band's rows: its ends, and what ends each.
struct BandCaptions {
  std::string from, to, from_end, to_end;
};

// "Lowest height within 0.1 dB of best", "Lowest height ended by", ...
BandCaptions band_captions(const std::string& from, const std::string& to) {
  // The threshold is formatted from kNearBestDb, as in within_key, so that captions and keys
  // follow the constant; the help text and the words in kLimitWords have 0.1 written out.
  const std::string within =
      " within " + display::format_real(search::kNearBestDb, 0, 1) + " dB of best";
  return {from + within, to + within, from + " ended by", to + " ended by"};
}

// "within-0.1-db-": the start of the keys of a band within kNearBestDb of
// the best.
std::string within_key() {
  return "within-" + display::format_real(search::kNearBestDb, 0, 1) + "-db-";
}

// The rows of a band and what ends it at each end, `key` starting the keys.
void band_rows(std::vector<Figure>& rows, const std::string& key, const BandCaptions& captions,
               const std::string& unit, int decimals, const search::Band& band,
               const search::BandLimits& limits) {
  // Four rows, the two edges before the two reasons. With `key` "within-0.1-db-" the keys end in
  // from, to, from-end and to-end.
  rows.push_back({key + "from", captions.from, unit, decimals, band.from});
  rows.push_back({key + "to", captions.to, unit, decimals, band.to});
  rows.push_back(band_end_row(key + "from-end", captions.from_end, band.from, limits.from));
  rows.push_back(band_end_row(key + "to-end", captions.to_end, band.to, limits.to));
}

// The figures of the coil-height search alone.
std::vector<Figure> height_rows(const search::Optimum& o) {
  using Repeat = Figure::Repeat;
  // These three are marked to be repeated in the JSON block, while the band and gain rows below
  // are not. EFF1 is a fraction, so 0.25 is shown as 25 percent.
  std::vector<Figure> rows = {
      {"coil-height", "Best coil height", "percent of height available", kDecimals, o.best.K,
       Repeat::kInJsonBlock},
      {"efficiency", "Radiating efficiency", "percent", kDecimals, o.best.EFF1 * 100,
       Repeat::kInJsonBlock},
      {"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground", kDecimals,
       o.best.DB, Repeat::kInJsonBlock},
  };
  band_rows(rows, within_key(), band_captions("Lowest height", "Highest height"),
            "percent of height available", kDecimals, {o.within_from, o.within_to}, o.limits);
  // The lowest position is the bottom of the searched range, 0.1 %, and not the foot of the
  // antenna at 0.
  rows.push_back({"gain-over-lowest-db", "Gain over lowest coil position", "dB (coil height 0.1 %)",
                  kDecimals, o.gain_db});
  return rows;
}

// What the shape figures say of each varied input.
struct Wording {
  Input input;
  const char* best;       // caption of the best value
  const char* band_from;  // captions of the band's ends
  const char* band_to;
  const char* held;      // caption of the at-a-limit figure
  const char* band_key;  // prefix of the band's keys
};

// Coil height has an empty band key, so its band rows get the same keys, "within-0.1-db-from" and
// so on, from this search as from the height-only one. The other inputs need a prefix to keep
// their keys apart when several are varied.
constexpr Wording kWordings[] = {
    {Input::kCL, "Best coil length", "Shortest coil", "Longest coil", "Coil length held at a limit",
     "coil-length-"},
    {Input::kCD, "Best coil diameter", "Narrowest coil", "Widest coil",
     "Coil diameter held at a limit", "coil-dia-"},
    {Input::kK, "Best coil height", "Lowest height", "Highest height",
     "Coil height held at a limit", ""},
    {search::kHatLength, "Best hat spoke length", "Shortest spokes", "Longest spokes",
     "Hat spoke length held at a limit", "hat-length-"},
};

// Like limit_words, this relies on a row being there: an input added to kVariable needs one in
// kWordings too.
const Wording& wording(Input input) {
  return *std::find_if(std::begin(kWordings), std::end(kWordings),
                       [input](const Wording& w) { return w.input == input; });
}

int decimals_of(Input input) {
  if (input == search::kHatLength) return kHatDecimals;
  return input == Input::kK ? kDecimals : kLengthDecimals;
}

// The unit column carries the legend of the -1, 0, 1 figure. `dia_limited` matters for the coil
// diameter alone: without --max-coil-dia the legend has no 1, and shape_rows turns a 1 into 0 to
// match.
std::string at_limit_unit(Input input, bool dia_limited) {
  if (input == Input::kK) return "-1 at 0.1 %, 1 at 99.9 %, 0 neither";
  if (input == search::kHatLength) {
    return "-1 at five wire diameters, 1 at the longest allowed, 0 neither";
  }
  if (input == Input::kCL) return "-1 at 5 mm, 1 at the longest allowed, 0 neither";
  return dia_limited ? "-1 at 5 mm, 1 at the widest allowed, 0 neither" : "-1 at 5 mm, 0 above it";
}

// What the shape search was asked for. The coil limits are in mm and the hat limit in metres. The
// given flags tell a typed limit from a default once optimize_shape has filled the defaults in;
// they choose the wording of the limit rows and whether the diameter has one.
struct ShapeAsked {
  std::vector<Input> varied;
  search::ShapeLimits limits;
  bool length_given, dia_given;
  bool hat_given = false;
};

// Rows come in groups: best values, efficiency and loss, bands, the limits in force, and last
// which limits hold the optimum. Those that depend on an input appear only when it was varied, so
// the set of keys changes with --vary.
std::vector<Figure> shape_rows(const search::ShapeOptimum& o, const ShapeAsked& asked) {
  using Repeat = Figure::Repeat;
  // With no acceptable design the efficiency is not finite, and the at-limit figures below become
  // undefined instead of a 0 that would read as "not at a limit".
  const bool found = std::isfinite(o.best.EFF1);
  std::vector<Figure> rows;
  for (const search::VariedInput& v : o.varied) {
    const VariedField field = varied_field(v.input);
    rows.push_back({field.option, wording(v.input).best, field.unit_text, decimals_of(v.input),
                    v.best, Repeat::kInJsonBlock});
  }
  rows.push_back({"efficiency", "Radiating efficiency", "percent", kDecimals, o.best.EFF1 * 100,
                  Repeat::kInJsonBlock});
  rows.push_back({"db", "Loss relative to 1/4-wave vertical", "dB when both above same ground",
                  kDecimals, o.best.DB, Repeat::kInJsonBlock});
  for (const search::VariedInput& v : o.varied) {
    const Wording& w = wording(v.input);
    // The prefix goes before the shared part, as in "coil-length-within-0.1-db-from".
    band_rows(rows, w.band_key + within_key(), band_captions(w.band_from, w.band_to),
              varied_field(v.input).unit_text, decimals_of(v.input), v.band, v.band_limits);
  }
  // A second band of heights beside the one above: the coil stays as found and the self-resonance
  // limit is left out, so the two can end at different heights. Its "coil-held-" keys keep them
  // apart.
  if (varies(asked.varied, Input::kK)) {
    const BandCaptions held = {"Lowest height, the coil held", "Highest height, the coil held",
                               "Lowest, the coil held, ended by",
                               "Highest, the coil held, ended by"};
    band_rows(rows, "coil-held-" + within_key(), held,
              "percent of height available, within " +
                  display::format_real(search::kNearBestDb, 0, 1) +
                  " dB of best, the coil as found, no self-resonance limit",
              kDecimals, o.held_coil_band, o.held_coil_limits);
    rows.push_back({"gain-over-lowest-db", "Gain over lowest coil position",
                    "dB (coil height 0.1 %)", kDecimals, o.gain_db});
  }
  if (varies(asked.varied, Input::kCL)) {
    rows.push_back(
        {"max-coil-length", "Longest coil allowed",
         asked.length_given ? "mm, --max-coil-length" : "mm, a third of the overall height",
         kLengthDecimals, asked.limits.max_coil_length});
  }
  // Left out unless the option was given, since the default limit is infinity and has no figure to
  // show.
  if (varies(asked.varied, Input::kCD) && asked.dia_given) {
    rows.push_back({"max-coil-dia", "Widest coil allowed", "mm, --max-coil-dia", kLengthDecimals,
                    asked.limits.max_coil_dia});
  }
  if (varies(asked.varied, search::kHatLength)) {
    rows.push_back({"max-hat-length", "Longest spokes allowed",
                    asked.hat_given ? "metres, --max-hat-length" : "metres, the overall height",
                    kHatDecimals, asked.limits.max_hat_length});
  }
  // Derived from the design's own frequency: at 7 MHz, twice that is 14 MHz.
  rows.push_back({"min-self-resonance", "Lowest self-resonance allowed", "MHz, twice the frequency",
                  kDecimals, search::kMinSelfResonanceRatio * o.best.F});
  for (const search::VariedInput& v : o.varied) {
    // Without a diameter limit the widest coil is the self-resonance's.
    const int at = v.input == Input::kCD && !asked.dia_given && v.at_limit > 0 ? 0 : v.at_limit;
    rows.push_back({varied_field(v.input).option + "-at-limit", wording(v.input).held,
                    at_limit_unit(v.input, asked.dia_given), 0, found ? at : kUndefined});
  }
  rows.push_back({"self-resonance-at-limit", "Self-resonance held at its limit",
                  "1 at the lowest allowed, 0 above it", 0,
                  found ? (o.self_resonance_at_limit ? 1.0 : 0.0) : kUndefined});
  return rows;
}

// "--coil-height is not used: optimize searches it", for each input
// searched that the command line gave anyway.
std::vector<std::string> unused_notes(const CommandLine& line, const std::vector<Input>& varied) {
  // The coil inputs are noted only if the command line gave them. The hat's length below needs no
  // such test, because varied_inputs lets it be searched only when the build has a hat.
  std::vector<std::string> notes;
  for (Input input : {Input::kK, Input::kCL, Input::kCD}) {
    if (!varies(varied, input) || !line.gave(input)) continue;
    notes.push_back(line.option_for(input) + " is not used: optimize searches it");
  }
  if (varies(varied, search::kHatLength)) {
    notes.push_back("--hat-length is not used: optimize searches it");
  }
  return notes;
}

// Where a band ends at an isolated coil height the model cannot evaluate
// (or one far down), the heights beyond are within the band again.
std::string narrow_cut_note(double edge) {
  return "the band within " + display::format_real(search::kNearBestDb, 0, 1) +
         " dB of best ends at " + base::note_text(edge) + " %, at a stretch narrower than " +
         display::format_real(search::kNarrowCut, 0, 2) +
         " % where the design is undefined or more than that below the best; beyond it the band "
         "goes on";
}

// Notes go out in a fixed order: unused options, those of the held design, the narrow cuts of the
// band, then those of the optimum. Each end of the band is tested by itself, so a band cut at both
// ends gets two notes.
void optimize_height(const Form form, HeldDesign held, std::vector<std::string> unused,
                     CommandOutput& output) {
  const search::Optimum optimum = search::optimize_coil_height(held.design);
  output.notes(std::move(unused));
  output.notes(std::move(held.notes));
  if (optimum.from_cut_narrowly) output.note(narrow_cut_note(optimum.within_from));
  if (optimum.to_cut_narrowly) output.note(narrow_cut_note(optimum.within_to));
  output.notes(result_notes(optimum.best));
  output.write(figures_output(form, height_rows(optimum), optimum.best, "optimum"));
}

// Fills in the limits that were not given, searches, and writes notes and figures. `asked` is a
// copy, so the defaults set here do not reach the caller.
void optimize_shape(const Form form, HeldDesign held, std::vector<std::string> unused,
                    ShapeAsked asked, CommandOutput& output) {
  // The defaults for coil length and hat need the overall height, which is why they wait for the
  // held design. They replace the NaN that coil_limit and hat_limit return for an absent option,
  // and so must be set before the search.
  if (!asked.length_given) asked.limits.max_coil_length = search::third_of_height(held.design);
  if (!asked.dia_given) asked.limits.max_coil_dia = std::numeric_limits<double>::infinity();
  if (!asked.hat_given) asked.limits.max_hat_length = held.design.HA;
  const search::ShapeOptimum optimum =
      search::optimize_coil_shape(held.design, asked.varied, asked.limits);
  output.notes(std::move(unused));
  output.notes(std::move(held.notes));
  // The figures are still written after this note, with undefined values, so the output keeps its
  // rows.
  if (!std::isfinite(optimum.best.EFF1)) {
    output.note(
        "no design within the limits has a defined efficiency and a self-resonance of at least "
        "twice the frequency");
  }
  output.notes(result_notes(optimum.best));
  output.write(figures_output(form, shape_rows(optimum, asked), optimum.best, "optimum"));
}

// The order matters: the build tells whether there is a hat, the varied inputs decide which limits
// may be given, and the limits can be compared with the overall height only once the design is
// made.
void run_optimize(const OptimizeTexts& args, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const model::AntennaBuild build = line.build();
  // The limits start empty and the flags false; both are filled in below from the option texts.
  ShapeAsked asked{varied_inputs(args.vary, build.hat.present()), {}, false, false};
  asked.limits.max_coil_length =
      coil_limit(args.max_coil_length, "--max-coil-length", Input::kCL, asked.varied);
  asked.limits.max_coil_dia =
      coil_limit(args.max_coil_dia, "--max-coil-dia", Input::kCD, asked.varied);
  asked.length_given = args.max_coil_length.has_value();
  asked.dia_given = args.max_coil_dia.has_value();
  GivenInputs given = line.given();
  asked.limits.max_hat_length = hat_limit(args.max_hat_length, asked.varied, build);
  asked.hat_given = args.max_hat_length.has_value();
  // The searched inputs are the search's own; any value in range holds unchanged.
  for (Input input : asked.varied) {
    // The spokes belong to the build and have no entry among the given inputs, so there is no
    // value to put in.
    if (input == search::kHatLength) continue;
    refuse_varying_built(input, build, "--vary");
    // The lower limit stands in for the searched input, replacing a typed value if there was one,
    // so that require_all finds it present. unused_notes tells the user when a typed value was set
    // aside.
    given[input] = *display::input_row(input).typed.lower;
  }
  HeldDesign held = limited_design(require_all(given), build);
  // Done here and not in coil_limit because the overall height is known only from the held design.
  check_within_height(asked.limits.max_coil_length, args.max_coil_length, "--max-coil-length",
                      held.design);
  check_within_height(asked.limits.max_coil_dia, args.max_coil_dia, "--max-coil-dia", held.design);
  // The whole typed range of heights is tried against the sections of the design; an empty text
  // means there is nothing to tell. The added words say that the search stays inside the heights
  // that fit.
  if (varies(asked.varied, Input::kK)) {
    const display::Limits& k = display::input_row(Input::kK).typed;
    const std::string fit = coil_height_fit_note(held.design, *k.lower, *k.upper);
    if (!fit.empty()) held.notes.push_back(fit + "; the search keeps within them");
  }
  std::vector<std::string> unused = unused_notes(line, asked.varied);
  // Only coil height alone takes the height search. Coil height together with another input goes
  // to the shape search, whose rows then include the height's.
  if (asked.varied == std::vector<Input>{Input::kK}) {
    optimize_height(form, std::move(held), std::move(unused), output);
  } else {
    optimize_shape(form, std::move(held), std::move(unused), asked, output);
  }
}

CommandRun declare_optimize(Arguments& arguments) {
  return with_arguments<OptimizeTexts>(arguments, add_optimize_arguments, run_optimize);
}

}  // namespace

// `extern` is needed because a const object at namespace scope otherwise has internal linkage and
// could not be named from other source files.
extern const Command kOptimizeCommand = {
    "optimize",
    "The coil height of greatest radiating efficiency (--coil-height is not needed), the heights "
    "within 0.1 dB of it, the gain over the lowest coil position, and the design there; with "
    "--vary also the coil's length and diameter",
    declare_optimize, optimize_footer};

}  // namespace cli
