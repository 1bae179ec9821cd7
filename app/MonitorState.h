#pragma once
// The monitor's state while it runs: its settings, where its windows are, the memory table and the
// graph's place. The main window owns it and passes it to what reads it (the compact meter, the
// extras); a test builds one as it needs.
#include <array>
#include <cstddef>
#include <cstdint>

#include "MonitorSettings.h"
#include "memory/MemorySample.h"
#include "runtime/forms/Numbers.h"

namespace qv {

// The slots of MemStats: six sizes in bytes, four loads in percent (overall, then one per size pair)
// and three used sizes.
namespace mem {
enum Slot : std::size_t {
  TotalPhys, AvailPhys, TotalVirtual, AvailVirtual, TotalPageFile, AvailPageFile,
  MemoryLoad, PhysLoad, VirtualLoad, PageFileLoad,
  UsedPhys, UsedVirtual, UsedPageFile,
  SlotCount
};
}  // namespace mem
using MemTable = std::array<int64_t, mem::SlotCount>;  // 64-bit, as today's sizes need

// The slot each readout Scan(0) to Scan(8) shows: free, total and used; physical, virtual, paging.
inline constexpr std::array<mem::Slot, 9> kReadoutSlots{
    mem::AvailPhys, mem::AvailVirtual, mem::AvailPageFile, mem::TotalPhys, mem::TotalVirtual,
    mem::TotalPageFile, mem::UsedPhys, mem::UsedVirtual, mem::UsedPageFile};
// The slot each meter Meter(0) to Meter(3) shows.
inline constexpr std::array<mem::Slot, 4> kMeterSlots{mem::MemoryLoad, mem::PhysLoad, mem::VirtualLoad, mem::PageFileLoad};

struct MonitorState {
  MonitorSettings settings;    // the place and the options, as loaded and as the controls set them
  VBool MainShown = vbFalse;   // the main window is on screen, not in the notification area
  VBool ScanBusy = vbFalse;    // a memory refresh is under way
  VBool MeterShown = vbFalse;  // the compact meter window is shown
  MemorySample sample;         // the figures of the latest memory refresh, as the source gave them
  MemTable MemStats{};         // the memory figures, worked out from that sample
  int32_t GraphPos = 0;        // the graph's position counter
  int32_t GraphY = 0;          // the graph's newest y
};

}  // namespace qv
