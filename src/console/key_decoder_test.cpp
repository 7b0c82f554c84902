// The key decoder over byte sequences as terminals send them: every cursor
// and function key in both cursor modes with its PC scan code (the BIOS
// codes of the enhanced keyboard), modifiers, Alt+key, the escape delay,
// sequences that are no key, and characters that are not ASCII.
#include "console/key_decoder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace console {
namespace {

// Decodes `bytes`; with `settle`, the escape delay passes after the last.
std::vector<Key> decode(const std::string& bytes, bool settle = true) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  // The range-for goes by the string's length, so a NUL byte inside `bytes` is fed too. One
  // decoder takes all the bytes in order, since a key may depend on what came before.
  for (char b : bytes) decoder.feed(static_cast<unsigned char>(b), keys);
  if (settle) decoder.settle(keys);
  // Without `settle` the && is false before pending() is asked, so bytes may stay held; with it,
  // each decoded string also checks that settle() left nothing undecided.
  EXPECT_FALSE(settle && decoder.pending());
  return keys;
}

// Turns keys into text so that a failed comparison prints readable codes. The kind is part of the
// text: scan(72) is Up and ch(72) is the letter H, and they must not compare equal. No keys give
// an empty string, which is what a case with {} expects.
std::string describe(const std::vector<Key>& keys) {
  std::string s;
  for (const Key& k : keys) {
    // There is no default branch: a kind added to Key::Kind needs its own case here, or its keys
    // would leave no trace in the text and wrong results could compare equal.
    switch (k.kind) {
      case Key::Kind::kChar:
        s += "ch(" + std::to_string(k.code) + ") ";
        break;
      case Key::Kind::kExtended:
        s += "scan(" + std::to_string(k.code) + ") ";
        break;
      case Key::Kind::kNotAscii:
        s += "not-ascii ";
        break;
    }
  }
  return s;
}

struct Case {
  const char* name;
  // A std::string and not a pointer, because some input holds a NUL byte or is built at run time,
  // such as the sequence with 100 digits.
  std::string bytes;
  std::vector<Key> keys;
};

// Each case gets a fresh decoder through decode(), so no state passes from one to the next, and
// settle() runs after its last byte. EXPECT_EQ lets the remaining cases run after a failure, and
// the trace names the one that failed.
void expect_cases(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(describe(decode(c.bytes)), describe(c.keys));
  }
}

Key scan(int code) {
  return Key::scan(static_cast<unsigned char>(code));
}
Key ch(char c) {
  return Key::ch(static_cast<unsigned char>(c));
}

// Codes can't be computed from the parameter by one offset: 15 is F5 but 17 is F6, and F10 is 68
// while F11 is 133. Keypad Enter is the one entry here that must give a character and not a scan
// code.
TEST(KeyDecoder, CursorAndFunctionKeysInBothCursorModes) {
  // The second bracket matters: ESC [ A is Up (72), but ESC [ [ A is F1 (59).
  expect_cases({
      {"Up", "\x1b[A", {scan(72)}},
      {"Down", "\x1b[B", {scan(80)}},
      {"Right", "\x1b[C", {scan(77)}},
      {"Left", "\x1b[D", {scan(75)}},
      {"Home as CSI H", "\x1b[H", {scan(71)}},
      {"End as CSI F", "\x1b[F", {scan(79)}},
      {"Home as CSI 1 ~", "\x1b[1~", {scan(71)}},
      {"Insert", "\x1b[2~", {scan(82)}},
      {"Delete", "\x1b[3~", {scan(83)}},
      {"End as CSI 4 ~", "\x1b[4~", {scan(79)}},
      {"Page Up", "\x1b[5~", {scan(73)}},
      {"Page Down", "\x1b[6~", {scan(81)}},
      {"Home as rxvt CSI 7 ~", "\x1b[7~", {scan(71)}},
      {"End as rxvt CSI 8 ~", "\x1b[8~", {scan(79)}},
      {"F1 as CSI 11 ~", "\x1b[11~", {scan(59)}},
      {"F4 as CSI 14 ~", "\x1b[14~", {scan(62)}},
      {"F5", "\x1b[15~", {scan(63)}},
      {"F6", "\x1b[17~", {scan(64)}},
      {"F9", "\x1b[20~", {scan(67)}},
      {"F10", "\x1b[21~", {scan(68)}},
      {"F11", "\x1b[23~", {scan(133)}},
      {"F12", "\x1b[24~", {scan(134)}},
      {"application Up", "\x1bOA", {scan(72)}},
      {"application Down", "\x1bOB", {scan(80)}},
      {"application Right", "\x1bOC", {scan(77)}},
      {"application Left", "\x1bOD", {scan(75)}},
      {"application Home", "\x1bOH", {scan(71)}},
      {"application End", "\x1bOF", {scan(79)}},
      {"F1 as SS3 P", "\x1bOP", {scan(59)}},
      {"F2 as SS3 Q", "\x1bOQ", {scan(60)}},
      {"F3 as SS3 R", "\x1bOR", {scan(61)}},
      {"F4 as SS3 S", "\x1bOS", {scan(62)}},
      {"Linux console F1", "\x1b[[A", {scan(59)}},
      {"Linux console F5", "\x1b[[E", {scan(63)}},
      {"keypad Enter in application mode", "\x1bOM", {Key::ch(13)}},
      {"Shift-Tab", "\x1b[Z", {scan(15)}},
  });
}

