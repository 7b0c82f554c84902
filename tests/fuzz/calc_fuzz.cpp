// Fuzzes quendral-calc's whole command line, run in process on fake sinks:
// the input is the arguments, each ended by a NUL, then after an empty
// argument (a second NUL) the body of an input file, which an argument "@"
// names. Whatever comes: no crash, no hang; the exit code is 0, 2 for a
// refused command (nothing on stdout, one line on stderr), or 1 only when
// the output outgrew the sink that stands for stdout; stderr never holds a
// control character but its line ends; stdout never shows "nan" or "inf",
// and a JSON document on it parses.
//
// Arguments that would reach outside the process are left out: any with a
// '/' (a path of the machine), "output" or "svg" (--output and --svg write
// files), "check" and build's "--nec" (a NEC-2 engine run). A sweep makes
// its rows in the calling thread (--jobs 1, appended; an input's own --jobs
// is left out): worker threads would only make rows past the 1 MiB sink
// that stops it.
// Seeds for every command are in corpus/calc and its words in calc.dict
// (-dict=tests/fuzz/calc.dict).
//
// An input's time goes mostly to the fuzzer's own work over the coverage of
// the whole tool and to the address sanitizer's bookkeeping of allocations;
// the stack of an allocation is not recorded (malloc_context_size=0), which
// leaves a fault's report its own stack and saves a fifth of the time.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "cli/app.h"
#include "cli/text_sink.h"

namespace {

// Output beyond this is cut off as a full disk would cut it.
constexpr std::size_t kOutputBytes = 1 << 20;

int body_fd = -1;
std::string body_path;

struct FuzzCase {
  std::vector<std::string> args;
  std::string body;
};

FuzzCase split(const std::uint8_t* data, std::size_t size) {
  FuzzCase c;
  std::string arg;
  std::size_t i = 0;
  for (; i < size; ++i) {
    if (data[i] != 0) {
      arg += static_cast<char>(data[i]);
      continue;
    }
    if (arg.empty()) {
      ++i;
      break;
    }
    c.args.push_back(std::move(arg));
    arg.clear();
  }
  if (!arg.empty()) c.args.push_back(arg);
  c.body.assign(reinterpret_cast<const char*>(data) + std::min(i, size), size - std::min(i, size));
  return c;
}

bool reaches_outside(const std::string& arg) {
  return arg.find('/') != std::string::npos || arg.find("output") != std::string::npos ||
         arg.find("svg") != std::string::npos || arg == "check" || arg == "--nec" ||
         arg.rfind("--nec=", 0) == 0;
}

// An argument the harness sets itself.
bool set_by_the_harness(const std::string& arg) {
  return arg.find("jobs") != std::string::npos;
}

void write_body(const std::string& body) {
  if (ftruncate(body_fd, 0) != 0) __builtin_trap();
  if (!body.empty() &&
      pwrite(body_fd, body.data(), body.size(), 0) != static_cast<ssize_t>(body.size())) {
    __builtin_trap();
  }
}

bool is_non_finite_word(std::string word) {
  for (char& c : word) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c);
  while (!word.empty() && (word.front() == '-' || word.front() == '+')) word.erase(0, 1);
  return word == "nan" || word == "inf" || word == "infinity";
}

void check_stdout(const std::string& out) {
  std::string word;
  for (const char c : out + " ") {
    const bool part = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-' || c == '+';
    if (part) {
      word += c;
      continue;
    }
    if (is_non_finite_word(word)) __builtin_trap();
    word.clear();
  }
  if (!out.empty() && out.front() == '{' && !nlohmann::json::accept(out)) __builtin_trap();
}

void check_stderr(const std::string& err) {
  for (std::size_t i = 0; i < err.size(); ++i) {
    const auto c = static_cast<unsigned char>(err[i]);
    if ((c < 0x20 && c != '\n') || c == 0x7f) __builtin_trap();
  }
  if (!err.empty() && err.back() != '\n') __builtin_trap();
}

}  // namespace

extern "C" const char* __asan_default_options() {
  return "malloc_context_size=0";
}

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
  body_fd = memfd_create("calc-fuzz-input", 0);
  if (body_fd < 0) __builtin_trap();
  body_path = "/proc/self/fd/" + std::to_string(body_fd);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzCase c = split(data, size);
  for (const auto& arg : c.args) {
    if (reaches_outside(arg) || set_by_the_harness(arg)) return 0;
  }
  if (!c.args.empty() && c.args.front() == "sweep") {
    c.args.push_back("--jobs");
    c.args.push_back("1");
  }
  write_body(c.body);
  std::vector<const char*> argv = {"quendral-calc"};
  for (auto& arg : c.args) {
    if (arg == "@") arg = body_path;
    argv.push_back(arg.c_str());
  }
  cli::StringSink out(kOutputBytes, ENOSPC), err;
  const int code = cli::run(static_cast<int>(argv.size()), argv.data(), out, err, {});
  check_stderr(err.text());
  if (!out.failed()) check_stdout(out.text());
  switch (code) {
    case 0:
      break;
    case cli::kUsageExit:
      if (!out.text().empty()) __builtin_trap();
      if (std::count(err.text().begin(), err.text().end(), '\n') != 1) __builtin_trap();
      break;
    case cli::kFaultExit:
      if (!out.failed()) __builtin_trap();  // an internal error
      break;
    default:
      __builtin_trap();
  }
  return 0;
}
