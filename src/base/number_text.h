// Numbers as text for notes, errors and the full-precision output forms,
// independent of the locale: the shortest decimal that reads back as the
// value, and six significant digits for a note.
#pragma once

#include <string>

namespace base {

// Shortest decimal text that reads back as `value` ("0.1", "10.285714285714286");
// "---" for a value that is not finite. Locale-independent.
std::string shortest_text(double value);
// The same appended to `line`, without a string of its own: for rows
// written by the thousand.
void append_shortest(std::string& line, double value);

// `value` with 6 significant digits ("10.2856"), for notes.
std::string note_text(double value);

}  // namespace base
