// Each region is a row range with its colours and whether selecting it
// clears it; the message-line notice and the procedures that end a run and
// write a heading sit beside them.
#include "screens/regions.h"

namespace screens {
namespace {

using namespace console::colour;

struct Region {
  int first_row, last_row, fg, bg;
  bool clears;
};

constexpr Region kHeader{1, 4, kWhite, kRed, false};
constexpr Region kResults{5, 22, kLightCyan, kBlue, false};
constexpr Region kMessage{23, 23, kWhite, kBlue, true};
constexpr Region kHint{24, 24, kBlack, kLightGrey, true};
constexpr Region kPrompt{25, 25, kLightGreen, kRed, true};

void select(console::Console& con, const Region& r) {
  con.window(1, r.first_row, console::kColumns, r.last_row);
  con.set_foreground(r.fg);
  con.set_background(r.bg);
  if (r.clears) con.clear();
}

}  // namespace

void select_header_area(console::Console& con) {
  select(con, kHeader);
}
void select_results_area(console::Console& con) {
  select(con, kResults);
}
void select_message_line(console::Console& con) {
  select(con, kMessage);
}
void select_hint_line(console::Console& con) {
  select(con, kHint);
}
void select_prompt_line(console::Console& con) {
  select(con, kPrompt);
}

void show_notice(console::Console& con, std::string_view text) {
  con.set_background(kLightGrey);
  con.set_foreground(kBlack);
  con.clear();
  con.write(text);
}

void clear_for_exit(console::Console& con) {
  con.window(1, 1, console::kColumns, console::kRows);
  con.set_background(kBlack);
  con.set_foreground(kLightGrey);
  con.clear();
  con.flush();
}

void write_heading(console::Console& con, std::string_view str) {
  con.set_foreground(kYellow);
  con.writeln(str.substr(0, 255));
  con.set_foreground(kLightCyan);
  con.writeln();
}

}  // namespace screens
