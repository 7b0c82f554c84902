// The tables and their lookup.
//
// Sources, from the standards themselves rather than any download:
// - AWG: d(n) = 0.127 mm x 92^((36 - n) / 39) by definition (ASTM B258),
//   gauges 0000, 000 and 00 being n = -3, -2 and -1; the diameters are
//   that formula to 4 significant figures.
// - Metric wire: the nominal conductor diameters of enamelled round copper
//   wire in IEC 60317-0-1 (also DIN 46435), the R20 series of preferred
//   numbers (ISO 3) from 0.100 to 5.00 mm; bare drawn copper wire continues
//   the same R20 numbers to 8.00 mm.
// - Inch tube: outside diameters of ACR copper tube (ASTM B280), 1/8 to
//   2 1/8 inch.
// - Metric tube: outside diameters of copper tube for water and heating
//   (EN 1057), 6 to 54 mm.
#include "workshop/wire_table.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace workshop {
namespace {

constexpr double kInch = 25.4;  // mm, exact

constexpr std::array<WireSize, 44> kAwgWire = {{
    {"40 AWG", 0.07987}, {"39 AWG", 0.08969}, {"38 AWG", 0.1007}, {"37 AWG", 0.1131},
    {"36 AWG", 0.1270},  {"35 AWG", 0.1426},  {"34 AWG", 0.1601}, {"33 AWG", 0.1798},
    {"32 AWG", 0.2019},  {"31 AWG", 0.2268},  {"30 AWG", 0.2546}, {"29 AWG", 0.2859},
    {"28 AWG", 0.3211},  {"27 AWG", 0.3606},  {"26 AWG", 0.4049}, {"25 AWG", 0.4547},
    {"24 AWG", 0.5106},  {"23 AWG", 0.5733},  {"22 AWG", 0.6438}, {"21 AWG", 0.7229},
    {"20 AWG", 0.8118},  {"19 AWG", 0.9116},  {"18 AWG", 1.024},  {"17 AWG", 1.150},
    {"16 AWG", 1.291},   {"15 AWG", 1.450},   {"14 AWG", 1.628},  {"13 AWG", 1.828},
    {"12 AWG", 2.053},   {"11 AWG", 2.305},   {"10 AWG", 2.588},  {"9 AWG", 2.906},
    {"8 AWG", 3.264},    {"7 AWG", 3.665},    {"6 AWG", 4.115},   {"5 AWG", 4.621},
    {"4 AWG", 5.189},    {"3 AWG", 5.827},    {"2 AWG", 6.544},   {"1 AWG", 7.348},
    {"0 AWG", 8.251},    {"00 AWG", 9.266},   {"000 AWG", 10.40}, {"0000 AWG", 11.68},
}};

constexpr std::array<WireSize, 39> kMetricWire = {{
    {"0.100 mm", 0.100}, {"0.112 mm", 0.112}, {"0.125 mm", 0.125}, {"0.140 mm", 0.140},
    {"0.160 mm", 0.160}, {"0.180 mm", 0.180}, {"0.200 mm", 0.200}, {"0.224 mm", 0.224},
    {"0.250 mm", 0.250}, {"0.280 mm", 0.280}, {"0.315 mm", 0.315}, {"0.355 mm", 0.355},
    {"0.400 mm", 0.400}, {"0.450 mm", 0.450}, {"0.500 mm", 0.500}, {"0.560 mm", 0.560},
    {"0.630 mm", 0.630}, {"0.710 mm", 0.710}, {"0.800 mm", 0.800}, {"0.900 mm", 0.900},
    {"1.00 mm", 1.00},   {"1.12 mm", 1.12},   {"1.25 mm", 1.25},   {"1.40 mm", 1.40},
    {"1.60 mm", 1.60},   {"1.80 mm", 1.80},   {"2.00 mm", 2.00},   {"2.24 mm", 2.24},
    {"2.50 mm", 2.50},   {"2.80 mm", 2.80},   {"3.15 mm", 3.15},   {"3.55 mm", 3.55},
    {"4.00 mm", 4.00},   {"4.50 mm", 4.50},   {"5.00 mm", 5.00},   {"5.60 mm", 5.60},
    {"6.30 mm", 6.30},   {"7.10 mm", 7.10},   {"8.00 mm", 8.00},
}};

constexpr std::array<WireSize, 13> kInchTube = {{
    {"1/8 in tube", kInch / 8},
    {"3/16 in tube", kInch * 3 / 16},
    {"1/4 in tube", kInch / 4},
    {"5/16 in tube", kInch * 5 / 16},
    {"3/8 in tube", kInch * 3 / 8},
    {"1/2 in tube", kInch / 2},
    {"5/8 in tube", kInch * 5 / 8},
    {"3/4 in tube", kInch * 3 / 4},
    {"7/8 in tube", kInch * 7 / 8},
    {"1 1/8 in tube", kInch * 9 / 8},
    {"1 3/8 in tube", kInch * 11 / 8},
    {"1 5/8 in tube", kInch * 13 / 8},
    {"2 1/8 in tube", kInch * 17 / 8},
}};

constexpr std::array<WireSize, 11> kMetricTube = {{
    {"6 mm tube", 6},
    {"8 mm tube", 8},
    {"10 mm tube", 10},
    {"12 mm tube", 12},
    {"15 mm tube", 15},
    {"18 mm tube", 18},
    {"22 mm tube", 22},
    {"28 mm tube", 28},
    {"35 mm tube", 35},
    {"42 mm tube", 42},
    {"54 mm tube", 54},
}};

}  // namespace

std::string_view wire_system_name(WireSystem system) {
  for (const WireSystemRow& row : kWireSystems) {
    if (row.system == system) return row.name;
  }
  return "";
}

std::span<const WireSize> wire_sizes(WireSystem system) {
  if (system == WireSystem::kAwg) return kAwgWire;
  return kMetricWire;
}

std::span<const WireSize> tube_sizes(WireSystem system) {
  if (system == WireSystem::kAwg) return kInchTube;
  return kMetricTube;
}

NearestSizes nearest_sizes(std::span<const WireSize> table, double diameter) {
  NearestSizes s;
  if (table.empty() || !std::isfinite(diameter) || !(diameter > 0)) return s;
  const std::size_t last = table.size() - 1;
  // The first size at least as thick as wanted.
  std::size_t hi = 0;
  while (hi <= last && table[hi].diameter < diameter) ++hi;
  if (hi > last) {  // thicker than the thickest
    s.nearest = &table[last];
    s.next = last > 0 ? &table[last - 1] : nullptr;
    s.beyond = true;
    return s;
  }
  if (table[hi].diameter == diameter || hi == 0) {  // a size itself, or thinner than all
    s.nearest = &table[hi];
    s.next = hi < last ? &table[hi + 1] : (hi > 0 ? &table[hi - 1] : nullptr);
    s.beyond = table[hi].diameter != diameter;
    return s;
  }
  const WireSize& thinner = table[hi - 1];
  const WireSize& thicker = table[hi];
  // Nearer the thinner when d / thinner <= thicker / d.
  const bool thin = diameter * diameter <= thinner.diameter * thicker.diameter;
  s.nearest = thin ? &thinner : &thicker;
  s.next = thin ? &thicker : &thinner;
  return s;
}

std::string_view size_label(const WireSize& size) {
  return size.name.ends_with(" mm") ? "metric wire" : size.name;
}

int diameter_decimals(double diameter) {
  if (!std::isfinite(diameter) || !(diameter > 0)) return 2;
  return std::max(0, 3 - static_cast<int>(std::floor(std::log10(diameter))));
}

}  // namespace workshop
