// The model's bits do not move: the fingerprints of every member of every
// design over 450,000 designs (tests/support/model_fingerprint.h) against
// fingerprints taken from the model built without link-time optimisation,
// with errno kept by the maths library and the upper section's tangent
// computed at each of its uses: every faster build must give the same bits.
// A change of build flags or of the
// order of the model's arithmetic that moves one bit of one member of one
// design fails here. The fingerprints hold for the C library they were
// taken with (glibc 2.36, Debian 12); on another, sin, cos, exp and log
// may round differently, and this test is the one to look at first.
#include "tests/support/model_fingerprint.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace testutil {
namespace {

TEST(ModelFingerprint, EveryBitAsTheModelGaveIt) {
  struct Case {
    const char* name;
    FingerprintSet set;
    int designs;
    std::uint64_t words, fingerprint;
  };
  const Case cases[] = {
      {"typical", FingerprintSet::kTypical, 200'000, 8'400'000, 0xbefb2cdf0776e071},
      {"wild", FingerprintSet::kWild, 200'000, 8'400'000, 0xb0f027a1949c55ae},
      {"off frequency", FingerprintSet::kOffFrequency, 50'000, 4'100'000, 0xb8a2f1ddd91561db},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BitFold fold = model_fingerprint(c.set, c.designs);
    EXPECT_EQ(fold.words(), c.words);
    EXPECT_EQ(fold.value(), c.fingerprint) << std::hex << fold.value();
  }
}

}  // namespace
}  // namespace testutil
