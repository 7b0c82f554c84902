// Each figure keeps the decimals of the build table; secondary figures join
// the unit text of the line they belong to, so the sheet stays one page.
// The coil's voltage and heat are in the warning that always ends the
// lines.
#include "cli/build_sheet.h"

#include <cmath>

#include "display/real_format.h"

namespace cli {
namespace {

std::string fixed(double value, int decimals) {
  return display::format_real(value, 0, decimals);
}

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
      {"Pitch", fixed(p.pitch, 3), "mm per turn; wire to pitch " + fixed(p.wire_to_pitch, 3)},
      {"Winding length at 0.66 ratio", fixed(p.winding_length, 1),
       "mm; coil " + fixed(d.CL, 0) + " mm: " + fit},
      {"Former outer diameter", fixed(p.former, 2), "mm"},
      {"Wire to buy", fixed(p.wire_to_buy, 2), "m, with two leads of " + fixed(p.lead, 0) + " mm"},
      {"Other size on the same former",
       fixed(p.next.diameter, workshop::diameter_decimals(p.next.diameter)),
       workshop::diameter_unit(p.next, p.tubing) + ": " + fixed(p.next.turns, 0) + " turns (" +
           fixed(p.next_turns_exact, 2) + "), coil diameter " + fixed(p.next_coil_dia, 2) + " mm"},
  };
}

std::vector<pictures::BuildFigure> antenna_figures(const workshop::BuildPlan& p,
                                                   const model::BuiltDesign& d) {
  return {
      {"Resonance with this coil (model)", fixed(p.resonance, 4),
       "MHz, " + signed_fixed(p.shift, 1) + " kHz from the design"},
      {"Feedpoint resistance there", fixed(p.feed_r, 2),
       "ohms; radiating efficiency " + fixed(p.efficiency, 2) + " %"},
      {"Resonance shift per turn added", fixed(p.khz_per_turn, 1),
       "kHz at " + fixed(d.F, 3) + " MHz"},
      {"Expected from the model's bias", fixed(p.expected_shift, 0),
       "kHz: about " + fixed(std::fabs(p.expected_turns), 1) + " turns to remove"},
  };
}

// The sections to cut, one line for each conductor, and the hat.
std::vector<pictures::BuildFigure> conductor_figures(const workshop::BuildPlan& p,
                                                     const model::BuiltDesign& d) {
  std::vector<pictures::BuildFigure> out;
  for (const bool upper : {false, true}) {
    std::string cuts;
    double first = 0;
    for (const workshop::Cut& c : p.cuts) {
      if (c.upper != upper) continue;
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
  sheet.warnings = plan.advice;
  sheet.warnings.insert(sheet.warnings.end(), plan.warnings.begin(), plan.warnings.end());
  return sheet;
}

}  // namespace cli
