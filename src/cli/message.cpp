// The version comes from the build (QUENDRAL_VERSION, the project's).
#include "cli/message.h"

#ifndef QUENDRAL_VERSION
#define QUENDRAL_VERSION "unknown"
#endif

namespace cli {

std::string one_line(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  for (char& c : text) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return text;
}

std::string_view name_and_version() {
  return "quendral-calc " QUENDRAL_VERSION;
}

}  // namespace cli
