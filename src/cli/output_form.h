// The three forms of every command's output on stdout: an aligned table for
// reading (the data screen's captions, units and roundings), CSV for a
// spreadsheet and JSON for a program, both at full precision.
#pragma once

namespace cli {

enum class Form { kTable, kCsv, kJson };

}  // namespace cli