// The xterm modifier parameter is 1 plus a sum of Shift 1, Alt 2, Ctrl 4 and Meta 8. So 5 is Ctrl,
// 6 is Ctrl-Shift and 7 is Ctrl-Alt. Where several are held, one code must win: 6 gives Ctrl-Up
// (141) and 7 gives Alt-Up (152). Shift leaves cursor keys at their plain code, while function
// keys have shifted codes of their own.
TEST(KeyDecoder, ModifiedKeysGiveThePcCodeOrNothing) {
  // In the rxvt forms a lower-case final letter means Shift after ESC [ but Ctrl after ESC O, and
  // ^ in place of ~ means Ctrl. The last cases expect nothing, not a fallback to plain Up, when
  // the parameters are not understood.
  expect_cases({
      {"Ctrl-Up", "\x1b[1;5A", {scan(141)}},
      {"Ctrl-Down", "\x1b[1;5B", {scan(145)}},
      {"Ctrl-Left", "\x1b[1;5D", {scan(115)}},
      {"Ctrl-Right", "\x1b[1;5C", {scan(116)}},
      {"Ctrl-Home", "\x1b[1;5H", {scan(119)}},
      {"Ctrl-End", "\x1b[1;5F", {scan(117)}},
      {"Ctrl-Page Up", "\x1b[5;5~", {scan(132)}},
      {"Ctrl-Page Down", "\x1b[6;5~", {scan(118)}},
      {"Ctrl-Insert", "\x1b[2;5~", {scan(146)}},
      {"Ctrl-Delete", "\x1b[3;5~", {scan(147)}},
      {"Alt-Up", "\x1b[1;3A", {scan(152)}},
      {"Alt-Down", "\x1b[1;3B", {scan(160)}},
      {"Alt-Left", "\x1b[1;3D", {scan(155)}},
      {"Alt-Right", "\x1b[1;3C", {scan(157)}},
      {"Alt-Home", "\x1b[1;3H", {scan(151)}},
      {"Alt-End", "\x1b[1;3F", {scan(159)}},
      {"Alt-Page Up", "\x1b[5;3~", {scan(153)}},
      {"Alt-Page Down", "\x1b[6;3~", {scan(161)}},
      {"Shift-Up is Up", "\x1b[1;2A", {scan(72)}},
      {"Shift-Page Down is Page Down", "\x1b[6;2~", {scan(81)}},
      {"Shift-F1", "\x1b[1;2P", {scan(84)}},
      {"Shift-F10", "\x1b[21;2~", {scan(93)}},
      {"Ctrl-F1", "\x1b[1;5P", {scan(94)}},
      {"Ctrl-F10", "\x1b[21;5~", {scan(103)}},
      {"Alt-F1", "\x1b[1;3P", {scan(104)}},
      {"Alt-F10", "\x1b[21;3~", {scan(113)}},
      {"Shift-F11", "\x1b[23;2~", {scan(135)}},
      {"Shift-F12", "\x1b[24;2~", {scan(136)}},
      {"Ctrl-F11", "\x1b[23;5~", {scan(137)}},
      {"Ctrl-F12", "\x1b[24;5~", {scan(138)}},
      {"Alt-F11", "\x1b[23;3~", {scan(139)}},
      {"Alt-F12", "\x1b[24;3~", {scan(140)}},
      {"Shift-F1 of old xterm, SS3 with a modifier", "\x1bO2P", {scan(84)}},
      {"Ctrl-Shift-Up: Ctrl wins", "\x1b[1;6A", {scan(141)}},
      {"Ctrl-Alt-Up: Alt wins", "\x1b[1;7A", {scan(152)}},
      {"Meta-Up as Alt", "\x1b[1;9A", {scan(152)}},
      {"Alt as an ESC before the sequence", "\x1b\x1b[A", {scan(152)}},
      {"Alt before an application-mode F1", "\x1b\x1bOP", {scan(104)}},
      {"rxvt Shift-Up", "\x1b[a", {scan(72)}},
      {"rxvt Ctrl-Up", "\x1bOa", {scan(141)}},
      {"rxvt Ctrl-Page Up", "\x1b[5^", {scan(132)}},
      {"rxvt Ctrl-F1", "\x1b[11^", {scan(94)}},
      {"Shift-Tab with Ctrl: no PC code", "\x1b[1;5Z", {}},
      {"modifier 0 is no modifier", "\x1b[1;0A", {}},
      {"modifier out of range", "\x1b[1;99A", {}},
      {"cursor key with a count", "\x1b[2A", {}},
  });
}

