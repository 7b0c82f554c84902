// A conductor of sections as --lower-dia and --upper-dia take it:
// "DIA:LENGTH,DIA:LENGTH,...,DIA", each diameter as the option's own
// quantity (mm, or with a unit), each length a length (m, or with a unit),
// the last section without a length: it takes the rest of the conductor,
// whatever the coil's height. "12mm:0.6m,8mm:0.5m,5mm" is a three-piece
// whip. A text with neither ':' nor ',' is the plain diameter.
#pragma once

#include <string>
#include <string_view>

#include "model/antenna_build.h"

namespace cli {

// Whether `text` is a list of sections rather than one diameter.
bool is_section_list(std::string_view text);

// The sections of list `text` (is_section_list), 2 to model::kMaxSections,
// diameters as typed (not yet held to their limit). Throws base::Refusal
// naming `what` (the option or file key) for a list of the wrong shape, a
// number that is not a fitting quantity, a length that is not positive or
// too many sections.
model::SectionList parse_sections(std::string_view text, std::string_view what);

// The list as it is typed back: "12mm:0.6m,8mm:0.5m,5mm", at full precision.
std::string sections_text(const model::SectionList& list);

// The diameter (mm) of the section that meets the coil: the last of the
// lower conductor's, the first of the upper's.
double coil_side_dia(const model::SectionList& list, bool upper);

}  // namespace cli
