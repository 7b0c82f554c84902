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
  con.WINDOW(1, r.first_row, console::kColumns, r.last_row);
  con.TEXTCOLOR(r.fg);
  con.TEXTBACKGROUND(r.bg);
  if (r.clears) con.CLRSCR();
}

}  // namespace

void W1(console::Console& con) {
  select(con, kHeader);
}
void W7(console::Console& con) {
  select(con, kResults);
}
void W23(console::Console& con) {
  select(con, kMessage);
}
void W24(console::Console& con) {
  select(con, kHint);
}
void W25(console::Console& con) {
  select(con, kPrompt);
}

void QUITPROGRAM(console::Console& con) {
  con.WINDOW(1, 1, console::kColumns, console::kRows);
  con.TEXTBACKGROUND(kBlack);
  con.TEXTCOLOR(kLightGrey);
  con.CLRSCR();
  con.flush();
  throw ProgramExit{0};
}

void PRINTLN(console::Console& con, std::string_view str) {
  con.TEXTCOLOR(kYellow);
  con.writeln(str.substr(0, 255));
  con.TEXTCOLOR(kLightCyan);
  con.writeln();
}

}  // namespace screens
