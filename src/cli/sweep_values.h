// The values of a sweep FROM TO STEP: FROM, FROM + STEP, ... up to TO. Each
// value is computed from FROM and its index (no drift from repeated adding)
// and rounded to the decimal grid of a millionth of the step, so steps of
// 0.1 give 0.3 and not 0.30000000000000004; a value within that grain of TO
// is TO itself. The values are made one at a time, so a sweep of millions
// holds none of them; the row count and every value are found without
// overflow, across the whole range of a double.
//
// The notes of a sweep's rows are folded, so that a long sweep tells each
// kind of note once, however many rows give it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

// At most this many rows in one sweep.
inline constexpr std::int64_t kMaxSweepRows = 10'000'000;

struct SweepTexts {  // the bounds as typed, for messages
  std::string_view from, to, step;
};

class SweepRange {
 public:
  // `from`, `to`, `step` finite. Throws base::Refusal when the step is zero or
  // leads away from TO, or gives more than kMaxSweepRows rows.
  SweepRange(double from, double to, double step, const SweepTexts& typed);
  std::int64_t size() const { return last_ + 1; }  // 1 or more
  // The value of row `i`, 0 <= i < size().
  double operator[](std::int64_t i) const;

 private:
  double from_, to_, step_;
  std::int64_t last_ = 0;
};

// Notes of one kind are the same text but for their figures ("height
// reduced to 0.24 wavelength: 10.2 m" and "...: 9.8 m"). Each kind is told
// once, in the order of its first row: as the row's own note when only one
// row gave it, else with the first and last values of VAR that gave it
// and the number of rows, and with the text of its first row. At most
// kMaxKinds kinds are kept; the notes of further kinds are counted in a
// last line.
//
// Rows made in blocks side by side fold their notes per block, each block
// keeping every kind (kEveryKind), and the blocks are merged in the order of
// their rows: the lines are those of one fold of all rows, one by one.
class SweepNotes {
 public:
  static constexpr std::size_t kMaxKinds = 32;
  static constexpr std::size_t kEveryKind = static_cast<std::size_t>(-1);
  // Keeps at most `max_kinds` kinds.
  explicit SweepNotes(std::size_t max_kinds = kMaxKinds) : max_kinds_(max_kinds) {}
  // The notes of the row at `value` of VAR.
  void add(double value, const std::vector<std::string>& notes);
  // The notes of `later`, which kept every kind, of rows that follow all of
  // this one's: as if each of its rows had been added here.
  void merge(const SweepNotes& later);
  // Forgets every note; the limit of kinds stays.
  void clear();
  // `var` is VAR's name, `unit` its unit ("coil-height", "%").
  std::vector<std::string> lines(std::string_view var, std::string_view unit) const;

 private:
  struct Kind {
    std::string key;   // the text with every figure masked
    std::string text;  // the text of the first row
    bool same = true;  // every row gave the same text
    double first = 0, last = 0;
    std::int64_t rows = 0;
  };
  std::size_t max_kinds_;
  std::vector<Kind> kinds_;
  std::int64_t untold_ = 0;  // notes of kinds beyond max_kinds_
};

}  // namespace cli
