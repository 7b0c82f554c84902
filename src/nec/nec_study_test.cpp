// The study with runs side by side against the same study one run at a
// time, on an in-process fake engine whose resonant coil reactance depends
// on the number of segments (1300 (1 + 0.1 / segments) ohm), so that the
// levels converge only at the third: every figure, warning and count of
// runs must be the same; the runs must overlap, never more than the jobs;
// and a fault in a chain the study does not use (the finest level, started
// on the chance that it is needed) must not be told, while one in a chain
// it uses is, alike with any number of jobs.
#include "nec/nec_study.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <thread>

#include "model/calculate.h"
#include "model/coil_impedance.h"
#include "tests/support/calc_process.h"

namespace nec {
namespace {

using testutil::fields_of;

double number(const std::string& text) {
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return v;
}

class LevelFakeEngine : public NecEngine {
 public:
  // Throws EngineError for a deck of `failing_segments` segments.
  explicit LevelFakeEngine(int failing_segments = -1) : failing_(failing_segments) {}

  std::string run(const std::string& deck) override {
    const int now = ++running_;
    int seen = widest_;
    while (now > seen && !widest_.compare_exchange_weak(seen, now)) {
    }
    ++runs_;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
    std::string out;
    try {
      out = answer(deck);
    } catch (...) {
      --running_;
      throw;
    }
    --running_;
    return out;
  }
  int runs() const { return runs_; }
  int widest() const { return widest_; }

 private:
  std::string answer(const std::string& deck) const {
    int segments = 0;
    double r = 0, x = 0, f = 0;
    std::string out;
    std::istringstream in(deck);
    for (std::string line; std::getline(in, line);) {
      const std::vector<std::string> c = fields_of(line);
      if (c.empty()) continue;
      if (c[0] == "GW") segments += static_cast<int>(number(c[2]));
      if (c[0] == "LD" && c[1] == "4") {
        r = number(c[5]) * number(c[4]);
        x = number(c[6]) * number(c[4]);
      }
      if (c[0] == "FR") f = number(c[5]);
      if (c[0] != "XQ") continue;
      if (segments == failing_) throw EngineError("the fake fails on " + std::to_string(failing_));
      const double x0 = 1300 * (1 + 0.1 / segments);
      char row[256];
      std::snprintf(row, sizeof row,
                    "    1     1  1.0000E+00  0.0000E+00  0 0  %.9E  %.9E  0 0 0\n",
                    r == 0 ? 4.0 : 4 + r, 0.05 * (x - x0) + 400 * (f - 7));
      out += " NOTE, a mesh of " + std::to_string(segments) + " segments\n";
      out += std::string(" ANTENNA INPUT PARAMETERS\n") + row +
             " INPUT POWER   =  1.0E-03 Watts\n RADIATED POWER=  5.0E-04 Watts\n";
    }
    return out;
  }

