// Gathering the eight inputs of a design from the options and an input
// file, each named and parsed as its row of the table of inputs says.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/quantity.h"
#include "display/input_table.h"
#include "model/inputs.h"

namespace cli {

// Values in the own units of the inputs, some of which may be missing.
using GivenInputs = model::InputSet<std::optional<double>>;

// Option texts as typed; empty when not given.
using InputTexts = model::InputSet<std::optional<std::string>>;

// The value of `text` for the input of `field`, in its own unit, as an
// option, a sweep bound and an input file give it: parse_quantity, and
// then refused when the input cannot take it, which only the ground loss
// does below 0 (it would make the antenna radiate more than it is fed; the
// data screen stores it as typed). Throws base::Refusal naming `what`.
double parse_input(const display::InputRow& field, std::string_view text, std::string_view what);

// parse_input, except that --lower-dia and --upper-dia may list sections
// (cli/section_list.h): then their value is the diameter of the section
// that meets the coil, as typed.
double parse_conductor_input(const display::InputRow& field, std::string_view text,
                             std::string_view what);

// `base` with every given text parsed over it (the command line overrides a
// file). Throws base::Refusal for a text that is not a fitting quantity.
GivenInputs override_with(GivenInputs base, const InputTexts& texts);

// All eight values; `supplied` (when set) is an input the caller provides
// itself and needs no value. Throws base::Refusal naming every missing option.
model::Inputs require_all(const GivenInputs& values,
                          std::optional<model::Input> supplied = std::nullopt);

}  // namespace cli
