// The ranges on record are chosen by what the design has; NEC-2's own
// figure is widened by how far its refinements moved, turned from the coil
// reactance into the resonance with the model's own sensitivity.
#include "workshop/trim_bias.h"

#include <algorithm>
#include <cmath>

#include "base/number_text.h"
#include "display/real_format.h"
#include "model/fixed_coil.h"

namespace workshop {
namespace {

std::string text(double value) {
  return base::note_text(value);
}

std::string fixed(double value, int decimals) {
  return display::format_real(value, 0, decimals);
}

// "4.6 to 6.1 % low", "5 % low to 1.7 % high": a range of bias in percent.
std::string percent_range(double low, double high) {
  // Zero counts as high, since only a negative bias is called low.
  const auto side = [](double b) { return b < 0 ? " % low" : " % high"; };
  const double a = std::fabs(high * 100), b = std::fabs(low * 100);
  // When both ends fall on one side, the smaller magnitude goes first. For a low bias that is the
  // `high` end: -0.061 to -0.046 gives a = 4.6 and b = 6.1, so "4.6 to 6.1 % low". Ends on
  // opposite sides keep their order, low end first: -0.050 to 0.017 gives "5.0 % low to 1.7 %
  // high".
  if ((low < 0) == (high < 0)) {
    const double near = std::min(a, b), far = std::max(a, b);
    return fixed(near, 1) + " to " + fixed(far, 1) + side(low);
  }
  return fixed(b, 1) + side(low) + " to " + fixed(a, 1) + side(high);
}

// "6.48 % low": one bias in percent.
std::string percent_of(double b) {
  return fixed(std::fabs(b * 100), 2) + (b < 0 ? " % low" : " % high");
}

std::string record_range(const BiasRecord& r) {
  return percent_range(r.low, r.high);
}

// The diameters, each in mm, joined: "25 to 10 mm" or "16, 12, 9, 6 mm".
std::string steps_text(const std::vector<double>& dias) {
  if (dias.size() == 2) return text(dias[0]) + " to " + text(dias[1]) + " mm";
  std::string out;
  for (double dia : dias) out += (out.empty() ? "" : ", ") + text(dia);
  return out + " mm";
}

// Expects at least two diameters; recorded_bias calls it only for a stepped design.
void add_step_lines(TrimBias& b, const model::BuiltDesign& d, const std::vector<double>& dias) {
  b.basis.push_back("NEC-2 itself is uncertain at the step (" + steps_text(dias) +
                    "): its coil's representations differ by " + text(kRepresentationLow) + " to " +
                    text(kRepresentationHigh) + " %.");
  const double step = largest_step(d);
  // The comparison is strict, so a 25 to 10 mm step, exactly 2.5, does not bring the caution.
  if (step > kLargestStepOnRecord) {
    b.basis.push_back("The step here (" + fixed(step, 1) + ":1) is larger than any on record (" +
                      text(kLargestStepOnRecord) +
                      ":1): it may come lower still; build --nec checks this design.");
  }
}

}  // namespace

// Walks the lower list and then the upper, so the order is base to top, which largest_step needs
// to compare true neighbours. A uniform list gives the single DIA1 or DIA2. Only adjacent repeats
// are dropped: 10 and 10 become one entry, while 16, 12, 16 stays three.
std::vector<double> conductor_diameters(const model::BuiltDesign& d) {
  std::vector<double> out;
  for (const bool upper : {false, true}) {
    const model::SectionList& list = upper ? d.build.upper : d.build.lower;
    if (list.uniform()) out.push_back(upper ? d.DIA2 : d.DIA1);
    for (int i = 0; i < list.count; ++i) out.push_back(list.at[static_cast<std::size_t>(i)].DIA);
  }
  // Adjacent equal diameters are one conductor.
  out.erase(std::unique(out.begin(), out.end()), out.end());
  return out;
}

double largest_step(const model::BuiltDesign& d) {
  const std::vector<double> dias = conductor_diameters(d);
  double step = 1;
  for (std::size_t i = 1; i < dias.size(); ++i) {
    // The larger is divided by the smaller, so a step counts the same whether the conductor
    // narrows or widens upwards.
    step = std::max(step, std::max(dias[i], dias[i - 1]) / std::min(dias[i], dias[i - 1]));
  }
  return step;
}

TrimBias recorded_bias(const model::BuiltDesign& d) {
  const std::vector<double> dias = conductor_diameters(d);
  const bool steps = dias.size() > 1;
  const BiasRecord& own = steps ? kSteppedRecord : kUniformRecord;
  TrimBias b;
  b.low = own.low;
  b.high = own.high;
  b.basis.push_back("With " + std::string(own.kind) + " NEC-2 puts a coil wound to the model " +
                    record_range(own) + " (README, Accuracy on record).");
  if (d.build.hat.present()) {
    // isgreater is false for a NaN K, which therefore keeps the ordinary hat range.
    const bool under = std::isgreater(d.K, kHatCoilHeight);
    // The hat can only widen the range. Uniform conductors go from -0.033..-0.027 to
    // -0.050..-0.027, stepped ones from -0.061..-0.046 to -0.061..-0.031.
    b.low = std::min(b.low, kHatRecord.low);
    b.high = under ? kHatUnderHigh : std::max(b.high, kHatRecord.high);
    b.basis.push_back(
        "With " + std::string(kHatRecord.kind) + " NEC-2 puts it " + record_range(kHatRecord) +
        " (more with a larger hat)" +
        (under ? ", up to " + text(kHatUnderHigh * 100) + " % high with the coil under it" : "") +
        ".");
  }
  if (steps) add_step_lines(b, d, dias);
  return b;
}

TrimBias nec_bias(const model::BuiltDesign& d, const nec::NecStudy& study) {
  const double centre = study.resonance / d.F - 1;
  // A NaN resonance ends here, before any figure is built from it.
  if (!std::isfinite(centre)) {
    TrimBias b = recorded_bias(d);
    // Goes in front so that the reason is read before the recorded lines; from_nec stays false.
    b.basis.insert(b.basis.begin(),
                   "NEC-2 found no resonance of the model's coil for this design: the range on "
                   "record instead.");
    return b;
  }
  // The resonance's relative change for a relative change of the coil
  // reactance: per turn, the reactance changes by 2 / N.
  const double per_turn = model::resonance_khz_per_turn(d) / (1000 * d.F);
  // Reactance goes as N squared, so one turn changes it by 2 / N of itself, and dividing per_turn
  // by that gives N / 2. In the worked example 180.273 / 7000 * 37.05 / 2 = 0.477.
  const double share = std::fabs(per_turn * d.N / 2);
  // The finite test must come first: std::max with a NaN first argument returns the NaN.
  const double spread =
      std::isfinite(study.spread) ? std::max(study.spread, nec::kConverged) : nec::kConverged;
  // With no usable share the range shrinks to the centre alone.
  const double half = std::isfinite(share) ? share * spread : 0;
  TrimBias b;
  b.from_nec = true;
  b.low = centre - half;
  b.high = centre + half;
  b.basis.push_back("NEC-2 on this design, as check runs it, puts the design's " + fixed(d.N, 2) +
                    " turns at " + fixed(study.resonance, 4) + " MHz: " + percent_of(centre) + ".");
  // The spread printed is the one used for the width, so it never reads below kConverged.
  b.basis.push_back("Its refinements spread by " + fixed(spread * 100, 2) +
                    " % of the coil reactance (" +
                    (study.converged ? "converged" : "not converged") +
                    "): " + percent_range(b.low, b.high) + ".");
  // Starting from opposite infinities leaves least above most when no answer is finite, and the
  // line is then left out. These changes are only reported; they do not move low or high.
  double least = INFINITY, most = -INFINITY;
  for (const nec::RepresentationAnswer& r : study.others) {
    // In the test 993.95 / 1227.72 - 1 is -0.19 and 1402.60 / 1227.72 - 1 is 0.14, shown as "-19
    // to +14 %".
    const double change = r.reactance / study.tuned.reactance - 1;
    if (!std::isfinite(change)) continue;
    least = std::min(least, change);
    most = std::max(most, change);
  }
  if (least <= most) {
    b.basis.push_back("Its other representations of the coil move that reactance by " +
                      fixed(least * 100, 0) + " to " + (most > 0 ? "+" : "") +
                      fixed(most * 100, 0) + " % (check lists them).");
  }
  return b;
}

}  // namespace workshop
