// quendral: the interactive designer of a short, coil-loaded, ground-mounted
// vertical antenna, on an 80 x 25 colour text screen. Takes no arguments.
// Exit codes: 0 after "Q" (also when pressed while the terminal is too
// small); 1 when no usable terminal is there or the keyboard input ends. A
// signal whose default action ends the process (SIGINT, SIGTERM, SIGHUP,
// SIGQUIT, SIGUSR1, ...) ends it by that signal (a shell shows 128 + the
// signal's number). The terminal is restored on every way out.
#include <cstdio>
#include <exception>
#include <memory>
#include <string>

#include "console/console.h"
#include "console/curses_terminal.h"
#include "flow/program.h"
#include "model/design.h"

int main() {
  std::string error;
  std::unique_ptr<console::CursesTerminal> terminal = console::CursesTerminal::open(error);
  if (!terminal) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  console::Console con(*terminal);
  model::Design design;
  try {
    const int code = flow::run(con, design);
    terminal->close_cleared();
    return code;
  } catch (const console::QuitWhileTooSmall&) {
    terminal->close_cleared();
    return 0;
  } catch (const console::TerminalSignal& s) {
    terminal->end_by_signal(s.signo);
  } catch (const console::InputEnded&) {
    terminal.reset();
    return 1;
  } catch (const std::exception& e) {
    terminal.reset();
    std::fprintf(stderr, "quendral: %s\n", e.what());
    return 1;
  }
}
