// A frame is encoded row by row. In a row the cells that look different are
// written in order; between two of them the cursor either moves (the
// shortest of cup, vpa, hpa, the one-cell moves, the counted moves and a
// carriage return with a move right) or rewrites the cells in between, when
// that is shorter. A row whose end is blanks of one background may instead
// end with el, when that is shorter and el paints what the blanks show.
// Attributes change through one code: the pieces the terminal has (sgr0,
// bold, blink, rev, setaf, setab) are merged into one SGR sequence when
// each of them is one.
#include "console/frame_encoder.h"

#include <algorithm>
#include <array>

namespace console {
namespace {

// Text palette 0-7 (black, blue, green, cyan, red, magenta, brown, light
// grey) to ANSI colour numbers.
constexpr std::array<int, 8> kAnsiColour = {0, 4, 2, 6, 1, 5, 3, 7};

// The longest run of one-cell moves tried.
constexpr int kMaxRepeatedMoves = 16;

// What a blank shows: its background, or with reverse its foreground.
struct BlankKey {
  int colour;
  bool reverse, bold;
  friend bool operator==(const BlankKey&, const BlankKey&) = default;
};

BlankKey blank_key(const Look& l) {
  return l.reverse ? BlankKey{l.fg, true, l.bold} : BlankKey{l.bg, false, false};
}

std::string repeated(const std::string& code, int n) {
  if (code.empty() || n > kMaxRepeatedMoves) return "";
  std::string out;
  for (int i = 0; i < n; ++i) out += code;
  return out;
}

std::string numbered(const TerminalCodes::Numbered& code, int n) {
  return code ? code(n) : "";
}

// Keeps in `best` the shortest of the candidates that are not empty.
void keep_shorter(std::string& best, const std::string& candidate) {
  if (!candidate.empty() && candidate.size() < best.size()) best = candidate;
}

// The parameters of an SGR sequence "\e[...m" (sgr0 also with the
// character-set and shift-in codes around it, which this program never
// changes); nullopt for any other code.
std::optional<std::string> sgr_parameters(std::string code, bool is_reset) {
  if (is_reset) {
    if (code.rfind("\x1b(B", 0) == 0) code.erase(0, 3);
    if (!code.empty() && code.back() == '\x0f') code.pop_back();
  }
  if (code.size() < 3 || code.compare(0, 2, "\x1b[") != 0 || code.back() != 'm') return {};
  std::string params = code.substr(2, code.size() - 3);
  for (const char c : params) {
    if ((c < '0' || c > '9') && c != ';') return {};
  }
  return params.empty() ? "0" : params;
}

}  // namespace

Look look_of(const Attr& a, ColourMode mode) {
  const int fg = kAnsiColour[a.fg % 8];
  const int bg = kAnsiColour[a.bg % 8];
  const bool bright = a.fg >= 8;
  switch (mode) {
    case ColourMode::kSixteen:
      return {fg + (bright ? 8 : 0), bg, false, a.blink, false};
    case ColourMode::kEight:
      return {fg, bg, bright, a.blink, false};
    case ColourMode::kNone:
      break;
  }
  return {-1, -1, bright, a.blink, a.bg % 8 != 0};
}

void FrameEncoder::resize(int rows, int cols) {
  rows_ = rows;
  cols_ = cols;
  known_ = false;
}

std::string FrameEncoder::move_text(const std::optional<Place>& from, Place to) const {
  std::string best = codes_.cup(to.row, to.col);
  if (to.row == 0 && to.col == 0) keep_shorter(best, codes_.home);
  if (!from) return best;
  if (from->row == to.row && from->col == to.col) return "";
  std::vector<std::string> vertical;
  const int dr = to.row - from->row;
  if (dr == 0) {
    vertical.push_back("");
  } else {
    vertical.push_back(numbered(codes_.vpa, to.row));
    vertical.push_back(dr > 0 ? repeated(codes_.cud1, dr) : repeated(codes_.cuu1, -dr));
    vertical.push_back(dr > 0 ? numbered(codes_.cud, dr) : numbered(codes_.cuu, -dr));
  }
  std::vector<std::string> horizontal;
  const int dc = to.col - from->col;
  if (dc == 0) {
    horizontal.push_back("");
  } else {
    horizontal.push_back(numbered(codes_.hpa, to.col));
    horizontal.push_back(dc > 0 ? repeated(codes_.cuf1, dc) : repeated(codes_.cub1, -dc));
    horizontal.push_back(dc > 0 ? numbered(codes_.cuf, dc) : numbered(codes_.cub, -dc));
  }
  if (!codes_.cr.empty()) {
    std::string right = to.col == 0 ? "" : repeated(codes_.cuf1, to.col);
    if (to.col > 0) keep_shorter(right, numbered(codes_.cuf, to.col));
    if (to.col == 0 || !right.empty()) horizontal.push_back(codes_.cr + right);
  }
  for (const std::string& v : vertical) {
    if (v.empty() && dr != 0) continue;
    for (const std::string& h : horizontal) {
      if (h.empty() && dc != 0) continue;
      keep_shorter(best, v + h);
    }
  }
  return best;
}

std::string FrameEncoder::look_text(const std::optional<Look>& from, const Look& to) const {
  if (from && *from == to) return "";
  bool reset = !from;
  if (from) {
    reset = (from->bold && !to.bold) || (from->blink && !to.blink) ||
            (from->reverse && !to.reverse) || (from->fg >= 0 && to.fg < 0) ||
            (from->bg >= 0 && to.bg < 0);
  }
  const Look base = reset ? Look{} : *from;
  std::vector<std::pair<std::string, bool>> pieces;  // a code, and whether it is sgr0
  if (reset) pieces.emplace_back(codes_.sgr0, true);
  if (to.bold && !base.bold) pieces.emplace_back(codes_.bold, false);
  if (to.blink && !base.blink) pieces.emplace_back(codes_.blink, false);
  if (to.reverse && !base.reverse) pieces.emplace_back(codes_.rev, false);
  if (to.fg >= 0 && to.fg != base.fg) pieces.emplace_back(numbered(codes_.setaf, to.fg), false);
  if (to.bg >= 0 && to.bg != base.bg) pieces.emplace_back(numbered(codes_.setab, to.bg), false);
  std::string joined, combined;
  bool combinable = true;
  for (const auto& [code, is_reset] : pieces) {
    if (code.empty()) continue;
    joined += code;
    const std::optional<std::string> params = sgr_parameters(code, is_reset);
    if (!params) combinable = false;
    if (combinable) combined += (combined.empty() ? "" : ";") + *params;
  }
  if (!combinable || combined.empty()) return joined;
  return "\x1b[" + combined + "m";
}

void FrameEncoder::clear_all(std::string& out) {
  // The terminal's own sgr0 once, character set and all.
  out += codes_.sgr0;
  state_.look = Look{};
  const Look blank = look_of(Attr{}, mode_);
  clear_look_ = Look{};
  if (codes_.back_colour_erase && blank != Look{}) {
    out += look_text(state_.look, blank);
    state_.look = blank;
    clear_look_ = blank;
  }
  out += codes_.clear;
  state_.cursor = Place{0, 0};
  shown_.assign(static_cast<std::size_t>(kRows * kColumns), Shown{' ', clear_look_});
  known_ = true;
}

bool FrameEncoder::looks_same(const Shown& on_screen, char ch, const Look& look) const {
  if (on_screen.ch != ch) return false;
  return ch == ' ' ? blank_key(on_screen.look) == blank_key(look) : on_screen.look == look;
}

void FrameEncoder::put(char ch, const Look& look, int row, int col, State& state, std::string& out,
                       std::vector<Shown>& shown) const {
  Look used = look;
  if (ch == ' ' && state.look && blank_key(*state.look) == blank_key(look)) {
    used = *state.look;  // a blank needs only its background
  } else {
    out += look_text(state.look, look);
    state.look = look;
  }
  out += ch;
  shown[static_cast<std::size_t>(col)] = {ch, used};
  // Past the last column the cursor waits to wrap, or has wrapped.
  if (col + 1 < cols_) {
    state.cursor = Place{row, col + 1};
  } else {
    state.cursor.reset();
  }
}

int FrameEncoder::erasable_from(const Grid& grid, int row) const {
  if (codes_.el.empty()) return kColumns;
  const Look last = look_of(grid.at(kColumns, row + 1).attr, mode_);
  if (grid.at(kColumns, row + 1).ch != ' ' || last.reverse) return kColumns;
  // el paints to the terminal's right edge, past the grid when it is wider.
  const Look painted = codes_.back_colour_erase ? last : Look{};
  if (blank_key(painted) != blank_key(last)) return kColumns;
  if (cols_ != kColumns && blank_key(painted) != blank_key(clear_look_)) return kColumns;
  int from = kColumns;
  while (from > 0) {
    const Cell& cell = grid.at(from, row + 1);
    if (cell.ch != ' ' || blank_key(look_of(cell.attr, mode_)) != blank_key(last)) break;
    --from;
  }
  return from;
}

std::string FrameEncoder::row_text(const Grid& grid, int row, State& state, bool erase_tail,
                                   std::vector<Shown>& shown) const {
  std::string out;
  const int end = erase_tail ? erasable_from(grid, row) : kColumns;
  const bool corner_scrolls = row == rows_ - 1 && codes_.auto_margins && !codes_.wraps_late;
  for (int col = 0; col < end; ++col) {
    const Cell& cell = grid.at(col + 1, row + 1);
    const Look look = look_of(cell.attr, mode_);
    if (looks_same(shown[static_cast<std::size_t>(col)], cell.ch, look)) continue;
    if (corner_scrolls && col == cols_ - 1) continue;  // writing there would scroll
    const Place here{row, col};
    if (state.cursor && state.cursor->row == row && state.cursor->col < col) {
      const std::string move = move_text(state.cursor, here);
      // Or the cells between written again, as they are.
      State trial = state;
      std::vector<Shown> trial_shown = shown;
      std::string rewrite;
      for (int k = state.cursor->col; k < col; ++k) {
        const Cell& between = grid.at(k + 1, row + 1);
        put(between.ch, look_of(between.attr, mode_), row, k, trial, rewrite, trial_shown);
      }
      if (rewrite.size() <= move.size()) {
        out += rewrite;
        state = trial;
        shown = std::move(trial_shown);
      } else {
        out += move;
        state.cursor = here;
      }
    } else if (!state.cursor || state.cursor->row != row || state.cursor->col != col) {
      out += move_text(state.cursor, here);
      state.cursor = here;
    }
    put(cell.ch, look, row, col, state, out, shown);
  }
  if (end == kColumns) return out;
  bool changed = false;
  const Look tail = look_of(grid.at(end + 1, row + 1).attr, mode_);
  for (int col = end; col < kColumns; ++col) {
    changed = changed || !looks_same(shown[static_cast<std::size_t>(col)], ' ', tail);
  }
  if (!changed) return out;
  out += move_text(state.cursor, Place{row, end});
  state.cursor = Place{row, end};
  Look painted = Look{};
  if (codes_.back_colour_erase) {
    if (!state.look || blank_key(*state.look) != blank_key(tail)) {
      out += look_text(state.look, tail);
      state.look = tail;
    }
    painted = *state.look;
  }
  out += codes_.el;
  for (int col = end; col < kColumns; ++col) shown[static_cast<std::size_t>(col)] = {' ', painted};
  return out;
}

std::string FrameEncoder::frame(const Grid& grid, int col, int row) {
  std::string out;
  if (!known_) clear_all(out);
  for (int r = 0; r < kRows && r < rows_; ++r) {
    const auto first = shown_.begin() + r * kColumns;
    std::vector<Shown> plain(first, first + kColumns);
    State plain_state = state_;
    std::string text = row_text(grid, r, plain_state, false, plain);
    if (text.empty()) continue;
    if (erasable_from(grid, r) < kColumns) {
      std::vector<Shown> erased(first, first + kColumns);
      State erased_state = state_;
      std::string erasing = row_text(grid, r, erased_state, true, erased);
      if (erasing.size() < text.size()) {
        text = std::move(erasing);
        plain = std::move(erased);
        plain_state = erased_state;
      }
    }
    out += text;
    state_ = plain_state;
    std::copy(plain.begin(), plain.end(), first);
  }
  const Place cursor{row - 1, col - 1};
  out += move_text(state_.cursor, cursor);
  state_.cursor = cursor;
  return out;
}

std::string FrameEncoder::text_page(const std::vector<std::string>& page) {
  std::string out = codes_.sgr0 + codes_.clear;
  const bool corner_scrolls = codes_.auto_margins && !codes_.wraps_late;
  for (int i = 0; i < static_cast<int>(page.size()) && i < rows_; ++i) {
    const int room = cols_ - (i == rows_ - 1 && corner_scrolls ? 1 : 0);
    out += codes_.cup(i, 0) +
           page[static_cast<std::size_t>(i)].substr(0, static_cast<std::size_t>(std::max(room, 0)));
  }
  state_ = State{};
  known_ = false;
  return out;
}

}  // namespace console
