#include "entry/fields.h"

#include <array>

#include "screens/regions.h"

namespace entry {
namespace {

using model::Input;

constexpr std::array<Field, model::kInputCount> kFields = {{
    {Input::kHA, " The program automatically limits overall height to 0.24 wavelengths.",
     " 1 foot = 0.305 metres.  Overall height includes length of loading coil.",
     " Enter overall antenna height, metres ....   ", 27, 1, 2},
    {Input::kDIA1, nullptr,
     " 1 inch = 25.4 mm.  If not circular enter an approximate equivalent diameter.",
     " Enter diameter of conductor or mast below the coil, millimetres ....  ", 27, 2, 1},
    {Input::kDIA2, nullptr,
     " 1 inch = 25.4 mm.  If an antenna element tapers enter its average diameter.",
     " Enter diameter of antenna wire, rod or whip above the coil, mm ...  ", 27, 3, 1},
    {Input::kCL, nullptr, " Coil lengths greater than 1/4 of antenna height not recommended.",
     " Enter length of loading coil, millimetres ....   ", 27, 4, 0},
    {Input::kCD, nullptr,
     " Coil diameter is the distance between diametrically opposite wire centres.",
     " Enter coil diameter, millimetres ....  ", 70, 1, 1},
    {Input::kK, nullptr,
     " Coil height is height of its midpoint above ground.  Enter from 0 to 100%",
     " Enter coil height as a percent of antenna height available ....  ", 70, 2, 1},
    {Input::kRG, nullptr,
     " Excellent < 2,   Good = 4,   Mediocre = 8,   Poor = 16,   Bad > 32 ohms.",
     " Enter input resistance of ground electrode system, ohms .... ", 70, 3, 1},
    {Input::kF, nullptr, " Lowest frequency accepted is 0.1 MHz.",
     " Enter operating frequency, MHz ....  ", 70, 4, 2},
}};

constexpr bool in_entry_order() {
  for (int i = 0; i < model::kInputCount; ++i) {
    if (static_cast<int>(kFields[i].input) != i) return false;
  }
  return true;
}
// Invariant: field_of() indexes the table by the input's number.
static_assert(in_entry_order());

void show_note(console::Console& con, const char* note) {
  using namespace console::colour;
  con.set_background(kLightGrey);
  con.set_foreground(kBlack);
  con.clear();
  con.write(note);
}

// Writes the prompt and reads until the text is a valid number.
double read_number(console::Console& con, const Field& f) {
  for (;;) {
    con.write(f.prompt);
    const double value = con.read_real();
    if (con.error_status() == 0) return value;
  }
}

}  // namespace

std::span<const Field> fields() {
  return kFields;
}

const Field& field_of(model::Input input) {
  return kFields[static_cast<int>(input)];
}

void echo_input(console::Console& con, const model::Design& d, model::Input input) {
  const Field& f = field_of(input);
  screens::select_header_area(con);
  con.go_to(f.echo_col, f.echo_row);
  con.write_real(model::input_value(d, input), 8, f.decimals);
}

void enter_field(console::Console& con, model::Design& d, model::Input input) {
  const Field& f = field_of(input);
  screens::select_message_line(con);
  if (f.note != nullptr) show_note(con, f.note);
  screens::select_hint_line(con);
  con.write(f.hint);
  screens::select_prompt_line(con);
  const double typed = read_number(con, f);
  model::input_ref(d, input) = model::hold_typed(input, typed);
  echo_input(con, d, input);
}

void ENTERANTENNAHEIGHT(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kHA);
}
void ENTERLOWERANTDIAMETER(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kDIA1);
}
void ENTERUPPERANTDIAMETER(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kDIA2);
}
void ENTERCOILLENGTH(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kCL);
}
void ENTERCOILDIAMETER(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kCD);
}
void ENTERCOILHEIGHT(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kK);
}
void ENTERGROUNDOHMS(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kRG);
}
void ENTERFREQUENCY(console::Console& con, model::Design& d) {
  enter_field(con, d, Input::kF);
}

}  // namespace entry
