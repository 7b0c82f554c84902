// The first option is the one every match has, as long as one is possible.
#include "cli/network_options.h"

#include "cli/named_choice.h"
#include "display/named_rows.h"

namespace cli {

// The order matters: the front entry is the default of chosen_network. The first lambda spells out
// its return type because a lambda converts only to a function pointer of the same return type,
// and m.separate is not itself an optional.
const std::array<NetworkOption, 3> kNetworkOptions = {{
    {"l-network", "L-network of separate components, the antenna as designed",
     [](const model::Match& m) -> std::optional<model::MatchOption> { return m.separate; }},
    {"extra-turns",
     "Series inductance as extra turns on the loading coil, a capacitor across the feedpoint",
     [](const model::Match& m) { return m.extra_turns; }},
    {"shunt-coil", "Loading coil made short, a coil across the feedpoint",
     [](const model::Match& m) { return m.shunt_coil; }},
}};

const NetworkOption kNoNetwork = {
    "none", "No network: the feeder on the bare feedpoint, the antenna as designed",
    [](const model::Match& m) -> std::optional<model::MatchOption> {
      return model::MatchOption{m.separate.coil, 0, m.separate.Z_ant, model::LNetwork{}};
    }};

// Copies taken by index: an option added to kNetworkOptions must be added here too, with the size
// raised.
const std::array<NetworkOption, 4> kNetworkChoices = {
    {kNetworkOptions[0], kNetworkOptions[1], kNetworkOptions[2], kNoNetwork}};

std::string network_choice_names() {
  return display::names_of(kNetworkChoices, network_option_name);
}

// Without text the reference is into kNetworkOptions, not its copy in kNetworkChoices, so compare
// options by name, not address.
const NetworkOption& chosen_network(const std::optional<std::string>& text) {
  if (!text) return kNetworkOptions.front();
  return named_choice(kNetworkChoices, network_option_name, *text, "--network", "a match");
}

}  // namespace cli
