// NEC-2's efficiency is its radiation resistance (the lossless feed
// resistance at resonance) over its feed resistance with the losses plus the
// model's ground loss, as the model forms EFF1; its dB against the
// quarter-wave vertical uses the model's EFF2 and formula.
#include "cli/check_output.h"

#include <algorithm>
#include <cmath>

#include "cli/held_design.h"
#include "cli/json_output.h"
#include "display/real_format.h"
#include "display/text.h"
#include "model/calculate.h"
#include "model/coil_impedance.h"
#include "model/fixed_coil.h"

namespace cli {
namespace {

// Sets a finished NEC-2 study beside the model's design as a table, CSV or JSON, and draws the
// verdict and the warning notes from it. check_output picks the form, and the three forms take
// their main rows from comparisons() and difference(), so a quantity added there reaches each of
// them. The table rounds to the decimals of its rows, while CSV and JSON pass the numbers on
// unrounded. The verdict goes into the table and the JSON but not into the CSV. The functions only
// read the design and the study and keep no state.
constexpr std::size_t kCaptionWidth = 37;
// Headings, numbers and blank cells share this width, and each puts one blank in front, so a cell
// takes nine columns. A cell built in another way would shift the rest of its row.
constexpr int kValueWidth = 8;

double nec_radiation_r(const nec::NecStudy& s) {
  return s.tuned.lossless.feed.real();
}

// NEC-2 works over a perfect ground, so its feed resistance lacks the ground loss; the model's RG
// is added to make it comparable with the model's RT.
double nec_feed_r(const model::BuiltDesign& d, const nec::NecStudy& s) {
  return s.tuned.lossy.feed.real() + d.RG;
}

// With 4 ohms lossless, 6 ohms with losses and an RG of 10 ohms this is 4 / (6 + 10) = 0.25. It is
// a fraction; callers multiply by 100 where they show percent.
double nec_efficiency(const model::BuiltDesign& d, const nec::NecStudy& s) {
  return nec_radiation_r(s) / nec_feed_r(d, s);
}

double db_against_quarter_wave(const model::BuiltDesign& d, double efficiency) {
  return model::db_against(d.EFF2, efficiency);
}

std::string value(double v, int decimals) {
  return " " + display::format_real(v, kValueWidth, decimals);
}

std::string line(const std::string& caption, const std::string& values, const std::string& unit) {
  std::string out = display::pad_left(caption, kCaptionWidth) + values;
  if (!unit.empty()) out += "  " + unit;
  return out + "\n";
}

// Takes a fraction and gives percent rounded to two decimals: 0.01234 becomes 123.4, rounds to 123
// and reads 1.23. Passing a figure that is already in percent would make it a hundred times too
// large.
std::string percent(double fraction) {
  return base::note_text(std::round(fraction * 10000) / 100);
}

// Whether a refinement split the coil's span.
bool span_split(const nec::NecStudy& s) {
  return std::any_of(s.levels.begin(), s.levels.end(),
                     [](const nec::LevelAnswer& a) { return a.load_split; });
}

std::string status_sentence(const nec::NecStudy& s) {
  // A change needs two levels to compare, so with fewer there is no last change to quote and the
  // sentence ends here.
  if (s.levels.size() < 2) {
    return "Not converged: NEC-2's rules allow no refinement of this mesh.";
  }
  std::string text = s.converged ? "Converged: " : "Not converged: ";
  text += "the last refinement changed the coil reactance by " + percent(s.last_change) +
          " % (limit " + base::note_text(nec::kConverged * 100) + " %)";
  // Without a split the levels tell nothing about how the coil's own segments affect the result,
  // so the reader is told what the refinement covered.
  if (!span_split(s)) text += "; the coil's span could not be split, only the conductors refined";
  return text + ".";
}

// Percent by which representation `r`'s tuned coil reactance differs from
// the chosen representation's.
double from_chosen(const nec::RepresentationAnswer& r, const nec::NecStudy& s) {
  // The sign is kept: 408 ohms against a chosen 400 gives 2, and 392 gives -2.
  return (r.reactance - s.tuned.reactance) / s.tuned.reactance * 100;
}

// The chosen representation's answer, as the others'.
nec::RepresentationAnswer chosen_answer(const nec::NecStudy& s) {
  // Without a resonance there is no tuned feed to read, so the radiation resistance is set to NaN
  // to match the reactance. The braces below fill the fields by position and must follow their
  // order in RepresentationAnswer.
  const bool tuned = !std::isnan(s.tuned.reactance);
  return {nec::kChosenRadius, s.geometry.level, s.tuned.reactance,
          tuned ? s.tuned.lossless.feed.real() : NAN, s.tuned.q};
}

std::string levels_table(const nec::NecStudy& s) {
  std::string out;
  for (const nec::LevelAnswer& a : s.levels) {
    out += line("Level " + std::to_string(a.level) + ", " + std::to_string(a.segments) +
                    " segments" + (a.load_split ? ", coil split" : ""),
                value(a.reactance, 2), "ohm");
  }
  out += line("Change at the last refinement", value(s.last_change * 100, 2), "%");
  out += line("Spread of the refinements", value(s.spread * 100, 2), "%");
  return out;
}

// The representations' row of `r`: its coil reactance, how far that is
// from the chosen's, its radiation resistance and its 2:1 bandwidth.
std::string representation_row(const std::string& caption, const nec::RepresentationAnswer& r,
                               const nec::NecStudy& s, double freq, bool chosen) {
  // The chosen row is the reference, so its difference is left blank instead of showing 0.00. The
  // blank is as wide as a value() cell, which keeps the columns after it in place.
  const std::string diff =
      chosen ? " " + std::string(kValueWidth, ' ') : value(from_chosen(r, s), 2);
  // The caption is cut to the column's width, because a longer description would push the numbers
  // out from under their headings.
  return line(caption.substr(0, kCaptionWidth),
              value(r.reactance, 2) + diff + value(r.radiation_r, 4) +
                  value(nec::bandwidth_2_khz(freq, r.q), 1),
              "");
}

std::string others_table(const model::BuiltDesign& d, const nec::NecStudy& s) {
  const auto heading = [](const std::vector<std::string>& cells) {
    std::string out;
    for (const std::string& c : cells) out += " " + display::pad_left(c, kValueWidth);
    return line("", out, "");
  };
  std::string out = heading({"Coil X", "Diff. %", "Rad. R", "2:1 BW"});
  out += heading({"ohm", "", "ohm", "kHz"});
  out += representation_row("the graded radius, chosen", chosen_answer(s), s, d.F, true);
  for (const nec::RepresentationAnswer& r : s.others) {
    out +=
        representation_row(std::string(coil_radius_choice(r.radius).description), r, s, d.F, false);
  }
  // The spreads are fractions of the chosen representation's figures, so their widths are
  // multiplied by 100 for the last row.
  const nec::Spread x = nec::reactance_spread(s), rr = nec::radiation_spread(s),
                    bw = nec::bandwidth_spread(s, d.F);
  out += line("Spread, % of the chosen's",
              value(x.width() * 100, 2) + " " + std::string(kValueWidth, ' ') +
                  value(rr.width() * 100, 2) + value(bw.width() * 100, 1),
              "");
  return out;
}

std::string table(const model::BuiltDesign& d, const nec::NecStudy& s, const std::string& engine) {
  std::string out = "NEC-2 (" + engine + ") beside the model, over a perfect ground\n" +
                    "with the model's ground loss added. The coil in NEC-2 is a lumped load\n" +
                    "on its span, " +
                    std::string(coil_radius_choice(nec::kChosenRadius).description) + ".\n\n";
  out += line("",
              " " + display::pad_left("Model", kValueWidth) + " " +
                  display::pad_left("NEC-2", kValueWidth) + " " +
                  display::pad_left("Diff. %", kValueWidth),
              "");
  // Differences are in percent unless the row says otherwise; the unit text then names the unit,
  // as it does for dB.
  for (const Comparison& c : comparisons(d, s)) {
    out += line(c.caption,
                value(c.model, c.decimals) + value(c.nec, c.decimals) + value(difference(c), 2),
                c.unit + (c.difference_in_units ? "; difference in " + c.unit : ""));
  }
  // The model has no figure for this, so its column is blank. At resonance the feed reactance is
  // zero, so the number shows how closely the tuning got there.
  out += line("NEC-2 feed reactance when tuned",
              " " + std::string(kValueWidth, ' ') + value(s.tuned.lossy.feed.imag(), 4), "ohm");
  out += "\nNEC-2's tuned coil reactance as the segments are halved:\n" + levels_table(s);
  out += status_sentence(s) + "\n";
  out += "\nThe coil's representations in NEC-2, each tuned (part of its uncertainty):\n" +
         others_table(d, s) + "\n";
  for (const std::string& sentence : check_verdict(d, s)) out += sentence + "\n";
  out += "\n" + design_table(d);
  return out;
}

std::string csv(const model::BuiltDesign& d, const nec::NecStudy& s) {
  std::string out = "quantity,unit,model,nec2,difference\n";
  // Fields are written without quotes, so a key or unit must not contain a comma.
  const auto row = [&out](const std::string& key, const std::string& unit, double model, double nec,
                          double diff) {
    out += key + "," + unit + "," + base::shortest_text(model) + "," + base::shortest_text(nec) +
           "," + base::shortest_text(diff) + "\n";
  };
  for (const Comparison& c : comparisons(d, s)) {
    row(c.key, c.unit, c.model, c.nec, difference(c));
  }
  // From here on the rows have no counterpart in the model; NaN stands in its column, and in the
  // difference column where nothing is compared, so each row keeps five fields.
  row("feed-x", "ohm", NAN, s.tuned.lossy.feed.imag(), NAN);
  row("last-change", "%", NAN, s.last_change * 100, NAN);
  row("spread", "%", NAN, s.spread * 100, NAN);
  row("converged", "", NAN, s.converged ? 1 : 0, NAN);
  const nec::RepresentationAnswer chosen = chosen_answer(s);
  for (const nec::RepresentationAnswer& r : s.others) {
    const std::string key(coil_radius_choice(r.radius).key);
    row("coil-reactance-" + key, "ohm", NAN, r.reactance, from_chosen(r, s));
    const double bw = nec::bandwidth_2_khz(d.F, r.q);
    // The ratio to the chosen figure less one, in percent: 4.08 ohms against 4.00 gives 2. The
    // bandwidth row below does the same, with both bandwidths formed by the same function from
    // their Q.
    row("radiation-r-" + key, "ohm", NAN, r.radiation_r,
        (r.radiation_r / chosen.radiation_r - 1) * 100);
    row("swr-2-bandwidth-" + key, "kHz", NAN, bw,
        (bw / nec::bandwidth_2_khz(d.F, chosen.q) - 1) * 100);
  }
  row("coil-reactance-spread", "%", NAN, nec::reactance_spread(s).width() * 100, NAN);
  row("radiation-r-spread", "%", NAN, nec::radiation_spread(s).width() * 100, NAN);
  row("swr-2-bandwidth-spread", "%", NAN, nec::bandwidth_spread(s, d.F).width() * 100, NAN);
  return out;
}

// The lines of the warnings after the first kShownWarningKinds kinds.
long folded_lines(const nec::WarningTally& warnings) {
  // Counts lines, not kinds: if others() is 4 and the kinds past the limit were reported 3 and 2
  // times, the result is 9. With no more kinds than the limit the loop does not run.
  long lines = warnings.others();
  const auto& kinds = warnings.kinds();
  for (std::size_t i = kShownWarningKinds; i < kinds.size(); ++i) lines += kinds[i].count;
  return lines;
}

std::string folded_text(long lines) {
  return std::to_string(lines) + (lines == 1 ? " more line" : " more lines") + " of other kinds";
}

// The warnings in JSON: each text shown once, then the count of the others.
nlohmann::ordered_json warnings_json(const nec::WarningTally& warnings) {
  nlohmann::ordered_json texts = nlohmann::ordered_json::array();
  const auto& kinds = warnings.kinds();
  // Only the texts are listed, without the number of times that warning_notes adds. The limit is
  // the same, so both show the same kinds.
  for (std::size_t i = 0; i < kinds.size() && i < kShownWarningKinds; ++i) {
    texts.push_back(kinds[i].text);
  }
  if (const long more = folded_lines(warnings); more > 0) texts.push_back(folded_text(more));
  return texts;
}

nlohmann::ordered_json convergence_json(const nec::NecStudy& s) {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  for (const nec::LevelAnswer& a : s.levels) {
    // JSON cannot write NaN, so figures that may be undefined go through json_number, while counts
    // and flags are stored as they are.
    levels.push_back({{"level", a.level},
                      {"segments", a.segments},
                      {"coil-split", a.load_split},
                      {"coil-reactance", json_number(a.reactance)}});
  }
  return {{"converged", s.converged},
          {"coil-split", span_split(s)},
          {"last-change-percent", json_number(s.last_change * 100)},
          {"spread-percent", json_number(s.spread * 100)},
          {"levels", levels}};
}

nlohmann::ordered_json spread_json(const nec::Spread& spread) {
  return {{"low-percent", json_number(spread.low * 100)},
          {"high-percent", json_number(spread.high * 100)},
          {"width-percent", json_number(spread.width() * 100)}};
}

nlohmann::ordered_json spreads_json(const model::BuiltDesign& d, const nec::NecStudy& s) {
  return {{"coil-reactance", spread_json(nec::reactance_spread(s))},
          {"radiation-r", spread_json(nec::radiation_spread(s))},
          {"swr-2-bandwidth", spread_json(nec::bandwidth_spread(s, d.F))}};
}

nlohmann::ordered_json verdict_json(const model::BuiltDesign& d, const nec::NecStudy& s) {
  std::string text;
  // The sentences are joined with single blanks into one string, without a blank in front of the
  // first.
  for (const std::string& sentence : check_verdict(d, s)) {
    text += (text.empty() ? "" : " ") + sentence;
  }
  return text;
}

std::string json(const model::BuiltDesign& d, const nec::NecStudy& s) {
  nlohmann::ordered_json model = nlohmann::ordered_json::object();
  nlohmann::ordered_json nec = nlohmann::ordered_json::object();
  nlohmann::ordered_json diff = nlohmann::ordered_json::object();
  // The three objects are filled in one pass with the same keys, so a reader can look up a
  // quantity in any of them.
  for (const Comparison& c : comparisons(d, s)) {
    model[c.key] = json_number(c.model);
    nec[c.key] = json_number(c.nec);
    diff[c.key] = json_number(difference(c));
  }
  // These figures exist on NEC-2's side only, so they have no key in the model's object or in the
  // differences.
  nec["feed-x"] = json_number(s.tuned.lossy.feed.imag());
  nec["coil-load-r"] = json_number(s.tuned.load.real());
  nec["coil-load-x"] = json_number(s.tuned.load.imag());
  nec["coil-loss-r"] = json_number(s.tuned.coil.RCOIL);
  nec["coil-self-capacitance"] = json_number(s.tuned.coil.PF);
  nlohmann::ordered_json others = nlohmann::ordered_json::array();
  for (const nec::RepresentationAnswer& r : s.others) {
    others.push_back({{"coil-radius", coil_radius_choice(r.radius).key},
                      {"level", r.level},
                      {"coil-reactance", json_number(r.reactance)},
                      {"difference-percent", json_number(from_chosen(r, s))},
                      {"radiation-r", json_number(r.radiation_r)},
                      {"antenna-q", json_number(r.q)},
                      {"swr-2-bandwidth", json_number(nec::bandwidth_2_khz(d.F, r.q))}});
  }
  // The document starts as the design's own JSON, and the study is added under a single key, which
  // keeps its names apart from the design's.
  nlohmann::ordered_json doc = design_json(d);
  doc["check"] = {{"coil-radius", coil_radius_choice(nec::kChosenRadius).key},
                  {"model", model},
                  {"nec2", nec},
                  {"difference", diff},
                  {"convergence", convergence_json(s)},
                  {"other-representations", others},
                  {"spreads", spreads_json(d, s)},
                  {"verdict", verdict_json(d, s)},
                  {"warnings", warnings_json(s.warnings)},
                  {"engine-runs", s.engine_runs}};
  return json_text(doc);
}

}  // namespace

std::vector<Comparison> comparisons(const model::BuiltDesign& d, const nec::NecStudy& s) {
  const double model_eff = d.EFF1;
  const double nec_eff = nec_efficiency(d, s);
  // The model's Q is used for two rows, and its bandwidth goes through the same formula as
  // NEC-2's, so the bandwidths differ only as far as the Qs do.
  const double model_q = model::antenna_q(d);
  // The order here is the order of the rows in each output form. The values fill Comparison by
  // position: key, caption, unit, decimals, model, NEC-2 and, for dB alone, the flag for a
  // difference in units.
  return {
      {"coil-reactance", "Coil reactance", "ohm", 2, model::coil_impedance(d).imag(),
       s.tuned.reactance},
      {"inductance", "Inductance", "uH", 4, d.UHC, s.tuned.coil.UHC},
      {"turns", "Number of turns", "", 2, d.N, s.tuned.coil.N},
      {"resonance", "Resonance of the model's coil", "MHz", 4, d.F, s.resonance},
      {"radiation-r", "Radiation resistance", "ohm", 4, d.RR, nec_radiation_r(s)},
      {"feed-r", "Feed R, ground loss included", "ohm", 3, d.RT, nec_feed_r(d, s)},
      {"efficiency", "Radiating efficiency", "%", 2, model_eff * 100, nec_eff * 100},
      {"db", "dB below a quarter-wave vertical", "dB", 2, d.DB, db_against_quarter_wave(d, nec_eff),
       true},
      {"antenna-q", "Antenna Q, ground loss included", "", 1, model_q, s.tuned.q},
      {"swr-2-bandwidth", "2:1 bandwidth, matched, from the Q", "kHz", 1,
       nec::bandwidth_2_khz(d.F, model_q), nec::bandwidth_2_khz(d.F, s.tuned.q)},
  };
}

std::vector<std::string> check_verdict(const model::BuiltDesign& d, const nec::NecStudy& s) {
  // Has to come first: the figures below are all built on the tuned reactance, and comparisons
  // with NaN are false, so the last branch would report the model as within the range.
  if (std::isnan(s.tuned.reactance)) {
    return {"Verdict: none, NEC-2 finds no resonance for this design."};
  }
  const nec::Spread x = nec::reactance_spread(s), rr = nec::radiation_spread(s),
                    bw = nec::bandwidth_spread(s, d.F);
  // A representation that could not be tuned does not count. One finite answer besides the chosen
  // one is enough for a spread to be judged.
  const bool others =
      std::any_of(s.others.begin(), s.others.end(),
                  [](const nec::RepresentationAnswer& r) { return std::isfinite(r.reactance); });
  const std::string wind =
      "Wind the coil to the model and trim it on the bench (build and trim "
      "say how)";
  if (!others) {
    return {
        "Verdict: no other representation of the coil could be tuned, so NEC-2's "
        "uncertainty here is its refinements' alone.",
        wind + "."};
  }
  std::vector<std::string> out;
  out.push_back(
      "Verdict: between the coil's representations NEC-2's radiation resistance moves "
      "by " +
      percent(rr.width()) + " % and its 2:1 bandwidth by " + percent(bw.width()) +
      " %, its coil reactance by " + percent(x.width()) + " % (" + percent(x.low) + " to +" +
      percent(x.high) + " % of the chosen's).");
  // Both spreads must stay below the set share of the reactance's spread. The comparison is
  // strict, so a reactance spread of zero is never called firm. The other sentence says "half as
  // much" in words and has to be kept in step with kFirmShare.
  const bool firm = rr.width() < kFirmShare * x.width() && bw.width() < kFirmShare * x.width();
  out.push_back(firm ? "Trust NEC-2's radiation resistance and bandwidth to those spreads; its "
                       "coil reactance is a range, not a figure."
                     : "Here the radiation resistance or the bandwidth moves by half as much as "
                       "the coil reactance or more: no NEC-2 figure is firm for this design.");
  const double model_x = model::coil_impedance(d).imag();
  // The spread's ends are fractions of the chosen reactance: 400 ohms with -0.03 and 0.02 gives a
  // range from 388 to 408.
  const double lowest = s.tuned.reactance * (1 + x.low), highest = s.tuned.reactance * (1 + x.high);
  std::string where = "The model's coil reactance, " +
                      base::note_text(std::round(model_x * 100) / 100) + " ohm, is ";
  // The percentage is measured from the nearer end of the range, not from the chosen figure: 420
  // ohms against a highest of 408 is 2.94 % above. More coil reactance than needed lowers the
  // resonance, hence the advice to take turns off; the next branch is the mirror image.
  if (model_x > highest) {
    out.push_back(where + percent(model_x / highest - 1) +
                  " % above the highest of them: a coil wound to it resonates low.");
    out.push_back(wind + ", taking turns off.");
  } else if (model_x < lowest) {
    out.push_back(where + percent(1 - model_x / lowest) +
                  " % below the lowest of them: a coil wound to it resonates high.");
    out.push_back(wind + ", adding turns.");
  } else {
    out.push_back(where + "within them.");
    out.push_back(wind + ".");
  }
  return out;
}

std::vector<std::string> warning_notes(const nec::WarningTally& warnings) {
  std::vector<std::string> notes;
  const auto& kinds = warnings.kinds();
  for (std::size_t i = 0; i < kinds.size() && i < kShownWarningKinds; ++i) {
    // The count is shown only when a kind came more than once, so a single report reads "NEC-2
    // reports: " and its text.
    const long n = kinds[i].count;
    notes.push_back("NEC-2 reports" +
                    (n == 1 ? std::string() : " (" + std::to_string(n) + " times)") + ": " +
                    kinds[i].text);
  }
  if (const long more = folded_lines(warnings); more > 0) {
    notes.push_back("NEC-2 reports " + folded_text(more));
  }
  return notes;
}

double difference(const Comparison& c) {
  // Without a finite figure on both sides there is nothing to compare, and NaN marks the
  // difference as undefined.
  if (!std::isfinite(c.model) || !std::isfinite(c.nec)) return NAN;
  if (c.difference_in_units) return c.nec - c.model;
  // Relative to the model: 190 against 200 gives -5 %. A model value of zero has no percentage, so
  // the division is avoided.
  return c.model == 0 ? NAN : (c.nec - c.model) / c.model * 100;
}

std::string check_output(Form form, const model::BuiltDesign& d, const nec::NecStudy& s,
                         const std::string& engine) {
  // The engine's name appears in the table alone. The table case leaves the switch for the return
  // below, so a value is returned whichever form is passed.
  switch (form) {
    case Form::kCsv:
      return csv(d, s);
    case Form::kJson:
      return json(d, s);
    case Form::kTable:
      break;
  }
  return table(d, s, engine);
}

}  // namespace cli
