// The terminal through its terminfo description: the curses library is used
// for terminfo alone (setupterm, tigetstr, tiparm), and the program writes
// and reads the terminal itself. The grid is the truth: FrameEncoder sends
// the terminal only the cells that look different from what it shows.
// After a resize or a return from suspension the terminal is drawn whole.
//
// Keys: the raw bytes are read with poll() and read() (end of input and
// signals end the wait instead of spinning) and go through the KeyDecoder,
// with the escape delay kept here.
//
// Signals: an ending signal (any whose default action ends the process)
// only marks itself while the program waits for a key; the wait then ends
// and the program restores the terminal and ends by that signal. One that
// arrives while output is being written, which may block for as long as the
// terminal stops reading, ends the program from the handler at once: the
// output not yet taken is dropped, the modes restored and the reset codes
// written without blocking, then the signal's default action ends the
// process. A fault (SIGSEGV, ...) does the same.
#include "console/curses_terminal.h"

#include <curses.h>
#include <fcntl.h>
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
#include <string_view>
#include <vector>

#include "console/frame_encoder.h"
#include "console/key_decoder.h"
#include "console/size_notice.h"

#undef lines  // term.h defines these as macros over the terminfo data
#undef columns

namespace console {
namespace {

// ---- Terminfo ------------------------------------------------------------

// The string capability `cap` of the terminal's terminfo entry, or nullptr
// when the entry lacks it (or `cap` names no string capability).
const char* terminfo_string(const char* cap) {
  const char* s = tigetstr(const_cast<char*>(cap));
  return s == reinterpret_cast<char*>(-1) ? nullptr : s;
}

// `text` without its padding ("$<5>"): a terminal emulator needs no delays.
std::string without_padding(const char* text) {
  std::string out;
  if (text == nullptr) return out;
  for (const char* p = text; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end != nullptr) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string string_cap(const char* cap) {
  return without_padding(terminfo_string(cap));
}

bool flag_cap(const char* cap) {
  return tigetflag(const_cast<char*>(cap)) > 0;
}

// A capability with one number, or none when the entry lacks it.
TerminalCodes::Numbered numbered_cap(const char* cap) {
  const char* s = terminfo_string(cap);
  if (s == nullptr) return {};
  return [s](int n) { return without_padding(tiparm(s, n)); };
}

// ANSI colour numbers in the order of setf and setb (blue 1, red 4).
constexpr int kOldColourOrder[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};

// setaf, or setf with its own colour order; none without either.
TerminalCodes::Numbered colour_cap(const char* ansi, const char* old) {
  if (auto code = numbered_cap(ansi)) return code;
  auto code = numbered_cap(old);
  if (!code) return {};
  return [code](int n) { return code(kOldColourOrder[n & 15]); };
}

TerminalCodes terminal_codes() {
  TerminalCodes c;
  const char* cup = terminfo_string("cup");
  c.cup = [cup](int row, int col) { return without_padding(tiparm(cup, row, col)); };
  c.vpa = numbered_cap("vpa");
  c.hpa = numbered_cap("hpa");
  c.cud = numbered_cap("cud");
  c.cuu = numbered_cap("cuu");
  c.cuf = numbered_cap("cuf");
  c.cub = numbered_cap("cub");
  c.home = string_cap("home");
  c.cr = string_cap("cr");
  c.cud1 = string_cap("cud1");
  c.cuu1 = string_cap("cuu1");
  c.cuf1 = string_cap("cuf1");
  c.cub1 = string_cap("cub1");
  c.clear = string_cap("clear");
  if (c.clear.empty()) c.clear = c.cup(0, 0) + string_cap("ed");
  c.el = string_cap("el");
  c.sgr0 = string_cap("sgr0");
  c.bold = string_cap("bold");
  c.blink = string_cap("blink");
  c.rev = string_cap("rev");
  c.setaf = colour_cap("setaf", "setf");
  c.setab = colour_cap("setab", "setb");
  c.auto_margins = flag_cap("am");
  c.wraps_late = flag_cap("xenl");
  c.back_colour_erase = flag_cap("bce");
  return c;
}

ColourMode pick_colour_mode(const TerminalCodes& codes) {
  const int colours = tigetnum(const_cast<char*>("colors"));
  if (!codes.setaf || !codes.setab) return ColourMode::kNone;
  if (colours >= 16) return ColourMode::kSixteen;
  if (colours >= 8) return ColourMode::kEight;
  return ColourMode::kNone;
}

bool can_move_cursor() {
  return terminfo_string("cup") != nullptr;
}

// ---- Signals -------------------------------------------------------------

volatile std::sig_atomic_t g_ending_signal = 0;
// Set on SIGWINCH and SIGCONT: the terminal's size may have changed (also
// while the program was stopped, when no SIGWINCH reaches it).
volatile std::sig_atomic_t g_size_changed = 0;
volatile std::sig_atomic_t g_suspend = 0;    // SIGTSTP: suspend when the wait sees it
volatile std::sig_atomic_t g_in_output = 0;  // writing to the terminal, which may block

// Kept for the ending in a handler, which can only make async-signal-safe
// calls: the modes to restore, the codes that reset colours and cursor and
// leave the alternate screen, and the terminal opened anew without blocking
// (its own file description: stdout's stays as it is).
struct termios g_saved_modes;
bool g_have_saved_modes = false;
char g_reset_text[256] = "";
std::size_t g_reset_len = 0;
int g_unblocked_fd = -1;

// The asynchronous signals whose default action ends the process (with or
// without a core), besides the real-time ones: each restores the terminal.
constexpr int kEndingSignals[] = {
    SIGHUP,    SIGINT,  SIGQUIT, SIGTERM,   SIGPIPE, SIGALRM, SIGUSR1,
    SIGUSR2,   SIGXCPU, SIGXFSZ, SIGVTALRM, SIGPROF, SIGIO,
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#ifdef SIGLOST
    SIGLOST,
#endif
};

// The faults: the program's own error, ended at once after the restore.
constexpr int kFaultSignals[] = {
    SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP,
#ifdef SIGEMT
    SIGEMT,
#endif
};

// Restores what can be restored without waiting: the modes, and the reset
// codes after dropping the output the terminal has not taken.
void restore_without_blocking() {
  if (g_have_saved_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
  if (g_unblocked_fd >= 0 && g_reset_len > 0) {
    tcflush(g_unblocked_fd, TCOFLUSH);
    [[maybe_unused]] const ssize_t n = write(g_unblocked_fd, g_reset_text, g_reset_len);
  }
}

// Ends the process by `signo`, its default action, after the restore.
[[noreturn]] void end_by(int signo) {
  restore_without_blocking();
  struct sigaction dfl {};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(signo, &dfl, nullptr);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signo);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);
  raise(signo);
  _exit(128 + signo);  // a signal that did not end it (none should)
}

void on_ending_signal(int signo) {
  if (g_ending_signal == 0) g_ending_signal = signo;
  if (g_in_output != 0) end_by(g_ending_signal);
}

void on_size_change(int) {
  g_size_changed = 1;
}

void on_suspend(int) {
  g_suspend = 1;
}

void on_fault(int signo) {
  end_by(signo);
}

bool ignored(int signo) {
  struct sigaction old {};
  sigaction(signo, nullptr, &old);
  return old.sa_handler == SIG_IGN;
}

void handle(int signo, void (*handler)(int), int flags = 0) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sa.sa_flags = flags;
  sigemptyset(&sa.sa_mask);
  sigaction(signo, &sa, nullptr);
}

void install_signal_handlers() {
  // A signal ignored at start stays ignored, as under nohup; a hang-up then
  // shows as the end of input. No SA_RESTART: a signal ends the wait.
  for (int s : kEndingSignals) {
    if (!ignored(s)) handle(s, on_ending_signal);
  }
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) {
    if (!ignored(s)) handle(s, on_ending_signal);
  }
  for (int s : {SIGWINCH, SIGCONT}) handle(s, on_size_change);
  if (!ignored(SIGTSTP)) handle(SIGTSTP, on_suspend);
  for (int s : kFaultSignals) handle(s, on_fault, SA_RESETHAND);
}

