// `retune --band BAND`: how many settings of one adjustment (the coil's
// turns, a tap, the top section's length) cover a band at an SWR, read at
// the antenna or at the rig end of the feeder, and for each setting the
// frequencies it covers. A table, CSV, JSON and an SVG chart.

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/band_options.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/feeder_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/network_options.h"
#include "cli/quantity.h"
#include "cli/retune_output.h"
#include "display/named_rows.h"
#include "display/real_format.h"
#include "model/retune.h"
#include "model/retune_adjustments.h"
#include "pictures/retune_chart.h"

namespace cli {
namespace {

// Printed as the command's footer. The column names and defaults are repeated here by hand, so a
// change to columns_of or to the defaults in run_retune needs a change here.
constexpr const char* kRetuneHelp =
    "The antenna is built as designed at --freq and matched there (--network, default "
    "l-network; none for no network); one adjustment then retunes it across the band: --by "
    "turns (default) rewinds the coil, or moves a slider, with more or fewer turns of the "
    "design's wire over the same former; --by tap shorts turns from the coil's bottom end with a "
    "jumper (the shorted turns stay coupled to the rest and add their loss), which only raises "
    "the resonance; --by top lengthens or cuts the top section. The network stays as designed. "
    "The first setting covers from the band's lower edge; each next one takes up where the one "
    "before leaves off; the last reaches the upper edge or past it. Each setting's edges are "
    "where its SWR reaches --swr, found exactly.\n"
    "--swr-at antenna reads the SWR at the feedpoint on the feeder's impedance; rig (the "
    "default with a feeder) at the rig end of the feeder, on --z0, where the feeder's loss "
    "hides part of the mismatch and fewer settings are needed.\n"
    "Columns, as CSV and JSON keys under \"retune\" \"settings\": setting, then turns and "
    "change (turns), tap (turns shorted) and active (turns in circuit), or top (m, the top "
    "section's length) and change (mm); resonance, from, to (MHz), width-khz.";

// Holds the options as typed. An empty optional means the option was not given, which lets
// run_retune apply defaults that depend on other options, as --swr-at does on the feeder.
struct RetuneTexts {
  std::optional<std::string> swr, swr_at, by, network, z0;
  std::optional<std::string> svg;
  BandTexts band;
  FeederTexts feeder;
};

void add_retune_arguments(Arguments& arguments, RetuneTexts& texts) {
  add_band_options(arguments, "the band to cover (required)", texts.band);
  arguments.option("--swr", "the SWR each setting keeps to across what it covers (default 2)",
                   "SWR", texts.swr);
  arguments.option("--swr-at",
                   "where the SWR is read: antenna or rig (default rig with a feeder, else "
                   "antenna)",
                   "WHERE", texts.swr_at);
  // The call names no option, so it has to follow directly the one it restricts.
  arguments.choices({"antenna", "rig"});
  arguments.option("--by",
                   "the adjustment, one of: " + display::names_of(kRetuneKinds, retune_kind_name) +
                       " (default turns)",
                   "ADJUSTMENT", texts.by);
  // Taken from the same table as the help text above, so a new kind shows up in both without a
  // change here.
  arguments.choices(display::name_list(kRetuneKinds, retune_kind_name));
  arguments.option(
      "--network",
      "the match at the antenna (default l-network), one of: " + network_choice_names(), "NAME",
      texts.network);
  add_z0_option_with_feeder(arguments, texts.z0);
  add_feeder_options(arguments, texts.feeder);
  add_svg_option(arguments, "also write an SVG chart of the settings' SWR across the band to FILE",
                 texts.svg);
}

std::string retune_footer() {
  return kRetuneHelp;
}

// Limits of --swr.
constexpr double kMaxSwr = 10;

// Reads the number through the ohms parser, as a plain number is valid there, and replaces its
// error so that the user is told about an SWR and not about a resistance.
double parse_level(const std::string& text) {
  double v = 0;
  try {
    v = parse_quantity(text, display::Dimension::kOhms, "--swr");
  } catch (const QuantityError&) {
    throw base::Refusal("--swr", text, "is not an SWR (a plain number above 1)");
  }
  // Written as a negated range so that a NaN, which fails both comparisons, is refused too. 1 is
  // refused, since no setting could hold a perfect match over a width; 1.5 and 10 pass.
  if (!(v > 1 && v <= kMaxSwr)) {
    throw base::Refusal("--swr", text,
                        "is not an SWR above 1 and up to " + base::note_text(kMaxSwr));
  }
  return v;
}

// Decides which end the SWR is read at. With no --swr-at it follows the feeder: the rig with one,
// the antenna without. Asking for the rig without a feeder is refused, as there is no line to read
// through.
bool at_rig_of(const RetuneTexts& t, bool feeder) {
  if (!t.swr_at) return feeder;
  if (*t.swr_at == "rig") {
    if (!feeder) {
      throw base::Refusal(
          "--swr-at rig needs the feeder: --feeder TYPE --feeder-length "
          "LENGTH, or --feeder-loss and --feeder-vf for another line");
    }
    return true;
  }
  if (*t.swr_at == "antenna") return false;
  throw base::Refusal("--swr-at", *t.swr_at, "is not where the SWR is read (use antenna or rig)");
}

// The refusal that says why the band is not covered.
[[noreturn]] void refuse_plan(const model::RetunePlan& plan, const RetuneKind& kind, double level) {
  // Called when the plan has a fault, and each path ends in a throw. The frequency is the one the
  // plan reports for the fault, and the messages use it where it helps the user.
  const std::string at = display::format_real(plan.at, 0, 4) + " MHz";
  switch (plan.fault) {
    case model::RetuneFault::kLevelNotMet:
      throw base::Refusal("--swr " + base::note_text(level) + ": at " + at + " no setting of " +
                          std::string(kind.words) + " brings the SWR down to it (at best " +
                          display::format_real(plan.swr_found, 0, 3) + ")");
    case model::RetuneFault::kTooManySettings:
      throw base::Refusal("--swr " + base::note_text(level) + ": more than " +
                          std::to_string(model::kMaxRetuneSettings) +
                          " settings would be needed to cover the band");
    // Leaves the switch for the general refusal below. That throw must stay outside the switch, as
    // a [[noreturn]] function may not run off its end.
    case model::RetuneFault::kNoSetting:
    case model::RetuneFault::kNone:
      break;
  }
  throw base::Refusal("--band: no setting of " + std::string(kind.words) +
                      " the model can evaluate covers the band from " + at);
}

// Turns the planner's single parameter p into the two figures shown. What p means depends on the
// adjustment, so the units set here must match those that columns_of names.
SettingRow row_of(const model::RetuneSetup& s, const model::RetuneSetting& setting) {
  SettingRow r;
  const double p = setting.p;
  switch (s.by) {
    case model::RetuneBy::kTurns:
      r.value = p;
      // Here p is the total number of turns, and the change is counted from the coil of the chosen
      // match option: 18.5 turns against 20 gives -1.5.
      r.second = p - s.option.coil.N;
      break;
    case model::RetuneBy::kTap:
      r.value = p;
      // Here p is the number of shorted turns, so a tap at 3 on a design of 20 turns leaves 17 in
      // circuit.
      r.second = s.d.N - p;
      break;
    case model::RetuneBy::kTop:
      // Here p is the change in length in metres, not the length itself. With a top section of 1.2
      // m and p of -0.05 the row shows 1.15 m and, after the factor of 1000, -50 mm.
      r.value = s.d.L2 + p;
      r.second = p * 1000;
      break;
  }
  r.covers = setting.covers;
  // Passes the middle of the covered range as the last argument, for example 7.05 for a setting
  // that covers 7.0 to 7.1.
  r.resonance = model::setting_resonance(s, p, (setting.covers.low + setting.covers.high) / 2);
  return r;
}

// An odd count gives 200 equal steps with a point on each end of the plotted range.
constexpr int kCurvePoints = 201;
constexpr double kCurveMargin = 0.05;  // of the band's width, on each side

// Samples each setting's SWR over the whole plotted range, not just the part it covers, so the
// curves overlap on the chart. The rows must be in the plan's order and as many, because the label
// of curve i is read from rows[i].
std::vector<pictures::RetuneCurve> curves_of(const model::Adjustment& a,
                                             const model::RetunePlan& plan,
                                             const std::vector<SettingRow>& rows,
                                             const RetuneKind& kind, const model::Band& band) {
  // For a band of 7.0 to 7.3 the margin is 0.015, so the curves run from 6.985 to 7.315.
  const double margin = (band.high - band.low) * kCurveMargin;
  const double from = band.low - margin, to = band.high + margin;
  std::vector<pictures::RetuneCurve> curves;
  for (std::size_t i = 0; i < plan.settings.size(); ++i) {
    pictures::RetuneCurve c;
    for (int k = 0; k < kCurvePoints; ++k) {
      // The product is formed in double before the division, so no step is lost to integer
      // arithmetic; k of 0 gives the start and k of 200 the end.
      const double f = from + (to - from) * k / (kCurvePoints - 1);
      c.f.push_back(f);
      c.swr.push_back(a.swr(plan.settings[i].p, f));
    }
    const std::string unit = kind.by == model::RetuneBy::kTop ? " m" : " turns";
    // Numbered from 1 to match the setting column of the table. A label reads, for example, "1:
    // 18.50 turns, 7.0000 to 7.1000 MHz"; a length has 3 decimals and ends in m.
    c.label = std::to_string(i + 1) + ": " +
              display::format_real(rows[i].value, 0, kind.by == model::RetuneBy::kTop ? 3 : 2) +
              unit + ", " + display::format_real(rows[i].covers.low, 0, 4) + " to " +
              display::format_real(rows[i].covers.high, 0, 4) + " MHz";
    curves.push_back(std::move(c));
  }
  return curves;
}

// Runs in three stages: read and check the options, plan the settings, then write. The options are
// parsed before the design is requested, and the chart and text are complete before anything is
// output, so a refusal on the way leaves no partial result.
void run_retune(const RetuneTexts& texts, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  const std::optional<ChosenBand> band = parse_band(texts.band);
  if (!band)
    throw base::Refusal("retune needs --band: FROM:TO, or a band name (" + band_names() + ")");
  const double level = texts.swr ? parse_level(*texts.swr) : 2;
  // The default is the first entry of kRetuneKinds, so the order of that table matters.
  const RetuneKind& kind =
      texts.by ? named_choice(kRetuneKinds, retune_kind_name, *texts.by, "--by", "an adjustment")
               : kRetuneKinds.front();
  const NetworkOption& network = chosen_network(texts.network);
  const double z0_arg = texts.z0 ? parse_z0(*texts.z0) : model::kDefaultZ0;
  const std::optional<Feeder> feeder = parse_feeder(texts.feeder);
  const bool at_rig = at_rig_of(texts, feeder.has_value());
  HeldDesign held = line.design();
  // A reference into held, which must therefore stay in place until the report and the chart have
  // been made.
  const model::BuiltDesign& d = held.design;
  model::RetuneSetup setup;
  setup.d = d;
  setup.by = kind.by;
  // With a feeder the network matches the antenna to the line's impedance, and --z0 describes the
  // rig's end. A 75 ohm line with --z0 50 is matched for 75 and read at the rig on 50.
  setup.z0 = feeder ? feeder->line.z0 : z0_arg;
  setup.z0_rig = z0_arg;
  // Empty when the chosen network cannot match this design. It uses setup.z0, so the impedance
  // must be settled first.
  const std::optional<model::MatchOption> option = network.pick(model::match_design(d, setup.z0));
  if (!option) {
    throw base::Refusal("--network: " + std::string(network.name) +
                        " is not possible for this design (see quendral-calc match)");
  }
  setup.option = *option;
  // Set only when the SWR is read at the rig. For a reading at the antenna the line stays unset,
  // although its impedance has already gone into z0.
  if (at_rig) setup.line = feeder->line;
  const model::Adjustment adjustment = model::adjustment_of(setup);
  const model::RetunePlan plan = model::plan_retune(adjustment, band->edges, level);
  if (plan.fault != model::RetuneFault::kNone) refuse_plan(plan, kind, level);
  // The feeder is handed over only when the reading is at the rig; otherwise the report leaves it
  // out and the note below explains its part. The pointer refers to the local feeder, which
  // outlives the report's use.
  RetuneReport r{d,        kind,   network, *band, level, at_rig, at_rig ? &*feeder : nullptr,
                 setup.z0, z0_arg, {}};
  // Keeps the plan's order, which curves_of and the setting numbers depend on. It has to run
  // before the chart is built, as the curves take their labels from these rows.
  for (const model::RetuneSetting& s : plan.settings) r.settings.push_back(row_of(setup, s));
  std::string svg;
  if (texts.svg) {
    const pictures::RetunePicture picture{
        d,
        retune_heading(r),
        retune_detail(r),
        band->edges,
        band->title,
        level,
        curves_of(adjustment, plan, r.settings, kind, band->edges)};
    svg = pictures::render_svg_chart(pictures::retune_svg_chart(picture));
  }
  std::string text;
  switch (form) {
    case Form::kCsv:
      text = retune_csv(r);
      break;
    case Form::kJson:
      text = retune_json(r);
      break;
    case Form::kTable:
      text = retune_table(r);
      break;
  }
  // Only the notes are moved out; the design that d refers to is left in place.
  output.notes(std::move(held.notes));
  if (feeder && !at_rig) {
    output.note(
        "the feeder sets the impedance the network matches; --swr-at rig reads the SWR "
        "at its rig end");
  }
  if (texts.svg) write_option_file("--svg", *texts.svg, svg);
  output.write(text);
}

// Ties the two halves together: one RetuneTexts is filled by the declared options and then handed
// to run_retune.
CommandRun declare_retune(Arguments& arguments) {
  return with_arguments<RetuneTexts>(arguments, add_retune_arguments, run_retune);
}

}  // namespace

// A const object at namespace scope has internal linkage by default; extern makes it visible to
// the code that lists the commands.
extern const Command kRetuneCommand = {
    "retune",
    "How many settings of the coil's turns, a tap or the top section cover a band at an SWR, "
    "and what each setting covers",
    declare_retune, retune_footer};

}  // namespace cli
