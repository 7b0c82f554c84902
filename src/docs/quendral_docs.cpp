// quendral-docs DIR: writes the manual pages quendral.1 and quendral-calc.1
// and the bash completion quendral-calc.bash into DIR, for the build to
// install. Not installed itself.
#include <cstdio>
#include <fstream>
#include <string>

#include "docs/completion_script.h"
#include "docs/manual_page.h"

namespace {

bool write(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) std::fprintf(stderr, "quendral-docs: cannot write %s\n", path.c_str());
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: quendral-docs DIR\n");
    return 2;
  }
  const std::string dir = argv[1];
  const bool ok = write(dir + "/quendral.1", docs::screen_manual_page()) &&
                  write(dir + "/quendral-calc.1", docs::calc_manual_page()) &&
                  write(dir + "/quendral-calc.bash", docs::bash_completion());
  return ok ? 0 : 1;
}
