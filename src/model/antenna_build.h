// How the antenna is built beyond the eight inputs: the conductors below
// and above the coil as chains of sections of their own diameters (a
// telescoping mast, a whip on top), a capacity hat of horizontal spokes at
// the top, and the metals of the conductors and of the coil's winding. A
// build with one section each side, no hat and copper throughout is the
// design of the eight inputs alone (is_plain). Pure data: no text, no
// option names.
//
// Units: section and hat lengths in metres, diameters in millimetres,
// conductivities in siemens per metre.
#pragma once

#include <array>
#include <cmath>

namespace model {

// The metals the model knows. Each is non-magnetic, so its skin-effect loss
// goes with the square root of its resistivity alone.
enum class Metal { kCopper, kAluminium, kBrass, kStainless, kSilver };

struct MetalProperty {
  Metal metal;
  double conductivity;  // S/m at 20 C
};

// Conductivities at 20 C. Copper is the International Annealed Copper
// Standard, 58.0 MS/m (1.7241 micro-ohm cm), whose loss the model's own
// conductor and winding formulas give; the others are the reciprocals of
// handbook resistivities: aluminium 2.65 and silver 1.59 micro-ohm cm (CRC
// Handbook of Chemistry and Physics, the pure metals at 20 C), cartridge
// brass (C26000, 70/30) 6.2 micro-ohm cm and type 304 stainless steel
// (annealed) 72 micro-ohm cm (ASM Metals Handbook).
inline constexpr std::array<MetalProperty, 5> kMetalProperties = {{
    {Metal::kCopper, 5.8e7},
    {Metal::kAluminium, 1 / 2.65e-8},
    {Metal::kBrass, 1 / 6.2e-8},
    {Metal::kStainless, 1 / 7.2e-7},
    {Metal::kSilver, 1 / 1.59e-8},
}};

// The conductivity (S/m) of `metal`.
constexpr double conductivity(Metal metal) {
  for (const MetalProperty& p : kMetalProperties) {
    if (p.metal == metal) return p.conductivity;
  }
  return kMetalProperties.front().conductivity;
}

// The resistivity of `metal` over copper's: the factor by which a frequency
// scales the skin-effect loss of copper to that of the metal, since the
// surface resistance sqrt(pi f mu0 rho) depends on f rho alone. 1 exactly
// for copper.
constexpr double resistivity_over_copper(Metal metal) {
  return conductivity(Metal::kCopper) / conductivity(metal);
}

// At most this many sections in one conductor.
inline constexpr int kMaxSections = 8;

// One section of a conductor: its diameter and, for every section but the
// last, its length; the last takes whatever length the coil leaves.
struct Section {
  double DIA = 0;  // mm
  double LEN = 0;  // m; not used for the last section
};

// The sections of one conductor, in order away from the base (below the
// coil) or away from the coil (above it). count 0 is a uniform conductor
// of the design's own diameter, DIA1 or DIA2; otherwise 2 to kMaxSections.
struct SectionList {
  int count = 0;
  std::array<Section, kMaxSections> at{};

  bool uniform() const { return count == 0; }
  // The sum of the lengths given, those of all sections but the last (m).
  double given_length() const {
    double sum = 0;
    for (int i = 0; i + 1 < count; ++i) sum += at[static_cast<std::size_t>(i)].LEN;
    return sum;
  }
};

// A capacity hat at the top: `spokes` horizontal wires of `length` m from
// the antenna's axis, evenly around it, optionally joined at their tips by
// a ring of the same wire. No hat when spokes is 0.
struct Hat {
  int spokes = 0;
  double length = 0;    // m, from the axis to a spoke's tip
  double wire_dia = 2;  // mm
  bool ring = false;

  bool present() const { return spokes > 0; }
};

// The wire the coil is wound from, when it is given: the coil's length is
// then found so that the model's wire is this one, from `shortest` (the
// coil length's lower limit, mm) up to the antenna's height.
struct GivenWire {
  double dia = 0;       // mm; 0 when the coil length is an input
  double shortest = 0;  // mm

  bool given() const { return dia > 0; }
};

struct AntennaBuild {
  SectionList lower;  // from the base up to the coil
  SectionList upper;  // from the coil up to the top
  Hat hat;
  Metal conductor = Metal::kCopper;  // the sections and the hat
  Metal winding = Metal::kCopper;    // the coil's wire
  GivenWire wire;

  // One section each side, no hat, copper, the coil's length given: the
  // eight inputs alone.
  bool plain() const {
    return lower.uniform() && upper.uniform() && !hat.present() && conductor == Metal::kCopper &&
           winding == Metal::kCopper && !wire.given();
  }
};

}  // namespace model
