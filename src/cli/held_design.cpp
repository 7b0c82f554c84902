// The notes compare each input before and after the limits. The height can
// be changed twice: raised to its lower limit, then reduced to 0.24
// wavelength by the calculation, which calculate tells by its result.
#include "cli/held_design.h"

#include <cmath>

#include "base/refusal.h"
#include "display/build_table.h"
#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/built_design.h"
#include "model/calculate.h"
#include "model/warnings.h"

namespace cli {
namespace {

// Carries given inputs to a calculated design, with notes on what was changed or could not be
// worked out. limited_design holds the inputs and the section diameters to their limits, and then
// calculates; held_design adds the notes that result_notes draws from the results. Build faults
// are worded in one place, build_fault_note, which serves both as a note and as the text of
// refuse_unbuildable. The refusals throw, while the notes leave the design usable, with undefined
// figures where the model has none.
std::string limit_note(const display::InputRow& field, double given, double held) {
  const char* how = held > given ? " raised to its lower limit: " : " lowered to its upper limit: ";
  return std::string(field.option) + how + base::note_text(held) + " " + std::string(field.unit);
}

// Lists the key of each result that is not finite, in table order. Callers check has_undefined
// first, as otherwise the list would be empty.
std::string undefined_note(const model::BuiltDesign& d) {
  std::string names;
  for (const auto& r : display::kResultRows) {
    if (std::isfinite(r.value(d))) continue;
    names += (names.empty() ? "" : ", ") + std::string(r.key);
  }
  std::string note = "the model cannot evaluate this design; undefined (---): " + names;
  // The coil length is in mm and the height in m: a coil of 3000 mm on a 2.5 m antenna gives 3 >=
  // 2.5, which explains the undefined results.
  if (d.CL / 1000 >= d.HA) note += " (the coil is as long as the antenna or longer)";
  return note;
}

bool has_undefined(const model::BuiltDesign& d) {
  for (const auto& r : display::kResultRows) {
    if (!std::isfinite(r.value(d))) return true;
  }
  return false;
}

// Each section's diameter held to the limits of its conductor's input, and
// noted as that input's limit is.
void hold_sections(model::SectionList& list, model::Input input, std::vector<std::string>& notes) {
  const display::InputRow& field = display::input_row(input);
  for (int i = 0; i < list.count; ++i) {
    double& dia = list.at[static_cast<std::size_t>(i)].DIA;
    // Two sets of limits apply, the pass limits first and the typed ones to their outcome, so the
    // typed limits have the last word.
    const double held = display::hold(field.typed, display::hold(field.pass, dia));
    // An exact comparison is right here: a diameter within the limits is expected back unchanged
    // and needs no note.
    if (held == dia) continue;
    const char* how = held > dia ? " raised to its lower limit: " : " lowered to its upper limit: ";
    notes.push_back(std::string(field.option) + " section " + std::to_string(i + 1) + how +
                    base::note_text(held) + " " + std::string(field.unit));
    dia = held;
  }
}

std::string metres(double m) {
  return base::note_text(m) + " m";
}

// "0.6 + 0.5 m = 1.1 m": the lengths given of a conductor's sections.
std::string given_lengths(const model::SectionList& list) {
  std::string text;
  // Stops before the last section, which has no length given because it takes the rest of the
  // conductor.
  for (int i = 0; i + 1 < list.count; ++i) {
    text += (i > 0 ? " + " : "") + base::note_text(list.at[static_cast<std::size_t>(i)].LEN);
  }
  // A sum is worth showing only for two or more given lengths: three sections read "0.6 + 0.5 m =
  // 1.1 m", two sections just "0.6 m".
  return list.count > 2 ? text + " m = " + metres(list.given_length()) : text + " m";
}

// Sets the given lengths against the conductor they must fit, L2 above the coil or L1 below it.
// The coil height is named because moving the coil changes both.
std::string fit_note(const model::BuiltDesign& d, bool upper) {
  const model::SectionList& list = upper ? d.build.upper : d.build.lower;
  const double whole = upper ? d.L2 : d.L1;
  return std::string(upper ? "--upper-dia" : "--lower-dia") + ": the sections given (" +
         given_lengths(list) + ") do not fit the " + metres(whole) + " of conductor " +
         (upper ? "above" : "below") + " the coil at coil height " + base::note_text(d.K) +
         " %: their lengths must add up to less than " + metres(whole) +
         ", the last section taking the rest";
}

// Cautions on a build the model takes: a conductor thinner than the coil's
// wire, a hat longer than a lumped capacitance.
std::vector<std::string> build_cautions(const model::BuiltDesign& d) {
  std::vector<std::string> notes;
  // A plain antenna has neither sections nor a hat to caution about.
  if (d.build.plain()) return notes;
  struct Side {
    const char* name;
    const model::SectionList& list;
    double dia;
  };
  for (const Side& s :
       {Side{"lower", d.build.lower, d.DIA1}, Side{"upper", d.build.upper, d.DIA2}}) {
    // A uniform conductor is checked once, with the design's own diameter; otherwise each section
    // is checked with the diameter from the list.
    const int count = s.list.uniform() ? 1 : s.list.count;
    for (int i = 0; i < count; ++i) {
      const double dia = s.list.uniform() ? s.dia : s.list.at[static_cast<std::size_t>(i)].DIA;
      // Written as a negation so that an undefined diameter or wire, which compares false, is
      // skipped too.
      if (!(dia < d.WIREDIA)) continue;
      const std::string what = s.list.uniform()
                                   ? std::string("the ") + s.name + " conductor"
                                   : std::string(s.name) + " section " + std::to_string(i + 1);
      notes.push_back(what + " (" + base::note_text(dia) + " mm) is thinner than the coil's " +
                      display::format_real(d.WIREDIA, 0, 2) +
                      " mm wire: it loses more per metre than the winding, which the conductor "
                      "loss counts, and cannot carry the coil's leads as thick");
    }
  }
  // Length and wavelength share a unit, so the quotient is a plain fraction: spokes of 2 m at a
  // wavelength of 40 m give 0.05.
  const double wavelengths = d.build.hat.length / d.LAMBDA;
  if (d.build.hat.present() && wavelengths > display::kLumpedHatWavelengths) {
    notes.push_back("the hat's spokes are " + display::format_real(wavelengths, 0, 3) +
                    " wavelength long: above " + base::note_text(display::kLumpedHatWavelengths) +
                    " the hat is more than the lumped capacitance the model takes it for");
  }
  return notes;
}

}  // namespace

// Relies on the coil length's row having a lower typed limit, since the optional is read without a
// check.
double coil_length_searched_from() {
  return *display::input_row(model::Input::kCL).typed.lower;
}

// An empty text means no fault, and result_notes depends on that to choose between this note and
// the list of undefined results.
std::string build_fault_note(const model::BuiltDesign& d) {
  switch (d.built.fault) {
    case model::BuildFault::kNone:
      return "";
    case model::BuildFault::kLowerDoesNotFit:
      return fit_note(d, false);
    case model::BuildFault::kUpperDoesNotFit:
      return fit_note(d, true);
    case model::BuildFault::kHatUndefined:
      return "the hat has no electrostatic solution: the figures from the coil on are undefined";
    case model::BuildFault::kNeedsNoCoil:
      return "with the hat the antenna needs no coil at this coil height: it would resonate with a "
             "coil of " +
             display::format_real(d.built.REQ, 0, 1) +
             " ohm, a capacitance; the figures from the coil on are undefined (shorten the spokes, "
             "lower the coil or shorten the top)";
    case model::BuildFault::kNoCoilForWire:
      return "--wire-dia: no coil from " + base::note_text(d.build.wire.shortest) +
             " mm long to the antenna's height winds the model's wire of " +
             base::note_text(d.build.wire.dia) + " mm: its wire runs from " +
             display::format_real(d.built.shortest_wire, 0, 3) + " to " +
             display::format_real(d.built.longest_wire, 0, 3) + " mm";
  }
  return "";
}

// Tells which part of the range from lowest to highest, in percent, the sections leave usable. For
// a range of 10 to 90 and a fit of 25 to 80 it names both bounds; for a fit of 5 to 95 it returns
// an empty text, because nothing in the range is lost.
std::string coil_height_fit_note(const model::BuiltDesign& d, double lowest, double highest) {
  const model::CoilHeightFit fit = model::sections_fit(d);
  const bool low = fit.lowest > lowest, high = fit.highest < highest;
  if (!low && !high) return "";
  std::string text = "the sections fit for coil heights ";
  if (low) text += "above " + display::format_real(fit.lowest, 0, 2) + " % (--lower-dia's)";
  if (low && high) text += " and ";
  if (high) text += "below " + display::format_real(fit.highest, 0, 2) + " % (--upper-dia's)";
  // The bounds can cross: if the lower sections need more than 70 % and the upper ones less than
  // 40 %, no coil height suits both.
  if (!(fit.lowest < fit.highest)) text += ": at none";
  return text;
}

// Stops a command from varying an input that the build itself settles: a diameter given as
// sections, or a coil length found from the wire. `by` opens the message and names what asked for
// the variation.
void refuse_varying_built(model::Input input, const model::AntennaBuild& build,
                          std::string_view by) {
  const std::string name(display::input_row(input).option);
  if ((input == model::Input::kDIA1 && !build.lower.uniform()) ||
      (input == model::Input::kDIA2 && !build.upper.uniform())) {
    throw base::Refusal(std::string(by) + " " + name + ": --" + name +
                        " gives sections; give one diameter to vary it");
  }
  if (input == model::Input::kCL && build.wire.given()) {
    throw base::Refusal(
        std::string(by) + " " + name +
        ": --wire-dia finds the coil length; give --coil-length instead to vary it");
  }
}

void refuse_unbuildable(const model::BuiltDesign& d) {
  const model::BuildFault f = d.built.fault;
  // Only faults of sections or wire that cannot be fitted are refused. The two hat faults pass,
  // and result_notes reports them beside the undefined figures.
  if (f == model::BuildFault::kLowerDoesNotFit || f == model::BuildFault::kUpperDoesNotFit ||
      f == model::BuildFault::kNoCoilForWire) {
    throw base::Refusal(build_fault_note(d));
  }
}

// The order matters: hold the inputs, note the changes, hold the sections, take their diameters
// into the design, then calculate. Calculating sooner would use diameters outside the limits.
HeldDesign limited_design(const model::Inputs& given, const model::AntennaBuild& build) {
  HeldDesign held{model::BuiltDesign(display::held_inputs(given), build), {}};
  model::BuiltDesign& d = held.design;
  for (const auto& field : display::kInputRows) {
    const double before = given[field.input];
    // Read before the calculation, so a difference can come only from the limits; the later
    // reduction of the height gets its own note.
    const double after = display::input_value(d, field.input);
    // A diameter that stands for a list of sections is left to hold_sections, which names the
    // section; a note here would report the same change twice.
    const bool listed = (field.input == model::Input::kDIA1 && !build.lower.uniform()) ||
                        (field.input == model::Input::kDIA2 && !build.upper.uniform());
    if (after != before && !listed) held.notes.push_back(limit_note(field, before, after));
  }
  hold_sections(d.build.lower, model::Input::kDIA1, held.notes);
  hold_sections(d.build.upper, model::Input::kDIA2, held.notes);
  model::take_section_diameters(d);
  // The calculation returns true when it had to reduce the height, and d.HA then holds the reduced
  // value.
  if (model::calculate_built(d)) {
    held.notes.push_back("height reduced to 0.24 wavelength: " + base::note_text(d.HA) + " m");
  }
  return held;
}

std::vector<std::string> result_warnings(const model::BuiltDesign& d) {
  // Shown to 0.1 ohm and rounded half away from zero, a reactance shows as
  // zero exactly when its magnitude is below 0.05: the double nearest 0.05
  // lies above it.
  const double x = std::fabs(d.XIN);
  // Silent when either figure is undefined, when the reactance would print as 0.0, or when it is
  // small against the resistance. The finite checks come first because comparisons with NaN are
  // false and would let the warning through.
  if (!std::isfinite(x) || !std::isfinite(d.RT) || x < 0.05 || x <= kSmallReactance * d.RT) {
    return {};
  }
  return {"the design is not resonant: feedpoint reactance " + display::format_real(d.XIN, 0, 1) +
          " ohm against a resistance of " + display::format_real(d.RT, 0, 2) + " ohm (more than " +
          base::note_text(kSmallReactance) + " of it)"};
}

// Gathers notes on a design already calculated, in a fixed order: long coil, resonance, fault or
// undefined results, build cautions.
std::vector<std::string> result_notes(const model::BuiltDesign& d) {
  std::vector<std::string> notes;
  if (model::coil_longer_than_a_third(d)) {
    notes.push_back("coil length > 1/3 overall height: decreased accuracy near top of antenna");
  }
  for (auto& warning : result_warnings(d)) notes.push_back(std::move(warning));
  const std::string fault = build_fault_note(d);
  if (!fault.empty()) {
    // A known fault already explains the undefined figures, so the general list of them is added
    // only when there is no fault to name.
    notes.push_back(fault);
  } else if (has_undefined(d)) {
    notes.push_back(undefined_note(d));
  }
  for (auto& caution : build_cautions(d)) notes.push_back(std::move(caution));
  return notes;
}

// Notes on the limits come first and those on the results after them, in the order in which they
// arose.
HeldDesign held_design(const model::Inputs& given, const model::AntennaBuild& build) {
  HeldDesign held = limited_design(given, build);
  for (auto& note : result_notes(held.design)) held.notes.push_back(std::move(note));
  return held;
}

}  // namespace cli
