// How many cores the process may use: the CPUs its affinity mask allows
// (taskset, a container's cpuset), no more than its control group's CPU
// quota gives it (cgroup v2 cpu.max, v1 cpu.cfs_quota_us over
// cpu.cfs_period_us, rounded up), at least one. The files are read through
// a small interface, with a fake in the tests.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace base {

// The system's files as text.
class SystemFiles {
 public:
  virtual ~SystemFiles() = default;
  // The content of the file at `path`; nullopt when it cannot be read.
  virtual std::optional<std::string> read(const std::string& path) const = 0;
};

// The real files.
class RealSystemFiles final : public SystemFiles {
 public:
  std::optional<std::string> read(const std::string& path) const override;
};

// The CPUs a quota of CPU time gives, rounded up: from a cgroup v2
// cpu.max ("max 100000" for none, "150000 100000" for 1.5 CPUs), or from
// v1's quota and period in microseconds (a quota of -1 for none). 0 for no
// limit or a text that is not one.
int quota_cpus(std::string_view cpu_max);
int quota_cpus(std::string_view quota_us, std::string_view period_us);

// The fewest CPUs any quota allows to the control groups of
// /proc/self/cgroup and their ancestors, under /sys/fs/cgroup (v2) and
// /sys/fs/cgroup/cpu or cpu,cpuacct (v1), read through `files`; 0 when
// none limits it.
int cgroup_cpus(const SystemFiles& files);

// min(`affinity_cpus`, cgroup_cpus(files)) where a quota limits it, at
// least 1.
int usable_cores(int affinity_cpus, const SystemFiles& files);

// The CPUs of this process's affinity mask (1 when it cannot be read).
int affinity_cpus();

// usable_cores of this process on the real files.
int usable_cores();

}  // namespace base
