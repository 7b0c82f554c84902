// `response`: the antenna with its coil held as designed at --freq, across
// a span of frequencies: feedpoint impedance, SWR on the feeder without and
// with the match network designed at --freq, radiating efficiency; then the
// matched SWR's band edges, the resonance and the Q. With a feeder, the same
// as the rig sees it at the other end; with a band, its edges and whether
// the 2:1 band covers it.
#include <algorithm>
#include <cmath>

#include "base/refusal.h"
#include "cli/band_options.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/feeder_options.h"
#include "cli/held_design.h"
#include "cli/network_options.h"
#include "cli/option_values.h"
#include "cli/quantity.h"
#include "cli/response_output.h"
#include "display/named_rows.h"
#include "display/real_token.h"
#include "model/feeder_response.h"
#include "model/fixed_coil.h"
#include "model/response.h"
#include "pictures/response_chart.h"
#include "pictures/svg_chart.h"
#include "pictures/terminal_chart.h"

namespace cli {
namespace {

// The figures in this text, such as the SWR limits 1.5, 2 and 3, are typed by hand and do not
// follow the model's constants, so they must be changed along with the code they describe.
constexpr const char* kResponseHelp =
    "The coil is wound as designed at --freq and held: its inductance and self-capacitance stay, "
    "its wire loss grows with the square root of the frequency (skin effect), and the antenna's "
    "sections keep their lengths and impedances. At each frequency: feed-r (the feedpoint "
    "resistance, ground loss included), feed-x, feed-z (|feed-r + j feed-x|), swr on the feeder "
    "without a network, swr-matched through the match network designed at --freq (its "
    "reactances scaled with frequency, taken lossless), efficiency (the radiating efficiency, "
    "%). At --freq the row is the design's own. The summary gives where the matched SWR "
    "reaches 1.5, 2 and 3 (each edge found exactly, whatever the span), the resonance of the "
    "antenna with its coil held and the antenna's Q there (f0 |dZ/df| / 2R).\n"
    "--network: l-network (default) keeps the antenna as designed; extra-turns and shunt-coil "
    "change the loading coil as `match` says, and every column is then of the antenna so built; "
    "none puts the feeder on the bare feedpoint. --turns-change adds turns to (or, negative, "
    "takes them off) the coil, the network staying as designed.\n"
    "With a feeder (--feeder, or --feeder-loss and --feeder-vf for another line) the network "
    "matches the feeder's impedance and the SWR at the antenna is on the feeder; the rig end "
    "of the feeder shows rig-r + j rig-x, rig-swr on --z0 (the rig's), the feeder's matched-db "
    "(its loss into a matched load), extra-db (what the SWR on it adds) and loss-db (both), "
    "and rig-efficiency (the radiating efficiency times the feeder's). The table shows feed-x, "
    "swr-matched and the rig's figures with loss-db; CSV and JSON all of them. The summary sets "
    "the SWR bands at the rig beside those at the antenna (the feeder's loss hides part of the "
    "mismatch, so the rig's are wider), the frequency of the lowest SWR at the rig and the "
    "rig's reactance zero. Through a lossy mismatched feeder (--network none) neither is the "
    "resonance: the SWR minimum at the rig lies above the frequency where the feedpoint "
    "reactance is zero (the feeder's loss grows with frequency), and the rig's reactance "
    "zero is wherever the feeder's length turns it.\n"
    "--band marks the band's edges between the table's rows, shades it on the charts, adds "
    "in-band to CSV and JSON, and says whether the 2:1 band covers it (retune tells how many "
    "settings do); without --span the frequencies span the band with a tenth to spare, about "
    "its middle.\n"
    "--csv gives the rows; --json the design, the rows and the summary under \"response\".";

// The options as typed, before any parsing. An empty optional means the option was not given,
// which lets plan_of leave a default in place, and the kept text lets a later refusal quote what
// the user wrote.
struct ResponseTexts {
  std::optional<std::string> span, points, z0, network, turns_change;
  bool plot = false;
  std::optional<std::string> svg;  // file for an SVG chart
  FeederTexts feeder;
  BandTexts band;
};

void add_response_arguments(Arguments& arguments, ResponseTexts& texts) {
  // The dimension here serves just to get the placeholder FREQUENCY; a bare number given to --span
  // is in kHz, not MHz.
  arguments.option("--span",
                   "the frequencies shown around --freq, kHz (or with a unit kHz or MHz), at least "
                   "0.001 kHz (1 Hz) and less than twice --freq; default: enough to show where "
                   "the matched SWR reaches 3",
                   std::string(placeholder(display::Dimension::kMegahertz)), texts.span);
  // The limits and the default come from the model's constants, the same limits that plan_of hands
  // to parse_points, so help and check stay in step.
  arguments.option("--points",
                   "the number of frequencies, " + std::to_string(model::kMinResponsePoints) +
                       " to " + std::to_string(model::kMaxResponsePoints) + " (default " +
                       std::to_string(model::kDefaultResponsePoints) +
                       "; an odd number has --freq in the middle)",
                   "N", texts.points);
  add_z0_option_with_feeder(arguments, texts.z0);
  arguments.option("--network",
                   "the match the matched SWR goes through (default l-network), one of: " +
                       network_choice_names(),
                   "NAME", texts.network);
  arguments.choices(display::name_list(kNetworkChoices, network_option_name));
  arguments.option("--turns-change",
                   "turns added to the coil as the network has it (negative: taken off), such as "
                   "a coil wound in whole turns",
                   "TURNS", texts.turns_change);
  arguments.flag("--plot",
                 "draw the matched SWR (with a feeder, the SWR at the rig) in the terminal, its "
                 "2:1 band marked, instead of the table",
                 texts.plot);
  add_svg_option(arguments, "also write an SVG chart of the SWR to FILE", texts.svg);
  add_feeder_options(arguments, texts.feeder);
  add_band_options(arguments, "a band to show and cover", texts.band);
}

std::string response_footer() {
  return kResponseHelp;
}

// The option of match `m`; throws base::Refusal when the match has none such.
model::MatchOption picked_option(const model::Match& m, const NetworkOption& option) {
  // An empty pick has two causes, told apart by the kind of match: either the feedpoint resistance
  // is not below z0, or it is but no suitable coil was found. The kind must be tested first, since
  // the last message holds only when that condition is met.
  if (const auto picked = option.pick(m)) return *picked;
  if (m.kind != model::MatchKind::series_on_antenna_side) {
    throw base::Refusal("--network: " + std::string(option.name) +
                        " needs a feedpoint resistance below --z0 " + base::note_text(m.z0) +
                        " ohm; this one is " + base::note_text(m.separate.Z_ant.real()) + " ohm");
  }
  throw base::Refusal("--network: no loading coil within a factor of 4 of the design's makes the " +
                      std::string(option.name) + " match");
}

// Limits of --turns-change, as a share of the coil's turns.
constexpr double kMostTurnsChange = 3;

// Checks just that the text is a number. Whether the change leaves a usable coil depends on the
// turns the network gives it, so with_turns decides that once the match is known.
double parse_turns_change(const std::string& text) {
  const auto value = display::parse_real_token(text);
  if (!value) throw base::Refusal("--turns-change", text, "is not a number of turns");
  return *value;
}

// `o` with `turns` more turns on its coil; refused when no coil is left or
// the coil would be more than kMostTurnsChange times as many turns again.
model::MatchOption with_turns(const model::BuiltDesign& d, model::MatchOption o, double turns,
                              const std::string& text) {
  // No change keeps the option exactly as matched, without a new evaluation that could differ in
  // the last digits. It also means an option not given, whose text is empty, never reaches the
  // refusal below.
  if (turns == 0) return o;
  const double N = o.coil.N + turns;
  // The bounds are relative to the coil as the network has it. With 20 turns a change must be
  // above -20 and at most +60, which gives up to 80 turns. The condition is written negated so
  // that a NaN is refused too.
  if (!(N > 0 && N <= o.coil.N * (1 + kMostTurnsChange))) {
    throw base::Refusal("--turns-change", text,
                        "leaves no coil of the " + base::note_text(o.coil.N) + " turns, or adds " +
                            "more than " + base::note_text(kMostTurnsChange) + " times them");
  }
  // The new coil has to be in place before the feedpoint impedance is worked out from it, or Z_ant
  // would still describe the old one. The turns are added to turns_change, not assigned, because
  // the option may already carry a change of its own.
  o.coil = model::coil_with_turns(d, N);
  o.turns_change += turns;
  o.Z_ant = model::feed_impedance(model::evaluate_at(d, o.coil, d.F));
  return o;
}

// The parsed options, with defaults for those not given. z0 is the impedance the network matches
// when there is no feeder; with one it is the rig's, and the feeder's own takes its place at the
// antenna.
struct Plan {
  double z0 = model::kDefaultZ0;
  int points = model::kDefaultResponsePoints;
  // Empty until the user gives a span: the default depends on the band or on the computed summary,
  // neither of which is known from this option alone.
  std::optional<double> span_khz;
  double turns_change = 0;
  std::optional<Feeder> feeder;
  std::optional<ChosenBand> band;
};

// Parses the options that need no design, so a mistyped one is refused before anything is
// computed. With several bad options the first in this order is the one reported.
Plan plan_of(const ResponseTexts& args) {
  Plan p;
  if (args.z0) p.z0 = parse_z0(*args.z0);
  if (args.points)
    p.points = parse_points(*args.points, model::kMinResponsePoints, model::kMaxResponsePoints);
  if (args.span) p.span_khz = parse_span_khz(*args.span);
  if (args.turns_change) p.turns_change = parse_turns_change(*args.turns_change);
  p.feeder = parse_feeder(args.feeder);
  p.band = parse_band(args.band);
  return p;
}

// The middle of the frequencies shown: the band's, or F.
double centre_of(const Plan& p, double F) {
  // A band from 7.0 to 7.2 MHz is centred on 7.1 even when --freq is 7.05, so with a band the
  // design frequency need not be among the rows.
  return p.band ? (p.band->edges.low + p.band->edges.high) / 2 : F;
}

// A round span that shows the band with a tenth of its width to spare.
double band_span_khz(const model::Band& band) {
  // For 7.0 to 7.2 MHz the half width is 0.1 MHz. The sides passed on are 0.088 MHz, and 1.25
  // times that is 0.11 MHz either way: 220 kHz for a band of 200 kHz, before any rounding of the
  // span.
  const double centre = (band.low + band.high) / 2, half = (band.high - band.low) / 2;
  // default_span_khz shows a band with 1.25 times its wider side about the
  // centre: 0.88 of the half width gives 1.1 times the width.
  return model::default_span_khz({centre - 0.88 * half, centre + 0.88 * half}, centre);
}

// Settles the span in kHz: the user's if given, else one fitted to the band, else one fitted to
// the matched SWR's band at 3, the last entry used from the summary. The summary must therefore be
// computed first.
double checked_span(const Plan& p, const ResponseTexts& args, double F,
                    const model::ResponseSummary& summary) {
  const double centre = centre_of(p, F);
  if (!p.span_khz) {
    return p.band ? band_span_khz(p.band->edges) : model::default_span_khz(summary.bands[2], F);
  }
  // Dividing by 2000 halves the span and turns kHz into MHz. About 7.1 MHz a span of 14000 kHz
  // reaches down to 0.1 MHz and passes, while 14200 kHz reaches exactly 0 and is refused.
  if (!(*p.span_khz / 2000 < centre)) {
    throw base::Refusal("--span", *args.span,
                        "reaches down to 0 MHz or below from " +
                            std::string(p.band ? "the band's middle " : "--freq ") +
                            base::note_text(centre) + " MHz");
  }
  return *p.span_khz;
}

// A note when the model has no figures at some of the frequencies, unless
// the design itself has none (and its notes say so).
std::optional<std::string> undefined_rows_note(const std::vector<model::ResponseRow>& rows,
                                               const model::BuiltDesign& d) {
  if (!std::isfinite(d.RT)) return std::nullopt;
  // A NaN feedpoint resistance marks a row the model could not evaluate.
  const auto undefined = std::count_if(
      rows.begin(), rows.end(), [](const model::ResponseRow& row) { return std::isnan(row.R); });
  if (undefined == 0) return std::nullopt;
  std::string note = "the model cannot evaluate the antenna at " + std::to_string(undefined) +
                     " of the " + std::to_string(rows.size()) + " frequencies (---)";
  // The height is offered as a reason only if the last row goes beyond the limit, which relies on
  // the rows running upwards in frequency. The limit is a product of frequency and height, so
  // dividing it by HA gives the frequency to name.
  if (std::isfinite(d.HA) && rows.back().f * d.HA > model::kQuarterWaveHeightFrequency) {
    note += "; above " + base::note_text(model::kQuarterWaveHeightFrequency / d.HA) +
            " MHz it is taller than a quarter wavelength";
  }
  return note;
}

// A note when the band is not around the design frequency: the coil is
// held as wound for --freq.
std::optional<std::string> far_band_note(const Plan& p, double F) {
  // The edges count as inside: for a band from 7.0 to 7.2 MHz a design at 7.0 gets no note.
  if (!p.band || (F >= p.band->edges.low && F <= p.band->edges.high)) return std::nullopt;
  return "--freq " + base::note_text(F) + " MHz lies outside the band " + p.band->title +
         ": the coil is held as wound for it";
}

constexpr int kChartRows = 20;

// The text for stdout in the form asked for.
std::string response_text(const ResponseReport& r, const pictures::ResponsePicture& picture,
                          Form form, bool plot, const Surroundings& where) {
  // The chart replaces the table but keeps the summary beneath it. It is tested before the form,
  // which loses nothing because run_response has already refused --plot together with CSV or JSON.
  if (plot) {
    return pictures::render_chart(pictures::response_terminal_chart(picture),
                                  {where.columns, kChartRows, where.unicode}) +
           "\n" + response_summary_table(r);
  }
  switch (form) {
    case Form::kCsv:
      return response_csv(r);
    case Form::kJson:
      return response_json(r);
    case Form::kTable:
      break;
  }
  return response_table(r);
}

// Parses and checks first, then computes the design, match, rows and rig figures, then renders,
// and writes last. Several structures point into others built earlier, so the locals must stay
// alive and in place until the output is rendered.
void run_response(const ResponseTexts& args, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  if (args.plot && form != Form::kTable) throw base::Refusal("--plot excludes --json and --csv");
  const Plan plan = plan_of(args);
  const NetworkOption& named = chosen_network(args.network);
  // d refers into held, so held has to outlive every use of d. It is not const because its notes
  // are moved out at the end.
  HeldDesign held = line.design();
  const model::BuiltDesign& d = held.design;
  // The network sits at the antenna end and matches whatever is connected there: the feeder's
  // impedance if there is one, else --z0.
  const double z0 = plan.feeder ? plan.feeder->line.z0 : plan.z0;
  // The match is designed before the turns are changed, so the network keeps its values and the
  // result shows what the altered coil does to them.
  const model::MatchOption option = with_turns(d, picked_option(model::match_design(d, z0), named),
                                               plan.turns_change, args.turns_change.value_or(""));
  // The span starts as 0 because its default is derived from the summary in this same report; the
  // next line sets it before the frequencies are drawn up.
  ResponseReport r{d, named, option, z0, 0, {}, model::response_summary(d, option, z0)};
  r.span_khz = checked_span(plan, args, d.F, r.summary);
  r.band = plan.band;
  r.turns_added = plan.turns_change;
  for (double f : model::response_frequencies(centre_of(plan, d.F), r.span_khz, plan.points)) {
    r.rows.push_back(model::response_row(d, option, z0, f));
  }
  if (plan.feeder) {
    // This points into plan, which must therefore live as long as the report is used. From here
    // plan.z0 is the rig's impedance, while z0 stays the feeder's.
    r.feeder = &*plan.feeder;
    r.z0_rig = plan.z0;
    // One rig row is made per antenna row at the same frequency and in the same order, so equal
    // indexes in the two lists belong together.
    for (const auto& row : r.rows) {
      r.rig_rows.push_back(model::rig_row(d, option, plan.feeder->line, plan.z0, row.f));
    }
    r.rig_summary = model::rig_summary(d, option, plan.feeder->line, plan.z0, r.summary.bands[2]);
  }
  // Everything is drawn before anything is written.
  pictures::ResponsePicture picture{d, named.title, z0, r.rows, r.summary};
  if (plan.feeder) {
    // The picture holds pointers to the report's rig figures, so r must not be moved or its rig
    // rows replaced before the charts are rendered.
    picture.rig = &r.rig_rows;
    picture.rig_summary = &r.rig_summary;
    picture.feeder = plan.feeder->cable_title.empty() ? "the feeder" : plan.feeder->cable_title;
  }
  if (plan.band) {
    picture.band = plan.band->edges;
    picture.band_title = plan.band->title;
  }
  // The SVG is rendered even when the table or JSON goes to stdout, and is kept as text for now,
  // so an exception in either rendering leaves no notes and no file behind.
  const std::string svg =
      args.svg ? pictures::render_svg_chart(pictures::response_svg_chart(picture)) : "";
  const std::string text = response_text(r, picture, form, args.plot, line.surroundings());
  // Moving the notes leaves held.design untouched, so d can still be used by the notes below.
  output.notes(std::move(held.notes));
  if (auto note = undefined_rows_note(r.rows, d)) output.note(*note);
  if (auto note = far_band_note(plan, d.F)) output.note(*note);
  // The file goes before the main text: if writing it throws, the text is not written either.
  if (args.svg) write_option_file("--svg", *args.svg, svg);
  output.write(text);
}

// Ties the three parts of the command together: the type that holds the texts, the function that
// declares the options filling it, and the one that runs on the result.
CommandRun declare_response(Arguments& arguments) {
  return with_arguments<ResponseTexts>(arguments, add_response_arguments, run_response);
}

}  // namespace

// A const at namespace scope is private to its source file by default; extern makes the command
// visible to others. The functions it names stay in the unnamed namespace and are reached through
// this object.
extern const Command kResponseCommand = {
    "response",
    "The antenna with its coil held as designed, across a span of frequencies: feedpoint "
    "impedance, SWR without and with the match, efficiency, the SWR bandwidths and the Q; "
    "through a feeder, what the rig sees",
    declare_response, response_footer};

}  // namespace cli
