// The options of the build every command shares besides the eight inputs:
// the capacity hat, the metals and the coil's wire, as one table that the
// command line parser and the input file reader both go by, and their
// parsing into the model's build with the conductors' sections that
// --lower-dia and --upper-dia may list. Each parser throws base::Refusal
// naming the option (or the file's key) and the text as typed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/antenna_build.h"

namespace cli {

// The build's options as typed; empty when not given. A flag given is
// "true"; an input file may say "true" or "false".
struct BuildTexts {
  std::optional<std::string> hat_spokes, hat_length, hat_wire_dia, hat_ring;
  std::optional<std::string> conductor, coil_wire, wire_dia;
};

// The names of the metals the model knows for the conductors, or for the
// coil's wire (`winding`), in table order.
std::vector<std::string> metal_names(bool winding);

struct BuildOption {
  std::string_view name;       // the long option without "--", also its key in an input file
  std::string_view type_name;  // for --help; empty for a flag
  std::string_view help;
  std::optional<std::string> BuildTexts::*text;
  // The values it takes when it names one of a list, for shell completion.
  std::vector<std::string> (*choices)() = nullptr;
};

// clang-format off
inline constexpr std::array<BuildOption, 7> kBuildOptions = {{
    {"hat-spokes", "N", "a capacity hat at the top: N horizontal spokes (2 to 64), with --hat-length",
     &BuildTexts::hat_spokes},
    {"hat-length", "LENGTH",
     "the hat's spokes, from the antenna's axis to their tips (units: m, cm, mm, ft, in)",
     &BuildTexts::hat_length},
    {"hat-wire-dia", "LENGTH", "the diameter of the hat's wire (default 2 mm)",
     &BuildTexts::hat_wire_dia},
    {"hat-ring", "", "join the tips of the hat's spokes by a ring of the same wire",
     &BuildTexts::hat_ring},
    {"conductor", "METAL",
     "the metal of the conductors and the hat: copper (default), aluminium, brass or stainless",
     &BuildTexts::conductor, [] { return metal_names(false); }},
    {"coil-wire", "METAL", "the metal of the coil's wire: copper (default), aluminium or silver",
     &BuildTexts::coil_wire, [] { return metal_names(true); }},
    {"wire-dia", "WIRE",
     "the coil's wire in place of --coil-length, whose length is then found: mm (or with a "
     "unit), an AWG gauge such as 14awg, or a metric size such as 1.6mm",
     &BuildTexts::wire_dia},
}};
// clang-format on

// The row named `name` (without "--"); nullptr when none.
const BuildOption* find_build_option(std::string_view name);

// What --lower-dia and --upper-dia say in --help besides the diameter.
inline constexpr std::string_view kSectionsHelp =
    ", or sections DIA:LENGTH,...,DIA from the base (lower) or the coil (upper) up, the last "
    "taking the rest";

// `file` with every text `line` gives over it.
BuildTexts merged(const BuildTexts& file, const BuildTexts& line);

// The build of `texts` with the conductors' texts `lower` and `upper` (the
// --lower-dia and --upper-dia texts, sections when they are lists), its
// wire's shortest coil `shortest_coil` mm. The sections' diameters are as
// typed; the caller holds them to their limit.
model::AntennaBuild parse_build(const BuildTexts& texts, const std::optional<std::string>& lower,
                                const std::optional<std::string>& upper, double shortest_coil);

// --wire-dia: "1.628", "1.6mm", "0.064in", "14awg" or "14 AWG" (40 to 0000
// AWG), in mm, positive.
double parse_wire_dia(std::string_view text);

}  // namespace cli