// Letter codes follow the key's place on the keyboard, not the alphabet: Q, W and P are 16, 17 and
// 25, and A is 30. ESC O and ESC [ also begin sequences, so they become Alt-O (24) and Alt-[ (26)
// only once settle() runs.
TEST(KeyDecoder, AltWithAKeyIsAKeyWithoutACharacter) {
  // A hex escape takes in every hex digit that follows, so "\x1ba" would be one oversized escape.
  // Keys that are hex digits, such as a, 1 and 9, therefore stand in a separate literal; q or w
  // need no split.
  expect_cases({
      {"Alt-Q", "\x1bq", {scan(16)}},
      {"Alt-Shift-Q", "\x1bQ", {scan(16)}},
      {"Alt-W", "\x1bw", {scan(17)}},
      {"Alt-P", "\x1bp", {scan(25)}},
      {"Alt-A",
       "\x1b"
       "a",
       {scan(30)}},
      {"Alt-H", "\x1bh", {scan(35)}},
      {"Alt-L", "\x1bl", {scan(38)}},
      {"Alt-Z", "\x1bz", {scan(44)}},
      {"Alt-M", "\x1bm", {scan(50)}},
      {"Alt-1",
       "\x1b"
       "1",
       {scan(120)}},
      {"Alt-9",
       "\x1b"
       "9",
       {scan(128)}},
      {"Alt-0",
       "\x1b"
       "0",
       {scan(129)}},
      {"Alt-minus", "\x1b-", {scan(130)}},
      {"Alt-equals", "\x1b=", {scan(131)}},
      {"Alt-Backspace as DEL", "\x1b\x7f", {scan(14)}},
      {"Alt-Backspace as Ctrl-H", "\x1b\x08", {scan(14)}},
      {"Alt-Enter", "\x1b\r", {scan(28)}},
      {"Alt-Tab", "\x1b\t", {scan(165)}},
      {"Alt-Esc", "\x1b\x1b", {scan(1)}},
      {"Alt-O alone, settled by the delay", "\x1bO", {scan(24)}},
      {"Alt-[ alone, settled by the delay", "\x1b[", {scan(26)}},
      {"Alt-Space: no PC code", "\x1b ", {}},
      {"Alt-Ctrl-A: no PC code", "\x1b\x01", {}},
      {"Alt with a character that is not ASCII", "\x1b\xc3\xa9", {}},
      {"Alt-Esc, then x", "\x1b\x1bx", {scan(1), ch('x')}},
  });
}