void append_reset(const std::string& code) {
  if (g_reset_len + code.size() >= sizeof g_reset_text) return;
  std::memcpy(g_reset_text + g_reset_len, code.data(), code.size());
  g_reset_len += code.size();
}

// ---- Output and modes ----------------------------------------------------

// Writes all of `bytes` to the terminal, however long it takes, unless the
// terminal is gone. An ending signal meanwhile ends the program.
void write_to_terminal(std::string_view bytes) {
  g_in_output = 1;
  if (g_ending_signal != 0) end_by(g_ending_signal);
  while (!bytes.empty()) {
    const ssize_t n = write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno == EAGAIN) {
      pollfd pfd{STDOUT_FILENO, POLLOUT, 0};
      poll(&pfd, 1, 100);
    } else if (!(n < 0 && errno == EINTR)) {
      break;  // the terminal is gone: what is left is lost
    }
  }
  g_in_output = 0;
}

// The program's modes: keys one at a time, no echo, no CR to NL on input
// nor NL to CR NL on output, and no flow control, so that Ctrl-S and
// Ctrl-Q are keys; Ctrl-C, Ctrl-Z and Ctrl-\ stay signals.
void set_program_modes() {
  if (!g_have_saved_modes) return;
  struct termios modes = g_saved_modes;
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
  modes.c_lflag |= ISIG;
  modes.c_iflag &= ~static_cast<tcflag_t>(ICRNL | IXON);
  modes.c_oflag &= ~static_cast<tcflag_t>(ONLCR);
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(STDIN_FILENO, TCSANOW, &modes);
}

void set_user_modes() {
  if (g_have_saved_modes) tcsetattr(STDIN_FILENO, TCSANOW, &g_saved_modes);
}

// ---- Keys ------------------------------------------------------------------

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

bool is_quit_key(const Key& key) {
  return key.kind == Key::Kind::kChar && (key.code == 'Q' || key.code == 'q');
}

}  // namespace

