// quendral-calc: the antenna design calculation from the command line. The
// work is in cli::run; here only the terminal is looked at.
#include <iostream>

#include "cli/app.h"
#include "cli/terminal.h"

int main(int argc, char** argv) {
  const cli::Surroundings surroundings{cli::output_columns(), cli::locale_is_utf8()};
  return cli::run(argc, argv, std::cout, std::cerr, surroundings);
}
