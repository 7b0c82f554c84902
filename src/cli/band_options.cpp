// The edges are those of the allocations to the amateur service in the
// Table of Frequency Allocations of the ITU Radio Regulations, Article 5
// (edition of 2020): 135.7-137.8 kHz and 472-479 kHz (secondary, every
// region), 1810-1850 kHz in region 1 and 1800-2000 kHz in regions 2 and 3,
// 3500-3800, 3500-4000 and 3500-3900 kHz, 5351.5-5366.5 kHz (secondary,
// every region), 7000-7200, 7000-7300 and 7000-7200 kHz, and the same edges
// everywhere for 30, 20, 17, 15, 12 and 10 m. National band plans may be
// narrower, or wider by a footnote of Article 5: --band FROM:TO gives them.
#include "cli/band_options.h"

#include "base/number_text.h"
#include "base/refusal.h"
#include "cli/named_choice.h"
#include "cli/quantity.h"
#include "display/named_rows.h"
#include "display/real_format.h"

namespace cli {

// Each row holds three lower edges, then three upper edges, both indexed by region less one. Rows
// run upward in frequency, the order band_names lists them in. A band that is alike everywhere
// must repeat the very same literals, because same_everywhere compares exactly and a differing
// digit would make --region compulsory. The row count is part of the type, here and in the header.
const std::array<AmateurBand, 12> kAmateurBands = {{
    {"2200m", {0.1357, 0.1357, 0.1357}, {0.1378, 0.1378, 0.1378}},
    {"630m", {0.472, 0.472, 0.472}, {0.479, 0.479, 0.479}},
    {"160m", {1.81, 1.8, 1.8}, {1.85, 2.0, 2.0}},
    {"80m", {3.5, 3.5, 3.5}, {3.8, 4.0, 3.9}},
    {"60m", {5.3515, 5.3515, 5.3515}, {5.3665, 5.3665, 5.3665}},
    {"40m", {7.0, 7.0, 7.0}, {7.2, 7.3, 7.2}},
    {"30m", {10.1, 10.1, 10.1}, {10.15, 10.15, 10.15}},
    {"20m", {14.0, 14.0, 14.0}, {14.35, 14.35, 14.35}},
    {"17m", {18.068, 18.068, 18.068}, {18.168, 18.168, 18.168}},
    {"15m", {21.0, 21.0, 21.0}, {21.45, 21.45, 21.45}},
    {"12m", {24.89, 24.89, 24.89}, {24.99, 24.99, 24.99}},
    {"10m", {28.0, 28.0, 28.0}, {29.7, 29.7, 29.7}},
}};

namespace {

std::string mhz(double f) {
  // Below 1 MHz a fourth decimal is kept: with three, 0.1357 would read 0.136.
  return display::format_real(f, 0, f < 1 ? 4 : 3);
}

std::string edges_text(double from, double to) {
  return mhz(from) + " to " + mhz(to) + " MHz";
}

// "1.810 to 1.850 MHz in region 1, ..."
std::string regions_text(const AmateurBand& b) {
  std::string out;
  for (int r = 0; r < 3; ++r) {
    if (r > 0) out += ", ";
    out += edges_text(b.from[r], b.to[r]) + " in region " + std::to_string(r + 1);
  }
  return out;
}

// The caught error knows just one half of FROM:TO, so it is replaced by a refusal quoting the
// whole text as typed.
double band_edge(std::string_view part, const std::string& whole) {
  try {
    return parse_quantity(part, display::Dimension::kMegahertz, "--band");
  } catch (const QuantityError&) {
    throw base::Refusal(
        "--band", whole,
        "is not a band name or FROM:TO, two frequencies in MHz or kHz (use " + band_names() + ")");
  }
}

ChosenBand from_to(const std::string& text) {
  // parse_band calls this only when the text has a colon, so the search cannot fail. The first
  // colon splits; a second one stays in the upper part, which parse_quantity then has to judge.
  const std::size_t colon = text.find(':');
  ChosenBand b;
  b.edges.low = band_edge(std::string_view(text).substr(0, colon), text);
  b.edges.high = band_edge(std::string_view(text).substr(colon + 1), text);
  // Written as a negation so that a NaN edge, for which both comparisons are false, is refused
  // too. Equal edges such as 7:7 are also refused.
  if (!(b.edges.low > 0 && b.edges.low < b.edges.high)) {
    throw base::Refusal("--band", text, "is not FROM:TO with 0 < FROM < TO");
  }
  b.title = edges_text(b.edges.low, b.edges.high);
  return b;
}

int region_of(const std::string& text) {
  if (text == "1" || text == "2" || text == "3") return text[0] - '0';
  throw base::Refusal("--region", text, "is not an ITU region (use 1, 2 or 3)");
}

}  // namespace

bool same_everywhere(const AmateurBand& b) {
  return b.from[0] == b.from[1] && b.from[1] == b.from[2] && b.to[0] == b.to[1] &&
         b.to[1] == b.to[2];
}

std::string band_names() {
  std::string out;
  for (const AmateurBand& b : kAmateurBands) {
    if (!out.empty()) out += ", ";
    out += std::string(b.name) + (same_everywhere(b) ? "" : " (by region)");
  }
  return out;
}

void add_band_options(Arguments& arguments, std::string help, BandTexts& texts) {
  arguments.option(
      "--band", std::move(help) + ": FROM:TO in MHz (or each with kHz or MHz), or " + band_names(),
      "BAND", texts.band);
  arguments.choices(display::name_list(kAmateurBands, amateur_band_name));
  arguments.option("--region",
                   "the ITU region (1, 2 or 3) for a band whose edges differ between regions", "N",
                   texts.region);
  arguments.choices({"1", "2", "3"});
}

std::optional<ChosenBand> parse_band(const BandTexts& texts) {
  // Checked first, so a bad --region is refused even beside FROM:TO, which has no need of it. Zero
  // stands for not given.
  const int region = texts.region ? region_of(*texts.region) : 0;
  if (!texts.band) {
    if (texts.region) throw base::Refusal("--region needs --band");
    return std::nullopt;
  }
  if (texts.band->find(':') != std::string::npos) return from_to(*texts.band);
  const AmateurBand& named = named_choice(kAmateurBands, amateur_band_name, *texts.band, "--band",
                                          "a band name or FROM:TO");
  ChosenBand b;
  b.name = std::string(named.name);
  // A valid --region beside such a band is accepted, but b.region stays 0, so neither the title
  // nor the retune hint of band_section mentions it.
  if (same_everywhere(named)) {
    b.edges = {named.from[0], named.to[0]};
    b.title = b.name + ", " + edges_text(b.edges.low, b.edges.high);
    return b;
  }
  if (region == 0) {
    throw base::Refusal("--band " + b.name + " needs --region: its edges are " +
                        regions_text(named));
  }
  b.region = region;
  // For 40m in region 2 the index is 1, giving 7.0 to 7.3 MHz. Region 0 was refused just above, so
  // the index cannot fall below zero.
  b.edges = {named.from[region - 1], named.to[region - 1]};
  b.title =
      b.name + ", region " + std::to_string(region) + ", " + edges_text(b.edges.low, b.edges.high);
  return b;
}

}  // namespace cli
