// The 80 x 25 cell grid of the emulated text console: what the screen shows,
// one character and one colour attribute per cell. Coordinates here are
// 1-based screen columns and rows, as on the console itself.
#pragma once

#include <array>
#include <cstdint>

namespace console {

inline constexpr int kColumns = 80;
inline constexpr int kRows = 25;

// Colour attribute of one cell, in the 16-colour text palette.
struct Attr {
  std::uint8_t fg = 7;  // foreground, 0-15
  std::uint8_t bg = 0;  // background, 0-7
  bool blink = false;

  friend bool operator==(const Attr&, const Attr&) = default;
};

struct Cell {
  char ch = ' ';  // printable ASCII, 32-126
  Attr attr;

  friend bool operator==(const Cell&, const Cell&) = default;
};

class Grid {
 public:
  // col 1-80, row 1-25; callers keep to the range.
  Cell& at(int col, int row) { return cells_[index(col, row)]; }
  const Cell& at(int col, int row) const { return cells_[index(col, row)]; }

  friend bool operator==(const Grid&, const Grid&) = default;

 private:
  static int index(int col, int row) { return (row - 1) * kColumns + (col - 1); }
  std::array<Cell, kColumns * kRows> cells_{};
};

// Semantic names for the palette numbers the screens use.
namespace colour {
inline constexpr int kBlack = 0;
inline constexpr int kBlue = 1;
inline constexpr int kGreen = 2;
inline constexpr int kCyan = 3;
inline constexpr int kRed = 4;
inline constexpr int kMagenta = 5;
inline constexpr int kBrown = 6;
inline constexpr int kLightGrey = 7;
inline constexpr int kDarkGrey = 8;
inline constexpr int kLightBlue = 9;
inline constexpr int kLightGreen = 10;
inline constexpr int kLightCyan = 11;
inline constexpr int kLightRed = 12;
inline constexpr int kLightMagenta = 13;
inline constexpr int kYellow = 14;
inline constexpr int kWhite = 15;
inline constexpr int kBlink = 128;  // added to a foreground: blinking
}  // namespace colour

}  // namespace console
