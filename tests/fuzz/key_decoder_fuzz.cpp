// Fuzzes the key decoder two ways with every input.
//
// Raw: the bytes go in as they are, with the escape delay passing after some
// of them. No byte ever gives a printable character but itself, a settled
// delay never gives one, every key is one the console can take, and after
// the last delay nothing is held.
//
// Built: the bytes are read as a recipe for a stream of typed characters
// mixed with complete escape sequences of every shape the grammar allows
// (CSI and SS3 with any parameters, intermediates and final byte, X10 mouse
// reports with any three bytes, Linux console keys, Alt+key, Alt before a
// sequence, lone Esc after the delay), UTF-8 characters and control bytes.
// The printable characters decoded must be exactly the typed ones: none ever
// comes from inside a sequence, and none is lost.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "console/key_decoder.h"

namespace {

using console::Key;

bool is_printable(const Key& k) {
  return k.kind == Key::Kind::kChar && k.code >= 32 && k.code <= 126;
}

// A key the console can be handed: a character 1-126 other than LF and DEL
// (they arrive as Enter and Backspace), a non-zero scan code, or not ASCII.
void check_key(const Key& k) {
  switch (k.kind) {
    case Key::Kind::kChar:
      if (k.code == 0 || k.code == 10 || k.code >= 127) __builtin_trap();
      break;
    case Key::Kind::kExtended:
      if (k.code == 0) __builtin_trap();
      break;
    case Key::Kind::kNotAscii:
      if (k.code != 0) __builtin_trap();
      break;
  }
}

void fuzz_raw(const std::uint8_t* data, std::size_t size) {
  console::KeyDecoder decoder;
  std::vector<Key> keys;
  for (std::size_t i = 0; i < size; ++i) {
    keys.clear();
    decoder.feed(data[i], keys);
    if (keys.size() > 2) __builtin_trap();
    for (std::size_t k = 0; k < keys.size(); ++k) {
      check_key(keys[k]);
      // A printable character is the byte itself, and the last key it gives.
      if (is_printable(keys[k]) && (keys[k].code != data[i] || k + 1 != keys.size())) {
        __builtin_trap();
      }
    }
    // The delay passes now and then, chosen by the data itself.
    if ((data[i] * 31u + i) % 7 == 0) {
      keys.clear();
      decoder.settle(keys);
      if (keys.size() > 1 || decoder.pending()) __builtin_trap();
      for (const Key& k : keys) {
        check_key(k);
        if (is_printable(k)) __builtin_trap();
      }
    }
  }
  keys.clear();
  decoder.settle(keys);
  for (const Key& k : keys) {
    if (is_printable(k)) __builtin_trap();
  }
  if (decoder.pending()) __builtin_trap();
}

// Reads the recipe of the built stream byte by byte; past its end, zeros.
class Recipe {
 public:
  Recipe(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return pos_ >= size_; }
  unsigned next() { return pos_ < size_ ? data_[pos_++] : 0; }
  unsigned char in(unsigned lo, unsigned hi) {
    return static_cast<unsigned char>(lo + next() % (hi - lo + 1));
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t pos_ = 0;
};

// The stream, with the points where the escape delay passes.
struct Stream {
  std::string bytes;
  std::vector<std::size_t> settle_after;  // byte counts at which it passes
  std::string typed;                      // the printable characters typed
  void add(unsigned char b) { bytes += static_cast<char>(b); }
  void pause() { settle_after.push_back(bytes.size()); }
};

// A complete CSI or SS3 sequence of any shape, after ESC [ or ESC O.
void add_sequence(Recipe& r, Stream& s, bool ss3) {
  s.add(0x1b);
  s.add(ss3 ? 'O' : '[');
  const unsigned params = r.next() % 24, intermediates = r.next() % 3;
  for (unsigned i = 0; i < params; ++i) s.add(r.in(0x30, 0x3f));
  for (unsigned i = 0; i < intermediates; ++i) s.add(r.in(0x20, 0x2f));
  const unsigned char final_byte = r.in(0x40, 0x7e);
  s.add(final_byte);
  if (ss3 || params + intermediates > 0) return;
  if (final_byte == 'M') {  // X10 mouse report: three bytes of any value
    for (int i = 0; i < 3; ++i) s.add(static_cast<unsigned char>(r.next()));
  } else if (final_byte == '[') {  // Linux console key: one more byte
    s.add(r.in(0x20, 0x7e));
  }
}

void add_utf8(Recipe& r, Stream& s) {
  const unsigned length = 2 + r.next() % 3;
  const unsigned char lead = length == 2   ? r.in(0xc2, 0xdf)
                             : length == 3 ? r.in(0xe0, 0xef)
                                           : r.in(0xf0, 0xf4);
  s.add(lead);
  for (unsigned i = 1; i < length; ++i) s.add(r.in(0x80, 0xbf));
}

Stream build(Recipe& r) {
  Stream s;
  while (!r.done()) {
    switch (r.next() % 9) {
      case 0:
      case 1: {  // a typed character
        const unsigned char c = r.in(0x20, 0x7e);
        s.add(c);
        s.typed += static_cast<char>(c);
        break;
      }
      case 2:
        add_sequence(r, s, false);
        break;
      case 3:
        add_sequence(r, s, true);
        break;
      case 4: {  // Alt+key
        unsigned char c = r.in(0x20, 0x7e);
        if (c == '[' || c == 'O') c = 'q';
        s.add(0x1b);
        s.add(c);
        break;
      }
      case 5:  // a lone Esc, and the delay passes
        s.add(0x1b);
        s.pause();
        break;
      case 6:  // a UTF-8 character, with Alt or without
        if (r.next() % 2) s.add(0x1b);
        add_utf8(r, s);
        break;
      case 7: {  // a control byte other than ESC
        unsigned char c = r.in(0x00, 0x20);
        if (c == 0x1b) c = 0x7f;
        if (c == 0x20) c = 0x7f;
        s.add(c);
        break;
      }
      case 8:  // Alt before a sequence, or Alt-Esc and the delay
        s.add(0x1b);
        if (r.next() % 3 == 0) {
          s.add(0x1b);
          s.pause();
        } else {
          add_sequence(r, s, r.next() % 2);
        }
        break;
    }
  }
  return s;
}

void fuzz_built(const std::uint8_t* data, std::size_t size) {
  Recipe recipe(data, size);
  const Stream s = build(recipe);
  console::KeyDecoder decoder;
  std::vector<Key> keys;
  std::size_t next_pause = 0;
  for (std::size_t i = 0; i < s.bytes.size(); ++i) {
    decoder.feed(static_cast<unsigned char>(s.bytes[i]), keys);
    while (next_pause < s.settle_after.size() && s.settle_after[next_pause] == i + 1) {
      decoder.settle(keys);
      ++next_pause;
    }
  }
  decoder.settle(keys);
  std::string printed;
  for (const Key& k : keys) {
    check_key(k);
    if (is_printable(k)) printed += static_cast<char>(k.code);
  }
  if (printed != s.typed) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz_raw(data, size);
  fuzz_built(data, size);
  return 0;
}
