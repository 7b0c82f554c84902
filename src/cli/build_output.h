// The three forms of the build command on stdout: the build sheet as
// sections of captioned figures with the trimming advice and the warnings,
// then the design; CSV of the design's columns and every figure; or JSON of
// the design with the figures under "build".
#pragma once

#include <string>
#include <vector>

#include "cli/figures_output.h"
#include "cli/output_form.h"
#include "model/built_design.h"
#include "model/design.h"
#include "workshop/build_plan.h"
#include "workshop/wire_table.h"

namespace cli {

// A section the sheet adds for an option of its own (a feeder, a band,
// several bands): its title, its figures, and lines after them; in JSON
// the lines go under "<key>-notes".
struct BuildSection {
  std::string key;
  std::string title;
  std::vector<Figure> rows;
  std::vector<std::string> lines;
};

// Plan `p` of calculated design `d`, its wire from `system`, in `form`; the
// `extra` sections after the sheet's own.
std::string build_output(Form form, const workshop::BuildPlan& p, const model::BuiltDesign& d,
                         workshop::WireSystem system, const std::vector<BuildSection>& extra = {});

}  // namespace cli
