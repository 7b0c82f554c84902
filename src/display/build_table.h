// The build of an antenna beyond the eight inputs, as quendral-calc names
// and shows it: the metals by name (which the conductors and which the
// winding may be, and the magnetic steels the model refuses), the limits of
// the hat and the sections, and the results a build adds to a design, each
// with its key, caption, unit text and decimals. The data screen shows none
// of them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "model/antenna_build.h"
#include "model/built_design.h"

namespace display {

struct MetalName {
  std::string_view name;  // as --conductor and --coil-wire take it
  model::Metal metal;
  bool conductor;  // --conductor may name it
  bool winding;    // --coil-wire may name it
};

// clang-format off
inline constexpr std::array<MetalName, 5> kMetalNames = {{
    {"copper", model::Metal::kCopper, true, true},
    {"aluminium", model::Metal::kAluminium, true, true},
    {"brass", model::Metal::kBrass, true, false},
    {"stainless", model::Metal::kStainless, true, false},
    {"silver", model::Metal::kSilver, false, true},
}};
// clang-format on

// Names of metals whose loss depends on a permeability the model does not
// know, refused by name.
inline constexpr std::array<std::string_view, 5> kMagneticMetals = {"steel", "iron", "galvanised",
                                                                    "galvanized", "copperweld"};

constexpr std::string_view metal_name(const MetalName& row) {
  return row.name;
}

// The name of `metal`.
std::string_view name_of(model::Metal metal);

// Limits of the hat and the sections.
inline constexpr int kMinHatSpokes = 2;  // one spoke's horizontal current would radiate
inline constexpr int kMaxHatSpokes = 64;
inline constexpr double kMinHatWireDia = 0.1;    // mm
inline constexpr double kDefaultHatWireDia = 2;  // mm
inline constexpr double kHatLengthInWires = 5;   // a spoke at least this many wire diameters
// A spoke longer than this fraction of a wavelength is more than a lumped
// capacitance.
inline constexpr double kLumpedHatWavelengths = 0.05;

// One result a build adds to a design, shown when `applies` says it does.
struct BuildResultRow {
  std::string_view key;      // CSV column and JSON name
  std::string_view caption;  // at most 37 characters
  std::string_view unit_text;
  int decimals;
  double (*value)(const model::BuiltDesign&);
  bool (*applies)(const model::BuiltDesign&);
};

// clang-format off
inline constexpr auto kBuildResultRows = std::to_array<BuildResultRow>({
    {"hat-capacitance", "Top hat capacitance", "pF, on the conductor above the coil", 2,
     [](const model::BuiltDesign& d) { return d.built.hat.PF; },
     [](const model::BuiltDesign& d) { return d.build.hat.present(); }},
    {"hat-current", "Current into the hat", "of the feedpoint current", 3,
     [](const model::BuiltDesign& d) { return d.built.TIP; },
     [](const model::BuiltDesign& d) { return d.build.hat.present(); }},
    {"hat-loss", "Hat wire loss", "ohms transformed to feedpoint, in the conductor loss", 3,
     [](const model::BuiltDesign& d) { return d.built.RHAT; },
     [](const model::BuiltDesign& d) { return d.build.hat.present(); }},
});
// clang-format on

// The resistivity of `metal` in micro-ohm cm.
double resistivity_micro_ohm_cm(model::Metal metal);

}  // namespace display
