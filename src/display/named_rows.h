// Rows of a static table found by their name, and the names listed for a
// message or a --help line: the one lookup for the tables of inputs,
// results, match networks, ground models, wire systems and the inputs a
// search may vary. `name_of(row)` gives a row's name as a string_view.
#pragma once

#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace display {

// The first row of `rows` named `name`; nullptr when none is.
template <class Rows, class NameOf>
auto find_named(const Rows& rows, std::string_view name, NameOf name_of)
    -> std::add_pointer_t<std::add_const_t<std::remove_reference_t<decltype(*std::begin(rows))>>> {
  for (const auto& row : rows) {
    if (std::string_view(name_of(row)) == name) return &row;
  }
  return nullptr;
}

// "a, b, c": the names of `rows` in table order.
template <class Rows, class NameOf>
std::string names_of(const Rows& rows, NameOf name_of) {
  std::string names;
  for (const auto& row : rows) {
    if (!names.empty()) names += ", ";
    names += std::string_view(name_of(row));
  }
  return names;
}

// The names of `rows` in table order, one string each.
template <class Rows, class NameOf>
std::vector<std::string> name_list(const Rows& rows, NameOf name_of) {
  std::vector<std::string> names;
  for (const auto& row : rows) names.emplace_back(std::string_view(name_of(row)));
  return names;
}

}  // namespace display
