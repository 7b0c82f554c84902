// curses backend of the console. The grid is the truth: the terminal is
// brought up to date from it cell by cell, and redrawn whole from it after a
// resize or a return from suspension. Keys are read with poll() first, so
// that end of input and signals end the wait instead of spinning.
#include "console/curses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <optional>

#undef lines  // term.h defines these as macros over the terminfo data
#undef columns

namespace console {
namespace {

// ---- Signals -------------------------------------------------------------

volatile std::sig_atomic_t g_ending_signal = 0;

// Saved at start for the fatal-signal path, which can only make
// async-signal-safe calls: the tty modes and a reset string for colours and
// cursor.
struct termios g_saved_modes;
bool g_have_saved_modes = false;
char g_reset_text[256] = "";
std::size_t g_reset_len = 0;

void on_ending_signal(int signo) {
  g_ending_signal = signo;
}

void on_fatal_signal(int signo) {
  if (g_have_saved_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
  if (g_reset_len > 0) {
    [[maybe_unused]] ssize_t n = write(STDOUT_FILENO, g_reset_text, g_reset_len);
  }
  std::signal(signo, SIG_DFL);
  std::raise(signo);
}

bool ignored(int signo) {
  struct sigaction old {};
  sigaction(signo, nullptr, &old);
  return old.sa_handler == SIG_IGN;
}

void install_signal_handlers() {
  struct sigaction sa {};
  sa.sa_handler = on_ending_signal;
  sigemptyset(&sa.sa_mask);
  // A signal ignored at start stays ignored, as under nohup; a hang-up then
  // shows as the end of input.
  for (int s : {SIGINT, SIGTERM, SIGHUP, SIGQUIT}) {
    if (!ignored(s)) sigaction(s, &sa, nullptr);
  }
  sa.sa_handler = on_fatal_signal;
  sa.sa_flags = SA_RESETHAND;
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &sa, nullptr);
}

void append_reset(const char* capname) {
  char* s = tigetstr(const_cast<char*>(capname));
  if (s == nullptr || s == reinterpret_cast<char*>(-1)) return;
  const std::size_t len = std::strlen(s);
  if (g_reset_len + len >= sizeof g_reset_text) return;
  std::memcpy(g_reset_text + g_reset_len, s, len);
  g_reset_len += len;
}

// ---- Colours -------------------------------------------------------------

// Text palette 0-7 (black, blue, green, cyan, red, magenta, brown, light
// grey) to curses colour numbers.
constexpr short kCursesColour[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN,  COLOR_CYAN,
                                    COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};

enum class ColourMode { kNone, kEight, kSixteen };

ColourMode pick_colour_mode() {
  if (!has_colors() || start_color() == ERR) return ColourMode::kNone;
  if (COLORS >= 16 && COLOR_PAIRS >= 1 + 16 * 8) return ColourMode::kSixteen;
  if (COLORS >= 8 && COLOR_PAIRS >= 64) return ColourMode::kEight;
  return ColourMode::kNone;
}

short pair_number(int fg, int bg, ColourMode mode) {
  if (mode == ColourMode::kSixteen) return static_cast<short>(1 + fg * 8 + bg);
  // Eight colours leave 63 free pairs for 64 combinations; black on black,
  // which shows nothing anyway, shares light grey on black's pair.
  if (fg == 0 && bg == 0) fg = 7;
  return static_cast<short>(fg * 8 + bg);
}

void init_pairs(ColourMode mode) {
  const int foregrounds = mode == ColourMode::kSixteen ? 16 : 8;
  for (int fg = 0; fg < foregrounds; ++fg) {
    for (int bg = 0; bg < 8; ++bg) {
      if (mode == ColourMode::kEight && fg == 0 && bg == 0) continue;
      const short fg_colour = static_cast<short>(kCursesColour[fg % 8] + (fg >= 8 ? 8 : 0));
      init_pair(pair_number(fg, bg, mode), fg_colour, kCursesColour[bg]);
    }
  }
}

chtype cell_attributes(const Attr& a, ColourMode mode) {
  chtype attrs = a.blink ? A_BLINK : A_NORMAL;
  switch (mode) {
    case ColourMode::kSixteen:
      return attrs | COLOR_PAIR(pair_number(a.fg, a.bg, mode));
    case ColourMode::kEight:
      return attrs | COLOR_PAIR(pair_number(a.fg % 8, a.bg, mode)) | (a.fg >= 8 ? A_BOLD : 0);
    case ColourMode::kNone:
      // Without colour: text on any background but black shows reversed,
      // bright text bold, so every region stays distinct and legible.
      return attrs | (a.bg != 0 ? A_REVERSE : 0) | (a.fg >= 8 ? A_BOLD : 0);
  }
  return attrs;
}

// ---- Keys ----------------------------------------------------------------

struct KeyName {
  int curses_key;
  unsigned char scan_code;
};

constexpr KeyName kExtendedKeys[] = {
    {KEY_UP, scan::kUp},        {KEY_DOWN, scan::kDown},      {KEY_LEFT, scan::kLeft},
    {KEY_RIGHT, scan::kRight},  {KEY_HOME, scan::kHome},      {KEY_END, scan::kEnd},
    {KEY_PPAGE, scan::kPageUp}, {KEY_NPAGE, scan::kPageDown}, {KEY_IC, scan::kInsert},
    {KEY_DC, scan::kDelete},    {KEY_F(11), scan::kF11},      {KEY_F(12), scan::kF12},
    {KEY_FIND, scan::kHome},    {KEY_SELECT, scan::kEnd},     {KEY_A1, scan::kHome},
    {KEY_C1, scan::kEnd},       {KEY_A3, scan::kPageUp},      {KEY_C3, scan::kPageDown},
};

// The key read_key delivers for a curses key code, or nothing for a key the
// console has no use for (non-ASCII bytes, unknown function keys).
std::optional<Key> decode(int ch) {
  if (ch == '\r' || ch == '\n' || ch == KEY_ENTER) return Key::ch(13);
  if (ch == 127 || ch == 8 || ch == KEY_BACKSPACE) return Key::ch(8);
  if (ch >= 1 && ch <= 126) return Key::ch(static_cast<unsigned char>(ch));
  if (ch >= KEY_F(1) && ch <= KEY_F(10)) {
    return Key::scan(static_cast<unsigned char>(scan::kF1 + (ch - KEY_F(1))));
  }
  for (const KeyName& k : kExtendedKeys) {
    if (k.curses_key == ch) return Key::scan(k.scan_code);
  }
  return std::nullopt;
}

bool big_enough() {
  return LINES >= kRows && COLS >= kColumns;
}

}  // namespace

struct CursesTerminal::State {
  SCREEN* screen = nullptr;
  ColourMode mode = ColourMode::kNone;
  Grid shown;  // what the terminal shows now
  bool full_redraw = true;
  Grid last;  // the latest grid handed to show()
  int cursor_col = 1, cursor_row = 1;
  std::deque<Key> held;  // keys typed while the terminal was too small
  bool closed = false;
};

std::unique_ptr<CursesTerminal> CursesTerminal::open(std::string& error) {
  error.clear();
  const char* term = std::getenv("TERM");
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    error = "quendral: needs an interactive terminal: stdin and stdout must be a terminal";
  } else if (term == nullptr || *term == '\0') {
    error = "quendral: needs an interactive terminal: TERM is not set";
  } else {
    int status = 0;
    if (setupterm(term, STDOUT_FILENO, &status) != OK) {
      error = std::string("quendral: needs an interactive terminal: TERM=") + term +
              " is not a known terminal type";
    } else {
      del_curterm(cur_term);
    }
  }
  if (!error.empty()) return nullptr;
  return std::unique_ptr<CursesTerminal>(new CursesTerminal());
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {
  g_have_saved_modes = tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  install_signal_handlers();
  // A short escape delay, so Esc acts at once; the user's ESCDELAY wins.
  if (std::getenv("ESCDELAY") == nullptr) set_escdelay(25);
  state_->screen = newterm(nullptr, stdout, stdin);
  set_term(state_->screen);
  cbreak();  // keeps Ctrl-C, Ctrl-Z and Ctrl-\ as signals
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);
  nodelay(stdscr, TRUE);
  leaveok(stdscr, FALSE);
  state_->mode = pick_colour_mode();
  if (state_->mode != ColourMode::kNone) init_pairs(state_->mode);
  for (const char* cap : {"sgr0", "op", "cnorm", "rmcup"}) append_reset(cap);
}

