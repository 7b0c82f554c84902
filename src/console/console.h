// The emulated 80 x 25 colour text console that every screen of the program
// writes to and every key comes through. It keeps the cell grid, an active
// window, a cursor and the current attribute; a Terminal shows the grid and
// supplies the keys. Coordinates are 1-based (column, row); go_to and the
// cursor are relative to the active window.
#pragma once

#include <string>
#include <string_view>

#include "console/grid.h"
#include "console/terminal.h"

namespace console {

// a-z become A-Z; every other character is returned unchanged.
char upcase(char c);

class Console {
 public:
  // Error status of a numeric read whose token is not a valid number.
  static constexpr int kInvalidNumber = 106;
  // Longest line the line editor holds; further characters are ignored.
  static constexpr int kMaxLine = 126;

  // The window starts as the whole screen, cursor at its top-left, the grid
  // blank light grey on black and that attribute current.
  explicit Console(Terminal& terminal);

  // Sets the active window to screen columns x1-x2, rows y1-y2 (inclusive)
  // and puts the cursor at its top-left. Ignored unless
  // 1 <= x1 <= x2 <= 80 and 1 <= y1 <= y2 <= 25.
  void window(int x1, int y1, int x2, int y2);
  // Fills the window with blanks in the current attribute; cursor to (1,1).
  void clear();
  // Cursor to window-relative (x, y); ignored when outside the window.
  void go_to(int x, int y);
  // Foreground k mod 16; blink on when k >= 16 (128 is added for blinking).
  void set_foreground(int k);
  // Background k mod 8.
  void set_background(int k);
  // Waits for a key and returns its character without echo. A key without a
  // character returns 0, and its scan code on the next call. A character
  // that is not ASCII is skipped: no command is one.
  char read_key();

  // Writes at the cursor in the current attribute. A character that falls
  // past the window's right edge goes on at column 1 of the next row; below
  // the window's last row the window scrolls up one row, the new row blank
  // in the current attribute.
  void write(std::string_view text);
  // Writes `text`, then ends the line: cursor to column 1 of the next row,
  // scrolling likewise; nothing is erased.
  void writeln(std::string_view text = {});
  // Writes a real right-aligned in `width` columns with `decimals` decimals
  // (see format_real); longer text is written whole.
  void write_real(double value, int width, int decimals);

  // Reads one real from the line buffer, taking a new line from the line
  // editor whenever nothing but blanks and line ends is left. On a token that
  // is not a valid number it returns 0 and sets the error status to 106.
  //
  // The line editor echoes into the cells from the cursor to the end of the
  // window and never scrolls while editing: when the line is longer than
  // those cells (less one, kept for the cursor) they show its end, so the
  // text left of the cursor is always the end of what Enter hands to the
  // reads. A prompt that leaves no such cell puts the field on the next row.
  // Backspace deletes the last character, Esc the whole line; Enter ends it
  // and is echoed as a line end (a one-row window is blanked). Other control
  // keys and keys without a character are ignored; a character that is not
  // ASCII is taken and shown as '?', so the token it is in is not a number.
  double read_real();
  // Returns the error status of the last numeric read and resets it to 0.
  int error_status();

  const Grid& grid() const { return grid_; }
  Attr attr() const { return attr_; }
  // Cursor relative to the window; col is width + 1 while a wrap is pending.
  int where_x() const { return cursor_col_ - win_x1_ + 1; }
  int where_y() const { return cursor_row_ - win_y1_ + 1; }
  // Shows the grid now (otherwise it is shown before every key wait).
  void flush();
  // While the line editor waits for a key: the line typed so far, exactly
  // what Enter would hand to the reads ('?' for a character that is not
  // ASCII). Empty otherwise.
  std::string_view line_being_edited() const {
    return editing_ ? std::string_view(line_) : std::string_view();
  }

 private:
  int win_width() const { return win_x2_ - win_x1_ + 1; }
  void put_char(char c);
  void new_line();
  void scroll_up();
  void blank_row(int row);
  Key next_key();

  // Line editor: reads one line with echo into line_ and ends it with '\r'.
  void edit_line();
  void start_field();
  int field_cells() const;
  void show_field();
  void field_cell(int index, int& col, int& row) const;
  bool skip_to_token();
  std::string take_token();

  Terminal& terminal_;
  Grid grid_;
  int win_x1_ = 1, win_y1_ = 1, win_x2_ = kColumns, win_y2_ = kRows;
  int cursor_col_ = 1, cursor_row_ = 1;  // screen coordinates
  Attr attr_;
  int pending_scan_ = -1;  // scan code due on the next read_key, if >= 0
  std::string line_;       // rest of the typed line, ending in '\r'
  std::size_t line_pos_ = 0;
  bool editing_ = false;
  int field_col_ = 1, field_row_ = 1;  // screen cell of the edit field's start
  int field_used_ = 0;                 // field cells the editor has written
  int error_status_ = 0;
};

}  // namespace console
