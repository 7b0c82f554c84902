// A mistake on the command line or in an input file. The tool reports it as
// one line on stderr, naming the option and the value, writes nothing on
// stdout and ends with exit code 2.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "base/message.h"

namespace base {

class Refusal : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  // A value that cannot be taken: "<what>: '<text>' <why>", e.g.
  // "--height: '3,5' is not a number", the text as an excerpt. `what`
  // names where the value was given (an option, a key of an input file).
  Refusal(std::string_view what, std::string_view text, std::string_view why)
      : std::runtime_error(std::string(what) + ": '" + excerpt(text) + "' " + std::string(why)) {}
};

}  // namespace base
