#include "runtime/linux/LocalMemoryDetails.h"

#include "runtime/linux/CgroupReader.h"
#include "runtime/linux/MachineIdentityReader.h"
#include "runtime/linux/MeminfoDetails.h"
#include "runtime/linux/PressureText.h"
#include "runtime/linux/ProcFile.h"
#include "runtime/linux/ProcessScan.h"
#include "runtime/linux/SwapReaders.h"

namespace qv {

// The files read at every refresh, kept open.
struct LocalMemoryDetails::Files {
  Files(const DetailsRoots& roots, uint64_t pageSize)
      : meminfo(roots.proc + "/meminfo"),
        arcstats(roots.proc + "/spl/kstat/zfs/arcstats"),
        swaps(roots.proc + "/swaps"),
        pressure(roots.proc + "/pressure/memory"),
        vmstat(roots.proc + "/vmstat"),
        cgroup(roots.proc, roots.sys),
        processes(roots.proc, pageSize) {}
  ProcFile meminfo;
  ProcFile arcstats;
  ProcFile swaps;
  ProcFile pressure;
  ProcFile vmstat;
  MemoryCgroupReader cgroup;
  ProcessScan processes;
};

LocalMemoryDetails::LocalMemoryDetails(DetailsRoots roots, uint64_t pageSize)
    : m_roots(std::move(roots)), m_files(std::make_unique<Files>(m_roots, pageSize)) {}

LocalMemoryDetails::~LocalMemoryDetails() = default;

MemoryDetails LocalMemoryDetails::details(unsigned parts) {
  MemoryDetails details;
  if (parts & PhysicalPart) {
    std::optional<uint64_t> arc;
    if (const auto text = m_files->arcstats.read()) arc = arcSizeOf(*text);
    if (const auto text = m_files->meminfo.read()) {
      auto figures = meminfoDetailsOf(*text, arc);
      details.physical = figures.physical;
      details.commit = figures.commit;
      details.swap.zswap = figures.zswap;
    }
  }
  if (parts & SwapPart) {
    if (const auto text = m_files->swaps.read()) details.swap.devices = swapDevicesOf(*text);
    details.swap.zram = zramDevices(m_roots.sys);
  }
  if (parts & PressurePart) {
    if (const auto text = m_files->pressure.read()) details.pressure = pressureOf(*text);
  }
  if (parts & CountersPart) {
    if (const auto text = m_files->vmstat.read()) details.counters = vmCountersOf(*text);
  }
  if (parts & CgroupPart) details.cgroup = m_files->cgroup.read(CgroupReading::Everything);
  if (parts & ProcessesPart) details.processes = m_files->processes.scan();
  if (parts & MachinePart) details.machine = readMachineIdentity(m_roots.proc, m_roots.files);
  return details;
}

void LocalMemoryDetails::release() { m_files->processes.closeFiles(); }

MemoryDetailsSource& localMemoryDetails() {
  static LocalMemoryDetails machine;
  return machine;
}

}  // namespace qv
