// The band a command covers: --band FROM:TO (MHz, or each with a unit kHz
// or MHz), or the name of an amateur band from the table of the ITU Radio
// Regulations' allocations (Article 5) to the amateur service. Most HF
// bands have the same edges in every ITU region; for 160, 80 and 40 m,
// whose edges differ, --region 1, 2 or 3 chooses (or FROM:TO gives the
// edges of a national band plan). Each parser throws Refusal naming the
// option.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "cli/commands.h"
#include "model/bandwidth.h"

namespace cli {

// An amateur band's edges in MHz in ITU regions 1, 2 and 3.
struct AmateurBand {
  std::string_view name;  // "40m"
  std::array<double, 3> from, to;
};

extern const std::array<AmateurBand, 12> kAmateurBands;

constexpr std::string_view amateur_band_name(const AmateurBand& b) {
  return b.name;
}

// Whether `b` has the same edges in every region.
bool same_everywhere(const AmateurBand& b);

struct BandTexts {
  std::optional<std::string> band, region;
};

// --band and --region, with the command's words for what the band is for.
void add_band_options(Arguments& arguments, std::string help, BandTexts& texts);

struct ChosenBand {
  model::Band edges;  // MHz, low < high
  // "40m, region 2, 7.000 to 7.300 MHz" or "7.000 to 7.300 MHz".
  std::string title;
  std::string name;  // "40m", or "" for FROM:TO
  int region = 0;    // 1 to 3 where the band's edges depend on it, else 0
};

// The band of `texts`, none without --band. Refused: an unknown name (with
// the list), a band whose edges differ between regions without --region, a
// region not 1, 2 or 3, and FROM:TO that is not two frequencies, the first
// below the second.
std::optional<ChosenBand> parse_band(const BandTexts& texts);

// The list of named bands for --help: "2200m, 630m, 160m (by region), ...".
std::string band_names();

}  // namespace cli
