// The file is read line by line: an "ANTENNA INPUT PARAMETERS" header opens
// a case, whose data row is the first line after it that starts with a
// number; "INPUT POWER" and "RADIATED POWER" close it. Numbers pass through
// the strict token parser, so no locale or "nan" is read.
#include "nec/nec_listing.h"

#include <optional>
#include <sstream>

#include "display/real_token.h"
#include "nec/nec_engine.h"

namespace nec {
namespace {

std::vector<std::string> fields_of(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> fields;
  for (std::string f; in >> f;) fields.push_back(f);
  return fields;
}

double number(const std::string& token, const char* what) {
  const std::optional<double> v = display::parse_real_token(token);
  if (!v) {
    throw EngineError(std::string("the NEC-2 engine's output cannot be read: ") + what + " '" +
                      printable(token) + "' is not a number");
  }
  return *v;
}

std::string trimmed(const std::string& line) {
  const std::size_t from = line.find_first_not_of(" \t\r");
  if (from == std::string::npos) return "";
  const std::size_t to = line.find_last_not_of(" \t\r");
  return line.substr(from, to - from + 1);
}

bool reports_trouble(const std::string& line) {
  return line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos ||
         line.find("NOTE") != std::string::npos;
}

// The value after '=' on a power budget line.
double power(const std::string& line, const char* what) {
  const std::size_t eq = line.find('=');
  const std::vector<std::string> f = fields_of(line.substr(eq + 1));
  if (f.empty()) return number("", what);
  return number(f.front(), what);
}

[[noreturn]] void garbled(const std::string& why) {
  throw EngineError("the NEC-2 engine's output cannot be read: " + why);
}

}  // namespace

NecOutput read_nec_output(std::string_view text) {
  NecOutput out;
  std::istringstream in{std::string(text)};
  enum class Want { kHeader, kRow, kInputPower, kRadiatedPower } want = Want::kHeader;
  NecResult current{};
  for (std::string line; std::getline(in, line);) {
    if (reports_trouble(line)) out.warnings.push_back(trimmed(line));
    const std::vector<std::string> f = fields_of(line);
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      if (want != Want::kHeader) garbled("a case without its power budget");
      want = Want::kRow;
    } else if (want == Want::kRow && !f.empty() && display::is_real_token(f.front())) {
      if (f.size() < 8) garbled("a feedpoint row of " + std::to_string(f.size()) + " fields");
      current.feed = {number(f[6], "feed resistance"), number(f[7], "feed reactance")};
      want = Want::kInputPower;
    } else if (line.find("INPUT POWER") != std::string::npos &&
               line.find('=') != std::string::npos) {
      if (want != Want::kInputPower) garbled("a power budget without its feedpoint");
      current.input_power = power(line, "input power");
      want = Want::kRadiatedPower;
    } else if (line.find("RADIATED POWER") != std::string::npos &&
               line.find('=') != std::string::npos) {
      if (want != Want::kRadiatedPower) garbled("a radiated power without its input power");
      current.radiated_power = power(line, "radiated power");
      out.cases.push_back(current);
      want = Want::kHeader;
    }
  }
  if (want != Want::kHeader) garbled("the last case is incomplete");
  return out;
}

}  // namespace nec
