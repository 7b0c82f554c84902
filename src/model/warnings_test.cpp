// The coil-length warning over coils typed as short decimals that are
// exactly a third of the typed height: none of them warns, and one unit more
// in the last typed digit of the coil length, or one less in the height's,
// always does.
#include "model/warnings.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

namespace model {
namespace {

// A decimal typed as `digits` with `decimals` of them after the point.
struct Typed {
  std::int64_t digits;
  int decimals;

  std::string text() const {
    std::string s = std::to_string(digits);
    if (decimals == 0) return s;
    if (static_cast<int>(s.size()) <= decimals) s.insert(0, decimals - s.size() + 1, '0');
    s.insert(s.size() - decimals, ".");
    return s;
  }
  double value() const {
    const std::string s = text();
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
  }
};

bool warns(const Typed& height_m, const Typed& coil_mm) {
  Design d;
  d.HA = height_m.value();
  d.CL = coil_mm.value();
  return coil_longer_than_a_third(d);
}

TEST(CoilLengthWarning, ExactlyAThirdAsTypedNeverWarns) {
  int pairs = 0;
  for (int decimals = 0; decimals <= 3; ++decimals) {
    for (std::int64_t coil = 5; coil <= 20000; coil += (coil < 2000 ? 1 : 37)) {
      // A coil of `coil` x 10^-decimals mm is a third of 3 coil x 10^-(decimals+3) m.
      const Typed coil_mm{coil, decimals};
      const Typed height_m{3 * coil, decimals + 3};
      SCOPED_TRACE(height_m.text() + " m, " + coil_mm.text() + " mm");
      ASSERT_FALSE(warns(height_m, coil_mm));
      ASSERT_TRUE(warns(height_m, {coil + 1, decimals})) << "coil one unit longer";
      ASSERT_TRUE(warns({3 * coil - 1, decimals + 3}, coil_mm)) << "height one unit lower";
      ++pairs;
    }
  }
  EXPECT_GT(pairs, 9000);
}

TEST(CoilLengthWarning, NamedCases) {
  const struct {
    const char* name;
    double HA, CL;
    bool warns;
  } cases[] = {
      {"0.3 m with 100 mm, exactly a third", 0.3, 100, false},
      {"0.9 m with 300 mm, exactly a third", 0.9, 300, false},
      {"3 m with 1000.1 mm", 3, 1000.1, true},
      {"3 m with 999.9 mm", 3, 999.9, false},
      {"a coil of a quarter", 4, 1000, false},
      {"undefined height", std::nan(""), 100, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Design d;
    d.HA = c.HA;
    d.CL = c.CL;
    EXPECT_EQ(coil_longer_than_a_third(d), c.warns);
  }
}

}  // namespace
}  // namespace model
