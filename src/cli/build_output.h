// The three forms of the build command on stdout: the build sheet as
// sections of captioned figures with the trimming advice and the warnings,
// then the design; CSV of the design's columns and every figure; or JSON of
// the design with the figures under "build".
#pragma once

#include <string>

#include "cli/output_form.h"
#include "model/built_design.h"
#include "model/design.h"
#include "workshop/build_plan.h"
#include "workshop/wire_table.h"

namespace cli {

// Plan `p` of calculated design `d`, its wire from `system`, in `form`.
std::string build_output(Form form, const workshop::BuildPlan& p, const model::BuiltDesign& d,
                         workshop::WireSystem system);

}  // namespace cli
