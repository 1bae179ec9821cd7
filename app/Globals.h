#pragma once
// The program's global variables, shared by Main, Form1 and the modules. All start at 0 (false);
// Booleans hold -1 for true.
#include <array>
#include <cstddef>
#include <cstdint>

#include "runtime/forms/Numbers.h"

namespace qv {

extern int32_t WindowTop, WindowLeft;  // the main window's place in twips, as read at start-up
extern VBool StayOnTop;                // the "Stay On Top" option
extern int32_t ScanRate;               // scan period in seconds, 1 to 60
extern int16_t GraphOption;            // the graph's figure, 1 to 4
extern VBool StartMinimized;           // the "Start Minimized" option
extern VBool MainShown;                // the main window is on screen, not in the notification area
extern VBool ScanBusy;                 // a memory refresh is under way
extern VBool MeterShown;               // the compact meter window is shown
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
// The slot each readout Scan(0) to Scan(8) shows: free, total and used; physical, virtual, paging.
inline constexpr std::array<mem::Slot, 9> kReadoutSlots{
    mem::AvailPhys, mem::AvailVirtual, mem::AvailPageFile, mem::TotalPhys, mem::TotalVirtual,
    mem::TotalPageFile, mem::UsedPhys, mem::UsedVirtual, mem::UsedPageFile};
// The slot each meter Meter(0) to Meter(3) shows.
inline constexpr std::array<mem::Slot, 4> kMeterSlots{mem::MemoryLoad, mem::PhysLoad, mem::VirtualLoad, mem::PageFileLoad};
extern std::array<int64_t, mem::SlotCount> MemStats;  // the memory figures; 64-bit, as today's sizes need
extern int32_t GraphPos, GraphY;       // the graph's position counter and its newest y

// Puts every global back to its start value, so that each test begins as the program does.
void resetGlobals();

}  // namespace qv
