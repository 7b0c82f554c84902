// The manual pages of the two programs, in roff for man(1).
// quendral-calc(1) is made from the tool's own --help texts: the top-level
// help for the description and the shared options, then one section per
// command with its summary, usage, own arguments and notes, then the exit
// codes. quendral(1) is made from the data screen's own tables: the
// inputs with their keys and limits and the step keys, so the page says
// what the program does.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "docs/help_text.h"

namespace docs {

// `text` made safe as roff running text: backslashes and hyphens escaped,
// a line that would start with a control character ('.' or ''') guarded.
std::string roff_text(std::string_view text);

// quendral-calc(1) from the top-level help `top` and the help of each
// command, in the order given (name, text).
std::string calc_manual_page(const HelpText& top,
                             const std::vector<std::pair<std::string, HelpText>>& commands,
                             std::string_view version);

// quendral-calc(1) from the tool itself.
std::string calc_manual_page();

// quendral(1), from the tables of inputs and data-screen keys.
std::string screen_manual_page();

}  // namespace docs
