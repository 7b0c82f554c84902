// Fuzzes the line editor and the numeric read on a one-row prompt window:
// every read ends with a finite value and a status of 0 or 106, the grid
// stays valid, and the script always runs out.
#include <cmath>
#include <cstdint>

#include "console/console.h"
#include "console/headless_terminal.h"
#include "fuzz_keys.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  console::HeadlessTerminal terminal(fuzz::keys_from(data, size));
  console::Console con(terminal);
  con.window(1, 25, 80, 25);
  con.set_background(4);
  con.set_foreground(10);
  con.clear();
  try {
    for (;;) {
      con.write(" Enter a number ....  ");
      const double value = con.read_real();
      const int status = con.error_status();
      if (!std::isfinite(value) || (status != 0 && status != 106)) __builtin_trap();
      if (status != 0 && value != 0) __builtin_trap();
      fuzz::check_grid(con.grid());
    }
  } catch (const console::InputEnded&) {
  }
  fuzz::check_grid(con.grid());
  return 0;
}
