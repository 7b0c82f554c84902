// `response`: the antenna with its coil held as designed at --freq, across
// a span of frequencies: feedpoint impedance, SWR on the feeder without and
// with the match network designed at --freq, radiating efficiency; then the
// matched SWR's band edges, the resonance and the Q.
#include <algorithm>
#include <cmath>

#include "base/message.h"
#include "base/refusal.h"
#include "cli/commands.h"
#include "cli/common_options.h"
#include "cli/held_design.h"
#include "cli/named_choice.h"
#include "cli/network_options.h"
#include "cli/option_values.h"
#include "cli/response_output.h"
#include "cli/text_sink.h"
#include "model/response.h"
#include "pictures/response_chart.h"
#include "pictures/svg_chart.h"
#include "pictures/terminal_chart.h"

namespace cli {
namespace {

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
    "change the loading coil as `match` says, and every column is then of the antenna so built. "
    "--csv gives the rows; --json the design, the rows and the summary under \"response\".";

struct ResponseTexts {
  std::optional<std::string> span, points, z0, network;
  bool plot = false;
  std::optional<std::string> svg;  // file for an SVG chart
};

void add_response_arguments(Arguments& arguments, ResponseTexts& texts) {
  arguments.option("--span",
                   "the frequencies shown around --freq, kHz (or with a unit kHz or MHz), at least "
                   "0.001 kHz (1 Hz) and less than twice --freq; default: enough to show where "
                   "the matched SWR reaches 3",
                   "KHZ", texts.span);
  arguments.option("--points",
                   "the number of frequencies, " + std::to_string(model::kMinResponsePoints) +
                       " to " + std::to_string(model::kMaxResponsePoints) + " (default " +
                       std::to_string(model::kDefaultResponsePoints) +
                       "; an odd number has --freq in the middle)",
                   "N", texts.points);
  add_z0_option(arguments, texts.z0);
  arguments.option("--network",
                   "the match the matched SWR goes through (default l-network), one of: " +
                       network_option_names(),
                   "NAME", texts.network);
  arguments.flag("--plot",
                 "draw the matched SWR in the terminal, its 2:1 band marked, instead of the table",
                 texts.plot);
  add_svg_option(arguments, "also write an SVG chart of the SWR to FILE", texts.svg);
}

std::string response_footer() {
  return kResponseHelp;
}

const NetworkOption& chosen_network(const ResponseTexts& texts) {
  if (!texts.network) return kNetworkOptions.front();
  return named_choice(kNetworkOptions, network_option_name, *texts.network, "--network", "a match");
}

// The option of match `m`; throws base::Refusal when the match has none such.
model::MatchOption picked_option(const model::Match& m, const NetworkOption& option) {
  if (const auto picked = option.pick(m)) return *picked;
  if (m.kind != model::MatchKind::series_on_antenna_side) {
    throw base::Refusal("--network: " + std::string(option.name) +
                        " needs a feedpoint resistance below --z0 " + base::note_text(m.z0) +
                        " ohm; this one is " + base::note_text(m.separate.Z_ant.real()) + " ohm");
  }
  throw base::Refusal("--network: no loading coil within a factor of 4 of the design's makes the " +
                      std::string(option.name) + " match");
}

struct Plan {
  double z0 = model::kDefaultZ0;
  int points = model::kDefaultResponsePoints;
  std::optional<double> span_khz;
};

Plan plan_of(const ResponseTexts& args) {
  Plan p;
  if (args.z0) p.z0 = parse_z0(*args.z0);
  if (args.points)
    p.points = parse_points(*args.points, model::kMinResponsePoints, model::kMaxResponsePoints);
  if (args.span) p.span_khz = parse_span_khz(*args.span);
  return p;
}

double checked_span(const Plan& p, const ResponseTexts& args, double F,
                    const model::ResponseSummary& summary) {
  if (!p.span_khz) return model::default_span_khz(summary.bands[2], F);
  if (!(*p.span_khz / 2000 < F)) {
    throw base::Refusal(
        "--span", *args.span,
        "reaches down to 0 MHz or below from --freq " + base::note_text(F) + " MHz");
  }
  return *p.span_khz;
}

// A note when the model has no figures at some of the frequencies, unless
// the design itself has none (and its notes say so).
std::optional<std::string> undefined_rows_note(const std::vector<model::ResponseRow>& rows,
                                               const model::Design& d) {
  if (!std::isfinite(d.RT)) return std::nullopt;
  const auto undefined = std::count_if(
      rows.begin(), rows.end(), [](const model::ResponseRow& row) { return std::isnan(row.R); });
  if (undefined == 0) return std::nullopt;
  std::string note = "the model cannot evaluate the antenna at " + std::to_string(undefined) +
                     " of the " + std::to_string(rows.size()) + " frequencies (---)";
  if (std::isfinite(d.HA) && rows.back().f * d.HA > model::kQuarterWaveHeightFrequency) {
    note += "; above " + base::note_text(model::kQuarterWaveHeightFrequency / d.HA) +
            " MHz it is taller than a quarter wavelength";
  }
  return note;
}

constexpr int kChartRows = 20;

// The text for stdout in the form asked for.
std::string response_text(const ResponseReport& r, const pictures::ResponsePicture& picture,
                          Form form, bool plot, const Surroundings& where) {
  if (plot) {
    return pictures::render_chart(pictures::response_terminal_chart(picture),
                                  {where.columns, kChartRows, where.unicode}) +
           "\n" + response_summary_table(r.summary);
  }
  switch (form) {
    case Form::kCsv:
      return response_csv(r.rows);
    case Form::kJson:
      return response_json(r);
    case Form::kTable:
      break;
  }
  return response_table(r);
}

void run_response(const ResponseTexts& args, const CommandLine& line, CommandOutput& output) {
  const Form form = line.form();
  if (args.plot && form != Form::kTable) throw base::Refusal("--plot excludes --json and --csv");
  const Plan plan = plan_of(args);
  const NetworkOption& named = chosen_network(args);
  HeldDesign held = line.design();
  const model::Design& d = held.design;
  const model::MatchOption option = picked_option(model::match_design(d, plan.z0), named);
  ResponseReport r{d, named, option, plan.z0, 0, {}, model::response_summary(d, option, plan.z0)};
  r.span_khz = checked_span(plan, args, d.F, r.summary);
  for (double f : model::response_frequencies(d.F, r.span_khz, plan.points)) {
    r.rows.push_back(model::response_row(d, option, plan.z0, f));
  }
  // Everything is drawn before anything is written.
  const pictures::ResponsePicture picture{d, named.title, plan.z0, r.rows, r.summary};
  const std::string svg =
      args.svg ? pictures::render_svg_chart(pictures::response_svg_chart(picture)) : "";
  const std::string text = response_text(r, picture, form, args.plot, line.surroundings());
  output.notes(std::move(held.notes));
  if (auto note = undefined_rows_note(r.rows, d)) output.note(*note);
  if (args.svg) write_option_file("--svg", *args.svg, svg);
  output.write(text);
}

CommandRun declare_response(Arguments& arguments) {
  return with_arguments<ResponseTexts>(arguments, add_response_arguments, run_response);
}

}  // namespace

extern const Command kResponseCommand = {
    "response",
    "The antenna with its coil held as designed, across a span of frequencies: feedpoint "
    "impedance, SWR without and with the match, efficiency, the SWR bandwidths and the Q",
    declare_response, response_footer};

}  // namespace cli