  int failing_;
  std::atomic<int> running_{0}, widest_{0}, runs_{0};
};

// 3 m, 25 and 10 mm, a coil of 500 by 50 mm at half height, 7 MHz: meshes
// of 7, 12, 24 and 48 segments at levels 0 to 3.
model::Design four_level_design() {
  return model::design_for({3, 25, 10, 500, 50, 50, 10, 7});
}

void expect_same_figure(double a, double b, const char* what) {
  if (std::isnan(a)) {
    EXPECT_TRUE(std::isnan(b)) << what;
  } else {
    EXPECT_EQ(a, b) << what;
  }
}

void expect_same_study(const NecStudy& a, const NecStudy& b) {
  ASSERT_EQ(a.levels.size(), b.levels.size());
  for (std::size_t i = 0; i < a.levels.size(); ++i) {
    EXPECT_EQ(a.levels[i].level, b.levels[i].level);
    EXPECT_EQ(a.levels[i].segments, b.levels[i].segments);
    EXPECT_EQ(a.levels[i].load_split, b.levels[i].load_split);
    expect_same_figure(a.levels[i].reactance, b.levels[i].reactance, "level reactance");
  }
  EXPECT_EQ(a.converged, b.converged);
  expect_same_figure(a.last_change, b.last_change, "last change");
  expect_same_figure(a.spread, b.spread, "spread");
  EXPECT_EQ(a.geometry.level, b.geometry.level);
  expect_same_figure(a.tuned.reactance, b.tuned.reactance, "tuned reactance");
  EXPECT_EQ(a.tuned.lossy.feed, b.tuned.lossy.feed);
  EXPECT_EQ(a.tuned.lossless.feed, b.tuned.lossless.feed);
  expect_same_figure(a.tuned.q, b.tuned.q, "tuned Q");
  expect_same_figure(a.resonance, b.resonance, "resonance");
  ASSERT_EQ(a.others.size(), b.others.size());
  for (std::size_t i = 0; i < a.others.size(); ++i) {
    EXPECT_EQ(a.others[i].radius, b.others[i].radius);
    EXPECT_EQ(a.others[i].level, b.others[i].level);
    expect_same_figure(a.others[i].reactance, b.others[i].reactance, "other reactance");
    expect_same_figure(a.others[i].radiation_r, b.others[i].radiation_r, "other radiation R");
    expect_same_figure(a.others[i].q, b.others[i].q, "other Q");
  }
  ASSERT_EQ(a.warnings.kinds().size(), b.warnings.kinds().size());
  for (std::size_t i = 0; i < a.warnings.kinds().size(); ++i) {
    EXPECT_EQ(a.warnings.kinds()[i].text, b.warnings.kinds()[i].text);
    EXPECT_EQ(a.warnings.kinds()[i].count, b.warnings.kinds()[i].count);
  }
  EXPECT_EQ(a.engine_runs, b.engine_runs);
}

TEST(NecStudy, SideBySideIsTheOneAtATimeStudy) {
  const model::Design d = four_level_design();
  LevelFakeEngine one_engine;
  const NecStudy one = nec_study(one_engine, d, 1);
  // The fake converges at level 2: 1300.1 / 24 against 12 segments changes
  // by 0.41 %, level 1 against level 0 by 0.59 %.
  ASSERT_EQ(one.levels.size(), 3u);
  EXPECT_TRUE(one.converged);
  EXPECT_NEAR(one.tuned.reactance, 1300 * (1 + 0.1 / 24), 0.01 / 0.05 * 1.01);
  EXPECT_EQ(one_engine.widest(), 1);
  EXPECT_EQ(one_engine.runs(), one.engine_runs);  // one at a time: no run is wasted
  // The warnings in the order of the runs: level 0 first, each mesh once.
  ASSERT_GE(one.warnings.kinds().size(), 3u);
  EXPECT_EQ(one.warnings.kinds()[0].text, "NOTE, a mesh of 7 segments");
  EXPECT_EQ(one.warnings.kinds()[1].text, "NOTE, a mesh of 12 segments");
  EXPECT_EQ(one.warnings.kinds()[2].text, "NOTE, a mesh of 24 segments");

  for (int jobs : {2, 4, 16}) {
    SCOPED_TRACE(jobs);
    LevelFakeEngine engine;
    const NecStudy side = nec_study(engine, d, jobs);
    expect_same_study(one, side);
    EXPECT_GT(engine.widest(), 1);
    EXPECT_LE(engine.widest(), jobs);
    EXPECT_GE(engine.runs(), side.engine_runs);
  }
}

TEST(NecStudy, OnlyTheFaultsOfChainsItUsesAreTold) {
  const model::Design d = four_level_design();
  LevelFakeEngine reference;
  const NecStudy one = nec_study(reference, d, 1);
  for (int jobs : {1, 4}) {
    SCOPED_TRACE(jobs);
    // Level 3 (48 segments) is not used: the study converges at level 2.
    LevelFakeEngine unused(48);
    expect_same_study(one, nec_study(unused, d, jobs));
    // Level 1 (12 segments) is.
    LevelFakeEngine used(12);
    try {
      nec_study(used, d, jobs);
      ADD_FAILURE() << "no fault told";
    } catch (const EngineError& e) {
      EXPECT_STREQ(e.what(), "the fake fails on 12");
    }
  }
}

// A study's spreads by hand: the chosen representation 1000 ohm, 4 ohm and
// Q 100; the others 800 and 1200 ohm, 4.2 and 3.9 ohm, Q 80 and 125, and one
// without an answer.
TEST(NecStudy, SpreadsAreTheRepresentationsRangeAboutTheChosen) {
  NecStudy s;
  s.tuned.reactance = 1000;
  s.tuned.lossless.feed = {4, 0};
  s.tuned.q = 100;
  s.others = {{CoilRadius::kLower, 1, 800, 4.2, 80},
              {CoilRadius::kUpper, 1, 1200, 3.9, 125},
              {CoilRadius::kCoil, -1, NAN, NAN, NAN}};
  const Spread x = reactance_spread(s), rr = radiation_spread(s), bw = bandwidth_spread(s, 7);
  EXPECT_NEAR(x.low, -0.2, 1e-12);
  EXPECT_NEAR(x.high, 0.2, 1e-12);
  EXPECT_NEAR(rr.low, -0.025, 1e-12);
  EXPECT_NEAR(rr.high, 0.05, 1e-12);
  // The bandwidth goes as 1 / Q: 100 / 125 - 1 and 100 / 80 - 1.
  EXPECT_NEAR(bw.low, -0.2, 1e-12);
  EXPECT_NEAR(bw.high, 0.25, 1e-12);
  EXPECT_NEAR(bw.width(), 0.45, 1e-12);
  // 7 MHz at Q 100: 7000 / (100 sqrt 2) kHz.
  EXPECT_NEAR(bandwidth_2_khz(7, 100), 49.49747468305833, 1e-9);
  EXPECT_TRUE(std::isnan(bandwidth_2_khz(7, NAN)));
  // Without a resonance there is no spread.
  s.tuned.reactance = NAN;
  s.tuned.q = NAN;
  EXPECT_TRUE(std::isnan(reactance_spread(s).width()));
  EXPECT_TRUE(std::isnan(bandwidth_spread(s, 7).width()));
}

}  // namespace
}  // namespace nec