struct CursesTerminal::State {
  TerminalCodes codes;
  FrameEncoder encoder{TerminalCodes{}, ColourMode::kNone};
  std::string enter;         // the codes that start the program's screen
  std::string reset, leave;  // and end it, before and after the move to the last row

  // The codes that end the program's screen, the cursor on the last row.
  std::string leave_text() const { return reset + codes.cup(rows - 1, 0) + leave; }
  int rows = kRows, cols = kColumns;
  Grid last;  // the latest grid handed to show()
  int cursor_col = 1, cursor_row = 1;
  KeyDecoder decoder;
  int escape_delay = kDefaultEscapeDelay;
  std::deque<Key> held;  // decoded keys not yet delivered
  bool closed = false;

  bool big_enough() const { return rows >= kRows && cols >= kColumns; }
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
  State& s = *state_;
  int status = 0;
  setupterm(std::getenv("TERM"), STDOUT_FILENO, &status);
  g_have_saved_modes = tcgetattr(STDIN_FILENO, &g_saved_modes) == 0;
  if (const char* name = ttyname(STDOUT_FILENO)) {
    g_unblocked_fd = ::open(name, O_WRONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  }
  s.codes = terminal_codes();
  s.encoder = FrameEncoder(s.codes, pick_colour_mode(s.codes));
  s.escape_delay = escape_delay();
  take_terminal_size();
  const std::string sgr0 = s.codes.sgr0, op = string_cap("op"), cnorm = string_cap("cnorm");
  const std::string smcup = string_cap("smcup"), rmcup = string_cap("rmcup");
  s.enter = smcup + string_cap("rmir") + cnorm;
  s.reset = sgr0 + op;
  s.leave = cnorm + rmcup;
  for (const std::string& code : {sgr0, op, cnorm, rmcup}) append_reset(code);
  install_signal_handlers();
  set_program_modes();
  write_to_terminal(s.enter);
}

CursesTerminal::~CursesTerminal() {
  if (!state_->closed) {
    write_to_terminal(state_->leave_text());
    set_user_modes();
  }
  if (g_unblocked_fd >= 0) ::close(g_unblocked_fd);
  g_unblocked_fd = -1;
  del_curterm(cur_term);
}

void CursesTerminal::close_cleared() {
  State& s = *state_;
  if (s.closed) return;
  write_to_terminal(s.leave_text() + s.codes.clear);
  set_user_modes();
  s.closed = true;
}

void CursesTerminal::end_by_signal(int signo) {
  end_by(signo);
}

// Sizes the screen from the terminal itself, never from LINES/COLUMNS.
void CursesTerminal::take_terminal_size() {
  State& s = *state_;
  struct winsize ws {};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) == 0 && ws.ws_row > 0 && ws.ws_col > 0) {
    s.rows = ws.ws_row;
    s.cols = ws.ws_col;
  } else {
    const int rows = tigetnum(const_cast<char*>("lines"));
    const int cols = tigetnum(const_cast<char*>("cols"));
    s.rows = rows > 0 ? rows : kRows;
    s.cols = cols > 0 ? cols : kColumns;
  }
  s.encoder.resize(s.rows, s.cols);
}

void CursesTerminal::show(const Grid& grid, int col, int row) {
  State& s = *state_;
  s.last = grid;
  s.cursor_col = col;
  s.cursor_row = row;
  if (!s.big_enough()) {
    write_to_terminal(s.encoder.text_page(size_notice_lines(s.cols, s.rows)));
    return;
  }
  write_to_terminal(s.encoder.frame(grid, col, row));
}

// Stops the program with the terminal as the user had it, as Ctrl-Z asks,
// and takes it back, drawn whole, when the program continues.
void CursesTerminal::suspend() {
  State& s = *state_;
  g_suspend = 0;
  write_to_terminal(s.leave_text());
  set_user_modes();
  struct sigaction dfl {
  }, ours{};
  dfl.sa_handler = SIG_DFL;
  sigemptyset(&dfl.sa_mask);
  sigaction(SIGTSTP, &dfl, &ours);
  raise(SIGTSTP);  // stopped here until SIGCONT
  sigaction(SIGTSTP, &ours, nullptr);
  set_program_modes();
  write_to_terminal(s.enter);
  g_size_changed = 1;
}

void CursesTerminal::take_keys(const std::vector<Key>& keys) {
  for (const Key& key : keys) {
    // Q while the size notice is shown ends the program as quitting does.
    if (!state_->big_enough() && is_quit_key(key)) throw QuitWhileTooSmall();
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
    if (g_suspend != 0) {
      suspend();
      continue;
    }
    if (g_size_changed != 0) {
      g_size_changed = 0;
      take_terminal_size();
      show(s.last, s.cursor_col, s.cursor_row);
      continue;
    }
    // Keys typed while the notice is shown wait until the screen is back.
    if (s.big_enough() && !s.held.empty()) {
      const Key key = s.held.front();
      s.held.pop_front();
      return key;
    }
    wait_for_bytes();
  }
}

}  // namespace console
