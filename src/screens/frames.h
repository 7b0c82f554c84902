// The fixed labels of the data screen: the input labels of the header area
// (rows 1-4) and the result labels of the results area (rows 5-22). Each
// procedure clears its area and draws its labels once, leaving blank fields
// into which the values are later written in place.
//
// Header value fields, 8 columns: columns 27-34 (left) and 70-77 (right).
// Results value fields, 8 columns at column 38 of each label row, and the
// wire gauge in 3 columns at column 62 of row 6 of the area.
#pragma once

#include <string>

#include "console/console.h"
#include "console/grid.h"

namespace screens {

// Colours of the labels.
inline constexpr console::Attr kHeaderLabelAttr{console::colour::kLightGreen, console::colour::kRed,
                                                false};
inline constexpr console::Attr kResultLabelAttr{console::colour::kLightCyan, console::colour::kBlue,
                                                false};

// The label text of row `row` (1-4) of the header area and of row `row`
// (1-18) of the results area, from column 1, without trailing fill. The
// references stay valid for the whole run.
const std::string& header_label_line(int row);
const std::string& result_label_line(int row);

// Selects the header area, light green on red, clears it and writes the four label rows.
void draw_header_labels(console::Console& con);

// Selects the results area, light cyan on blue, clears it and writes the 18 label rows.
void draw_result_labels(console::Console& con);

}  // namespace screens
