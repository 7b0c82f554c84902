// The eight inputs of a design as one table: for each, everything the data
// screen and quendral-calc need to know about it — its re-entry key, the
// limits a typed value and every pass are held to, its place and decimals
// in the header area, its header label, hint and prompt texts, and its
// command-line name, caption and units. Every screen and command iterates
// this table; adding an input is one row here.
//
// A value beyond a limit is replaced by the limit, without a message; each
// test is strict, so a value equal to a limit stays.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/design.h"
#include "model/inputs.h"

namespace display {

// What an input measures, and so the units quendral-calc accepts for it.
enum class Dimension {
  kMetres,       // own unit m; also cm, mm, ft, in
  kMillimetres,  // own unit mm; also m, cm, ft, in
  kMegahertz,    // own unit MHz; also kHz
  kPercent,      // no unit
  kOhms,         // no unit
  kWatts,        // own unit W; also kW
};

struct Limits {
  std::optional<double> lower;  // below it becomes it
  std::optional<double> upper;  // above it becomes it
};

struct InputRow {
  model::Input input;
  double model::Design::*member;  // the member of the Design that holds it
  char key;                       // the data-screen letter that re-enters it, first of its label
  // Header area (rows 1-4): the label at `label_col`, and the value echoed
  // right-aligned in 8 columns at (echo_col, echo_row) with `decimals`.
  std::string_view label;
  int label_col;
  int echo_col, echo_row;
  int decimals;
  // Entry texts: the message-line note (empty for none), hint and prompt.
  std::string_view note, hint, prompt;
  Limits typed;  // held when the value is typed
  Limits pass;   // held before every calculation of the data screen
  // quendral-calc: long option without "--" (also the JSON and CSV name),
  // table caption, short unit, table unit text, accepted units.
  std::string_view option, caption, unit, unit_text;
  Dimension dimension;
};

inline constexpr int kHeaderValueWidth = 8;

// clang-format off
inline constexpr std::array<InputRow, model::kInputCount> kInputRows = {{
    {model::Input::kHA, &model::Design::HA, 'H', " H. Height overall, metres", 1, 27, 1, 2,
     " The program automatically limits overall height to 0.24 wavelengths.",
     " 1 foot = 0.305 metres.  Overall height includes length of loading coil.",
     " Enter overall antenna height, metres ....   ",
     {0.05, std::nullopt}, {0.1, std::nullopt},
     "height", "Height overall", "m", "metres", Dimension::kMetres},
    {model::Input::kDIA1, &model::Design::DIA1, 'L', " L. Lower antenna dia, mm.", 1, 27, 2, 1, "",
     " 1 inch = 25.4 mm.  If not circular enter an approximate equivalent diameter.",
     " Enter diameter of conductor or mast below the coil, millimetres ....  ",
     {1.0, std::nullopt}, {},
     "lower-dia", "Lower antenna diameter", "mm", "mm", Dimension::kMillimetres},
    {model::Input::kDIA2, &model::Design::DIA2, 'U', " U. Upper antenna dia, mm.", 1, 27, 3, 1, "",
     " 1 inch = 25.4 mm.  If an antenna element tapers enter its average diameter.",
     " Enter diameter of antenna wire, rod or whip above the coil, mm ...  ",
     {1.0, std::nullopt}, {},
     "upper-dia", "Upper antenna diameter", "mm", "mm", Dimension::kMillimetres},
    {model::Input::kCL, &model::Design::CL, 'C', " C. Coil length, mm ......", 1, 27, 4, 0, "",
     " Coil lengths greater than 1/4 of antenna height not recommended.",
     " Enter length of loading coil, millimetres ....   ",
     {5.0, std::nullopt}, {5.0, std::nullopt},
     "coil-length", "Coil length", "mm", "mm", Dimension::kMillimetres},
    {model::Input::kCD, &model::Design::CD, 'J', "J. Coil diameter, mm ..........", 39, 70, 1, 1, "",
     " Coil diameter is the distance between diametrically opposite wire centres.",
     " Enter coil diameter, millimetres ....  ",
     {5.0, std::nullopt}, {5.0, std::nullopt},
     "coil-dia", "Coil diameter", "mm", "mm", Dimension::kMillimetres},
    {model::Input::kK, &model::Design::K, 'P', "P. Coil height as percent of Ht", 39, 70, 2, 1, "",
     " Coil height is height of its midpoint above ground.  Enter from 0 to 100%",
     " Enter coil height as a percent of antenna height available ....  ",
     {0.1, 99.9}, {0.1, 99.9},
     "coil-height", "Coil height", "%", "percent of height available", Dimension::kPercent},
    {model::Input::kRG, &model::Design::RG, 'G', "G. Ground loss resistance, ohms", 39, 70, 3, 1, "",
     " Excellent < 2,   Good = 4,   Mediocre = 8,   Poor = 16,   Bad > 32 ohms.",
     " Enter input resistance of ground electrode system, ohms .... ",
     {}, {},
     "ground", "Ground loss resistance", "ohm", "ohms", Dimension::kOhms},
    {model::Input::kF, &model::Design::F, 'F', "F. Frequency, megahertz .......", 39, 70, 4, 2, "",
     " Lowest frequency accepted is 0.1 MHz.",
     " Enter operating frequency, MHz ....  ",
     {0.1, std::nullopt}, {0.1, std::nullopt},
     "freq", "Frequency", "MHz", "megahertz", Dimension::kMegahertz},
}};
// clang-format on

// Invariant: row i describes model::Input i, so an input indexes the table.
constexpr bool rows_in_input_order() {
  for (std::size_t i = 0; i < kInputRows.size(); ++i) {
    if (static_cast<std::size_t>(kInputRows[i].input) != i) return false;
  }
  return true;
}
static_assert(rows_in_input_order());

constexpr const InputRow& input_row(model::Input input) {
  return kInputRows[static_cast<std::size_t>(input)];
}

// The member of the Design that holds `input`.
inline double& input_ref(model::Design& d, model::Input input) {
  return d.*input_row(input).member;
}
inline double input_value(const model::Design& d, model::Input input) {
  return d.*input_row(input).member;
}

// `value` held to `limits`, lower then upper. A NaN value stays NaN.
double hold(const Limits& limits, double value);

// `value` held to the typed limits of `input`.
inline double hold_typed(model::Input input, double value) {
  return hold(input_row(input).typed, value);
}

// Holds every input of `d` to its pass limits: K to 0.1-99.9, HA to 0.1 m,
// CL and CD to 5 mm and F to 0.1 MHz from below.
void hold_pass_limits(model::Design& d);

// A Design holding `given` (own units of the inputs), each input held to
// the limits of its typed field and then to the limits of every pass, as
// the data screen holds them; not yet calculated.
model::Design held_inputs(const model::Inputs& given);

// The option name of a row (without "--"), as find_named takes it.
constexpr std::string_view input_option(const InputRow& row) {
  return row.option;
}

// The row whose option is `option` (without "--"); nullptr when none.
const InputRow* find_input(std::string_view option);

// "height, lower-dia, ..., freq".
std::string input_names();

}  // namespace display
