// The key decoder's state machine and its tables of PC scan codes: the BIOS
// codes of the enhanced keyboard, as the console's key read delivers them
// after a 0.
#include "console/key_decoder.h"

#include <optional>
#include <string_view>

namespace console {
namespace {

constexpr unsigned char kEsc = 27;

// One key alone and with Shift, Ctrl or Alt held: its PC scan codes, 0 where
// the PC has none. With both Alt and Ctrl (or Shift) held the PC gives the Alt
// code, with Ctrl and Shift the Ctrl code; Shift does not change the grey
// cursor keys.
struct PcKey {
  unsigned char plain, shift, ctrl, alt;
};

constexpr PcKey kUp{scan::kUp, scan::kUp, 141, 152};
constexpr PcKey kDown{scan::kDown, scan::kDown, 145, 160};
constexpr PcKey kLeft{scan::kLeft, scan::kLeft, 115, 155};
constexpr PcKey kRight{scan::kRight, scan::kRight, 116, 157};
constexpr PcKey kHome{scan::kHome, scan::kHome, 119, 151};
constexpr PcKey kEnd{scan::kEnd, scan::kEnd, 117, 159};
constexpr PcKey kPageUp{scan::kPageUp, scan::kPageUp, 132, 153};
constexpr PcKey kPageDown{scan::kPageDown, scan::kPageDown, 118, 161};
constexpr PcKey kInsert{scan::kInsert, scan::kInsert, 146, 162};
constexpr PcKey kDelete{scan::kDelete, scan::kDelete, 147, 163};
constexpr PcKey kBackTab{15, 15, 0, 0};  // Shift-Tab

// F1-F12: F1-F10 are 59-68, with Shift 84-93, Ctrl 94-103, Alt 104-113.
constexpr PcKey kFunction[12] = {
    {scan::kF1, 84, 94, 104}, {60, 85, 95, 105},           {61, 86, 96, 106},
    {62, 87, 97, 107},        {63, 88, 98, 108},           {64, 89, 99, 109},
    {65, 90, 100, 110},       {66, 91, 101, 111},          {67, 92, 102, 112},
    {68, 93, 103, 113},       {scan::kF11, 135, 137, 139}, {scan::kF12, 136, 138, 140},
};

// Keys that end in a letter, the same in CSI and SS3: ESC [ A, ESC O A, ...
struct LetterKey {
  char final_byte;
  const PcKey* key;
};
constexpr LetterKey kLetterKeys[] = {
    {'A', &kUp},          {'B', &kDown},        {'C', &kRight},       {'D', &kLeft},
    {'H', &kHome},        {'F', &kEnd},         {'P', &kFunction[0]}, {'Q', &kFunction[1]},
    {'R', &kFunction[2]}, {'S', &kFunction[3]}, {'Z', &kBackTab},
};

// rxvt's modified arrows: ESC [ a is Shift-Up, ESC O a Ctrl-Up.
constexpr LetterKey kRxvtArrows[] = {{'a', &kUp}, {'b', &kDown}, {'c', &kRight}, {'d', &kLeft}};

// Keys of the form ESC [ n ~, by n (xterm, VT220, Linux console, rxvt).
struct NumberedKey {
  int number;
  const PcKey* key;
};
constexpr NumberedKey kNumberedKeys[] = {
    {1, &kHome},         {2, &kInsert},       {3, &kDelete},        {4, &kEnd},
    {5, &kPageUp},       {6, &kPageDown},     {7, &kHome},          {8, &kEnd},
    {11, &kFunction[0]}, {12, &kFunction[1]}, {13, &kFunction[2]},  {14, &kFunction[3]},
    {15, &kFunction[4]}, {17, &kFunction[5]}, {18, &kFunction[6]},  {19, &kFunction[7]},
    {20, &kFunction[8]}, {21, &kFunction[9]}, {23, &kFunction[10]}, {24, &kFunction[11]},
};

// Modifier bits of the xterm modifier parameter, which is 1 + these.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 8;

// The code of `key` under the modifier bits, or nothing.
std::optional<Key> modified(const PcKey& key, int bits) {
  const unsigned char code = (bits & (kAlt | kMeta)) ? key.alt
                             : (bits & kCtrl)        ? key.ctrl
                             : (bits & kShift)       ? key.shift
                                                     : key.plain;
  if (code == 0) return std::nullopt;
  return Key::scan(code);
}

// Alt with a key of the main block: its PC code, by the key's two characters
// (US layout). Alt ignores Shift, as on the PC.
struct AltKey {
  char lower, upper;
  unsigned char code;
};
constexpr AltKey kAltKeys[] = {
    {'1', '!', 120}, {'2', '@', 121}, {'3', '#', 122}, {'4', '$', 123}, {'5', '%', 124},
    {'6', '^', 125}, {'7', '&', 126}, {'8', '*', 127}, {'9', '(', 128}, {'0', ')', 129},
    {'-', '_', 130}, {'=', '+', 131}, {'q', 'Q', 16},  {'w', 'W', 17},  {'e', 'E', 18},
    {'r', 'R', 19},  {'t', 'T', 20},  {'y', 'Y', 21},  {'u', 'U', 22},  {'i', 'I', 23},
    {'o', 'O', 24},  {'p', 'P', 25},  {'[', '{', 26},  {']', '}', 27},  {'a', 'A', 30},
    {'s', 'S', 31},  {'d', 'D', 32},  {'f', 'F', 33},  {'g', 'G', 34},  {'h', 'H', 35},
    {'j', 'J', 36},  {'k', 'K', 37},  {'l', 'L', 38},  {';', ':', 39},  {'\'', '"', 40},
    {'`', '~', 41},  {'\\', '|', 43}, {'z', 'Z', 44},  {'x', 'X', 45},  {'c', 'C', 46},
    {'v', 'V', 47},  {'b', 'B', 48},  {'n', 'N', 49},  {'m', 'M', 50},  {',', '<', 51},
    {'.', '>', 52},  {'/', '?', 53},
};
constexpr unsigned char kAltEsc = 1, kAltBackspace = 14, kAltEnter = 28, kAltTab = 165;

// The key for Alt with the byte `b` (ASCII), or nothing.
std::optional<Key> alt_key(unsigned char b) {
  switch (b) {
    case 8:
    case 127:
      return Key::scan(kAltBackspace);
    case 9:
      return Key::scan(kAltTab);
    case 10:
    case 13:
      return Key::scan(kAltEnter);
    case kEsc:
      return Key::scan(kAltEsc);
    default:
      break;
  }
  for (const AltKey& k : kAltKeys) {
    if (b == static_cast<unsigned char>(k.lower) || b == static_cast<unsigned char>(k.upper)) {
      return Key::scan(k.code);
    }
  }
  return std::nullopt;
}

// The key for one byte outside any sequence (ASCII, not ESC), or nothing.
std::optional<Key> plain_key(unsigned char b) {
  if (b == 0) return std::nullopt;
  if (b == 8 || b == 127) return Key::ch(8);
  if (b == '\r' || b == '\n') return Key::ch(13);
  return Key::ch(b);
}

// Bytes a UTF-8 character continues with after this first byte; 0 for a
// byte that starts none (a stray continuation, C0, C1, F5-FF).
int utf8_continuations(unsigned char b) {
  if (b >= 0xC2 && b <= 0xDF) return 1;
  if (b >= 0xE0 && b <= 0xEF) return 2;
  if (b >= 0xF0 && b <= 0xF4) return 3;
  return 0;
}

bool is_continuation(unsigned char b) {
  return (b & 0xC0) == 0x80;
}

bool is_parameter_byte(unsigned char b) {
  return b >= 0x30 && b <= 0x3F;
}
bool is_intermediate_byte(unsigned char b) {
  return b >= 0x20 && b <= 0x2F;
}
bool is_final_byte(unsigned char b) {
  return b >= 0x40 && b <= 0x7E;
}

// The parameters of a key sequence: at most two numbers separated by ';',
// each possibly omitted (-1). Anything else (private markers, sub-parameters,
// more numbers) is no key's.
struct Parameters {
  int count = 0;
  int value[2] = {-1, -1};
};

std::optional<Parameters> parse_parameters(std::string_view text) {
  Parameters p;
  if (text.empty()) return p;
  p.count = 1;
  for (char c : text) {
    if (c == ';') {
      if (p.count == 2) return std::nullopt;
      ++p.count;
    } else if (c >= '0' && c <= '9') {
      int& v = p.value[p.count - 1];
      v = (v < 0 ? 0 : v * 10) + (c - '0');
      if (v > 9999) return std::nullopt;
    } else {
      return std::nullopt;
    }
  }
  return p;
}

// Modifier bits from an xterm modifier parameter (omitted: none), or -1.
int modifier_bits(int parameter) {
  if (parameter < 0) return 0;
  if (parameter < 1 || parameter > 16) return -1;
  return parameter - 1;
}

template <typename Table>
const PcKey* find_letter(const Table& table, unsigned char final_byte) {
  for (const LetterKey& k : table) {
    if (static_cast<unsigned char>(k.final_byte) == final_byte) return k.key;
  }
  return nullptr;
}

const PcKey* find_numbered(int number) {
  for (const NumberedKey& k : kNumberedKeys) {
    if (k.number == number) return k.key;
  }
  return nullptr;
}

// ESC [ n ~, and rxvt's ESC [ n ^ (Ctrl) and ESC [ n @ (Ctrl-Shift).
std::optional<Key> numbered_key(const Parameters& p, unsigned char final_byte, int extra) {
  if (p.count == 0 || p.value[0] < 0) return std::nullopt;
  const PcKey* key = find_numbered(p.value[0]);
  const int bits = modifier_bits(p.count == 2 ? p.value[1] : -1);
  if (key == nullptr || bits < 0) return std::nullopt;
  if (final_byte == '^') extra |= kCtrl;
  if (final_byte == '@') extra |= kCtrl | kShift;
  return modified(*key, bits | extra);
}

// ESC [ A, ESC [ 1 ; m A, ESC O A, ESC O m A and the like.
std::optional<Key> letter_key(const PcKey& key, const Parameters& p, bool ss3, int extra) {
  int parameter = -1;
  if (p.count == 1 && ss3) {
    parameter = p.value[0];  // old xterm: ESC O 5 A
  } else if (p.count == 1) {
    if (p.value[0] > 1) return std::nullopt;
  } else if (p.count == 2) {
    if (p.value[0] > 1) return std::nullopt;
    parameter = p.value[1];
  }
  const int bits = modifier_bits(parameter);
  if (bits < 0) return std::nullopt;
  return modified(key, bits | extra);
}

// The key a complete sequence names, or nothing.
std::optional<Key> sequence_key(bool ss3, std::string_view text, unsigned char final_byte,
                                bool alt) {
  const std::optional<Parameters> p = parse_parameters(text);
  if (!p) return std::nullopt;
  const int extra = alt ? kAlt : 0;
  if (!ss3 && (final_byte == '~' || final_byte == '^' || final_byte == '@')) {
    return numbered_key(*p, final_byte, extra);
  }
  if (ss3 && final_byte == 'M' && p->count == 0) {  // keypad Enter
    return alt ? Key::scan(kAltEnter) : Key::ch(13);
  }
  if (const PcKey* key = find_letter(kRxvtArrows, final_byte)) {
    if (p->count != 0) return std::nullopt;
    return modified(*key, extra | (ss3 ? kCtrl : kShift));
  }
  if (const PcKey* key = find_letter(kLetterKeys, final_byte)) {
    if (ss3 && final_byte == 'Z') return std::nullopt;
    return letter_key(*key, *p, ss3, extra);
  }
  return std::nullopt;
}

}  // namespace

void KeyDecoder::feed(unsigned char byte, std::vector<Key>& keys) {
  switch (state_) {
    case State::kGround:
      return feed_ground(byte, keys);
    case State::kEscape:
    case State::kEscapeEscape:
      return feed_escape(byte, keys);
    case State::kSequence:
      return feed_sequence(byte, keys);
    case State::kLinuxKey:
      state_ = State::kGround;
      if (byte >= 'A' && byte <= 'E') {
        if (auto key = modified(kFunction[byte - 'A'], alt_ ? kAlt : 0)) keys.push_back(*key);
      } else if (!is_intermediate_byte(byte) && !is_parameter_byte(byte) && !is_final_byte(byte)) {
        feed_ground(byte, keys);  // not part of the sequence
      }
      return;
    case State::kMouse:
      if (--to_skip_ == 0) state_ = State::kGround;
      return;
    case State::kUtf8:
      if (is_continuation(byte)) {
        if (--to_skip_ > 0) return;
        state_ = State::kGround;
        if (!alt_) keys.push_back(Key::not_ascii());
        return;
      }
      // A character cut short is still one that is not ASCII.
      state_ = State::kGround;
      if (!alt_) keys.push_back(Key::not_ascii());
      return feed_ground(byte, keys);
  }
}

void KeyDecoder::feed_ground(unsigned char byte, std::vector<Key>& keys) {
  alt_ = false;
  if (byte == kEsc) {
    state_ = State::kEscape;
  } else if (byte >= 0x80) {
    start_character(byte, keys);
  } else if (const std::optional<Key> key = plain_key(byte)) {
    keys.push_back(*key);
  }
}

void KeyDecoder::start_character(unsigned char byte, std::vector<Key>& keys) {
  to_skip_ = utf8_continuations(byte);
  if (to_skip_ > 0) {
    state_ = State::kUtf8;
  } else if (!alt_) {
    keys.push_back(Key::not_ascii());
  }
}

void KeyDecoder::feed_escape(unsigned char byte, std::vector<Key>& keys) {
  const bool second = state_ == State::kEscapeEscape;
  if (byte == '[' || byte == 'O') {
    alt_ = second;
    start_sequence(byte == 'O');
    return;
  }
  state_ = State::kGround;
  if (second) {
    keys.push_back(Key::scan(kAltEsc));
    return feed_ground(byte, keys);
  }
  if (byte == kEsc) {
    state_ = State::kEscapeEscape;
  } else if (byte >= 0x80) {
    alt_ = true;  // Alt with a character that is not ASCII: no PC code
    start_character(byte, keys);
  } else if (const std::optional<Key> key = alt_key(byte)) {
    keys.push_back(*key);
  }
}

void KeyDecoder::start_sequence(bool ss3) {
  state_ = State::kSequence;
  ss3_ = ss3;
  param_len_ = 0;
  unknown_ = false;
}

void KeyDecoder::feed_sequence(unsigned char byte, std::vector<Key>& keys) {
  if (is_parameter_byte(byte) || is_intermediate_byte(byte)) {
    if (is_intermediate_byte(byte) || param_len_ == kMaxParams) {
      unknown_ = true;  // no key has intermediates or such long parameters
    } else {
      params_[param_len_++] = static_cast<char>(byte);
    }
    return;
  }
  state_ = State::kGround;
  if (is_final_byte(byte)) return finish_sequence(byte, keys);
  // A byte that no sequence holds: the sequence was cut short.
  cut_sequence(keys);
  feed_ground(byte, keys);
}

void KeyDecoder::cut_sequence(std::vector<Key>& keys) const {
  if (sequence_empty()) keys.push_back(*alt_key(ss3_ ? 'O' : '['));
}

void KeyDecoder::finish_sequence(unsigned char final_byte, std::vector<Key>& keys) {
  if (!ss3_ && sequence_empty() && final_byte == 'M') {
    state_ = State::kMouse;  // X10 mouse report: button, column, row
    to_skip_ = 3;
    return;
  }
  if (!ss3_ && sequence_empty() && final_byte == '[') {
    state_ = State::kLinuxKey;
    return;
  }
  if (unknown_) return;
  const std::string_view text(params_, param_len_);
  if (const std::optional<Key> key = sequence_key(ss3_, text, final_byte, alt_)) {
    keys.push_back(*key);
  }
}

void KeyDecoder::settle(std::vector<Key>& keys) {
  switch (state_) {
    case State::kEscape:
      keys.push_back(Key::ch(kEsc));
      break;
    case State::kEscapeEscape:
      keys.push_back(Key::scan(kAltEsc));
      break;
    case State::kSequence:
      cut_sequence(keys);
      break;
    case State::kUtf8:
      if (!alt_) keys.push_back(Key::not_ascii());
      break;
    case State::kGround:
    case State::kLinuxKey:
    case State::kMouse:
      break;
  }
  state_ = State::kGround;
  alt_ = false;
}

}  // namespace console