CursesTerminal::~CursesTerminal() {
  if (!state_->closed) endwin();
  delscreen(state_->screen);
}

void CursesTerminal::close_cleared() {
  if (state_->closed) return;
  endwin();
  state_->closed = true;
  if (char* clear = tigetstr(const_cast<char*>("clear")); clear && clear != (char*)-1) {
    putp(clear);
    std::fflush(stdout);
  }
}

namespace {

void put_cell(int col, int row, const Cell& cell, ColourMode mode) {
  // waddch in the bottom-right cell reports ERR because the cursor cannot
  // advance past it, yet the cell is stored and refresh draws it.
  mvaddch(
      row - 1, col - 1,
      static_cast<chtype>(static_cast<unsigned char>(cell.ch)) | cell_attributes(cell.attr, mode));
}

void draw_size_notice() {
  erase();
  const std::string notice = "Quendral needs a terminal of at least 80 x 25; this one is " +
                             std::to_string(COLS) + " x " + std::to_string(LINES) + ".";
  mvaddnstr(0, 0, notice.c_str(), COLS);
  refresh();
}

}  // namespace

void CursesTerminal::show(const Grid& grid, int col, int row) {
  State& s = *state_;
  s.last = grid;
  s.cursor_col = col;
  s.cursor_row = row;
  if (!big_enough()) {
    draw_size_notice();
    s.full_redraw = true;
    return;
  }
  if (s.full_redraw) {
    erase();
    clearok(curscr, TRUE);
  }
  for (int r = 1; r <= kRows; ++r) {
    for (int c = 1; c <= kColumns; ++c) {
      const Cell& cell = grid.at(c, r);
      if (s.full_redraw || !(cell == s.shown.at(c, r))) put_cell(c, r, cell, s.mode);
    }
  }
  s.shown = grid;
  s.full_redraw = false;
  curs_set(1);
  move(row - 1, col - 1);
  refresh();
}

Key CursesTerminal::read_key() {
  State& s = *state_;
  for (;;) {
    if (g_ending_signal != 0) throw TerminalSignal(g_ending_signal);
    const int ch = getch();  // nodelay: a key curses already holds, or ERR
    if (ch == KEY_RESIZE) {
      s.full_redraw = true;
      show(s.last, s.cursor_col, s.cursor_row);
      continue;
    }
    if (ch != ERR) {
      const std::optional<Key> key = decode(ch);
      if (key) s.held.push_back(*key);
      continue;
    }
    // Keys typed while the notice is shown wait until the screen is back.
    if (big_enough() && !s.held.empty()) {
      const Key key = s.held.front();
      s.held.pop_front();
      return key;
    }
    pollfd pfd{STDIN_FILENO, POLLIN, 0};
    const int ready = poll(&pfd, 1, 250);
    if (ready < 0 && errno != EINTR) throw InputEnded();
    if (ready <= 0) continue;
    if (pfd.revents & (POLLHUP | POLLERR | POLLNVAL)) throw InputEnded();
    if (pfd.revents & POLLIN) {
      const int next = getch();
      if (next == ERR) throw InputEnded();  // readable, yet nothing: end of file
      ungetch(next);
    }
  }
}

}  // namespace console
