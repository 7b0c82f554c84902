// The bytes that bring a terminal from what it shows to the console's grid:
// only the cells that look different are sent, each reached by the
// shortest of the cursor movements the terminal has, with one combined
// attribute code where its codes are ECMA-48 SGR ("\e[97;41m", not
// "\e[97m\e[41m"), and nothing after the last cell but the cursor's move: no
// attribute reset after an update. A blank shows only its background, so a
// blank is taken as it is on the screen whatever its foreground.
//
// The terminal's codes come from its description (terminfo, read by the
// curses terminal); the encoder itself is pure and does no I/O.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "console/grid.h"

namespace console {

enum class ColourMode {
  kNone,     // attributes only: reverse for a background, bold for bright
  kEight,    // eight colours; a bright foreground is bold
  kSixteen,  // sixteen foregrounds, eight backgrounds
};

// How a cell is drawn: terminal colour numbers in ANSI order (0 black,
// 1 red, 2 green, 3 yellow, 4 blue, 5 magenta, 6 cyan, 7 white, 8-15
// bright), -1 for the terminal's own colour; and the attributes.
struct Look {
  int fg = -1, bg = -1;
  bool bold = false, blink = false, reverse = false;

  friend bool operator==(const Look&, const Look&) = default;
};

// The look of the text palette's attribute `a` in `mode`.
Look look_of(const Attr& a, ColourMode mode);

// The control sequences of the terminal that the encoder may use. A
// function that is not set, or a string that is empty, is a code the
// terminal lacks; cup and clear are always there. Rows and columns count
// from 0.
struct TerminalCodes {
  using Numbered = std::function<std::string(int)>;
  std::function<std::string(int row, int col)> cup;
  Numbered vpa, hpa;            // to a row, to a column
  Numbered cud, cuu, cuf, cub;  // down, up, right, left by n
  std::string home, cr, cud1, cuu1, cuf1, cub1;
  std::string clear;                   // the whole screen, cursor home
  std::string el;                      // to the end of the line
  std::string sgr0, bold, blink, rev;  // attributes off, and on
  Numbered setaf, setab;               // a colour number (ANSI order)
  bool auto_margins = false;           // am: the last column wraps
  bool wraps_late = false;             // xenl: it wraps only on the next character
  bool back_colour_erase = false;      // bce: erasing paints the background
};

class FrameEncoder {
 public:
  FrameEncoder(TerminalCodes codes, ColourMode mode) : codes_(std::move(codes)), mode_(mode) {}

  // The terminal's size in rows and columns; what it shows is then unknown.
  void resize(int rows, int cols);
  // What the terminal shows, where its cursor is and which attributes are
  // on become unknown (after a suspension, a resize, other output): the
  // next frame clears the screen and draws every cell.
  void forget() { known_ = false; }

  // The bytes that make the terminal show `grid` at its top-left, cursor
  // at the 1-based cell (col, row), from what the earlier frames left.
  std::string frame(const Grid& grid, int col, int row);

  // The bytes of a plain text page instead of the grid: the screen
  // cleared, the lines of `page` from the top-left, each cut to the terminal's width.
  // The next frame is drawn whole.
  std::string text_page(const std::vector<std::string>& page);

 private:
  struct Shown {
    char ch = ' ';
    Look look;
  };
  struct Place {
    int row = 0, col = 0;
  };
  struct State {
    std::optional<Place> cursor;
    std::optional<Look> look;
  };

  std::string move_text(const std::optional<Place>& from, Place to) const;
  std::string look_text(const std::optional<Look>& from, const Look& to) const;
  void clear_all(std::string& out);
  std::string row_text(const Grid& grid, int row, State& state, bool erase_tail,
                       std::vector<Shown>& shown) const;
  int erasable_from(const Grid& grid, int row) const;
  bool looks_same(const Shown& on_screen, char ch, const Look& look) const;
  void put(char ch, const Look& look, int row, int col, State& state, std::string& out,
           std::vector<Shown>& shown) const;

  TerminalCodes codes_;
  ColourMode mode_;
  int rows_ = kRows, cols_ = kColumns;
  bool known_ = false;
  std::vector<Shown> shown_;  // kRows x kColumns, what the terminal shows
  State state_;
  Look clear_look_;  // what a cleared cell looks like
};

}  // namespace console
