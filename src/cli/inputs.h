// The eight inputs of a design as the command line names them: option name,
// caption, unit, accepted units and the decimals of the header echo, in the
// order they are entered on the data screen. Also the gathering of the
// eight values from the options and an input file.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/quantity.h"
#include "model/limits.h"

namespace cli {

struct InputField {
  model::Input input;
  std::string_view option;       // long option without "--", also the JSON key
  std::string_view caption;      // row caption of the design table
  std::string_view unit;         // own unit, short ("m", "mm", "%", "ohm", "MHz")
  std::string_view screen_unit;  // unit text of the design table
  Dimension dimension;
  int decimals;  // decimals of the design table, as the header echo
};

inline constexpr std::array<InputField, model::kInputCount> kInputs = {{
    {model::Input::kHA, "height", "Height overall", "m", "metres", Dimension::kMetres, 2},
    {model::Input::kDIA1, "lower-dia", "Lower antenna diameter", "mm", "mm",
     Dimension::kMillimetres, 1},
    {model::Input::kDIA2, "upper-dia", "Upper antenna diameter", "mm", "mm",
     Dimension::kMillimetres, 1},
    {model::Input::kCL, "coil-length", "Coil length", "mm", "mm", Dimension::kMillimetres, 0},
    {model::Input::kCD, "coil-dia", "Coil diameter", "mm", "mm", Dimension::kMillimetres, 1},
    {model::Input::kK, "coil-height", "Coil height", "%", "percent of height available",
     Dimension::kPercent, 1},
    {model::Input::kRG, "ground", "Ground loss resistance", "ohm", "ohms", Dimension::kOhms, 1},
    {model::Input::kF, "freq", "Frequency", "MHz", "megahertz", Dimension::kMegahertz, 2},
}};

// Invariant: row i describes model::Input i, so an Input indexes the table.
constexpr bool inputs_in_enum_order() {
  for (std::size_t i = 0; i < kInputs.size(); ++i) {
    if (static_cast<std::size_t>(kInputs[i].input) != i) return false;
  }
  return true;
}
static_assert(inputs_in_enum_order());

// The row whose option is `option` (without "--"); nullptr when none.
const InputField* find_input(std::string_view option);

// "height, lower-dia, ..., freq".
std::string input_names();

// Values in the own units of the inputs, indexed by model::Input.
using InputValues = std::array<double, model::kInputCount>;
// Some inputs may be missing.
using PartialInputs = std::array<std::optional<double>, model::kInputCount>;

// Option texts as typed, indexed by model::Input; empty when not given.
using InputTexts = std::array<std::optional<std::string>, model::kInputCount>;

// `base` with every given text parsed over it (the command line overrides a
// file). Throws UsageError for a text that is not a fitting quantity.
PartialInputs override_with(PartialInputs base, const InputTexts& texts);

// All eight values; `supplied` (when set) is an input the caller provides
// itself and needs no value. Throws UsageError naming every missing option.
InputValues require_all(const PartialInputs& values,
                        std::optional<model::Input> supplied = std::nullopt);

}  // namespace cli
