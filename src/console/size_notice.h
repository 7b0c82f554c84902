// The notice the real terminal shows while it is smaller than the console's
// 80 x 25: one sentence with the needed and the present size, wrapped into
// the terminal's width so that all of it stays readable on a narrow one.
#pragma once

#include <string>
#include <vector>

namespace console {

// The notice for a terminal of `term_columns` x `term_rows` (both >= 1), as
// lines of at most `term_columns` characters, broken between words; a size
// such as "80 x 25;" is never broken unless it alone is wider than a line. At
// most `term_rows` lines: what does not fit is left out.
std::vector<std::string> size_notice_lines(int term_columns, int term_rows);

}  // namespace console
