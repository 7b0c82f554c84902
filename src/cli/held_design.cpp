// The notes compare each input before and after the limits. The height can
// be changed twice: raised to its lower limit, then reduced to 0.24
// wavelength by the calculation, which calculate tells by its result.
#include "cli/held_design.h"

#include <cmath>

#include "display/input_table.h"
#include "display/real_format.h"
#include "display/result_table.h"
#include "model/calculate.h"
#include "model/warnings.h"

namespace cli {
namespace {

std::string limit_note(const display::InputRow& field, double given, double held) {
  const char* how = held > given ? " raised to its lower limit: " : " lowered to its upper limit: ";
  return std::string(field.option) + how + base::note_text(held) + " " + std::string(field.unit);
}

std::string undefined_note(const model::BuiltDesign& d) {
  std::string names;
  for (const auto& r : display::kResultRows) {
    if (std::isfinite(r.value(d))) continue;
    names += (names.empty() ? "" : ", ") + std::string(r.key);
  }
  std::string note = "the model cannot evaluate this design; undefined (---): " + names;
  if (d.CL / 1000 >= d.HA) note += " (the coil is as long as the antenna or longer)";
  return note;
}

bool has_undefined(const model::BuiltDesign& d) {
  for (const auto& r : display::kResultRows) {
    if (!std::isfinite(r.value(d))) return true;
  }
  return false;
}

}  // namespace

HeldDesign limited_design(const model::Inputs& given) {
  HeldDesign held{display::held_inputs(given), {}};
  model::BuiltDesign& d = held.design;
  for (const auto& field : display::kInputRows) {
    const double before = given[field.input];
    const double after = display::input_value(d, field.input);
    if (after != before) held.notes.push_back(limit_note(field, before, after));
  }
  if (model::calculate(d)) {
    held.notes.push_back("height reduced to 0.24 wavelength: " + base::note_text(d.HA) + " m");
  }
  return held;
}

std::vector<std::string> result_warnings(const model::BuiltDesign& d) {
  // Shown to 0.1 ohm and rounded half away from zero, a reactance shows as
  // zero exactly when its magnitude is below 0.05: the double nearest 0.05
  // lies above it.
  const double x = std::fabs(d.XIN);
  if (!std::isfinite(x) || !std::isfinite(d.RT) || x < 0.05 || x <= kSmallReactance * d.RT) {
    return {};
  }
  return {"the design is not resonant: feedpoint reactance " + display::format_real(d.XIN, 0, 1) +
          " ohm against a resistance of " + display::format_real(d.RT, 0, 2) + " ohm (more than " +
          base::note_text(kSmallReactance) + " of it)"};
}

std::vector<std::string> result_notes(const model::BuiltDesign& d) {
  std::vector<std::string> notes;
  if (model::coil_longer_than_a_third(d)) {
    notes.push_back("coil length > 1/3 overall height: decreased accuracy near top of antenna");
  }
  for (auto& warning : result_warnings(d)) notes.push_back(std::move(warning));
  if (has_undefined(d)) notes.push_back(undefined_note(d));
  return notes;
}

HeldDesign held_design(const model::Inputs& given) {
  HeldDesign held = limited_design(given);
  for (auto& note : result_notes(held.design)) held.notes.push_back(std::move(note));
  return held;
}

}  // namespace cli
