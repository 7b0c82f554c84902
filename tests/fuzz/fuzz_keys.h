// Turns fuzzer bytes into a key script: byte 0 introduces a key without a
// character whose scan code is the next byte; '\n' is Enter; a byte of 128
// or more is a character that is not ASCII; every other byte is a key as
// typed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "console/grid.h"
#include "console/terminal.h"

namespace fuzz {

inline std::vector<console::Key> keys_from(const std::uint8_t* data, std::size_t size) {
  std::vector<console::Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0 && i + 1 < size) {
      keys.push_back(console::Key::scan(data[++i]));
    } else if (data[i] >= 128) {
      keys.push_back(console::Key::not_ascii());
    } else {
      keys.push_back(console::Key::ch(data[i] == '\n' ? 13 : data[i]));
    }
  }
  return keys;
}

// Invariant of every grid: printable characters and palette attributes.
inline void check_grid(const console::Grid& grid) {
  for (int row = 1; row <= console::kRows; ++row) {
    for (int col = 1; col <= console::kColumns; ++col) {
      const console::Cell& c = grid.at(col, row);
      if (c.ch < 32 || c.ch > 126 || c.attr.fg > 15 || c.attr.bg > 7) __builtin_trap();
    }
  }
}

}  // namespace fuzz
