// A fingerprint of the antenna model's arithmetic: every member of every
// Design it computes, as bits, over large repeatable sets of designs, folded
// into one 64-bit number per set. Two builds of the model that give the same
// fingerprints give the same bits for every design of the sets (NaN payloads
// and the sign of zero included); a change of one bit in one member of one
// design changes the fingerprint. The sets:
//   kTypical  designs across the range the model is meant for (RandomDesigns);
//   kWild     inputs at and beyond the ends of that range: heights lowered
//             to 0.24 wavelength, coils as long as the antenna or longer,
//             coil heights at their limits, ground losses down to -50 ohms,
//             so that every undefined result and floor is reached;
//   kOffFrequency  the typical designs' coils held and evaluated at 0.9 and
//             1.13 times the design frequency (evaluate_at).
// The inputs come from raw 64-bit draws scaled by fixed arithmetic and the
// C library's exp and log, so the sets are the same on every build on one
// C library.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>

#include "model/calculate.h"
#include "model/fixed_coil.h"
#include "tests/support/random_designs.h"

namespace testutil {

// Folds 64-bit words into a fingerprint.
class BitFold {
 public:
  void add(std::uint64_t word) {
    state_ = (state_ ^ word) * 0x100000001b3ull;
    state_ = std::rotl(state_, 29) + 0x9e3779b97f4a7c15ull;
    ++words_;
  }
  void add(double value) { add(std::bit_cast<std::uint64_t>(value)); }
  // Every member of `d`, in the order of the struct.
  void add(const model::Design& d) {
    static_assert(sizeof(model::Design) % sizeof(double) == 0);
    double members[sizeof(model::Design) / sizeof(double)];
    std::memcpy(members, &d, sizeof members);
    for (const double m : members) add(m);
  }
  std::uint64_t value() const { return state_; }
  std::uint64_t words() const { return words_; }

 private:
  std::uint64_t state_ = 0xcbf29ce484222325ull;
  std::uint64_t words_ = 0;
};

// Inputs at and beyond the ends of the model's range, within the limits a
// caller holds before calculate (F >= 0.1, DIA1, DIA2 >= 1, CL, CD >= 5,
// 0.1 <= K <= 99.9, HA >= 0.1).
inline model::Inputs wild_inputs(RandomDesigns& random) {
  model::Inputs in;
  in.F = random.log_uniform(0.1, 3000);
  in.HA = random.log_uniform(0.1, 2000 / in.F);
  const double height = in.HA > 72 / in.F ? 71.999 / in.F : in.HA;
  in.CL = random.uniform(5, 1.15 * height * 1000);
  in.CD = random.log_uniform(5, 5000);
  in.DIA1 = random.log_uniform(1, 1000);
  in.DIA2 = random.log_uniform(1, 1000);
  const double k = random.uniform(0, 1);
  in.K = k < 0.05 ? 0.1 : k > 0.95 ? 99.9 : random.uniform(0.1, 99.9);
  in.RG = random.uniform(-50, 100);
  return in;
}

enum class FingerprintSet { kTypical, kWild, kOffFrequency };

// The fingerprint of `count` designs of `set`, with calculate's result
// (height lowered or not) folded in beside each design.
inline BitFold model_fingerprint(FingerprintSet set, int count) {
  RandomDesigns random(set == FingerprintSet::kWild ? 404 : 20261222);
  BitFold fold;
  for (int i = 0; i < count; ++i) {
    const model::Inputs in = set == FingerprintSet::kWild ? wild_inputs(random) : random.next();
    model::Design d = model::design_with(in);
    const bool lowered = model::calculate(d);
    if (set != FingerprintSet::kOffFrequency) {
      fold.add(std::uint64_t{lowered});
      fold.add(d);
      continue;
    }
    const model::FixedCoil coil = model::designed_coil(d);
    for (const double ratio : {0.9, 1.13}) fold.add(model::evaluate_at(d, coil, d.F * ratio));
  }
  return fold;
}

}  // namespace testutil
