// A name the command line chooses from a table (an input to sweep, a result
// to chart, a match network, a ground model, a wire system, an input to
// search), found as display::find_named finds it, or refused in the one
// shape every such refusal has: "<what>: '<text>' is not <kind> (use <the
// names>)".
#pragma once

#include <string>
#include <string_view>

#include "base/refusal.h"
#include "display/named_rows.h"

namespace cli {

template <class Rows, class NameOf>
const auto& named_choice(const Rows& rows, NameOf name_of, std::string_view text,
                         std::string_view what, std::string_view kind) {
  const auto* row = display::find_named(rows, text, name_of);
  if (row == nullptr) {
    throw base::Refusal(
        what, text,
        "is not " + std::string(kind) + " (use " + display::names_of(rows, name_of) + ")");
  }
  return *row;
}

}  // namespace cli
