// The build plan of a design as the figures and lines of its printed build
// sheet: the few figures a builder needs at the bench, each on one line,
// and the advice on trimming with the warnings.
#pragma once

#include "model/built_design.h"
#include "pictures/build_sheet_svg.h"
#include "workshop/build_plan.h"

namespace cli {

// The sheet of `plan`, made for calculated design `d`; undefined figures
// are "---".
pictures::BuildSheet build_sheet_of(const workshop::BuildPlan& plan, const model::BuiltDesign& d);

}  // namespace cli
