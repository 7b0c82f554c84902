// Small text helpers shared by every writer of aligned columns.
#pragma once

#include <string>
#include <string_view>

namespace display {

// `text` with blanks in front up to `width` characters; longer text whole.
inline std::string pad_left(std::string_view text, std::size_t width) {
  std::string out(text);
  if (out.size() < width) out.insert(0, width - out.size(), ' ');
  return out;
}

}  // namespace display
