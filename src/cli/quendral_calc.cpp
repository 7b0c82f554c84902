// quendral-calc: the antenna design calculation from the command line. The
// work is in cli::run; here only the terminal and the standard file
// descriptors are looked at.
#include <unistd.h>

#include "cli/app.h"
#include "cli/terminal.h"
#include "cli/text_sink.h"

int main(int argc, char** argv) {
  cli::reserve_standard_descriptors();
  const cli::Surroundings surroundings{cli::output_columns(), cli::locale_is_utf8()};
  cli::FdSink out(STDOUT_FILENO), err(STDERR_FILENO);
  return cli::run(argc, argv, out, err, surroundings);
}
