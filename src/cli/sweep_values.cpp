// Rounding to the step's grid goes through decimal text, which is exact in
// both directions: to_chars writes the decimal, from_chars reads back the
// double nearest to it.
//
// The row count is (TO - FROM) / STEP, but TO - FROM can overflow where the
// count does not (from -1e308 to 1e308 by 1e304): then it is TO / STEP -
// FROM / STEP. A value FROM + i STEP whose product or sum would overflow is
// computed with one rounding by fma, which has no intermediate overflow.
#include "cli/sweep_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "base/message.h"
#include "base/refusal.h"
#include "cli/held_design.h"

namespace cli {
namespace {

// Digits of the grid below the step's leading digit.
constexpr int kGridDigits = 6;
// A quotient this close below a whole number of steps reaches it.
constexpr double kCountSlack = 1e-9;

// `value` rounded to a multiple of 10^grid, through its decimal text.
double on_grid(double value, double step) {
  const int grid = static_cast<int>(std::floor(std::log10(std::fabs(step)))) - kGridDigits;
  std::array<char, 1200> buf;
  std::to_chars_result written{};
  if (grid < 0) {
    written =
        std::to_chars(buf.data(), buf.data() + buf.size(), value, std::chars_format::fixed, -grid);
  } else {  // a step of millions or more: significant digits down to the grid
    if (value == 0) return 0.0;
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    if (magnitude < grid) return std::fabs(value) < 0.5 * std::pow(10.0, grid) ? 0.0 : value;
    written = std::to_chars(buf.data(), buf.data() + buf.size(), value,
                            std::chars_format::scientific, magnitude - grid);
  }
  if (written.ec != std::errc()) return value;
  double rounded = value;
  std::from_chars(buf.data(), written.ptr, rounded);
  return rounded == 0 ? 0.0 : rounded;  // no negative zero
}

std::string quoted(std::string_view text) {
  return "'" + base::excerpt(text) + "'";
}

double step_count(double from, double to, double step) {
  const double span = to - from;
  if (std::isfinite(span)) return span / step;
  return to / step - from / step;
}

bool is_figure_char(char c) {
  return (c >= '0' && c <= '9') || c == '.' || c == 'e' || c == '+' || c == '-';
}

// `text` with each run of figure characters that holds a digit as '#'.
std::string masked(std::string_view text) {
  std::string key;
  for (std::size_t i = 0; i < text.size();) {
    std::size_t end = i;
    bool digit = false;
    while (end < text.size() && is_figure_char(text[end])) {
      digit = digit || (text[end] >= '0' && text[end] <= '9');
      ++end;
    }
    if (end == i) {
      key += text[i++];
      continue;
    }
    if (digit) {
      key += '#';
    } else {
      key.append(text.substr(i, end - i));
    }
    i = end;
  }
  return key;
}

}  // namespace

SweepRange::SweepRange(double from, double to, double step, const SweepTexts& typed)
    : from_(from), to_(to), step_(step) {
  const double steps = step_count(from, to, step);
  if (step == 0 || !(steps >= 0 || from == to)) {
    throw base::Refusal("sweep: STEP " + quoted(typed.step) + " does not reach TO " +
                        quoted(typed.to) + " from FROM " + quoted(typed.from));
  }
  if (!(steps < static_cast<double>(kMaxSweepRows))) {
    throw base::Refusal("sweep: STEP " + quoted(typed.step) + " gives more than " +
                        std::to_string(kMaxSweepRows) + " rows from " + quoted(typed.from) +
                        " to " + quoted(typed.to));
  }
  last_ = from == to ? 0 : static_cast<std::int64_t>(std::floor(steps + kCountSlack));
}

double SweepRange::operator[](std::int64_t i) const {
  const double index = static_cast<double>(i);
  double value = from_ + index * step_;
  if (!std::isfinite(value)) value = std::fma(index, step_, from_);
  value = on_grid(value, step_);
  if (std::fabs(value - to_) <= std::fabs(step_) * 1e-6) value = to_;
  return value;
}

void SweepNotes::add(double value, const std::vector<std::string>& notes) {
  for (const std::string& note : notes) {
    std::string key = masked(note);
    const auto kind =
        std::find_if(kinds_.begin(), kinds_.end(), [&key](const Kind& k) { return k.key == key; });
    if (kind != kinds_.end()) {
      kind->same = kind->same && kind->text == note;
      kind->last = value;
      ++kind->rows;
    } else if (kinds_.size() < max_kinds_) {
      kinds_.push_back({std::move(key), note, true, value, value, 1});
    } else {
      ++untold_;
    }
  }
}

// A kind of `later` already here takes the rows after this one's; a new one
// is told if it would have been by add, at its first row: the kinds before
// it here are this one's and the new ones of `later` before it, in order.
void SweepNotes::merge(const SweepNotes& later) {
  for (const Kind& k : later.kinds_) {
    const auto kind = std::find_if(kinds_.begin(), kinds_.end(),
                                   [&k](const Kind& here) { return here.key == k.key; });
    if (kind != kinds_.end()) {
      kind->same = kind->same && k.same && kind->text == k.text;
      kind->last = k.last;
      kind->rows += k.rows;
    } else if (kinds_.size() < max_kinds_) {
      kinds_.push_back(k);
    } else {
      untold_ += k.rows;
    }
  }
  untold_ += later.untold_;
}

void SweepNotes::clear() {
  kinds_.clear();
  untold_ = 0;
}

std::vector<std::string> SweepNotes::lines(std::string_view var, std::string_view unit) const {
  std::vector<std::string> out;
  const std::string name(var), unit_text = unit.empty() ? "" : " " + std::string(unit);
  for (const Kind& k : kinds_) {
    if (k.rows == 1) {
      out.push_back("at " + name + " " + base::shortest_text(k.first) + unit_text + ": " + k.text);
      continue;
    }
    out.push_back("at " + name + " " + base::shortest_text(k.first) + " to " +
                  base::shortest_text(k.last) + unit_text + " (" + std::to_string(k.rows) +
                  " rows" + (k.same ? "" : "; figures of the first") + "): " + k.text);
  }
  if (untold_ > 0) {
    out.push_back(std::to_string(untold_) + " more notes of other kinds not shown");
  }
  return out;
}

}  // namespace cli
