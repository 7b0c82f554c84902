// posix_spawn of nec2c with its files in a mkdtemp folder. The wait for the
// child is interruptible: the signal handlers only set a flag, installed
// without SA_RESTART, so waitpid returns with EINTR, the child is ended and
// EngineInterrupted unwinds through the folder's owner, which removes it.
#include "nec/nec_engine.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "base/message.h"

extern char** environ;

namespace nec {
namespace {

constexpr std::array<int, 3> kCaughtSignals = {SIGINT, SIGTERM, SIGHUP};
volatile std::sig_atomic_t g_caught = 0;

void remember(int signal) {
  g_caught = signal;
}

struct SavedHandlers {
  std::array<struct sigaction, kCaughtSignals.size()> old{};
  std::array<bool, kCaughtSignals.size()> installed{};
};
SavedHandlers g_saved;

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string first_line(const std::string& text) {
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (line.find_first_not_of(" \t\r") != std::string::npos) return line;
  }
  return "";
}

// The environment with LC_ALL=C, so the engine writes its numbers with a
// decimal point.
std::vector<std::string> c_locale_environment() {
  std::vector<std::string> env;
  for (char** e = environ; *e != nullptr; ++e) {
    if (std::string_view(*e).rfind("LC_ALL=", 0) != 0) env.emplace_back(*e);
  }
  env.emplace_back("LC_ALL=C");
  return env;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
  std::vector<char*> out;
  for (auto& t : texts) out.push_back(t.data());
  out.push_back(nullptr);
  return out;
}

void throw_if_interrupted() {
  if (SignalCatcher::caught() != 0) throw EngineInterrupted{SignalCatcher::caught()};
}

}  // namespace

std::string printable(const std::string& text) {
  std::string out;
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[u >> 4];
      out += kHex[u & 15];
    } else {
      out += c;
    }
  }
  return out;
}

bool is_executable_file(const std::string& path) {
  struct stat st {};
  return stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && access(path.c_str(), X_OK) == 0;
}

std::optional<std::string> nec2c_on_path() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path != nullptr ? path : "");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    const std::string candidate = (dir.empty() ? "." : dir) + "/nec2c";
    if (is_executable_file(candidate)) return candidate;
  }
  return std::nullopt;
}

SignalCatcher::SignalCatcher() {
  g_caught = 0;
  for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
    struct sigaction current {};
    sigaction(kCaughtSignals[i], nullptr, &current);
    if (current.sa_handler == SIG_IGN) continue;  // as under nohup: leave it ignored
    struct sigaction catching {};
    catching.sa_handler = remember;
    sigemptyset(&catching.sa_mask);
    catching.sa_flags = 0;  // no SA_RESTART: a wait returns with EINTR
    g_saved.installed[i] = sigaction(kCaughtSignals[i], &catching, &g_saved.old[i]) == 0;
  }
}

SignalCatcher::~SignalCatcher() {
  for (std::size_t i = 0; i < kCaughtSignals.size(); ++i) {
    if (g_saved.installed[i]) sigaction(kCaughtSignals[i], &g_saved.old[i], nullptr);
    g_saved.installed[i] = false;
  }
}

int SignalCatcher::caught() {
  return g_caught;
}

Nec2cEngine::Nec2cEngine(std::string path) : path_(std::move(path)) {
  const char* tmp = std::getenv("TMPDIR");
  std::string pattern =
      std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/quendral-calc-nec-XXXXXX";
  if (mkdtemp(pattern.data()) == nullptr) {
    throw EngineError("no private folder for the NEC-2 engine's files under '" +
                      printable(pattern.substr(0, pattern.rfind('/'))) + "'");
  }
  folder_ = pattern;
}

Nec2cEngine::~Nec2cEngine() {
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
}

std::string Nec2cEngine::run(const std::string& deck) {
  throw_if_interrupted();
  const std::string in = folder_ + "/deck.nec", out = folder_ + "/output.txt",
                    log = folder_ + "/engine.log";
  {
    std::ofstream file(in, std::ios::binary | std::ios::trunc);
    file << deck;
    file.close();
    if (!file) throw EngineError("the deck cannot be written in '" + folder_ + "'");
  }
  std::remove(out.c_str());
  std::vector<std::string> args = {path_, "-i", in, "-o", out};
  std::vector<std::string> env = c_locale_environment();
  std::vector<char*> argv = pointers(args), envp = pointers(env);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, path_.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) {
    throw EngineError("the NEC-2 engine '" + printable(path_) + "' cannot be run; " +
                      std::string(kNec2cPackageHint));
  }
  int status = 0;
  bool ended = false;
  while (waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) throw EngineError("the NEC-2 engine's end cannot be awaited");
    if (SignalCatcher::caught() != 0 && !ended) {
      kill(pid, SIGTERM);
      ended = true;
    }
  }
  throw_if_interrupted();
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    const std::string why = WIFEXITED(status)
                                ? "exit status " + std::to_string(WEXITSTATUS(status))
                                : "ended by signal " + std::to_string(WTERMSIG(status));
    const std::string said = base::one_line(first_line(slurp(log)));
    throw EngineError("the NEC-2 engine '" + printable(path_) + "' failed (" + why + ")" +
                      (said.empty() ? "" : ": " + said));
  }
  std::string text = slurp(out);
  if (text.empty()) {
    throw EngineError("the NEC-2 engine '" + printable(path_) + "' wrote no output");
  }
  return text;
}

}  // namespace nec