// Several cases put a plain character after the sequence to check where swallowing ends. In ESC [
// M, space, Q, 5, x only x may come out: stopping a byte early would also give 5, and a byte late
// would lose x.
TEST(KeyDecoder, SequencesOfNoKeyAreSwallowedWhole) {
  // A cut sequence gives different results by what it already holds. ESC [ 1 CR drops the sequence
  // and gives only Enter, while ESC [ CR has no parameter yet and gives Alt-[ (26) and then Enter,
  // two keys from one byte.
  expect_cases({
      {"unknown CSI key", "\x1b[999~", {}},
      {"bracketed paste keeps only the pasted text", "\x1b[200~12\x1b[201~", {ch('1'), ch('2')}},
      {"focus in and out", "\x1b[I\x1b[O", {}},
      {"SGR mouse press and release", "\x1b[<0;12;5M\x1b[<0;12;5m", {}},
      {"X10 mouse report with its three raw bytes", "\x1b[M Q5x", {ch('x')}},
      {"X10 mouse report with high bytes",
       "\x1b[M\xe0\xff\x80"
       "4",
       {ch('4')}},
      {"urxvt mouse report", "\x1b[32;10;5M", {}},
      {"cursor position report", "\x1b[12;40R", {}},
      {"device attributes", "\x1b[?1;2c", {}},
      {"intermediate byte", "\x1b[1$~", {}},
      {"kitty key", "\x1b[97;5u", {}},
      {"sub-parameters", "\x1b[1:2A", {}},
      {"three parameters", "\x1b[1;5;1A", {}},
      {"very long parameters", "\x1b[" + std::string(100, '1') + "~", {}},
      {"application keypad digit", "\x1bOp", {}},
      {"keypad 5", "\x1b[E", {}},
      {"unknown Linux console key", "\x1b[[z", {}},
      {"unfinished sequence settled by the delay", "\x1b[1;5", {}},
      {"unfinished mouse report settled by the delay", "\x1b[M a", {}},
      {"sequence cut by a control byte, which still counts", "\x1b[1\r", {Key::ch(13)}},
      {"sequence cut by ESC, which starts the next", "\x1b[1\x1b[B", {scan(80)}},
      {"bare CSI cut by a control byte: Alt-[", "\x1b[\r", {scan(26), Key::ch(13)}},
  });
}

// The NUL case builds its string by count, because a literal converted through a pointer would end
// at the NUL and feed no byte at all.
TEST(KeyDecoder, PlainBytes) {
  expect_cases({
      {"printable characters", "a1 ~", {ch('a'), ch('1'), ch(' '), ch('~')}},
      {"Enter as CR", "\r", {Key::ch(13)}},
      {"Enter as LF", "\n", {Key::ch(13)}},
      {"Backspace as DEL", "\x7f", {Key::ch(8)}},
      {"Backspace as Ctrl-H", "\x08", {Key::ch(8)}},
      {"Tab", "\t", {Key::ch(9)}},
      {"Ctrl-S and Ctrl-Q", "\x13\x11", {Key::ch(19), Key::ch(17)}},
      {"NUL gives nothing", std::string(1, '\0'), {}},
      {"lone Esc after the delay", "\x1b", {Key::ch(27)}},
  });
}

// A byte that fails to continue a character must still count itself: E4 announces a three-byte
// character, 5 cannot continue it, so the result is one not-ASCII key and then the digit 5. C0 and
// FF never occur in valid UTF-8 and give one key each.
TEST(KeyDecoder, CharactersThatAreNotAscii) {
  const Key n = Key::not_ascii();
  expect_cases({
      {"middle dot between digits",
       "2\xc2\xb7"
       "5",
       {ch('2'), n, ch('5')}},
      {"minus sign, three bytes",
       "\xe2\x88\x92"
       "20",
       {n, ch('2'), ch('0')}},
      {"four-byte character", "\xf0\x9f\x98\x80", {n}},
      {"stray continuation byte", "\x80", {n}},
      {"bytes that start nothing", "\xc0\xff", {n, n}},
      {"Latin-1 byte before a digit",
       "\xe4"
       "5",
       {n, ch('5')}},
      {"Latin-1 byte settled by the delay", "\xe4", {n}},
  });
}

// Feeds the decoder by hand, since decode() settles only after the last byte and here the delay
// must pass between ESC and q.
TEST(KeyDecoder, EscWaitsForTheDelayAndThenIsEsc) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  decoder.feed(27, keys);
  EXPECT_TRUE(keys.empty());
  EXPECT_TRUE(decoder.pending());
  decoder.settle(keys);
  EXPECT_FALSE(decoder.pending());
  decoder.feed('q', keys);
  EXPECT_EQ(describe(keys), describe({Key::ch(27), ch('q')})) << "Esc, then q: not Alt-Q";
  keys.clear();
  decoder.settle(keys);
  EXPECT_TRUE(keys.empty()) << "nothing held, nothing settled";
}

}  // namespace
}  // namespace console
