// How many settings of one adjustment (the coil's turns, a tap, the top
// section's length) cover a band at an SWR, and which: the first setting
// covers from the band's lower edge, each next one takes up where the one
// before leaves off, and the last reaches the upper edge or past it. A
// setting is a number p (turns, turns shorted, metres added to the top)
// that the caller's functions turn into an antenna; for the frequencies
// covered by one setting the SWR stays at or below the level. Pure, no I/O.
#pragma once

#include <functional>
#include <vector>

#include "model/bandwidth.h"

namespace model {

// One adjustment of the antenna, as functions of its setting p.
struct Adjustment {
  // The SWR at f (MHz) with setting p; NaN where the antenna has no figure.
  std::function<double(double p, double f)> swr;
  // The setting with which the antenna resonates at f, or NaN.
  std::function<double(double f)> resonant_setting;
  // +1 when a larger p raises the resonance, -1 when it lowers it.
  int raises = -1;
  double scale = 1;  // a typical size of p (the design's turns), for the search steps
};

struct RetuneSetting {
  double p = 0;  // the setting
  Band covers;   // MHz, where its SWR stays at or below the level
};

enum class RetuneFault {
  kNone,
  kNoSetting,        // no setting resonates the antenna at an edge of the uncovered band
  kLevelNotMet,      // resonant there, the SWR is above the level: `swr_found` says how high
  kTooManySettings,  // more than kMaxRetuneSettings would be needed
};

inline constexpr int kMaxRetuneSettings = 1000;

struct RetunePlan {
  std::vector<RetuneSetting> settings;
  RetuneFault fault = RetuneFault::kNone;
  double at = 0;         // MHz: where a fault arose (the lowest frequency not covered)
  double swr_found = 0;  // the lowest SWR at `at` a setting gives (kLevelNotMet)
};

// The settings that cover band.low to band.high (MHz, low < high) at SWR
// `level` (> 1). Each setting's lower edge is found to the last bit as the
// setting, moved the way that raises the resonance from the one of the
// lowest SWR at that frequency (searched within 5 % of the scale of the
// resonant one), at which the SWR there reaches the level; its upper edge
// where its SWR, walking up from the lower edge, reaches the level again.
// With a fault the settings found so far are kept.
RetunePlan plan_retune(const Adjustment& a, const Band& band, double level);

}  // namespace model
