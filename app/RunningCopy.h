#pragma once
// One monitor per desktop session: a start while one runs asks it, over the session bus, to bring
// its window back, and ends; --new-instance runs beside it without taking the name.
#include <QStringList>
#include <chrono>

namespace qv {

class SingleInstance;

// The monitor's name on the session bus, its component id as the software centre knows it.
inline constexpr const char* BusName = "org.quorvane.quorvane";
// How long a start waits in all for the bus and the running copy: past it, it runs on its own.
inline constexpr std::chrono::milliseconds AskLimit{2000};

// True when the running copy took the request and this start is to end (status 0). False when this
// start runs: as the copy that answers from now on, where there is no session bus, or (said on
// standard error) where the bus or the running copy did not answer in time.
// With addresses of machines to watch, the running copy is asked to open them instead.
bool handOverToRunningCopy(SingleInstance& instance, const QStringList& machines = {});

}  // namespace qv
