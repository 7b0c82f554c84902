// The seam between the console and whatever shows it: a terminal that can
// display the grid with its cursor and deliver keys. The real one runs on
// curses; the headless one replays a key script for tests.
#pragma once

#include <stdexcept>

#include "console/grid.h"

namespace console {

// One key as the keyboard delivers it: a character (ASCII 1-126, Enter 13,
// Backspace 8, Esc 27); a key without a character, named by its PC scan code
// (Up 72, Page Down 81, F1 59, Alt-Q 16, ...); or a character that is not
// ASCII (code 0), which no number and no command contains. A kChar code of
// 128 or more is taken as a character that is not ASCII too.
struct Key {
  enum class Kind { kChar, kExtended, kNotAscii };
  Kind kind = Kind::kChar;
  unsigned char code = 0;

  static Key ch(unsigned char c) { return {Kind::kChar, c}; }
  static Key scan(unsigned char s) { return {Kind::kExtended, s}; }
  static Key not_ascii() { return {Kind::kNotAscii, 0}; }
  friend bool operator==(const Key&, const Key&) = default;
};

// Scan codes of the keys without a character.
namespace scan {
inline constexpr unsigned char kF1 = 59;  // F1-F10 are 59-68
inline constexpr unsigned char kHome = 71;
inline constexpr unsigned char kUp = 72;
inline constexpr unsigned char kPageUp = 73;
inline constexpr unsigned char kLeft = 75;
inline constexpr unsigned char kRight = 77;
inline constexpr unsigned char kEnd = 79;
inline constexpr unsigned char kDown = 80;
inline constexpr unsigned char kPageDown = 81;
inline constexpr unsigned char kInsert = 82;
inline constexpr unsigned char kDelete = 83;
inline constexpr unsigned char kF11 = 133;
inline constexpr unsigned char kF12 = 134;
}  // namespace scan

// Thrown by a terminal whose input has ended for good (end of file, hang-up,
// or the end of a test script). The program ends with exit code 1.
struct InputEnded : std::runtime_error {
  InputEnded() : std::runtime_error("keyboard input ended") {}
};

class Terminal {
 public:
  virtual ~Terminal() = default;

  // Brings the visible screen up to date with `grid`, cursor at the 1-based
  // screen cell (col, row). Called before every wait for a key.
  virtual void show(const Grid& grid, int col, int row) = 0;

  // Waits for the next key. Throws InputEnded when no key can ever come.
  virtual Key read_key() = 0;
};

}  // namespace console
