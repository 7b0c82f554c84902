// The cores a sweep may use: the affinity mask, held to the CPU quota of
// the process's control group or of any group above it, in cgroup v2 and
// v1, rounded up; no quota, or files that cannot be read or make no sense,
// leave the affinity.
#include "base/cores.h"

#include <gtest/gtest.h>

#include <map>

namespace base {
namespace {

// Paths are matched exactly and a missing one reads as nullopt, so a path that cgroup_cpus joins
// wrongly shows up as a quota not found.
class FakeFiles final : public SystemFiles {
 public:
  explicit FakeFiles(std::map<std::string, std::string> files) : files_(std::move(files)) {}
  std::optional<std::string> read(const std::string& path) const override {
    const auto f = files_.find(path);
    if (f == files_.end()) return std::nullopt;
    return f->second;
  }

 private:
  std::map<std::string, std::string> files_;
};

// Covers both overloads. The texts that give 0 do so for different reasons: "max" is recognised by
// name, "abc" does not parse, "-1" parses but is not positive, a period of 0 would divide by zero,
// and a third number spoils the period.
TEST(Cores, QuotaTexts) {
  struct Case {
    const char* cpu_max;
    int cpus;
  };
  const Case v2[] = {
      {"max 100000\n", 0},
      {"200000 100000\n", 2},
      {"150000 100000\n", 2},
      {"50000 100000\n", 1},
      {"100000 100000", 1},
      {"1 100000", 1},
      {"", 0},
      {"max", 0},
      {"abc 100000", 0},
      {"-1 100000", 0},
      {"100000 0", 0},
      {"100000 100000 7", 0},
      {"400000 100000 \n", 4},
  };
  for (const Case& c : v2) {
    SCOPED_TRACE(c.cpu_max);
    EXPECT_EQ(quota_cpus(c.cpu_max), c.cpus);
  }
  // The v1 form has no word for an absent quota: -1 parses as a number and is dropped by the sign
  // test in cpus_of, whereas "x" below never becomes a number.
  EXPECT_EQ(quota_cpus("-1\n", "100000\n"), 0);
  // 250000 over 100000 leaves 50000 after two whole CPUs, so a third is counted.
  EXPECT_EQ(quota_cpus("250000\n", "100000\n"), 3);
  EXPECT_EQ(quota_cpus("100000\n", "100000\n"), 1);
  EXPECT_EQ(quota_cpus("x", "100000"), 0);
}

// Runs the whole path from the text of /proc/self/cgroup to the final core count, with the
// affinity given as a number so that the result does not depend on the machine.
TEST(Cores, QuotasOfTheGroupAndItsAncestors) {
  struct Case {
    const char* name;
    std::map<std::string, std::string> files;
    // An affinity of 15 is above every quota listed with it, so a result of 15 means that no limit
    // was found and a smaller one names the quota that won.
    int affinity, cores;
  };
  // In the parent case the group's own 800000 over 100000 gives 8 and /a gives 1.5, rounded up to
  // 2, so the walk must go on after the first quota it finds. In the cpuacct case the quota files
  // do exist under /g; the result stays 15 only because that line does not set the v1 path.
  const Case cases[] = {
      {"no files", {}, 15, 15},
      {"v2 root without a limit",
       {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "max 100000\n"}},
       15,
       15},
      {"v2 container: its root holds the quota",
       {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "250000 100000\n"}},
       15,
       3},
      {"v2: the group's own quota",
       {{"/proc/self/cgroup", "0::/user.slice/job\n"},
        {"/sys/fs/cgroup/user.slice/job/cpu.max", "200000 100000\n"},
        {"/sys/fs/cgroup/user.slice/cpu.max", "max 100000\n"}},
       15,
       2},
      {"v2: a parent's quota is smaller",
       {{"/proc/self/cgroup", "0::/a/b\n"},
        {"/sys/fs/cgroup/a/b/cpu.max", "800000 100000\n"},
        {"/sys/fs/cgroup/a/cpu.max", "150000 100000\n"}},
       15,
       2},
      {"v1 with the cpu controller alone",
       {{"/proc/self/cgroup", "4:memory:/x\n1:cpu:/\n0::/\n"},
        {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "300000\n"},
        {"/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
       15,
       3},
      {"v1 without a quota",
       {{"/proc/self/cgroup", "1:cpu:/\n"},
        {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "-1\n"},
        {"/sys/fs/cgroup/cpu/cpu.cfs_period_us", "100000\n"}},
       15,
       15},
      {"v1 cpu,cpuacct in a group of its own",
       {{"/proc/self/cgroup", "3:cpu,cpuacct:/docker/abc\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_quota_us", "50000\n"},
        {"/sys/fs/cgroup/cpu,cpuacct/docker/abc/cpu.cfs_period_us", "100000\n"}},
       15,
       1},
      {"v1 cpuacct alone is not the cpu controller",
       {{"/proc/self/cgroup", "2:cpuacct:/g\n"},
        {"/sys/fs/cgroup/cpu/g/cpu.cfs_quota_us", "100000\n"},
        {"/sys/fs/cgroup/cpu/g/cpu.cfs_period_us", "100000\n"}},
       15,
       15},
      {"the affinity is smaller than the quota",
       {{"/proc/self/cgroup", "0::/\n"}, {"/sys/fs/cgroup/cpu.max", "800000 100000\n"}},
       2,
       2},
      {"a quota without its period is none",
       {{"/proc/self/cgroup", "1:cpu:/\n"}, {"/sys/fs/cgroup/cpu/cpu.cfs_quota_us", "100000\n"}},
       15,
       15},
      {"nonsense lines", {{"/proc/self/cgroup", "garbage\n::\n0:\n"}}, 15, 15},
      {"an affinity of none still gives one", {}, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(usable_cores(c.affinity, FakeFiles(c.files)), c.cores);
  }
}

// The real mask and quota differ between machines, so only the bounds are checked: a quota can
// lower the count below the affinity but not raise it.
TEST(Cores, ThisProcessHasOneAtLeast) {
  EXPECT_GE(affinity_cpus(), 1);
  EXPECT_GE(usable_cores(), 1);
  EXPECT_LE(usable_cores(), affinity_cpus());
}

}  // namespace
}  // namespace base
