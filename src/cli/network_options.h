// The ways quendral-calc offers to match the antenna to its feeder, by name:
// a network of separate components with the antenna as designed, the
// series inductance made as extra turns on the loading coil with a
// capacitor across the feedpoint, and the loading coil made short with a
// coil across the feedpoint. The last two exist only for a feedpoint
// resistance below the feeder's impedance.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "model/matching.h"

namespace cli {

struct NetworkOption {
  std::string_view name;   // --network value, CSV and JSON name
  std::string_view title;  // heading in the match table
  // The option in `m`; empty when the match has none of this kind.
  std::optional<model::MatchOption> (*pick)(const model::Match& m);
};

extern const std::array<NetworkOption, 3> kNetworkOptions;

// No network: the feeder on the bare feedpoint, the antenna as designed.
// Not a match (match leaves it out); response and retune offer it.
extern const NetworkOption kNoNetwork;

// The options response and retune choose from: kNetworkOptions, then
// kNoNetwork.
extern const std::array<NetworkOption, 4> kNetworkChoices;

// "l-network, extra-turns, shunt-coil, none".
std::string network_choice_names();

// The name of an option, as display::find_named takes it.
constexpr std::string_view network_option_name(const NetworkOption& o) {
  return o.name;
}

// The choice --network `text` names among kNetworkChoices, the first of
// kNetworkOptions when absent; throws base::Refusal for a name not among
// them.
const NetworkOption& chosen_network(const std::optional<std::string>& text);

}  // namespace cli
