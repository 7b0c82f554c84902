// The real terminal: shows the console's grid on the user's terminal, as its
// terminfo entry says to drive it, and decodes its keys into what read_key
// delivers. All curses calls of the program (terminfo) live in
// curses_terminal.cpp.
//
// It draws the 80 x 25 grid at the terminal's top-left, on the alternate
// screen where there is one, sending only the cells that change
// (FrameEncoder); maps the 16-colour text palette to the terminal's colours
// (bright foregrounds as bold on an 8-colour terminal, attributes on a
// terminal without colour); decodes keys from the raw bytes (KeyDecoder),
// whatever TERM says about them, with an escape delay of 25 ms unless
// ESCDELAY gives another number of ms; turns flow control off, so that
// Ctrl-S and Ctrl-Q are keys. While the terminal is smaller than 80 x 25 (its
// real size: LINES and COLUMNS do not count) it shows a notice with both
// sizes instead; keys typed meanwhile wait, except Q, which ends the program
// as quitting does (terminal restored and cleared, exit code 0). Ctrl-Z
// (SIGTSTP) suspends the program with the terminal restored, and it comes
// back drawn whole. The wait for a key ends on end of input (InputEnded) or
// on an ending signal (TerminalSignal): every signal whose default action
// ends the process, but those ignored at start. The terminal's modes, cursor
// and colours are restored, and the alternate screen left, when the object
// is destroyed, on a fault, and on an ending signal while output is blocked,
// which ends the program at once (without waiting for the terminal).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "console/terminal.h"

namespace console {

// Thrown from read_key when the user pressed Q while the terminal was too
// small to show the program: the program ends as after quitting, exit code 0.
struct QuitWhileTooSmall : std::runtime_error {
  QuitWhileTooSmall() : std::runtime_error("quit while the terminal was too small") {}
};

// Thrown from read_key when an ending signal arrived (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGUSR1, SIGALRM, SIGPIPE, ...); the program then ends by
// it through end_by_signal.
struct TerminalSignal : std::runtime_error {
  explicit TerminalSignal(int s) : std::runtime_error("ended by a signal"), signo(s) {}
  int signo;
};

class CursesTerminal : public Terminal {
 public:
  // Opens the terminal; nullptr with `error` set to one line saying what the
  // program needs when stdin or stdout is not a terminal, or TERM is unset,
  // unknown or names a terminal that cannot move its cursor (no "cup", as
  // TERM=dumb). Nothing is drawn then. Only one may exist at a time.
  static std::unique_ptr<CursesTerminal> open(std::string& error);
  ~CursesTerminal() override;

  CursesTerminal(const CursesTerminal&) = delete;
  CursesTerminal& operator=(const CursesTerminal&) = delete;

  void show(const Grid& grid, int col, int row) override;
  Key read_key() override;

  // Restores the terminal and leaves it cleared, cursor at the top-left: the
  // way out after the user quits.
  void close_cleared();

  // Restores the terminal without waiting for it (the modes, and the reset
  // codes unless the terminal takes no more output) and ends the process by
  // `signo`, as its default action does.
  [[noreturn]] void end_by_signal(int signo);

 private:
  CursesTerminal();
  void take_terminal_size();
  void suspend();
  void wait_for_bytes();
  void take_keys(const std::vector<Key>& keys);
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace console
