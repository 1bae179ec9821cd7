// The cost of the memory details: the pass over every process with a thousand more of them alive,
// on the real /proc, and a refresh of every other figure on a fixture tree.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

#include "runtime/linux/LinuxSystemFacts.h"
#include "runtime/linux/LocalMemoryDetails.h"
#include "runtime/linux/LocalMemorySource.h"
#include "runtime/linux/ProcessScan.h"

namespace {

// Children that sleep until they are ended, and end with their parent should it die first.
class SleepingChildren {
 public:
  explicit SleepingChildren(int count) {
    const pid_t parent = ::getpid();
    for (int i = 0; i < count; ++i) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);
        for (;;) ::pause();
      }
      if (pid > 0) m_pids.push_back(pid);
    }
  }
  ~SleepingChildren() {
    for (const pid_t pid : m_pids) ::kill(pid, SIGKILL);
    for (const pid_t pid : m_pids) ::waitpid(pid, nullptr, 0);
  }
  size_t size() const { return m_pids.size(); }

 private:
  std::vector<pid_t> m_pids;
};

void BM_ProcessPassWithAThousandMore(benchmark::State& state) {
  SleepingChildren children(1000);
  if (children.size() != 1000) {
    state.SkipWithError("could not start 1,000 children");
    return;
  }
  qv::ProcessScan scan("/proc");
  uint64_t counted = 0;
  for (auto _ : state) {
    const auto list = scan.scan(10);
    counted = list.counted;
    benchmark::DoNotOptimize(list.top.data());
  }
  state.counters["processes"] = static_cast<double>(counted);
}
BENCHMARK(BM_ProcessPassWithAThousandMore)->Unit(benchmark::kMillisecond)->UseRealTime();

// The statm pass alone, without the names and the one proportional share of the list.
void BM_StatmPassWithAThousandMore(benchmark::State& state) {
  SleepingChildren children(1000);
  if (children.size() != 1000) {
    state.SkipWithError("could not start 1,000 children");
    return;
  }
  qv::ProcessScan scan("/proc");
  for (auto _ : state) benchmark::DoNotOptimize(scan.scan(0).counted);
}
BENCHMARK(BM_StatmPassWithAThousandMore)->Unit(benchmark::kMillisecond)->UseRealTime();

qv::DetailsRoots fixtureRoots(const char* tree) {
  const std::string root = std::string(QV_LINUX_FIXTURES) + "/" + tree;
  return {root + "/proc", root + "/sys", root};
}

// Everything the details window shows but the processes, and the machine's identity it reads once.
void BM_DetailsRefreshOnFixture(benchmark::State& state) {
  qv::LocalMemoryDetails details(fixtureRoots("desktop"), 4096);
  qv::MemoryCgroupReader cgroup(fixtureRoots("cgroup-v2-limit").proc, fixtureRoots("cgroup-v2-limit").sys);
  constexpr unsigned parts = qv::PhysicalPart | qv::SwapPart | qv::PressurePart | qv::CountersPart;
  for (auto _ : state) {
    auto figures = details.details(parts);
    figures.cgroup = cgroup.read(qv::CgroupReading::Everything);
    benchmark::DoNotOptimize(figures.physical.total);
  }
}
BENCHMARK(BM_DetailsRefreshOnFixture)->Unit(benchmark::kMicrosecond);

// What the container rule adds to each of the main window's samples: the cgroup's limit files.
void BM_SampleInAContainer(benchmark::State& state) {
  const auto roots = fixtureRoots("cgroup-v2-limit");
  qv::LinuxSystemFacts machine(roots.proc, roots.sys);
  qv::ScopedSystemFacts scope(machine);
  qv::LocalMemorySource source;
  for (auto _ : state) {
    const auto sample = source.sample(qv::SampleScope::System);
    benchmark::DoNotOptimize(sample.totalPhys);
  }
}
BENCHMARK(BM_SampleInAContainer)->Unit(benchmark::kMicrosecond);

// The main window's sample on this machine, its cgroup included, against one without the cgroup.
void BM_SampleOnThisMachine(benchmark::State& state) {
  qv::LocalMemorySource source;
  for (auto _ : state) benchmark::DoNotOptimize(source.sample(qv::SampleScope::System).totalPhys);
}
BENCHMARK(BM_SampleOnThisMachine)->Unit(benchmark::kMicrosecond);

void BM_SampleOnThisMachineWithoutCgroup(benchmark::State& state) {
  qv::LinuxSystemFacts machine("/proc", "/nonexistent");
  qv::ScopedSystemFacts scope(machine);
  qv::LocalMemorySource source;
  for (auto _ : state) benchmark::DoNotOptimize(source.sample(qv::SampleScope::System).totalPhys);
}
BENCHMARK(BM_SampleOnThisMachineWithoutCgroup)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
