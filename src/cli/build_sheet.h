// The build plan of a design as the figures and lines of its printed build
// sheet: the few figures a builder needs at the bench, each on one line,
// the advice on trimming with the warnings, and the footer with the
// program's version and the date.
#pragma once

#include <ctime>
#include <string>

#include "model/built_design.h"
#include "pictures/build_sheet_svg.h"
#include "workshop/build_plan.h"

namespace cli {

// The sheet of `plan`, made for calculated design `d`; undefined figures
// are "---".
pictures::BuildSheet build_sheet_of(const workshop::BuildPlan& plan, const model::BuiltDesign& d);

// The last second SOURCE_DATE_EPOCH may give: 9999-12-31 23:59:59 UTC.
inline constexpr long long kLatestEpoch = 253402300799;

// The date of the sheet, "2024-05-01" in UTC: of `source_date_epoch`, the
// text of SOURCE_DATE_EPOCH (seconds since 1970-01-01 UTC, so that a sheet
// can be made again byte for byte), when it is set (not null), else of
// `now`. Throws base::Refusal naming SOURCE_DATE_EPOCH when its text is
// not a whole number of seconds from 0 to kLatestEpoch.
std::string sheet_date(const char* source_date_epoch, std::time_t now);

// The sheet's footer: the program and its version, and `date`.
std::string sheet_footer(const std::string& date);

}  // namespace cli
