// The cost of one refresh of the Memory Details window, headless and in Qt's fonts, on figures that
// stay the same (the readouts' captions are kept and not drawn again) and on figures that change at
// every refresh (every readout, the bar and both graphs drawn again). The reading itself is the
// source's (bench_details measures the machine's).
#include <benchmark/benchmark.h>

#include "app/DetailsEvents.h"
#include "app/DetailsHistory.h"
#include "app/DetailsWindow.h"
#include "runtime/forms/TextRole.h"
#include "runtime/qt/QtText.h"

namespace {

constexpr uint64_t MiB = 1024 * 1024, GiB = MiB * 1024;

// A 16 GiB machine with every figure: disk swap and zram, zswap, pressure, a v2 cgroup under a
// limit, ten processes.
class FixedDetails : public qv::MemoryDetailsSource {
 public:
  explicit FixedDetails(bool changing) : m_changing(changing) {
    d.physical = {16 * GiB, 6 * GiB, 10 * GiB, 2 * GiB, 4 * GiB, 1 * GiB, 1 * GiB, 8 * GiB, std::nullopt};
    d.commit = {12 * GiB, 24 * GiB};
    d.swap.devices = std::vector<qv::SwapDevice>{{"/dev/nvme0n1p3", qv::SwapKind::Partition, 8 * GiB, 1 * GiB, -2},
                                                 {"/dev/zram0", qv::SwapKind::Zram, 4 * GiB, 1 * GiB, 100}};
    d.swap.zram = {{"zram0", 4 * GiB, 1 * GiB, 300 * MiB, 320 * MiB}};
    d.swap.zswap = {64 * MiB, 192 * MiB};
    d.pressure = {qv::PressureLine{3.5, 2.25, 1, 0}, qv::PressureLine{0.5, 0.25, 0.1, 0}};
    d.counters = {1000, 2000, 0};
    qv::CgroupDetails c;
    c.path = "/user.slice/user-1000.slice/user@1000.service/app.slice";
    c.usage = 9 * GiB;
    c.limit = 14 * GiB;
    c.events = {0, 0, 0, 0};
    d.cgroup = c;
    for (int i = 0; i < 10; ++i)
      d.processes.top.push_back({1000 + i, "process" + std::to_string(i), (900 - 50 * static_cast<uint64_t>(i)) * MiB,
                                 (800 - 50 * static_cast<uint64_t>(i)) * MiB, 1000, i < 3 ? "org.example.Viewer" : ""});
    d.processes.counted = 400;
  }
  qv::MemoryDetails details(unsigned) override {
    if (m_changing) {
      // Every figure moves a page, and the counters by a page a second.
      for (auto* figure : {&d.physical.applications, &d.physical.free, &d.physical.used, &d.physical.reclaimable})
        **figure += (m_step % 2 ? 4096 : -4096);
      *d.counters.pswpin += 256;
      d.pressure.some->avg10 = static_cast<double>(m_step % 40);
      d.processes.top[0].rss += 4096;
      ++m_step;
    }
    return d;
  }

 private:
  qv::MemoryDetails d;
  bool m_changing;
  int m_step = 0;
};

void refresh(benchmark::State& state, bool changing, bool qtFonts) {
  qv::QtTextRole text;
  std::optional<qv::ScopedTextRole> installed;
  if (qtFonts) installed.emplace(text);
  FixedDetails source(changing);
  qv::DetailsHistory history;
  for (int i = 0; i < 3600; ++i) history.add({i * 1000, i % 100, (i % 50) * 0.5});  // an hour at one a second
  qv::DetailsEventLog events;
  qv::DetailsWindow window(source, history, events, [] { return 1; });
  window.Load();
  for (auto _ : state) window.refreshFigures();
}

// The hour of history drawn again, as after each point it takes: one a second for the hour.
void drawHistory(benchmark::State& state) {
  FixedDetails source(false);
  qv::DetailsHistory history;
  for (int i = 0; i < 3600; ++i) history.add({i * 1000, i % 100, (i % 50) * 0.5});
  qv::DetailsEventLog events;
  qv::DetailsWindow window(source, history, events, [] { return 1; });
  window.Load();
  for (auto _ : state) window.showHistory();
}

const bool registered = [] {
  benchmark::RegisterBenchmark("BM_DetailsRefreshSameFigures", refresh, false, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_DetailsRefreshChangingFigures", refresh, true, false)->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_DetailsRefreshChangingFiguresQtText", refresh, true, true)
      ->Unit(benchmark::kMicrosecond);
  benchmark::RegisterBenchmark("BM_DetailsHistoryOfAnHour", drawHistory)->Unit(benchmark::kMicrosecond);
  return true;
}();

}  // namespace
