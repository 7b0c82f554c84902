// The introduction and notes pages, run headless from scripted keys: every
// path through their menus, and for each page the rows, colours, headings,
// table, menu line, line widths and that nothing scrolled. The quoted texts
// below are typed in here as the program must show them, independently of the
// program's own tables.
#include "screens/pages.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "console/headless_terminal.h"
#include "screens/regions.h"
#include "tests/support/grid_text.h"

namespace screens {
namespace {

using console::Attr;
using console::Cell;
using console::Grid;
using console::Key;
using namespace console::colour;

constexpr std::string_view kIntroMenu = " E(nter data now),  M(ore notes),  Q(uit program) ....  ";
constexpr std::string_view kMoreMenu = " M(ore notes),  Q(uit program) ....  ";
constexpr std::string_view kLastMenu =
    " E(nter data now),  B(ack to Introduction),  Q(uit program) ....  ";
constexpr std::string_view kBannerStart = " Program Name: QUENDRAL.exe";
constexpr std::string_view kBand =
    "        SHORT, COIL-LOADED, GROUND-MOUNTED, VERTICAL OR SLANTING ANTENNAS";
constexpr std::string_view kFactorsHeading =
    "                     Factors affecting radiating efficiency.";
constexpr std::string_view kOperatingHeading = "                               Operating Notes";
constexpr std::string_view kGroundHeading =
    "                   Ground Loss Resistance - Crude Guestimates";
constexpr std::string_view kGroundTable[] = {
    "   N   Length Ohms    Length Ohms    Length Ohms    Length Ohms    Length Ohms",
    "  ---  ------ ----    ------ ----    ------ ----    ------ ----    ------ ----",
    "   4      2    28        3    20        4    15        6    11       12     6",
    "   8     ..    20       ..    14       ..    11       ..     8       ..     4",
    "  16     ..    17       ..    11       ..     9       ..     6       ..     3",
    "  32     ..    14       ..    10       ..     8       ..     5       ..     3",
    "  64     ..    14       ..     9       ..     7       ..     5       ..     2",
    " 128     ..    13       ..     9       ..     7       ..     4       ..     2",
};

// ---- key scripts

using Script = std::vector<Key>;

Script typed(std::string_view text) {
  Script s;
  for (char c : text) s.push_back(Key::ch(static_cast<unsigned char>(c)));
  return s;
}

Script operator+(Script a, const Script& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Script extended(unsigned char scan_code) {
  return {Key::scan(scan_code)};
}

// ---- running the pages

enum class End { kReturned, kQuit, kWaiting };

struct Outcome {
  End end = End::kWaiting;
  char choice = 0;
  int calls = 0;  // calls of show_introduction made
  Grid grid;
  int cursor_col = 0, cursor_row = 0;  // where the last key was waited for
  std::size_t keys_left = 0;
};

// Runs show_introduction on a screen first filled with 'x' on magenta, so that a
// region left uncleared or uncoloured shows. Like the start loop it calls
// show_introduction again while it returns B, at most `max_calls` times. A run
// that waits for a key after the script has ended stops there: End::kWaiting.
Outcome run(const Script& keys, int max_calls = 1) {
  console::HeadlessTerminal term(keys);
  console::Console con(term);
  con.set_background(kMagenta);
  con.write(std::string(console::kColumns * console::kRows, 'x'));
  Outcome out;
  try {
    do {
      ++out.calls;
      out.choice = show_introduction(con);
    } while (out.choice == 'B' && out.calls < max_calls);
    out.end = out.choice == 'Q' ? End::kQuit : End::kReturned;
  } catch (const console::InputEnded&) {
    out.end = End::kWaiting;
  }
  out.grid = con.grid();
  out.cursor_col = term.cursor_col();
  out.cursor_row = term.cursor_row();
  out.keys_left = term.keys_left();
  return out;
}

using testutil::row_text;

std::string padded(std::string_view text) {
  return testutil::padded(std::string(text));
}

// ---- which page is on screen

enum class Page { kIntroduction, kNotes1, kNotes2, kNotes3, kNotes4, kOther };

const char* page_name(Page p) {
  static constexpr const char* kNames[] = {"introduction", "notes 1", "notes 2",
                                           "notes 3",      "notes 4", "other"};
  return kNames[static_cast<int>(p)];
}

// Told apart by the menu on row 25 and the top row (notes page 2 by its
// middle heading).
Page page_shown(const Grid& g) {
  const std::string menu = row_text(g, 25);
  const std::string top = row_text(g, 1);
  if (menu == padded(kIntroMenu) && top.starts_with(kBannerStart)) return Page::kIntroduction;
  if (menu == padded(kLastMenu) && top == padded(kGroundHeading)) return Page::kNotes4;
  if (menu != padded(kMoreMenu)) return Page::kOther;
  if (top == padded(kFactorsHeading)) return Page::kNotes1;
  if (row_text(g, 15) == padded(kOperatingHeading)) return Page::kNotes2;
  if (top[0] == ' ' && top[1] != ' ' && top[1] != '(') return Page::kNotes3;
  return Page::kOther;
}

// ---- expected row layouts, built from the line counts each page is given

enum class RowKind { kEmpty, kHeading, kProse, kNoteFirst, kNoteMore, kTable };

struct Row {
  RowKind kind;
  std::string_view text = {};  // headings and table lines
  int fg = kLightCyan;         // of the non-blank characters
  int number = 0;              // of a numbered note
};

class Layout {
 public:
  Layout& empty() {
    rows_.push_back({RowKind::kEmpty});
    return *this;
  }
  // A heading is followed by one empty line.
  Layout& heading(std::string_view text) {
    rows_.push_back({RowKind::kHeading, text, kYellow});
    return empty();
  }
  // Paragraphs of the given line counts, one empty line between them.
  Layout& paragraphs(std::initializer_list<int> counts) {
    bool first = true;
    for (int n : counts) {
      if (!first) empty();
      first = false;
      for (int i = 0; i < n; ++i) rows_.push_back({RowKind::kProse});
    }
    return *this;
  }
  // Notes numbered from `first`, of the given line counts, one empty line
  // between them.
  Layout& notes(int first, std::initializer_list<int> counts) {
    int number = first;
    for (int n : counts) {
      if (number != first) empty();
      rows_.push_back({RowKind::kNoteFirst, {}, kLightCyan, number++});
      for (int i = 1; i < n; ++i) rows_.push_back({RowKind::kNoteMore});
    }
    return *this;
  }
  Layout& ground_table() {
    for (int i = 0; i < 8; ++i)
      rows_.push_back({RowKind::kTable, kGroundTable[i], i < 2 ? kYellow : kLightCyan});
    return *this;
  }
  const std::vector<Row>& rows() const { return rows_; }

 private:
  std::vector<Row> rows_;
};

// Rows 5-24 of the introduction: row 5 empty, paragraphs on rows 6-10, 12-17
// and 19-23, row 24 empty.
Layout introduction_text() {
  Layout l;
  l.empty().paragraphs({5, 6, 5}).empty();
  return l;
}

// Each notes page's text takes rows 1-23; row 24 stays empty.
Layout notes_page_1() {
  Layout l;
  l.heading(kFactorsHeading).notes(1, {2, 3, 3, 5, 4}).empty();
  return l;
}
Layout notes_page_2() {
  Layout l;
  l.notes(6, {5, 7}).empty().heading(kOperatingHeading).paragraphs({3, 3}).empty();
  return l;
}
Layout notes_page_3() {
  Layout l;
  l.paragraphs({4, 3, 4, 3, 5}).empty();
  return l;
}
Layout notes_page_4() {
  Layout l;
  l.heading(kGroundHeading).paragraphs({4, 2, 4}).empty().ground_table().empty();
  return l;
}

// Checks one screen row against what the layout says of it, on a black
// background: the text, its colour, and for prose the line rules (one leading
// blank, a numbered note's " (n)  " and the alignment of its continuation
// lines, nothing in column 80, so no line ran on and wrapped).
void expect_row(const Grid& g, int row, const Row& want) {
  SCOPED_TRACE("screen row " + std::to_string(row));
  const std::string text = row_text(g, row);
  for (int col = 1; col <= console::kColumns; ++col) {
    const Cell& cell = g.at(col, row);
    ASSERT_EQ(cell.attr.bg, kBlack) << "column " << col;
    ASSERT_FALSE(cell.attr.blink) << "column " << col;
    if (cell.ch != ' ') {
      ASSERT_EQ(cell.attr.fg, want.fg) << "column " << col;
    }
  }
  switch (want.kind) {
    case RowKind::kEmpty:
      EXPECT_EQ(text, padded("")) << "row should be empty";
      return;
    case RowKind::kHeading:
    case RowKind::kTable:
      EXPECT_EQ(text, padded(want.text));
      return;
    case RowKind::kProse:
      EXPECT_EQ(text[0], ' ') << text;
      EXPECT_NE(text[1], ' ') << "a line begins with exactly one blank: " << text;
      EXPECT_NE(text.substr(1, 1), "(") << "not a numbered note: " << text;
      break;
    case RowKind::kNoteFirst: {
      const std::string number = " (" + std::to_string(want.number) + ")  ";
      EXPECT_EQ(text.substr(0, number.size()), number) << text;
      EXPECT_NE(text[number.size()], ' ') << text;
      break;
    }
    case RowKind::kNoteMore:
      EXPECT_EQ(text.substr(0, 6), "      ") << "aligned under the note's text: " << text;
      EXPECT_NE(text[6], ' ') << text;
      break;
  }
  EXPECT_EQ(text[79], ' ') << "a line is at most 79 characters: " << text;
}

void expect_layout(const Grid& g, int first_row, const Layout& layout) {
  int row = first_row;
  for (const Row& want : layout.rows()) expect_row(g, row++, want);
}

void expect_menu(const Outcome& out, std::string_view menu) {
  EXPECT_EQ(row_text(out.grid, 25), padded(menu));
  for (int col = 1; col <= console::kColumns; ++col) {
    ASSERT_EQ(out.grid.at(col, 25).attr, (Attr{kLightGreen, kRed, false})) << "column " << col;
  }
  // Written without a line end: the cursor waits just after the text.
  EXPECT_EQ(out.cursor_row, 25);
  EXPECT_EQ(out.cursor_col, static_cast<int>(menu.size()) + 1);
}

// ---- tests

TEST(PagesTest, LayoutsFillTheirRowsExactly) {
  // A check on the expected layouts themselves: the notes text takes rows
  // 1-23 plus the empty row 24, the introduction text rows 5-24.
  EXPECT_EQ(introduction_text().rows().size(), 20u);
  for (const Layout& l : {notes_page_1(), notes_page_2(), notes_page_3(), notes_page_4()}) {
    EXPECT_EQ(l.rows().size(), 24u);
  }
}

TEST(PagesTest, EveryPageShowsItsRowsColoursAndMenu) {
  const struct {
    const char* name;
    Script keys;
    Page page;
    int first_row;
    Layout layout;
    std::string_view menu;
  } cases[] = {
      {"introduction", {}, Page::kIntroduction, 5, introduction_text(), kIntroMenu},
      {"notes page 1", typed("M"), Page::kNotes1, 1, notes_page_1(), kMoreMenu},
      {"notes page 2", typed("MM"), Page::kNotes2, 1, notes_page_2(), kMoreMenu},
      {"notes page 3", typed("MMM"), Page::kNotes3, 1, notes_page_3(), kMoreMenu},
      {"notes page 4", typed("MMMM"), Page::kNotes4, 1, notes_page_4(), kLastMenu},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = run(c.keys);
    ASSERT_EQ(out.end, End::kWaiting);
    EXPECT_EQ(page_shown(out.grid), c.page) << page_name(page_shown(out.grid));
    // The layout starts with the page's first row, so a page that scrolled
    // would show up as every row out by one (and its top row lost).
    expect_layout(out.grid, c.first_row, c.layout);
    expect_menu(out, c.menu);
  }
}

TEST(PagesTest, IntroductionTitleLineAndBand) {
  const Outcome out = run({});
  ASSERT_EQ(out.end, End::kWaiting);
  const std::string title = row_text(out.grid, 1);
  EXPECT_TRUE(title.starts_with(kBannerStart)) << title;
  EXPECT_NE(title.find_first_not_of(' ', kBannerStart.size()), std::string::npos)
      << "a banner follows the program name";
  EXPECT_EQ(title[79], ' ') << "the title line is at most 79 characters";
  EXPECT_EQ(row_text(out.grid, 2), padded(""));
  EXPECT_EQ(row_text(out.grid, 3), padded(kBand));
  EXPECT_EQ(row_text(out.grid, 4), padded(""));

  const struct {
    int row, fg, bg;
  } colours[] = {
      {1, kWhite, kRed}, {2, kYellow, kGreen}, {3, kYellow, kGreen}, {4, kYellow, kGreen}};
  for (const auto& c : colours) {
    SCOPED_TRACE("row " + std::to_string(c.row));
    for (int col = 1; col <= console::kColumns; ++col) {
      const Cell& cell = out.grid.at(col, c.row);
      ASSERT_EQ(cell.attr.bg, c.bg) << "column " << col;
      ASSERT_FALSE(cell.attr.blink);
      if (cell.ch != ' ') {
        ASSERT_EQ(cell.attr.fg, c.fg) << "column " << col;
      }
    }
  }
}

TEST(PagesTest, MenuPathsFollowTheStateTable) {
  const struct {
    const char* name;
    Script keys;
    End end;
    char choice;  // when it returned
    Page page;    // when it is still waiting for a key
  } cases[] = {
      {"E on the introduction enters data", typed("E"), End::kReturned, 'E', {}},
      {"e acts as E", typed("e"), End::kReturned, 'E', {}},
      {"M opens notes page 1", typed("M"), End::kWaiting, 0, Page::kNotes1},
      {"m acts as M", typed("m"), End::kWaiting, 0, Page::kNotes1},
      {"M on page 1 opens page 2", typed("MM"), End::kWaiting, 0, Page::kNotes2},
      {"M on page 2 opens page 3", typed("MMM"), End::kWaiting, 0, Page::kNotes3},
      {"M on page 3 opens page 4", typed("MMMM"), End::kWaiting, 0, Page::kNotes4},
      {"m through all pages", typed("mmmm"), End::kWaiting, 0, Page::kNotes4},
      {"E on page 4 enters data", typed("MMMME"), End::kReturned, 'E', {}},
      {"e on page 4", typed("mmmme"), End::kReturned, 'E', {}},
      {"B on page 4 goes back", typed("MMMMB"), End::kReturned, 'B', {}},
      {"b on page 4", typed("mmmmb"), End::kReturned, 'B', {}},
      {"Q on the introduction", typed("Q"), End::kQuit, 'Q', {}},
      {"Q on page 1", typed("MQ"), End::kQuit, 'Q', {}},
      {"Q on page 2", typed("MMQ"), End::kQuit, 'Q', {}},
      {"Q on page 3", typed("MMMQ"), End::kQuit, 'Q', {}},
      {"Q on page 4", typed("MMMMQ"), End::kQuit, 'Q', {}},
      {"q on the introduction", typed("q"), End::kQuit, 'Q', {}},
      {"q on page 1", typed("Mq"), End::kQuit, 'Q', {}},
      {"q on page 2", typed("MMq"), End::kQuit, 'Q', {}},
      {"q on page 3", typed("MMMq"), End::kQuit, 'Q', {}},
      {"q on page 4", typed("MMMMq"), End::kQuit, 'Q', {}},
      // A key without a character is tested by its scan code as a letter.
      {"Page Down is scan code 81, Q", extended(console::scan::kPageDown), End::kQuit, 'Q', {}},
      {"Right is scan code 77, M", extended(console::scan::kRight), End::kWaiting, 0,
       Page::kNotes1},
      {"E is not a key of pages 1-3", typed("MEe"), End::kWaiting, 0, Page::kNotes1},
      {"B is not a key of pages 1-3", typed("MMBb"), End::kWaiting, 0, Page::kNotes2},
      {"B is not a key of the introduction", typed("Bb"), End::kWaiting, 0, Page::kIntroduction},
      {"M is not a key of page 4", typed("MMMMMm"), End::kWaiting, 0, Page::kNotes4},
      {"ignored keys, then E",
       typed("x7 \n") + extended(console::scan::kUp) + typed("E"),
       End::kReturned,
       'E',
       {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = run(c.keys);
    ASSERT_EQ(out.end, c.end);
    EXPECT_EQ(out.keys_left, 0u) << "every key is read, none beyond the last";
    switch (c.end) {
      case End::kReturned:
        EXPECT_EQ(out.choice, c.choice);
        break;
      case End::kQuit:
        EXPECT_EQ(out.choice, 'Q');
        break;
      case End::kWaiting:
        EXPECT_EQ(page_shown(out.grid), c.page) << page_name(page_shown(out.grid));
        break;
    }
  }
}

TEST(PagesTest, KeysOutsideAMenuLeaveThePageUnchanged) {
  const Script up = extended(console::scan::kUp);      // scan code 72, H
  const Script down = extended(console::scan::kDown);  // scan code 80, P
  const Script f1 = extended(console::scan::kF1);      // scan code 59, ;
  const Script home = extended(console::scan::kHome);  // scan code 71, G
  const struct {
    const char* name;
    Script to_page;
    Script ignored;
    Page page;
  } cases[] = {
      {"introduction", {}, typed("AbBz09 \n\x1b") + up + f1 + home, Page::kIntroduction},
      {"notes page 1", typed("M"), typed("EeBbx5") + up + down, Page::kNotes1},
      {"notes page 2", typed("MM"), typed("EeBbx5") + up + home, Page::kNotes2},
      {"notes page 3", typed("MMM"), typed("EeBbx5") + f1 + down, Page::kNotes3},
      {"notes page 4", typed("MMMM"), typed("MmAx5 ") + up + down + f1, Page::kNotes4},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome before = run(c.to_page);
    const Outcome after = run(c.to_page + c.ignored);
    ASSERT_EQ(after.end, End::kWaiting);
    EXPECT_EQ(page_shown(after.grid), c.page) << page_name(page_shown(after.grid));
    EXPECT_TRUE(after.grid == before.grid) << "the ignored keys changed the screen";
    EXPECT_EQ(after.cursor_col, before.cursor_col);
    EXPECT_EQ(after.cursor_row, before.cursor_row);
  }
}

TEST(PagesTest, BackFromPage4RedrawsTheIntroductionAfresh) {
  const Outcome fresh = run({});
  // As the start loop does: B returns, show_introduction is called again.
  const Outcome again = run(typed("MMMMB"), 2);
  ASSERT_EQ(again.end, End::kWaiting);
  EXPECT_EQ(again.calls, 2);
  EXPECT_TRUE(again.grid == fresh.grid) << "the introduction is not drawn as on the first call";
  EXPECT_EQ(page_shown(again.grid), Page::kIntroduction);
}

TEST(PagesTest, StartLoopEndsOnlyWithE) {
  const struct {
    const char* name;
    Script keys;
    int calls;
  } cases[] = {
      {"E at once", typed("E"), 1},
      {"back once, then E", typed("MMMMBE"), 2},
      {"back twice, then E on page 4", typed("MMMMbmmmmBMMMME"), 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const Outcome out = run(c.keys, 10);
    ASSERT_EQ(out.end, End::kReturned);
    EXPECT_EQ(out.choice, 'E');
    EXPECT_EQ(out.calls, c.calls);
    EXPECT_EQ(out.keys_left, 0u);
  }
}

}  // namespace
}  // namespace screens
