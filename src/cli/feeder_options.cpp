// --feeder-loss is a list of LOSS@FREQUENCY: the loss in dB per 100 m (or
// with the unit dB/100m or dB/100ft), the frequency in MHz (or with a unit);
// its points are fitted as the table's cables are.
#include "cli/feeder_options.h"

#include <cmath>
#include <vector>

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/common_options.h"
#include "cli/named_choice.h"
#include "cli/option_values.h"
#include "cli/quantity.h"
#include "display/named_rows.h"
#include "display/real_format.h"
#include "display/real_token.h"
#include "model/bandwidth.h"

namespace cli {

// The first text of a row is what --feeder takes, the second goes into the feeder's title. The
// array's size is written out: a new row needs the 8 raised, and a size above the number of rows
// would add blank entries to the choices.
const std::array<CableName, 8> kCableNames = {{
    {"lmr-400", "LMR-400", model::Coax::kLmr400},
    {"lmr-240", "LMR-240", model::Coax::kLmr240},
    {"lmr-600", "LMR-600", model::Coax::kLmr600},
    {"belden-9913", "Belden 9913", model::Coax::kBelden9913},
    {"rg-8x", "RG-8X", model::Coax::kRg8x},
    {"rg-58", "RG-58C/U", model::Coax::kRg58},
    {"rg-213", "RG-213/U", model::Coax::kRg213},
    {"rg-8-foam", "RG-8 (foam)", model::Coax::kRg8Foam},
}};

namespace {

// Shared by the refusals for an item without '@', an unreadable frequency and an unreadable loss,
// so each shows the form expected.
constexpr const char* kLossForm = "is not a list of LOSS@FREQUENCY (such as 1.3dB/100ft@10MHz)";

std::string text(double value) {
  return base::note_text(value);
}

// "7 m" or "20.5 m".
std::string metres(double value) {
  return text(value) + " m";
}

// Cuts spaces and tabs only. The result still points into the text behind `s`, which must outlive
// it; a blank text gives an empty view.
std::string_view trimmed(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

// One loss in dB per 100 m, from "1.3", "1.3dB/100m" or "1.3 dB/100ft".
double loss_of(std::string_view item, const std::string& whole) {
  // Factor from the typed unit to dB per 100 m; it stays 1 for a bare number. 100 ft is 30.48 m,
  // so 1.3dB/100ft becomes 1.3 / 0.3048 = 4.27 dB per 100 m.
  double per = 1;
  std::string_view number = trimmed(item);
  for (const auto& [unit, factor] :
       {std::pair<std::string_view, double>{"dB/100ft", 1 / model::kMetresPerFoot},
        std::pair<std::string_view, double>{"dB/100m", 1.0}}) {
    // The unit must match exactly, upper and lower case included. Trimming again after the cut
    // removes the blank in "1.3 dB/100ft".
    if (number.ends_with(unit)) {
      number = trimmed(number.substr(0, number.size() - unit.size()));
      per = factor;
      break;
    }
  }
  const std::optional<double> value = display::parse_real_token(number);
  if (!value) throw base::Refusal("--feeder-loss", whole, kLossForm);
  // Zero passes, for a lossless point. The refusal quotes the whole list, not just this item.
  if (*value < 0) throw base::Refusal("--feeder-loss", whole, "has a loss below 0 dB");
  return *value * per;
}

// Cuts the list at its commas and returns the points in the order typed, as frequency in MHz and
// loss in dB per 100 m: 1.3dB/100ft@10MHz,2.4dB/100ft@30MHz gives (10, 4.27) and (30, 7.87).
std::vector<model::LossPoint> loss_points(const std::string& whole) {
  std::vector<model::LossPoint> points;
  std::string_view rest = whole;
  while (true) {
    const std::size_t comma = rest.find(',');
    // Without a comma, `comma` is npos and the item is all that is left. An empty item, as after a
    // trailing comma, has no '@' and is refused below.
    const std::string_view item = rest.substr(0, comma);
    const std::size_t at = item.find('@');
    if (at == std::string_view::npos) throw base::Refusal("--feeder-loss", whole, kLossForm);
    double f = 0;
    try {
      f = parse_quantity(trimmed(item.substr(at + 1)), display::Dimension::kMegahertz,
                         "--feeder-loss");
    } catch (const QuantityError&) {
      // Replaces the quantity's own message, which would concern one frequency, by the form of the
      // whole list.
      throw base::Refusal("--feeder-loss", whole, kLossForm);
    }
    if (!(f > 0)) throw base::Refusal("--feeder-loss", whole, "has a frequency not above 0 MHz");
    points.push_back({f, loss_of(item.substr(0, at), whole)});
    // Tested after adding, so exactly kMaxLossPoints points pass and the next one ends the
    // reading.
    if (static_cast<int>(points.size()) > kMaxLossPoints) {
      throw base::Refusal("--feeder-loss", whole,
                          "has more than " + std::to_string(kMaxLossPoints) + " points");
    }
    if (comma == std::string_view::npos) break;
    rest = rest.substr(comma + 1);
  }
  return points;
}

double parse_length(const std::string& t) {
  const double m = parse_quantity(t, display::Dimension::kMetres, "--feeder-length");
  // The limit holds for the length in metres, whatever unit was typed. Written as a negated range
  // so that NaN is refused too.
  if (!(m > 0 && m <= kMaxFeederLength)) {
    throw base::Refusal("--feeder-length", t,
                        "is not a length above 0 and up to " + metres(kMaxFeederLength));
  }
  return m;
}

double parse_vf(const std::string& t) {
  double vf = 0;
  try {
    vf = parse_quantity(t, display::Dimension::kOhms, "--feeder-vf");
  } catch (const QuantityError&) {
    throw base::Refusal("--feeder-vf", t, "is not a velocity factor (a plain number)");
  }
  if (!(vf > 0 && vf <= 1)) {
    throw base::Refusal("--feeder-vf", t, "is not a velocity factor above 0 and up to 1");
  }
  return vf;
}

// The option given when no cable and no loss are, for the refusal.
const char* first_given(const FeederTexts& t) {
  // parse_feeder calls this only when some option is given but neither --feeder nor --feeder-loss,
  // so once length and vf are ruled out it must be --feeder-z0.
  if (t.length) return "--feeder-length";
  if (t.vf) return "--feeder-vf";
  return "--feeder-z0";
}

std::string custom_title(const Feeder& f, double F) {
  // Taken from the fitted curve at `F`, not from the points typed, so it may differ slightly from
  // a typed loss even at the same frequency.
  const double a = model::attenuation_db_per_100m(f.line.attenuation, F);
  return metres(f.line.length) + " of line, " + display::format_real(a, 0, 2) +
         " dB per 100 m at " + text(F) + " MHz, vf " + text(f.line.vf) + ", " + text(f.line.z0) +
         " ohms";
}

}  // namespace

std::string cable_names() {
  return display::names_of(kCableNames, cable_name);
}

void add_feeder_options(Arguments& arguments, FeederTexts& texts) {
  arguments.option("--feeder",
                   "the coaxial cable from the antenna to the rig, one of: " + cable_names(),
                   "TYPE", texts.feeder);
  arguments.choices(display::name_list(kCableNames, cable_name));
  arguments.option("--feeder-length", "the feeder's length (m, or with a unit: 66ft)", "LENGTH",
                   texts.length);
  arguments.option("--feeder-loss",
                   "the feeder's matched loss, LOSS@FREQUENCY[,...]: dB per 100 m, or with the "
                   "unit dB/100m or dB/100ft, at MHz or kHz (1.3dB/100ft@10MHz,2.4dB/100ft@30MHz); "
                   "fitted as k1 sqrt(f) + k2 f; overrides the cable's",
                   "LIST", texts.loss);
  arguments.option("--feeder-vf",
                   "the feeder's velocity factor, above 0 and up to 1; overrides "
                   "the cable's",
                   "VF", texts.vf);
  arguments.option("--feeder-z0", "the feeder's impedance, ohms (default the cable's, or 50)",
                   "OHMS", texts.z0);
}

// Gives nothing when no feeder option was typed. Otherwise the length is required, along with a
// cable or a loss; typed figures take precedence over the cable's.
std::optional<Feeder> parse_feeder(const FeederTexts& t) {
  if (!t.feeder && !t.length && !t.loss && !t.vf && !t.z0) return std::nullopt;
  Feeder f;
  // Stays null for a line described by its own figures; the code below must test it before reading
  // the cable's.
  const CableName* cable = nullptr;
  if (t.feeder) {
    cable = &named_choice(kCableNames, cable_name, *t.feeder, "--feeder", "a cable");
    f.cable = std::string(cable->name);
  } else if (!t.loss) {
    throw base::Refusal(std::string(first_given(t)) +
                        " needs --feeder TYPE, or --feeder-loss and --feeder-vf for another line");
  }
  if (!t.length) throw base::Refusal("the feeder needs --feeder-length");
  f.line.length = parse_length(*t.length);
  if (t.loss) {
    f.line.attenuation = model::fit_attenuation(loss_points(*t.loss));
  } else {
    // Reached only without --feeder-loss, and then the check above has made sure that there is a
    // cable.
    f.line.attenuation = model::fitted_attenuation(model::coax_figures(cable->coax));
  }
  if (t.vf) {
    f.line.vf = parse_vf(*t.vf);
  } else if (cable == nullptr) {
    // This test must come before the next one, which reads through `cable`.
    throw base::Refusal("--feeder-loss needs --feeder-vf: a line's velocity factor");
  } else if (std::isnan(model::coax_figures(cable->coax).velocity_factor)) {
    throw base::Refusal("--feeder " + std::string(cable->name) +
                        ": its makers' velocity factors differ (foam, 0.78 to 0.85): give "
                        "--feeder-vf from the cable's sheet");
  } else {
    f.line.vf = model::coax_figures(cable->coax).velocity_factor;
  }
  f.line.z0 = cable != nullptr ? model::coax_figures(cable->coax).z0 : model::kDefaultZ0;
  if (t.z0) {
    f.line.z0 = plain_in_range(*t.z0, "--feeder-z0", "an impedance in ohms", kMinZ0, kMaxZ0);
  }
  // One changed figure means the line is no longer the cable of the table, so the title is left
  // empty and feeder_heading describes the line by its figures. The length does not count as a
  // change.
  const bool overridden = t.loss || t.vf || t.z0;
  f.cable_title = cable != nullptr && !overridden
                      ? metres(f.line.length) + " of " + std::string(cable->title)
                      : "";
  return f;
}

std::string feeder_heading(const Feeder& f, double F) {
  const std::string what = f.cable_title.empty() ? custom_title(f, F) : f.cable_title;
  // Passing the line's own z0 as the load makes this the matched case. The figure is for the whole
  // length: 20 m at 5 dB per 100 m gives 1.00 dB.
  const model::LineLoss matched = model::line_loss(f.line, f.line.z0, F);
  return what + ", " + display::format_real(matched.matched_db, 0, 2) + " dB matched loss at " +
         text(F) + " MHz";
}

}  // namespace cli
