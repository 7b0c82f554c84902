// Limits and look-ups over the table of inputs.
#include "display/input_table.h"

#include <cmath>

#include "display/named_rows.h"

namespace display {

double hold(const Limits& limits, double value) {
  // Quiet comparisons: a NaN value fails both and raises no exception.
  if (limits.lower && std::isless(value, *limits.lower)) value = *limits.lower;
  if (limits.upper && std::isgreater(value, *limits.upper)) value = *limits.upper;
  return value;
}

void hold_pass_limits(model::Design& d) {
  for (const InputRow& row : kInputRows) {
    double& value = d.*row.member;
    value = hold(row.pass, value);
  }
}

model::Design held_inputs(const model::Inputs& given) {
  model::Design d;
  for (const InputRow& row : kInputRows) d.*row.member = hold(row.typed, given[row.input]);
  hold_pass_limits(d);
  return d;
}

const InputRow* find_input(std::string_view option) {
  return find_named(kInputRows, option, input_option);
}

std::string input_names() {
  return names_of(kInputRows, input_option);
}

}  // namespace display
