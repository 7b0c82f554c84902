// Fake NEC-2 engines for the tests of check and of its engine: shell
// scripts written into a fresh folder, run as nec2c is (`-i DECK -o
// OUTPUT`). The antenna one answers each XQ case of a deck in nec2c's
// listing format with a known antenna: resonant with a coil reactance of
// 1300 ohm at 7 MHz, its feed reactance rising by 0.05 ohm per ohm of coil
// reactance and by 400 ohm per MHz, its feed resistance the radiation
// resistance plus the coil's loss resistance. Shell lines before and after
// it make it hang, ignore SIGTERM, fork, write too much or report trouble.
#pragma once

#include <chrono>
#include <fstream>
#include <string>
#include <thread>

#include "tests/support/temp_dir.h"

namespace testutil {

// How the fake antenna answers.
struct FakeAntenna {
  double radiation_r = 4;   // ohm, the feed resistance of a lossless case
  double loss_factor = 1;   // times the coil's loss resistance in the feed resistance
  double loss_offset = 0;   // ohm added to the feed resistance of a case with loss
  double jump = 0;          // ohm of feed reactance added above the resonant coil, taken below
  std::string feed_r_text;  // when not empty, the feed resistance's text in every case
};

// The body of the fake engine: `before`, the antenna's answer in the output
// file ($4), then `after`.
inline std::string fake_nec2c_body(const FakeAntenna& a = {}, const std::string& before = "",
                                   const std::string& after = "") {
  const auto num = [](double v) { return std::to_string(v); };
  return before + "\nawk -v rr=" + num(a.radiation_r) + " -v k=" + num(a.loss_factor) +
         " -v off=" + num(a.loss_offset) + " -v jump=" + num(a.jump) + " -v fixed='" +
         a.feed_r_text +
         "' '\n"
         "$1 == \"LD\" && $2 == \"4\" { r = $6 * $5; x = $7 * $5 }\n"
         "$1 == \"FR\" { f = $6 }\n"
         "$1 == \"XQ\" {\n"
         "  R = r == 0 ? rr : rr + k * r + off\n"
         "  X = 0.05 * (x - 1300) + 400 * (f - 7) + (x < 1300 ? -jump : jump)\n"
         "  print \" ANTENNA INPUT PARAMETERS\"\n"
         "  printf \"    1     1  1.0000E+00  0.0000E+00  0 0  %s  %.6E  0 0 0\\n\",\n"
         "         fixed == \"\" ? sprintf(\"%.6E\", R) : fixed, X\n"
         "  print \" INPUT POWER   =  1.0E-03 Watts\"\n"
         "  print \" RADIATED POWER=  5.0E-04 Watts\"\n"
         "}' \"$2\" > \"$4\"\n" +
         after;
}

// Seconds since `start`, for the bounds on how soon an engine run ends.
inline double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Whether process `pid` is gone: no such process, or one that has ended
// and waits to be reaped. Waits up to `wait` for it to go.
inline bool process_gone(int pid, std::chrono::milliseconds wait = std::chrono::seconds(2)) {
  const auto until = std::chrono::steady_clock::now() + wait;
  for (;;) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text;
    std::getline(stat, text);
    const std::size_t close = text.rfind(')');
    if (!stat || close == std::string::npos || text.compare(close + 1, 3, " Z ") == 0) return true;
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

// The number in the file at `path` (a pid a fake wrote), 0 when none.
inline int number_in(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  in >> n;
  return n;
}

}  // namespace testutil
