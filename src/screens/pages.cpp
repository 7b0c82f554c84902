// Drawing of the introduction and notes pages and their key menus. The pages
// are laid out so that each fits its window exactly and never scrolls: the
// last line of a page is written without a line end, except on notes page 3,
// whose text ends one row short of the window and so may end its line.
#include "screens/pages.h"

#include <cassert>
#include <span>
#include <string_view>

#include "console/grid.h"
#include "screens/page_text.h"
#include "screens/regions.h"

namespace screens {
namespace {

using namespace console::colour;
using page_text::Lines;

// A one-line key menu: its text on the prompt line and the upper-case keys
// it accepts.
struct Menu {
  std::string_view line;
  std::string_view keys;
};

constexpr Menu kIntroductionMenu{" E(nter data now),  M(ore notes),  Q(uit program) ....  ", "EMQ"};
constexpr Menu kMoreNotesMenu{" M(ore notes),  Q(uit program) ....  ", "MQ"};
constexpr Menu kLastNotesMenu{" E(nter data now),  B(ack to Introduction),  Q(uit program) ....  ",
                              "BEQ"};

constexpr int kNotesLastRow = 24;  // notes pages use screen rows 1-24

bool accepts(const Menu& menu, char key) {
  return menu.keys.find(key) != std::string_view::npos;
}

// Writes the menu line and returns the first key of its set.
char run_menu(console::Console& con, const Menu& menu) {
  select_prompt_line(con);
  con.write(menu.line);
  char key = 0;
  do {
    key = console::upcase(con.read_key());
  } while (!accepts(menu, key));
  return key;
}

// Writes the text of one page into the active window, a line at a time.
// Each line's end is held back until more text follows, so the last line of
// a page needs no line end; paragraphs are set one empty line apart, except
// straight after a heading, which write_heading already follows with one.
class PageWriter {
 public:
  // `height`: rows of the active window, which the text must not run past.
  PageWriter(console::Console& con, int height) : con_(con), height_(height) {}

  void empty_line() {
    end_line();
    new_line();
    gap_due_ = false;
  }

  void heading(std::string_view text) {
    gap();
    end_line();
    // Invariant: the heading and its empty line fit above the window's last
    // row, so write_heading's two line ends never scroll.
    assert(con_.where_y() + 2 <= height_);
    write_heading(con_, text);
    gap_due_ = false;
  }

  void paragraphs(std::span<const Lines> paragraphs) {
    for (Lines paragraph : paragraphs) {
      gap();
      lines(paragraph);
      gap_due_ = true;
    }
  }

  // The ground-loss table: yellow heading lines, then light cyan rows.
  void table(std::span<const std::string_view> heading, std::span<const std::string_view> rows) {
    gap();
    con_.set_foreground(kYellow);
    lines(heading);
    con_.set_foreground(kLightCyan);
    lines(rows);
    gap_due_ = true;
  }

  // Ends the last line, for a page that leaves the cursor on the next row.
  void end_line() {
    if (line_open_) new_line();
    line_open_ = false;
  }

 private:
  void gap() {
    if (gap_due_) empty_line();
  }

  void lines(Lines text) {
    for (std::string_view line : text) {
      end_line();
      // Invariant: a line stops short of the 80th column, so it never wraps
      // onto the next row.
      assert(line.size() < console::kColumns);
      con_.write(line);
      line_open_ = true;
    }
  }

  void new_line() {
    // Invariant: a line end is never given on the window's last row, so the
    // page never scrolls.
    assert(con_.where_y() < height_);
    con_.writeln();
  }

  console::Console& con_;
  [[maybe_unused]] int height_;  // read only by the invariant check
  bool line_open_ = false;       // a line has been written and not yet ended
  bool gap_due_ = false;         // the next paragraph needs an empty line first
};

// Selects screen rows first-last, colours them and clears them.
void open_region(console::Console& con, int first, int last, int fg, int bg) {
  con.window(1, first, console::kColumns, last);
  con.set_foreground(fg);
  con.set_background(bg);
  con.clear();
}

void draw_introduction(console::Console& con) {
  open_region(con, 1, 1, kWhite, kRed);
  con.write(page_text::kBanner);

  open_region(con, 2, 4, kYellow, kGreen);
  con.writeln();
  con.write(page_text::kTitleBand);

  constexpr int kFirst = 5, kLast = 24;
  open_region(con, kFirst, kLast, kLightCyan, kBlack);
  PageWriter page(con, kLast - kFirst + 1);
  page.empty_line();
  page.paragraphs(page_text::kIntroduction);
}

void draw_notes_page_1(PageWriter& page) {
  page.heading(page_text::kFactorsHeading);
  page.paragraphs(page_text::kFactorNotes);
}

void draw_notes_page_2(PageWriter& page) {
  page.paragraphs(page_text::kGroundAndMatchingNotes);
  page.heading(page_text::kOperatingHeading);
  page.paragraphs(page_text::kOperatingNotes);
}

void draw_notes_page_3(PageWriter& page) {
  page.paragraphs(page_text::kLimitations);
  page.end_line();
}

void draw_notes_page_4(PageWriter& page) {
  page.heading(page_text::kGroundLossHeading);
  page.paragraphs(page_text::kGroundLoss);
  page.table(page_text::kGroundTableHeading, page_text::kGroundTableRows);
}

struct NotesPage {
  void (*draw)(PageWriter&);
  const Menu& menu;
};

constexpr NotesPage kNotesPages[] = {
    {draw_notes_page_1, kMoreNotesMenu},
    {draw_notes_page_2, kMoreNotesMenu},
    {draw_notes_page_3, kMoreNotesMenu},
    {draw_notes_page_4, kLastNotesMenu},
};

}  // namespace

char show_introduction(console::Console& con) {
  draw_introduction(con);
  const char key = run_menu(con, kIntroductionMenu);
  return key == 'M' ? show_notes(con) : key;
}

char show_notes(console::Console& con) {
  // Pages 1-3 accept only M and Q, so each leads to the next or out.
  char key = 0;
  for (const NotesPage& notes_page : kNotesPages) {
    open_region(con, 1, kNotesLastRow, kLightCyan, kBlack);
    PageWriter page(con, kNotesLastRow);
    notes_page.draw(page);
    key = run_menu(con, notes_page.menu);
    if (key == 'Q') break;
  }
  return key;
}

}  // namespace screens
