// The feeder options that response, match, trim, ground, build and retune
// share: a cable from the table of common 50-ohm cables by name (--feeder)
// and its length (--feeder-length), or any other line from its loss at one
// or more frequencies (--feeder-loss), its velocity factor (--feeder-vf)
// and its impedance (--feeder-z0), which also override a named cable's.
// The names here are the command line's; the figures are the model's
// (model/coax_table.h). Each parser throws Refusal naming the option.
#pragma once

#include <optional>
#include <string>

#include "cli/commands.h"
#include "model/coax_table.h"
#include "model/feeder_line.h"

namespace cli {

// A cable of the table as the command line names it.
struct CableName {
  std::string_view name;   // --feeder value, JSON "cable"
  std::string_view title;  // as its makers sell it
  model::Coax coax;
};

extern const std::array<CableName, 8> kCableNames;

constexpr std::string_view cable_name(const CableName& c) {
  return c.name;
}

// "lmr-400, lmr-240, ...".
std::string cable_names();

// Limits of the feeder's length, m.
inline constexpr double kMaxFeederLength = 10000;
// Published or measured points --feeder-loss takes at most.
inline constexpr int kMaxLossPoints = 20;

struct FeederTexts {
  std::optional<std::string> feeder, length, loss, vf, z0;
};

void add_feeder_options(Arguments& arguments, FeederTexts& texts);

// The feeder as the options describe it.
struct Feeder {
  model::FeederLine line;
  std::string cable;  // the --feeder name, or "" for a line of --feeder-loss
  // "20 m of RG-58C/U" for a cable of the table as it is; "" for another
  // line or a cable whose figures were overridden.
  std::string cable_title;
};

// The feeder of `texts`, none when no feeder option was given. Refused: an
// unknown cable (with the list), a missing length, a line without
// --feeder-loss and --feeder-vf, RG-8X without --feeder-vf (its makers'
// velocity factors differ), and a value out of its limits.
std::optional<Feeder> parse_feeder(const FeederTexts& texts);

// `f` in one line for a title, with its matched loss at F (MHz): "20 m of
// RG-58C/U, 0.76 dB matched loss at 7 MHz", or for another line "20 m of
// line, 3.80 dB per 100 m at 7 MHz, vf 0.66, 50 ohms, ...".
std::string feeder_heading(const Feeder& f, double F);

}  // namespace cli
