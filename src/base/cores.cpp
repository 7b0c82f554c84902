// A control group is limited by its own quota and by every ancestor's, so
// each level from the process's group up to the root is read, in both
// hierarchies; inside a container the root of the mount is the
// container's own group, and a path of the host that is not mounted there
// is simply not found.
#include "base/cores.h"

#include <sched.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <climits>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

namespace base {
namespace {

constexpr std::string_view kBlanks = " \t\n";

// The result is a view into the caller's buffer, so it must not outlive that text. Text of blanks
// alone gives an empty view.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// A whole number that is all of `text` but its surrounding blanks.
std::optional<long long> whole_number(std::string_view text) {
  // from_chars skips no leading blanks, and sysfs files end in a line feed, so both ends are
  // trimmed before parsing.
  text = trimmed(text);
  long long value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // A number too large for long long fails through `ec`; one followed by other text, such as
  // "100000 7", fails because `end` stops early.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// 0 stands for no limit throughout this file, so a missing, zero or negative part ends here,
// before the division.
int cpus_of(std::optional<long long> quota, std::optional<long long> period) {
  if (!quota || !period || *quota <= 0 || *period <= 0) return 0;
  // Quota 150000 over period 100000 is 1 with a remainder of 50000, hence 2. Testing the remainder
  // avoids adding to the quota, which could overflow.
  const long long cpus = *quota / *period + (*quota % *period != 0 ? 1 : 0);
  return static_cast<int>(std::min<long long>(cpus, INT_MAX));
}

// "/a/b" as "/a/b", "/a" and "" (the root of the hierarchy).
std::vector<std::string> self_and_ancestors(std::string_view path) {
  std::vector<std::string> out;
  std::string p(trimmed(path));
  while (!p.empty() && p.back() == '/') p.pop_back();
  // Each pass shortens `p` until the root, pushed last as "", ends the loop. "/" is already ""
  // here and gives the root alone.
  for (;;) {
    out.push_back(p);
    if (p.empty()) return out;
    const auto slash = p.rfind('/');
    p.erase(slash == std::string::npos ? 0 : slash);
  }
}

// Entries are compared whole: "cpu,cpuacct" matches by its first entry, while "cpuacct" alone does
// not.
bool names_cpu_controller(std::string_view controllers) {
  std::size_t start = 0;
  while (start <= controllers.size()) {
    const std::size_t comma = std::min(controllers.find(',', start), controllers.size());
    if (controllers.substr(start, comma - start) == "cpu") return true;
    start = comma + 1;
  }
  return false;
}

struct GroupPaths {
  std::string v2, v1;  // "" for the root
};

// The lines of /proc/self/cgroup are ID:CONTROLLERS:PATH; v2's is
// 0::PATH.
GroupPaths group_paths(const SystemFiles& files) {
  // Both paths stay "" when the file cannot be read, so cgroup_cpus still tries the root of each
  // mount.
  GroupPaths paths;
  const std::optional<std::string> text = files.read("/proc/self/cgroup");
  if (!text) return paths;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    const auto first = line.find(':');
    // Only the first two colons split the line; any later one belongs to the path.
    const auto second = first == std::string::npos ? first : line.find(':', first + 1);
    if (second == std::string::npos) continue;
    const std::string_view id = std::string_view(line).substr(0, first);
    const std::string_view controllers =
        std::string_view(line).substr(first + 1, second - first - 1);
    const std::string path = line.substr(second + 1);
    if (id == "0" && controllers.empty()) paths.v2 = path;
    if (names_cpu_controller(controllers)) paths.v1 = path;
  }
  return paths;
}

}  // namespace

std::optional<std::string> RealSystemFiles::read(const std::string& path) const {
  std::ifstream in(path);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return text.str();
}

int quota_cpus(std::string_view cpu_max) {
  cpu_max = trimmed(cpu_max);
  const auto blank = cpu_max.find_first_of(kBlanks);
  if (blank == std::string_view::npos) return 0;
  const std::string_view quota = cpu_max.substr(0, blank);
  if (quota == "max") return 0;
  // The rest must be a single number: for "100000 100000 7" it is "100000 7", which whole_number
  // refuses, so the answer is 0.
  return cpus_of(whole_number(quota), whole_number(cpu_max.substr(blank)));
}

int quota_cpus(std::string_view quota_us, std::string_view period_us) {
  return cpus_of(whole_number(quota_us), whole_number(period_us));
}

int cgroup_cpus(const SystemFiles& files) {
  int fewest = 0;
  const auto consider = [&fewest](int cpus) {
    // `fewest` at 0 means no limit found yet, so the first positive count is taken whatever its
    // size.
    if (cpus > 0 && (fewest == 0 || cpus < fewest)) fewest = cpus;
  };
  const GroupPaths paths = group_paths(files);
  for (const std::string& group : self_and_ancestors(paths.v2)) {
    if (const auto text = files.read("/sys/fs/cgroup" + group + "/cpu.max")) {
      consider(quota_cpus(*text));
    }
  }
  // The controller may be mounted under either name. Meeting the same quota under both leaves the
  // minimum unchanged.
  for (const char* mount : {"/sys/fs/cgroup/cpu", "/sys/fs/cgroup/cpu,cpuacct"}) {
    for (const std::string& group : self_and_ancestors(paths.v1)) {
      const std::string dir = mount + group;
      const auto quota = files.read(dir + "/cpu.cfs_quota_us");
      const auto period = files.read(dir + "/cpu.cfs_period_us");
      if (quota && period) consider(quota_cpus(*quota, *period));
    }
  }
  return fewest;
}

int usable_cores(int affinity, const SystemFiles& files) {
  const int quota = cgroup_cpus(files);
  // A quota of 0 must stay out of the minimum, or no limit would turn into a single core.
  const int cores = quota > 0 ? std::min(affinity, quota) : affinity;
  return std::max(cores, 1);
}

int affinity_cpus() {
  for (int cpus = 1024; cpus <= (1 << 20); cpus *= 2) {
    cpu_set_t* set = CPU_ALLOC(cpus);
    if (set == nullptr) break;
    const std::size_t size = CPU_ALLOC_SIZE(cpus);
    // CPU_ALLOC does not clear the set, and CPU_COUNT_S counts every bit of it.
    CPU_ZERO_S(size, set);
    const bool read = ::sched_getaffinity(0, size, set) == 0;
    // Saved at once, since CPU_FREE may change errno before it is tested.
    const int error = errno;
    const int count = read ? CPU_COUNT_S(size, set) : 0;
    CPU_FREE(set);
    if (read) return std::max(count, 1);
    if (error != EINVAL) break;  // EINVAL: a mask larger than `cpus`
  }
  // hardware_concurrency may return 0 when the number is not known.
  return std::max(static_cast<int>(std::thread::hardware_concurrency()), 1);
}

int usable_cores() {
  return usable_cores(affinity_cpus(), RealSystemFiles());
}

}  // namespace base
