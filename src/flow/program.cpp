#include "flow/program.h"

#include <cmath>
#include <string_view>

#include "entry/fields.h"
#include "model/calculate.h"
#include "model/limits.h"
#include "model/warnings.h"
#include "screens/frames.h"
#include "screens/pages.h"
#include "screens/regions.h"
#include "screens/results.h"

namespace flow {
namespace {

using model::Design;
using model::Input;

constexpr std::string_view kCoilLengthWarning =
    "  Coil length > 1/3 overall height.  Decreased accuracy near top of antenna.";
constexpr std::string_view kHeightWarning =
    "     Overall height has been reduced to 0.24 wavelengths.   Now continue.";
constexpr std::string_view kStepMenu =
    " Vary Ant height: 1,2   Coil ht: 3,4   Coil len: 5,6   Coil dia: 7,8  Freq: 9,0";
constexpr std::string_view kCommandMenu =
    " Hit H,L,U,C,J,P,G,F to change data.   I(ntroduction) or Q(uit) program ... ";
constexpr std::string_view kAcceptedKeys = "0123456789CFGHIJLPQU";

// A step key: the input it changes and how. A step that would make the
// input infinite leaves it unchanged.
struct Step {
  char key;
  Input input;
  enum class Op { kDivide, kMultiply, kSubtract, kAdd } op;
  double by;
};

constexpr Step kSteps[] = {
    {'1', Input::kHA, Step::Op::kDivide, 1.01},  {'2', Input::kHA, Step::Op::kMultiply, 1.01},
    {'3', Input::kK, Step::Op::kSubtract, 0.15}, {'4', Input::kK, Step::Op::kAdd, 0.15},
    {'5', Input::kCL, Step::Op::kDivide, 1.01},  {'6', Input::kCL, Step::Op::kMultiply, 1.01},
    {'7', Input::kCD, Step::Op::kDivide, 1.01},  {'8', Input::kCD, Step::Op::kMultiply, 1.01},
    {'9', Input::kF, Step::Op::kDivide, 1.002},  {'0', Input::kF, Step::Op::kMultiply, 1.002},
};

// A letter key: the input it re-enters.
struct Reentry {
  char key;
  void (*enter)(console::Console&, Design&);
};

constexpr Reentry kReentries[] = {
    {'H', entry::ENTERANTENNAHEIGHT},    {'L', entry::ENTERLOWERANTDIAMETER},
    {'U', entry::ENTERUPPERANTDIAMETER}, {'C', entry::ENTERCOILLENGTH},
    {'J', entry::ENTERCOILDIAMETER},     {'P', entry::ENTERCOILHEIGHT},
    {'G', entry::ENTERGROUNDOHMS},       {'F', entry::ENTERFREQUENCY},
};

// The header echo of each pass, in its order.
constexpr Input kPassEcho[] = {Input::kK, Input::kHA, Input::kCL, Input::kF, Input::kCD};

double stepped(const Step& s, double v) {
  switch (s.op) {
    case Step::Op::kDivide:
      return v / s.by;
    case Step::Op::kMultiply:
      return v * s.by;
    case Step::Op::kSubtract:
      return v - s.by;
    case Step::Op::kAdd:
      return v + s.by;
  }
  return v;
}

void apply_step(const Step& s, Design& d) {
  double& value = model::input_ref(d, s.input);
  const double next = stepped(s, value);
  if (std::isfinite(next)) value = next;
}

// The introduction, again after B from the last notes page; returns E or Q.
char start_loop(console::Console& con) {
  char key = 0;
  do {
    key = screens::show_introduction(con);
  } while (key == 'B');
  return key;
}

void show_warnings(console::Console& con, const Design& d, bool height_lowered) {
  using namespace console::colour;
  screens::select_message_line(con);
  if (model::coil_longer_than_a_third(d)) {
    con.set_background(kLightGrey);
    con.set_foreground(kBlack);
    con.clear();
    con.write(kCoilLengthWarning);
  }
  if (height_lowered) {
    con.set_foreground(kYellow + kBlink);
    con.write(kHeightWarning);
  }
}

void show_menus(console::Console& con) {
  screens::select_hint_line(con);
  con.write(kStepMenu);
  screens::select_prompt_line(con);
  con.write(kCommandMenu);
}

char read_command(console::Console& con) {
  char key = 0;
  do {
    key = console::upcase(con.read_key());
  } while (kAcceptedKeys.find(key) == std::string_view::npos);
  return key;
}

void act(console::Console& con, Design& d, char key) {
  for (const Step& s : kSteps) {
    if (s.key == key) return apply_step(s, d);
  }
  for (const Reentry& r : kReentries) {
    if (r.key == key) return r.enter(con, d);
  }
}

// Draws the data screen's labels and asks for all eight inputs in order.
void entry_sequence(console::Console& con, Design& d) {
  screens::draw_header_labels(con);
  screens::draw_result_labels(con);
  for (const entry::Field& f : entry::fields()) entry::enter_field(con, d, f.input);
}

// One pass of the data-screen loop up to and including the key's action.
// Returns the key: I (back to the introduction) and Q end the loop.
char data_screen_pass(console::Console& con, Design& d) {
  model::hold_pass_limits(d);
  for (Input input : kPassEcho) entry::echo_input(con, d, input);
  const bool height_lowered = model::calculate(d);
  if (height_lowered) entry::echo_input(con, d, Input::kHA);  // the reduced height
  screens::show_results(con, d);
  show_warnings(con, d, height_lowered);
  show_menus(con);
  const char key = read_command(con);
  act(con, d, key);
  return key;
}

}  // namespace

int run(console::Console& con, Design& d) {
  for (;;) {
    if (start_loop(con) == 'Q') break;
    entry_sequence(con, d);
    char key = 0;
    do {
      key = data_screen_pass(con, d);
    } while (key != 'I' && key != 'Q');
    if (key == 'Q') break;
  }
  screens::clear_for_exit(con);
  return 0;
}

}  // namespace flow
