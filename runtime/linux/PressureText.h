#pragma once
// The text of a pressure file (/proc/pressure/memory, a cgroup's memory.pressure) and of
// /proc/vmstat's counters.
#include <string_view>

#include "memory/MemoryDetails.h"

namespace qv {

// The "some" and "full" lines ("some avg10=0.12 avg60=0.05 avg300=0.01 total=123456"); a line that is
// missing or garbled is empty. Averages are held to 0..100, a total too large for 64 bits saturates.
Pressure pressureOf(std::string_view text);

// pswpin, pswpout and oom_kill of vmstat's text; each empty where missing or garbled.
VmCounters vmCountersOf(std::string_view vmstat);

}  // namespace qv
