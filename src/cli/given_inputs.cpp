// Gathering the eight inputs: the file first, then the options over it, and
// one error that names every input still missing.
#include "cli/given_inputs.h"

#include "base/refusal.h"
#include "cli/section_list.h"

namespace cli {

// Turns typed texts into the design's inputs. override_with lays the parsed options over the
// values it is given, and require_all then demands that the set is complete. Both go by the rows
// of kInputRows, so option names and dimensions come from that table, and a refusal names the
// option at fault.
double parse_input(const display::InputRow& field, std::string_view text, std::string_view what) {
  const double value = parse_quantity(text, field.dimension, what);
  if (field.input == model::Input::kRG && value < 0) {
    throw base::Refusal(what, text, "is below 0: a ground loss resistance is 0 ohm or more");
  }
  return value;
}

double parse_conductor_input(const display::InputRow& field, std::string_view text,
                             std::string_view what) {
  const bool conductor = field.input == model::Input::kDIA1 || field.input == model::Input::kDIA2;
  if (conductor && is_section_list(text)) {
    // The flag is true for the upper conductor, since the two conductors meet the coil at opposite
    // ends of their lists.
    return coil_side_dia(parse_sections(text, what), field.input == model::Input::kDIA2);
  }
  return parse_input(field, text, what);
}

GivenInputs override_with(GivenInputs base, const InputTexts& texts) {
  for (const auto& field : display::kInputRows) {
    const std::optional<std::string>& text = texts[field.input];
    // An option not given leaves the base value, or its absence, as it was.
    if (!text) continue;
    base[field.input] = parse_conductor_input(field, *text, "--" + std::string(field.option));
  }
  return base;
}

model::Inputs require_all(const GivenInputs& values, std::optional<model::Input> supplied) {
  // A supplied input without a value keeps what it starts with here, so the caller must set it.
  model::Inputs all{};
  std::string missing;
  int missing_count = 0;
  for (const auto& field : display::kInputRows) {
    const model::Input i = field.input;
    if (values[i]) {
      all[i] = *values[i];
    } else if (field.input != supplied) {
      // Names are collected rather than refused one by one: two missing read "--a, --b".
      missing += (missing.empty() ? "--" : ", --") + std::string(field.option);
      ++missing_count;
    }
  }
  if (missing_count > 0) {
    throw base::Refusal((missing_count == 1 ? "missing input " : "missing inputs ") + missing +
                        " (give each as an option or in the --from file)");
  }
  return all;
}

}  // namespace cli
