// The three forms of the nec command on stdout: the card deck itself, a
// CSV row per wire of the deck, or JSON of the design with the deck's
// ground, radials (null without), wires, coil load, cautions and text
// under "nec".
#pragma once

#include <string>

#include "cli/output_form.h"
#include "model/built_design.h"
#include "model/design.h"
#include "nec/nec_deck.h"

namespace cli {

// Deck `m` of design `d`, whose text is `deck`, in `form`.
std::string nec_output(Form form, const nec::NecModel& m, const model::BuiltDesign& d,
                       const std::string& deck);

}  // namespace cli
