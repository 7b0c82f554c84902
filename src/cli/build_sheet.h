// The build plan of a design as the figures and lines of its printed build
// sheet: the few figures a builder needs at the bench, each on one line,
// and the advice on trimming with the warnings.
#pragma once

#include "cli/build_plan.h"
#include "cli/build_sheet_svg.h"

namespace cli {

// The sheet of `plan`, made for calculated design `d`; undefined figures
// are "---".
BuildSheet build_sheet_of(const BuildPlan& plan, const model::Design& d);

}  // namespace cli
