// POSIX look-ups: the window size of the terminal on stdout and the codeset
// of the character-type locale.
#include "cli/terminal.h"

#include <langinfo.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <clocale>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace cli {
namespace {

// Finds how wide a chart may be, from a valid COLUMNS first, then the terminal's own width, then
// kDefaultColumns, and tests separately whether the locale's codeset is UTF-8.
constexpr int kMaxColumns = 10000;

std::optional<int> tty_columns() {
  if (isatty(STDOUT_FILENO) == 0) return std::nullopt;
  winsize size{};
  // A terminal can answer with zero columns when its size was never set; that counts as no answer.
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0 || size.ws_col == 0) return std::nullopt;
  return static_cast<int>(size.ws_col);
}

}  // namespace

std::optional<int> parse_columns(const char* text) {
  if (text == nullptr) return std::nullopt;
  const std::string_view s(text);
  int value = 0;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
  // from_chars stops at the first character it cannot use, so "120x" yields 120 and is refused
  // only by the test of `end`.
  if (ec != std::errc() || end != s.data() + s.size() || value < 1 || value > kMaxColumns) {
    return std::nullopt;
  }
  return value;
}

int output_columns() {
  if (const auto columns = parse_columns(std::getenv("COLUMNS"))) return *columns;
  if (const auto columns = tty_columns()) return *columns;
  return kDefaultColumns;
}

bool locale_is_utf8() {
  // Must precede nl_langinfo, which reports on the locale now in force.
  if (std::setlocale(LC_CTYPE, "") == nullptr) return false;
  const char* codeset = nl_langinfo(CODESET);
  return codeset != nullptr && std::strcmp(codeset, "UTF-8") == 0;
}

}  // namespace cli
