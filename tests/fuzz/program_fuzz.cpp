// Fuzzes the whole program, run headless from an arbitrary key sequence:
// no crash, no hang, the grid always valid, no input of the design ever
// non-finite, and nothing on screen reading "nan" or "inf".
#include <cmath>
#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/headless_terminal.h"
#include "flow/program.h"
#include "fuzz_keys.h"
#include "model/inputs.h"

namespace {

// A value field never shows "nan" or "inf" in any spelling; words such as
// "resonant" or "influence" are fine, so whole blank-separated words are
// tested.
bool is_non_finite_text(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  if (!word.empty() && (word[0] == '-' || word[0] == '+')) word.erase(0, 1);
  return word == "nan" || word == "inf" || word == "infinity" || word.rfind("nan(", 0) == 0;
}

// The prompt line (row 25) is left out: it echoes whatever the user types.
void check_screen_text(const console::Grid& grid) {
  for (int row = 1; row < console::kRows; ++row) {
    std::string word;
    for (int col = 1; col <= console::kColumns + 1; ++col) {
      const char c = col <= console::kColumns ? grid.at(col, row).ch : ' ';
      if (c != ' ') {
        word += c;
        continue;
      }
      if (is_non_finite_text(word)) __builtin_trap();
      word.clear();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::HeadlessTerminal terminal(fuzz::keys_from(data, size));
  console::Console con(terminal);
  model::Design design;
  try {
    if (flow::run(con, design) != 0) __builtin_trap();
  } catch (const console::InputEnded&) {
  }
  fuzz::check_grid(con.grid());
  check_screen_text(con.grid());
  for (int i = 0; i < model::kInputCount; ++i) {
    if (!std::isfinite(model::input_value(design, static_cast<model::Input>(i)))) __builtin_trap();
  }
  return 0;
}
