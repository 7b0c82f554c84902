// R,X is two plain numbers; a reading at the rig is turned into the
// feedpoint's by the line's own inverse, which refuses what its loss cannot
// explain.
#include "cli/rig_measurement.h"

#include <cmath>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/quantity.h"
#include "display/named_rows.h"
#include "display/real_format.h"
#include "display/real_token.h"

namespace cli {
namespace {

// Turns the typed impedance options into one checked ImpedanceMeasurement and words it for output.
// In parse_measurement, at_of settles the place and parse_z the numbers; a reading at the rig then
// goes through the feeder model to a feedpoint impedance, and the line's loss is worked out last
// because it depends on that load. Input that does not fit throws a Refusal instead of giving a
// partly filled result. measurement_rows and unused_feeder_note later branch on the same place.
constexpr const char* kZForm =
    "is not R,X: two plain numbers in ohms, R above 0 (such as 23.5,-12)";

// Strips spaces and tabs from both ends, so "23.5, -12" reads like "23.5,-12". The result is a
// view into the caller's text and must not outlive it.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

std::complex<double> parse_z(const std::string& text) {
  const std::size_t comma = text.find(',');
  if (comma == std::string::npos) throw base::Refusal("--measured-z", text, kZForm);
  const auto r = display::parse_real_token(trimmed(std::string_view(text).substr(0, comma)));
  const auto x = display::parse_real_token(trimmed(std::string_view(text).substr(comma + 1)));
  // Written as !(r > 0) so that a NaN resistance is refused along with zero and negative ones.
  if (!r || !x || !(*r > 0)) throw base::Refusal("--measured-z", text, kZForm);
  return {*r, *x};
}

MeasuredAt at_of(const std::optional<std::string>& text) {
  if (!text || *text == "antenna") return MeasuredAt::kAntenna;
  if (*text == "rig") return MeasuredAt::kRig;
  throw base::Refusal("--measured-at", *text, "is not where it was measured (use antenna or rig)");
}

}  // namespace

// The sign is written apart from the magnitude, hence fabs: an imaginary part of -12 becomes " -
// j" and then "12.00".
std::string measured_ohms(std::complex<double> z) {
  return display::format_real(z.real(), 0, 2) + (z.imag() < 0 ? " - j" : " + j") +
         display::format_real(std::fabs(z.imag()), 0, 2) + " ohms";
}

void add_measured_at_options(Arguments& arguments, MeasuredAtTexts& texts) {
  arguments.option("--measured-z",
                   "the impedance R,X (ohms) an analyser reads at --measured-freq, such as "
                   "23.5,-12; at the feedpoint, or with --measured-at rig at the rig end of the "
                   "feeder",
                   "R,X", texts.z);
  arguments.option("--measured-at",
                   "where --measured-z was read: antenna (default, at the feedpoint) or rig (at "
                   "the rig end of the feeder the feeder options describe)",
                   "WHERE", texts.at);
  arguments.choices({"antenna", "rig"});
}

std::optional<ImpedanceMeasurement> parse_measurement(const MeasuredAtTexts& texts,
                                                      std::optional<double> f,
                                                      const std::optional<Feeder>& feeder) {
  // Settled before --measured-z is looked at, so a misspelt place is refused even when no
  // impedance was given.
  const MeasuredAt at = at_of(texts.at);
  if (!texts.z) {
    if (at == MeasuredAt::kRig) {
      throw base::Refusal(
          "--measured-at rig needs --measured-z R,X: what the analyser reads "
          "at the rig end of the feeder");
    }
    return std::nullopt;
  }
  ImpedanceMeasurement m;
  m.at = at;
  m.measured = parse_z(*texts.z);
  if (!f) throw base::Refusal("--measured-z needs --measured-freq: where it was read");
  m.f = *f;
  // At the antenna the reading already is the feedpoint's, so feeder stays empty and loss keeps
  // its defaults.
  m.feedpoint = m.measured;
  if (at == MeasuredAt::kAntenna) return m;
  if (!feeder) {
    throw base::Refusal(
        "--measured-at rig needs the feeder: --feeder TYPE --feeder-length "
        "LENGTH, or --feeder-loss and --feeder-vf for another line");
  }
  m.feeder = feeder;
  m.feedpoint = model::line_load_impedance(feeder->line, m.measured, m.f);
  // A NaN real part is how the inverse reports that no load on this line could give the reading.
  if (std::isnan(m.feedpoint.real())) {
    // A wave that is wholly reflected at the feedpoint still crosses the line twice, so the
    // largest reflection magnitude seen at the rig is 10^(-2 * loss / 20), which is 10^(-loss /
    // 10). With 3 dB of matched loss that is about 0.501. Passing z0 as the load asks for the loss
    // of the matched line.
    const double most =
        std::pow(10, -model::line_loss(feeder->line, feeder->line.z0, m.f).matched_db / 10);
    throw base::Refusal("--measured-z: " + measured_ohms(m.measured) +
                        " at the rig needs a feedpoint "
                        "that reflects more than it is fed: through " +
                        feeder_heading(*feeder, m.f) + " the reflection at the rig is at most " +
                        display::format_real(most, 0, 3) +
                        "; the feeder loses less than its figures say, or the reading is off");
  }
  // Taken with the feedpoint just found as the load, since a mismatch changes what the line loses.
  m.loss = model::line_loss(feeder->line, m.feedpoint, m.f);
  return m;
}

std::string unused_feeder_note(const std::optional<Feeder>& feeder,
                               const std::optional<ImpedanceMeasurement>& m) {
  if (!feeder || (m && m->at == MeasuredAt::kRig)) return "";
  return "the feeder is not used: the measurement is at the feedpoint (--measured-at rig with "
         "--measured-z takes one read at the rig end of the feeder)";
}

std::vector<Figure> measurement_rows(const ImpedanceMeasurement& m) {
  const bool rig = m.at == MeasuredAt::kRig;
  const std::string where = rig ? "ohms at the rig end of the feeder" : "ohms at the feedpoint";
  std::vector<Figure> rows = {
      {"measured-freq", "Frequency of the measurement", "MHz", 4, m.f},
      {"measured-r", "Measured resistance", where, 2, m.measured.real()},
      {"measured-x", "Measured reactance", where, 2, m.measured.imag()},
  };
  // Only a reading at the rig has a loss and a feedpoint differing from what was measured.
  if (rig) {
    rows.push_back({"feeder-loss-db", "Feeder's loss there", "dB, into the feedpoint found", 2,
                    m.loss.total_db});
    rows.push_back({"feed-r-found", "Feedpoint resistance found", "ohms, through the feeder", 2,
                    m.feedpoint.real()});
    rows.push_back({"feed-x-found", "Feedpoint reactance found", "ohms, through the feeder", 2,
                    m.feedpoint.imag()});
  }
  return rows;
}

}  // namespace cli
