// curses backend of the console. The grid is the truth: every show() writes
// the whole grid into curses' screen, and curses sends the terminal only the
// cells that differ from what it shows (one diff, kept by curses). After a
// resize or a return from suspension the terminal is redrawn whole.
//
// Keys: curses' own keypad decoding is off, so keys do not depend on what the
// terminfo entry claims; the raw bytes are read with poll() and read() (end of
// input and signals end the wait instead of spinning) and go through the
// KeyDecoder, with the escape delay kept here.
#include "console/curses_terminal.h"

#include <curses.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <vector>

#include "console/key_decoder.h"
#include "console/size_notice.h"

#undef lines  // term.h defines these as macros over the terminfo data
#undef columns

namespace console {
namespace {

// The string capability `cap` of the terminal's terminfo entry, or nullptr
// when the entry lacks it (or `cap` names no string capability).
const char* terminfo_string(const char* cap) {
  const char* s = tigetstr(const_cast<char*>(cap));
  return s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

// ---- Signals -------------------------------------------------------------

volatile std::sig_atomic_t g_ending_signal = 0;
// Set on SIGWINCH and SIGCONT: the terminal's size may have changed (also
// while the program was stopped, when no SIGWINCH reaches it).
volatile std::sig_atomic_t g_size_changed = 0;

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

void on_size_change(int) {
  g_size_changed = 1;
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
  // Installed before curses starts, so that curses keeps its own SIGWINCH
  // handler (which would size the screen from LINES and COLUMNS) out.
  sa.sa_handler = on_size_change;
  for (int s : {SIGWINCH, SIGCONT}) sigaction(s, &sa, nullptr);
  sa.sa_handler = on_fatal_signal;
  sa.sa_flags = SA_RESETHAND;
  for (int s : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(s, &sa, nullptr);
}

void append_reset(const char* capname) {
  const char* s = terminfo_string(capname);
  if (s == nullptr) return;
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

// ---- Keys and terminal modes ----------------------------------------------

constexpr int kDefaultEscapeDelay = 25;  // ms
constexpr int kMaxEscapeDelay = 10000;   // ms

// The escape delay in milliseconds: the user's ESCDELAY when it is a plain
// number of milliseconds up to 10 s, else 25.
int escape_delay() {
  const char* text = std::getenv("ESCDELAY");
  if (text == nullptr || *text == '\0') return kDefaultEscapeDelay;
  int ms = 0;
  for (const char* p = text; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return kDefaultEscapeDelay;
    ms = ms * 10 + (*p - '0');
    if (ms > kMaxEscapeDelay) return kDefaultEscapeDelay;
  }
  return ms;
}

// Ctrl-S and Ctrl-Q reach the program as keys instead of stopping and
// starting the output. curses keeps this as the program's mode, so it comes
// back after a suspension; the user's own modes return on every way out.
void disable_flow_control() {
  struct termios modes;
  if (tcgetattr(STDIN_FILENO, &modes) != 0) return;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
  def_prog_mode();
}

// Sizes curses' screen from the terminal itself, never from LINES/COLUMNS.
void take_terminal_size() {
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    resizeterm(ws.ws_row, ws.ws_col);
  }
}

bool can_move_cursor() {
  return terminfo_string("cup") != nullptr;
}

bool big_enough() {
  return LINES >= kRows && COLS >= kColumns;
}

}  // namespace

struct CursesTerminal::State {
  SCREEN* screen = nullptr;
  ColourMode mode = ColourMode::kNone;
  bool full_redraw = true;
  Grid last;  // the latest grid handed to show()
  int cursor_col = 1, cursor_row = 1;
  KeyDecoder decoder;
  int escape_delay = kDefaultEscapeDelay;
  std::deque<Key> held;  // decoded keys not yet delivered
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
      if (!can_move_cursor()) {
        error = std::string("quendral: needs an interactive terminal: TERM=") + term +
                " cannot move the cursor";
      }
      del_curterm(cur_term);
    }
  }
  if (!error.empty()) return nullptr;
  return std::unique_ptr<CursesTerminal>(new CursesTerminal());
}

CursesTerminal::CursesTerminal() : state_(std::make_unique<State>()) {
  g_have_saved_modes = tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  install_signal_handlers();
  state_->escape_delay = escape_delay();
  use_tioctl(TRUE);  // the terminal's size wins over LINES and COLUMNS
  state_->screen = newterm(nullptr, stdout, stdin);
  set_term(state_->screen);
  cbreak();  // keeps Ctrl-C, Ctrl-Z and Ctrl-\ as signals
  noecho();
  nonl();
  keypad(stdscr, FALSE);  // the KeyDecoder reads the bytes
  leaveok(stdscr, FALSE);
  disable_flow_control();
  take_terminal_size();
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
  if (const char* clear = terminfo_string("clear")) {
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
  const std::vector<std::string> lines = size_notice_lines(COLS, LINES);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    mvaddnstr(static_cast<int>(i), 0, lines[i].c_str(), COLS);
  }
  refresh();
}

bool is_quit_key(const Key& key) {
  return key.kind == Key::Kind::kChar && (key.code == 'Q' || key.code == 'q');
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
    for (int c = 1; c <= kColumns; ++c) put_cell(c, r, grid.at(c, r), s.mode);
  }
  s.full_redraw = false;
  curs_set(1);
  move(row - 1, col - 1);
  refresh();
}

void CursesTerminal::take_keys(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    // Q while the size notice is shown ends the program as quitting does.
    if (!big_enough() && is_quit_key(key)) throw QuitWhileTooSmall();
    state_->held.push_back(key);
  }
}

// Waits up to the escape delay for more bytes of a sequence, else up to a
// quarter second, and decodes what comes.
void CursesTerminal::wait_for_bytes() {
  State& s = *state_;
  const bool pending = s.decoder.pending();
  pollfd pfd{STDIN_FILENO, POLLIN, 0};
  const int ready = poll(&pfd, 1, pending ? s.escape_delay : 250);
  if (ready < 0 && errno != EINTR) throw InputEnded();
  std::vector<Key> keys;
  if (ready == 0 && pending) s.decoder.settle(keys);
  if (ready > 0 && (pfd.revents & POLLIN)) {
    unsigned char bytes[256];
    const ssize_t n = read(STDIN_FILENO, bytes, sizeof bytes);
    if (n == 0) throw InputEnded();  // end of file
    if (n < 0 && errno != EINTR && errno != EAGAIN) throw InputEnded();
    for (ssize_t i = 0; i < n; ++i) s.decoder.feed(bytes[i], keys);
  } else if (ready > 0 && (pfd.revents & (POLLHUP | POLLERR | POLLNVAL))) {
    throw InputEnded();
  }
  take_keys(keys);
}

Key CursesTerminal::read_key() {
  State& s = *state_;
  for (;;) {
    if (g_ending_signal != 0) throw TerminalSignal(g_ending_signal);
    if (g_size_changed != 0) {
      g_size_changed = 0;
      take_terminal_size();
      s.full_redraw = true;
      show(s.last, s.cursor_col, s.cursor_row);
      continue;
    }
    // Keys typed while the notice is shown wait until the screen is back.
    if (big_enough() && !s.held.empty()) {
      const Key key = s.held.front();
      s.held.pop_front();
      return key;
    }
    wait_for_bytes();
  }
}

}  // namespace console
