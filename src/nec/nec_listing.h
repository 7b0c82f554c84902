// Reading nec2c's output file: for each executed case the feedpoint
// impedance (the IMPEDANCE columns of the first row under "ANTENNA INPUT
// PARAMETERS"), the input and radiated power of its "POWER BUDGET", and the
// lines in which the engine reports trouble, folded by their text.
#pragma once

#include <complex>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace nec {

struct NecResult {
  std::complex<double> feed;  // ohm, at the source
  double input_power;         // W, for the deck's 1 V source
  double radiated_power;      // W
};

// The largest magnitude of a figure in a listing: nothing an antenna gives
// for a 1 V source comes near it, so a larger figure is not NEC-2's answer.
inline constexpr double kLargestFigure = 1e15;

// Bytes of a line of the engine's quoted at most (base::excerpt).
inline constexpr std::size_t kEngineLineBytes = 120;

// The engine's trouble lines, folded: each text (an excerpt of
// kEngineLineBytes, trimmed) with the times it came, in the order of first
// appearance, for the first kFoldedKinds texts; the lines of any text after
// those are only counted.
class WarningTally {
 public:
  static constexpr std::size_t kFoldedKinds = 64;
  struct Kind {
    std::string text;
    long count = 0;
  };
  // One line, `count` times.
  void add(std::string_view line, long count = 1);
  // Every line of `other`, after those of this one.
  void add(const WarningTally& other);
  const std::vector<Kind>& kinds() const { return kinds_; }
  // The lines of the texts not among kinds().
  long others() const { return others_; }
  bool empty() const { return kinds_.empty() && others_ == 0; }

 private:
  void add_text(std::string text, long count);
  std::vector<Kind> kinds_;
  long others_ = 0;
};

struct NecOutput {
  std::vector<NecResult> cases;  // in the order of the deck's XQ cards
  WarningTally warnings;         // lines with ERROR, WARNING or NOTE
};

// The cases and warnings of `text`. Throws EngineError when a case's
// impedance row or power budget is missing or holds a field that is not a
// number (nan and inf are not numbers) or one of kLargestFigure or more, or
// when the impedance rows and the power budgets do not pair up.
NecOutput read_nec_output(std::string_view text);

}  // namespace nec
