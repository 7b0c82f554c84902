// A mistake on the command line or in an input file. The tool reports it as
// one line on stderr, naming the option and the value, writes nothing on
// stdout and ends with exit code 2.
#pragma once

#include <stdexcept>

namespace cli {

class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace cli
