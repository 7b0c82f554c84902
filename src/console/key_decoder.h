// Decodes the bytes a terminal sends for the keyboard into console keys,
// independent of TERM and terminfo: bytes in, keys out, no I/O and no clock.
//
// What it understands:
// - Printable ASCII and control characters as typed; CR and LF are Enter
//   (13), DEL and Ctrl-H are Backspace (8); a NUL byte gives nothing.
// - Every control sequence: CSI (ESC [) and SS3 (ESC O), each with
//   parameter bytes 0x30-0x3F, intermediate bytes 0x20-0x2F and a final byte
//   0x40-0x7E, plus the X10 mouse report (ESC [ M and three raw bytes) and
//   the Linux console's function keys (ESC [ [ A-E). A sequence of a known key
//   gives that key's PC scan code; any other complete sequence (mouse and
//   focus reports, paste markers, unknown keys) gives nothing, and no byte of
//   a sequence ever comes out as a character.
// - Cursor keys in both normal (ESC [ A, ESC [ H, ESC [ 1 ~) and application
//   (ESC O A, ESC O H, ESC O P) form; Shift, Alt and Ctrl as the xterm
//   modifier parameter (ESC [ 1 ; 5 A), mapped to the PC's code for that
//   combination; a combination the PC has no code for gives nothing.
// - Alt+key as ESC followed by the key: a key without a character, whose
//   scan code is the PC's Alt code of that key (Alt-Q 16), else nothing.
// - A byte that is not ASCII: a whole UTF-8 sequence, or any byte that does
//   not continue one, is one key "not ASCII".
//
// The caller keeps the time: a sequence the terminal sends arrives within
// the escape delay, so when no byte has come for that long while pending()
// is true, the caller calls settle(), which turns a lone ESC into Esc (27)
// and drops an unfinished sequence.
#pragma once

#include <cstddef>
#include <vector>

#include "console/terminal.h"

namespace console {

class KeyDecoder {
 public:
  // Takes the next byte; keys it completes are appended to `keys` (at most
  // two per byte: one for what it ends and one for itself).
  void feed(unsigned char byte, std::vector<Key>& keys);
  // The escape delay passed without a byte: decides what is held. Afterwards
  // pending() is false; a printable character is never appended.
  void settle(std::vector<Key>& keys);
  // True while bytes are held that a later byte or settle() decides.
  bool pending() const { return state_ != State::kGround; }

 private:
  enum class State {
    kGround,
    kEscape,        // after ESC
    kEscapeEscape,  // after ESC ESC: Alt-Esc, or an Alt-modified sequence
    kSequence,      // inside CSI or SS3, before the final byte
    kLinuxKey,      // after ESC [ [: one byte names F1-F5
    kMouse,         // X10 mouse report: raw bytes to skip
    kUtf8,          // inside a UTF-8 character
  };

  void feed_ground(unsigned char byte, std::vector<Key>& keys);
  void feed_escape(unsigned char byte, std::vector<Key>& keys);
  void feed_sequence(unsigned char byte, std::vector<Key>& keys);
  void start_character(unsigned char byte, std::vector<Key>& keys);
  void start_sequence(bool ss3);
  void finish_sequence(unsigned char final_byte, std::vector<Key>& keys);
  // A sequence cut short: ESC [ or ESC O alone was Alt with that key, a
  // longer one gives nothing.
  void cut_sequence(std::vector<Key>& keys) const;
  // No byte has come yet after ESC [ or ESC O: every one is either kept as
  // a parameter or makes the sequence unknown.
  bool sequence_empty() const { return param_len_ == 0 && !unknown_; }

  State state_ = State::kGround;
  bool alt_ = false;  // an ESC came before the sequence or character
  bool ss3_ = false;  // ESC O rather than ESC [
  int to_skip_ = 0;   // bytes left of a mouse report or a UTF-8 character
  // The parameter bytes of the sequence so far; unknown_ once it has
  // intermediates or more parameters than any key.
  static constexpr std::size_t kMaxParams = 16;
  char params_[kMaxParams] = {};
  std::size_t param_len_ = 0;
  bool unknown_ = false;
};

}  // namespace console
