// Each figure keeps the decimals of the build table; secondary figures join
// the unit text of the line they belong to, so the sheet stays one page.
// The coil's voltage and heat are in the warning that always ends the
// lines.
#include "cli/build_sheet.h"

#include <charconv>
#include <cmath>
#include <ctime>

#include "base/message.h"
#include "base/refusal.h"
#include "display/real_format.h"
#include "model/bandwidth.h"

namespace cli {
namespace {

// Turns a finished build plan into caption, value and unit texts for one printed sheet, and makes
// the date and footer that go with it. The figure makers round the plan's numbers to text and
// calculate no new dimensions; build_sheet_of joins their lists in the order they are printed,
// conductors first and the match last, then copies in the advice and the warnings. The value field
// holds one number alone, so whatever else a line has to say goes into the unit text. Nothing is
// kept between calls, and sheet_date alone throws here, when the date text it is given cannot be
// used.
std::string fixed(double value, int decimals) {
  return display::format_real(value, 0, decimals);
}

// Only a value above zero gets a plus: 9.0 becomes "+9.0", a negative number brings its own minus,
// and zero or NaN stays bare because the comparison is false for both.
std::string signed_fixed(double value, int decimals) {
  return (value > 0 ? "+" : "") + fixed(value, decimals);
}

std::vector<pictures::BuildFigure> winding_figures(const workshop::BuildPlan& p,
                                                   const model::BuiltDesign& d) {
  const std::string fit = workshop::winding_fit(p, d);
  return {
      {"Whole turns to wind", fixed(p.nearest.turns, 0),
       "turns (the design's " + fixed(p.design_turns, 2) + ")"},
      {p.tubing ? "Tube" : "Wire",
       fixed(p.nearest.diameter, workshop::diameter_decimals(p.nearest.diameter)),
       workshop::diameter_unit(p.nearest, p.tubing)},
      {"Pitch", fixed(p.pitch, 3),
       "mm per turn; gap " + fixed(p.gap, 3) + " mm; wire to pitch " + fixed(p.wire_to_pitch, 3)},
      {"Winding length at 0.66 ratio", fixed(p.winding_length, 1),
       "mm; coil " + fixed(d.CL, 0) + " mm: " + fit},
      {"Former outer diameter", fixed(p.former, 2), "mm"},
      {"Wire to buy", fixed(p.wire_to_buy, 2),
       "m, with two leads of " + fixed(p.lead, 0) + " mm and " + fixed(p.spare_wire, 2) +
           " m for " + std::to_string(workshop::kSpareTurns) + " turns more"},
      {"Other size on the same former",
       fixed(p.next.diameter, workshop::diameter_decimals(p.next.diameter)),
       workshop::diameter_unit(p.next, p.tubing) + ": " + fixed(p.next.turns, 0) + " turns (" +
           fixed(p.next_turns_exact, 2) + "), coil diameter " + fixed(p.next_coil_dia, 2) + " mm"},
  };
}

// The two ends are compared as rounded text, not as numbers, so -4.61 and -4.63 at one decimal
// print once as "-4.6" instead of as a range between equal figures.
std::string signed_range(double low, double high, int decimals) {
  const std::string a = signed_fixed(low, decimals), b = signed_fixed(high, decimals);
  return a == b ? a : a + " to " + b;
}

// The bias is held as a fraction and shown in percent, so -0.061 and -0.046 read "-6.1 to -4.6".
// The expected frequencies come ready from the plan and are not worked out again from the bias.
std::vector<pictures::BuildFigure> antenna_figures(const workshop::BuildPlan& p,
                                                   const model::BuiltDesign& d) {
  const std::string source =
      p.bias.from_nec ? "NEC-2 on this design" : "NEC-2 cross-checks on record";
  const std::string expected = p.expected_low == p.expected_high
                                   ? fixed(p.expected_low, 3)
                                   : fixed(p.expected_low, 3) + " to " + fixed(p.expected_high, 3);
  return {
      {"Resonance with this coil (model)", fixed(p.resonance, 4),
       "MHz, " + signed_fixed(p.shift, 1) + " kHz from the design; " + fixed(p.feed_r, 2) +
           " ohms, " + fixed(p.efficiency, 2) + " % there"},
      {"Resonance shift per turn added", fixed(p.khz_per_turn, 1),
       "kHz at " + fixed(d.F, 3) + " MHz; matched 2:1 bandwidth " + fixed(p.bandwidth, 1) + " kHz"},
      {"Model's bias", signed_range(p.bias.low * 100, p.bias.high * 100, 1),
       "% (" + source + "): the antenna at " + expected + " MHz as wound"},
  };
}

// "0.540 uH" or "629.0 pF": a component's value.
std::string element_text(const model::Element& e) {
  if (e.part == model::Part::capacitor) return fixed(e.value, 1) + " pF";
  // A part that is neither capacitor nor inductor is formatted from NaN, so the sheet shows an
  // undefined figure instead of a number with the wrong unit.
  return fixed(e.part == model::Part::inductor ? e.value : NAN, 3) + " uH";
}

// The L-network at 50 ohms, its element on the antenna's side first.
pictures::BuildFigure match_figure(const workshop::BuildPlan& p) {
  const std::string z0 = fixed(model::kDefaultZ0, 0);
  const bool series_first = p.network.layout == model::Layout::series_on_antenna_side;
  const std::string series = element_text(p.network.series);
  const std::string shunt = element_text(p.network.shunt);
  // Relies on element_text putting a single blank between number and unit: "0.540 uH" gives
  // "0.540" for the value field and "uH" to open the unit text. The pair owns its strings, so
  // nothing refers back to the argument.
  const auto split = [](const std::string& value) {
    const std::size_t blank = value.find(' ');
    return std::pair{value.substr(0, blank), value.substr(blank + 1)};
  };
  const auto [first, unit] = split(series_first ? series : shunt);
  const std::string rest =
      series_first ? " in series at the feedpoint; " + shunt + " across the feeder's end"
                   : " across the feedpoint; " + series + " in series to the feeder";
  return {"Match to " + z0 + " ohms, L-network", first, unit + rest};
}

// The sections to cut, one line for each conductor, and the hat.
std::vector<pictures::BuildFigure> conductor_figures(const workshop::BuildPlan& p,
                                                     const model::BuiltDesign& d) {
  std::vector<pictures::BuildFigure> out;
  // The lower conductor is gathered before the upper one, so the two lines keep this order even if
  // the plan mixes their cuts; within a conductor the plan's own order stays.
  for (const bool upper : {false, true}) {
    std::string cuts;
    double first = 0;
    for (const workshop::Cut& c : p.cuts) {
      if (c.upper != upper) continue;
      // An empty text marks the first cut. Its length becomes the line's value, so the text starts
      // at the unit; later cuts carry their lengths. Cuts of 1 m of 25 mm and 0.45 m of 20 mm give
      // "1.000" and "m of 25.0 mm, 0.450 m of 20.0 mm".
      if (cuts.empty()) {
        first = c.length;
        cuts = "m of " + fixed(c.dia, 1) + " mm";
      } else {
        cuts += ", " + fixed(c.length, 3) + " m of " + fixed(c.dia, 1) + " mm";
      }
    }
    if (cuts.empty()) continue;
    out.push_back({upper ? "Upper conductor, from the coil" : "Lower conductor, from the base",
                   fixed(first, 3), cuts});
  }
  const model::Hat& hat = d.build.hat;
  if (hat.present()) {
    out.push_back({"Hat spokes, each", fixed(p.spoke_cut, 3),
                   "m of " + fixed(hat.wire_dia, 1) + " mm wire from the mast, " +
                       std::to_string(hat.spokes) + " of them" +
                       (hat.ring ? "; ring " + fixed(p.ring, 3) + " m" : "")});
  }
  // With a wire given, the coil length is a result and not an input, so the builder has to be told
  // it.
  if (d.build.wire.given()) {
    out.push_back({"Coil length to wind", fixed(d.CL, 1), "mm, found for the wire given"});
  }
  return out;
}

}  // namespace

pictures::BuildSheet build_sheet_of(const workshop::BuildPlan& plan, const model::BuiltDesign& d) {
  pictures::BuildSheet sheet;
  sheet.figures = conductor_figures(plan, d);
  for (auto& f : winding_figures(plan, d)) sheet.figures.push_back(std::move(f));
  for (auto& f : antenna_figures(plan, d)) sheet.figures.push_back(std::move(f));
  sheet.figures.push_back(match_figure(plan));
  sheet.warnings = plan.advice;
  sheet.warnings.insert(sheet.warnings.end(), plan.warnings.begin(), plan.warnings.end());
  return sheet;
}

std::string sheet_date(const char* source_date_epoch, std::time_t now) {
  std::time_t at = now;
  if (source_date_epoch != nullptr) {
    const std::string_view text = source_date_epoch;
    long long seconds = -1;
    // from_chars skips no blanks and stops at the first character that does not fit, so " 1" fails
    // at once, "1.5" and "1e9" leave a rest that the test of `end` finds, and a number too long
    // for long long sets the error. "-1" does parse and falls to the range test.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || seconds < 0 ||
        seconds > kLatestEpoch) {
      throw base::Refusal("SOURCE_DATE_EPOCH", text,
                          "is not a count of seconds since 1970-01-01 UTC up to the year 9999");
    }
    at = static_cast<std::time_t>(seconds);
  }
  std::tm utc{};
  if (gmtime_r(&at, &utc) == nullptr) return "---";
  char out[16];
  // strftime returns 0 when the text does not fit, and the buffer's contents are then unspecified,
  // so they must not be returned. A four-digit year needs 11 bytes with the ending null.
  if (std::strftime(out, sizeof out, "%Y-%m-%d", &utc) == 0) return "---";
  return out;
}

std::string sheet_footer(const std::string& date) {
  return "Made by " + std::string(base::name_and_version()) + " on " + date + " (UTC)";
}

}  // namespace cli
