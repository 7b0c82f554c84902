// The file is read line by line, in place: an "ANTENNA INPUT PARAMETERS"
// header opens a case, whose data row is the first line after it that
// starts with a number; "INPUT POWER" and "RADIATED POWER" close it. Numbers
// pass through the strict token parser, so no locale or "nan" is read.
#include "nec/nec_listing.h"

#include <cmath>
#include <optional>

#include "base/message.h"
#include "display/real_token.h"
#include "nec/nec_engine.h"

namespace nec {
namespace {

// The carriage return counts as blank, so a line ending in CR LF leaves none in its last field.
bool is_blank(char c) {
  return c == ' ' || c == '\t' || c == '\r';
}

// The fields are views into `line`, valid only while its text lives. A run of blanks separates
// once, so no field is empty, and a blank line gives no fields.
std::vector<std::string_view> fields_of(std::string_view line) {
  std::vector<std::string_view> fields;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && is_blank(line[i])) ++i;
    const std::size_t from = i;
    while (i < line.size() && !is_blank(line[i])) ++i;
    if (i > from) fields.push_back(line.substr(from, i - from));
  }
  return fields;
}

[[noreturn]] void garbled(const std::string& why) {
  throw EngineError("the NEC-2 engine's output cannot be read: " + why);
}

double number(std::string_view token, const char* what) {
  const std::optional<double> v = display::parse_real_token(token);
  if (!v) garbled(std::string(what) + " '" + base::excerpt(token) + "' is not a number");
  // The negated comparison would refuse a NaN too. The limit itself is out: -1e15 has the
  // magnitude 1e15, which is not below it.
  if (!(std::abs(*v) < kLargestFigure)) {
    garbled(std::string(what) + " '" + base::excerpt(token) + "' is beyond any antenna's");
  }
  return *v;
}

std::string_view trimmed(std::string_view line) {
  const std::size_t from = line.find_first_not_of(" \t\r");
  if (from == std::string_view::npos) return {};
  const std::size_t to = line.find_last_not_of(" \t\r");
  return line.substr(from, to - from + 1);
}

bool reports_trouble(std::string_view line) {
  return line.find("ERROR") != std::string_view::npos ||
         line.find("WARNING") != std::string_view::npos ||
         line.find("NOTE") != std::string_view::npos;
}

bool contains(std::string_view line, std::string_view what) {
  return line.find(what) != std::string_view::npos;
}

// The value after '=' on a power budget line.
double power(std::string_view line, const char* what) {
  // "INPUT POWER   =  1.4931E-05 Watts" gives the fields 1.4931E-05 and Watts; the first is read,
  // the unit ignored.
  const std::vector<std::string_view> f = fields_of(line.substr(line.find('=') + 1));
  return number(f.empty() ? std::string_view() : f.front(), what);
}

}  // namespace

void WarningTally::add(std::string_view line, long count) {
  add_text(base::excerpt(trimmed(line), kEngineLineBytes), count);
}

// The texts of `other` are excerpts already, so they go straight to add_text() and are not
// trimmed, cut or escaped a second time.
void WarningTally::add(const WarningTally& other) {
  for (const Kind& k : other.kinds_) add_text(k.text, k.count);
  others_ += other.others_;
}

void WarningTally::add_text(std::string text, long count) {
  // The search comes before the size check, so a full table still counts further lines of the
  // texts it holds.
  for (Kind& k : kinds_) {
    if (k.text == text) {
      k.count += count;
      return;
    }
  }
  if (kinds_.size() < kFoldedKinds) {
    kinds_.push_back({std::move(text), count});
  } else {
    others_ += count;
  }
}

NecOutput read_nec_output(std::string_view text) {
  NecOutput out;
  enum class Want { kHeader, kRow, kInputPower, kRadiatedPower } want = Want::kHeader;
  // One record serves all cases: the order kept by `want` overwrites its three figures before each
  // push_back.
  NecResult current{};
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    // A last line without a newline has end == npos, where end + 1 would wrap to 0 and the loop
    // would never finish.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    // Asked before the state is looked at, so trouble lines count inside a case and between cases
    // alike.
    if (reports_trouble(line)) out.warnings.add(line);
    if (contains(line, "ANTENNA INPUT PARAMETERS")) {
      if (want != Want::kHeader) garbled("a case without its power budget");
      want = Want::kRow;
      continue;
    }
    const std::vector<std::string_view> f =
        want == Want::kRow ? fields_of(line) : std::vector<std::string_view>();
    if (!f.empty() && display::is_real_token(f.front())) {
      if (f.size() < 8) garbled("a feedpoint row of " + std::to_string(f.size()) + " fields");
      // Tag, segment, voltage and current (two columns each) fill fields 0 to 5, so the impedance
      // is in 6 and 7.
      current.feed = {number(f[6], "feed resistance"), number(f[7], "feed reactance")};
      want = Want::kInputPower;
    } else if (contains(line, "INPUT POWER") && contains(line, "=")) {
      if (want != Want::kInputPower) garbled("a power budget without its feedpoint");
      current.input_power = power(line, "input power");
      want = Want::kRadiatedPower;
    } else if (contains(line, "RADIATED POWER") && contains(line, "=")) {
      if (want != Want::kRadiatedPower) garbled("a radiated power without its input power");
      current.radiated_power = power(line, "radiated power");
      out.cases.push_back(current);
      want = Want::kHeader;
    }
  }
  // Catches a text that stops inside a case; one with no header at all passes and gives no cases.
  if (want != Want::kHeader) garbled("the last case is incomplete");
  return out;
}

}  // namespace nec
