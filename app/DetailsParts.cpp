// What each part of the details window shows of one reading, and what it tells a tip and assistive
// technology. A figure the machine does not give leaves its readout blank and its meter empty, and
// the part's note says so in words.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "DetailsDisplays.h"
#include "DetailsHistory.h"
#include "DetailsText.h"
#include "MemoryFigures.h"
#include "MeterColors.h"
#include "modGraph.h"
#include "runtime/forms/Clock.h"
#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
using namespace details;

// The parts of physical memory in the stacked bar, left to right, and their colours; each part's
// readout draws its digits in the part's colour, so the readouts are the bar's legend.
struct BarPart {
  Readout readout;
  OLE_COLOR color;
  std::optional<uint64_t> PhysicalBreakdown::*figure;
};
constexpr BarPart kBarParts[] = {
    {Applications, 0x0000FF, &PhysicalBreakdown::applications},  // red
    {Kernel, 0xFF00FF, &PhysicalBreakdown::kernel},              // magenta
    {Shared, 0x00FFFF, &PhysicalBreakdown::shared},              // yellow
    {Reclaimable, 0xFFFF00, &PhysicalBreakdown::reclaimable},    // cyan
    {Free, 0x00FF00, &PhysicalBreakdown::free},                  // green
};

// Pressure is bad long before it is high: a tenth of the time stalled is already felt.
OLE_COLOR pressureFillColor(double percent) {
  if (percent >= 25) return kRed;
  if (percent >= 10) return kYellow;
  return kGreen;
}

constexpr const char* kNoFigure = "Not given by this machine";

std::string decimalDigits(uint64_t value) { return std::to_string(value); }

// Sums of the kernel's figures saturate: a garbled device must not wrap a total round to a small one.
uint64_t plus(uint64_t a, uint64_t b) { return a > UINT64_MAX - b ? UINT64_MAX : a + b; }

// The tip and value of a byte figure.
std::string bytesText(uint64_t bytes) { return byteFigureText(byteCount(bytes)); }

void setTip(Control& control, const std::string& tip) {
  if (control.ToolTipText() != tip) control.setToolTipText(tip);
}
void setValue(Control& control, const std::string& value) {
  if (control.AccessibleValue() != value) control.setAccessibleValue(value);
}
}  // namespace

void DetailsWindow::showReadout(Readout readout, const std::optional<std::string>& figure, const std::string& tip) {
  PictureBox& box = Scan[readout];
  setTip(box, tip);
  setValue(box, tip);
  Displays& d = *m_displays;
  const std::string caption = figure.value_or("");
  if (d.drawn[readout] && d.shown[readout] == caption) return;
  d.drawn[readout] = true;
  d.shown[readout] = caption;
  CLCD& lcd = d.mLCD;
  OLE_COLOR color = kGreen;
  for (const BarPart& part : kBarParts)
    if (part.readout == readout) color = part.color;
  // Bound first: a new colour erases the box the readout is bound to.
  lcd.setContainer(&box);
  if (lcd.ForeColor() != color) lcd.setForeColor(color);
  if (caption.empty()) lcd.Cls();
  else lcd.setCaption(caption);
}

void DetailsWindow::showBytes(Readout readout, std::optional<uint64_t> bytes, const std::string& missing) {
  if (bytes) showReadout(readout, decimalDigits(*bytes), bytesText(*bytes));
  else showReadout(readout, std::nullopt, missing);
}

void DetailsWindow::showMeter(details::Meter meter, std::optional<double> percent, uint32_t fill,
                              const std::string& tip, const std::string& value) {
  Label& place = Meter[meter];
  setTip(place, tip);
  setValue(place, value);
  place.setAccessiblePercent(percent ? std::optional(std::clamp(*percent, 0.0, 100.0)) : std::nullopt);
  C3D& fx = m_displays->m3D;
  fx.setSolidMeter(vbFalse);
  fx.setForeColor(0);
  fx.setFontBold(vbTrue);
  fx.setFontSize(8);
  fx.setStyle(0);
  // Without a figure the meter stays an empty ring with no number, not a meter at 0 %.
  fx.setShowPercent(percent ? vbTrue : vbFalse);
  if (fx.FillColor() != fill) fx.setFillColor(fill);
  // Whole percents, halves to even, as every figure of the monitor rounds.
  const int16_t shown = percent ? CInt(std::clamp(*percent, 0.0, 100.0)) : int16_t{0};
  fx.PercentMeter(place, shown);
  fx.setShowPercent(vbTrue);
}

void DetailsWindow::showNote(details::Note note, const std::string& text) {
  if (Note[note].Caption() != text) Note[note].setCaption(text);
  setValue(Note[note], text);
}

void DetailsWindow::showPhysical(const MemoryDetails& d) {
  const PhysicalBreakdown& p = d.physical;
  for (const BarPart& part : kBarParts) showBytes(part.readout, p.*part.figure, kNoFigure);
  showBytes(Used, p.used, kNoFigure);

  // The bar: the parts side by side, each a raised block of its colour, in proportion to the total.
  PictureBox& bar = picBreakdown;
  bar.Cls();
  const int width = bar.pixelWidth(), height = bar.pixelHeight();
  bool whole = p.total && *p.total > 0;
  for (const BarPart& part : kBarParts) whole = whole && (p.*part.figure).has_value();
  std::string value;
  if (whole) {
    const double total = static_cast<double>(*p.total);
    double sum = 0;
    for (const BarPart& part : kBarParts) {
      const double from = sum;
      sum += static_cast<double>(*(p.*part.figure));
      const int x0 = CLng(std::min(from, total) / total * width), x1 = CLng(std::min(sum, total) / total * width);
      if (x1 <= x0) continue;
      bar.Line(x0, 0, x1 - 1, height - 1, part.color, LineShape::FilledBox);
      if (x1 - x0 >= 3) {
        bar.Line(x0, 0, x1 - 1, 0, SystemColor::Highlight3D);
        bar.Line(x0, 0, x0, height - 1, SystemColor::Highlight3D);
        bar.Line(x0, height - 1, x1 - 1, height - 1, SystemColor::ButtonShadow);
        bar.Line(x1 - 1, 0, x1 - 1, height - 1, SystemColor::ButtonShadow);
      }
    }
    value = "Applications " + binaryAmount(byteCount(*p.applications)) + ", kernel " +
            binaryAmount(byteCount(*p.kernel)) + ", shared " + binaryAmount(byteCount(*p.shared)) +
            ", cache and buffers " + binaryAmount(byteCount(*p.reclaimable)) + ", free " +
            binaryAmount(byteCount(*p.free)) + " of " + binaryAmount(byteCount(*p.total));
  } else {
    value = "The kernel does not break physical memory down here";
  }
  setValue(bar, value);
  setTip(bar, value);
  if (!whole) showNote(PhysicalNote, value);
  else if (p.zfsArc) showNote(PhysicalNote, "The ZFS cache (" + binaryAmount(byteCount(*p.zfsArc)) + ") counts as cache");
  else showNote(PhysicalNote, "Used is total less available: " + binaryAmount(byteCount(p.used.value_or(0))));
}

void DetailsWindow::showSwap(const MemoryDetails& d) {
  const SwapDetails& s = d.swap;
  // Disk swap: every device of /proc/swaps but zram, which is memory.
  std::optional<uint64_t> diskUsed, diskSize;
  if (s.devices) {
    diskUsed = diskSize = 0;
    for (const SwapDevice& device : *s.devices) {
      if (device.kind == SwapKind::Zram) continue;
      diskUsed = plus(*diskUsed, device.used);
      diskSize = plus(*diskSize, device.size);
    }
  }
  const std::string noSwapFile = "The list of swap devices cannot be read";
  showBytes(DiskSwapUsed, diskUsed, noSwapFile);
  showBytes(DiskSwapSize, diskSize, noSwapFile);

  // Zram: the devices added up.
  std::optional<uint64_t> original, compressed, memory;
  for (const ZramDevice& z : s.zram) {
    if (z.originalSize) original = plus(original.value_or(0), *z.originalSize);
    if (z.compressedSize) compressed = plus(compressed.value_or(0), *z.compressedSize);
    if (z.memoryUsed) memory = plus(memory.value_or(0), *z.memoryUsed);
  }
  const std::string noZram = s.zram.empty() ? "No zram device" : "The zram device does not give this";
  showBytes(ZramOriginal, original, noZram);
  showBytes(ZramCompressed, compressed, noZram);
  showBytes(ZramMemory, memory, noZram);
  if (original && compressed && *compressed > 0) {
    const double ratio = static_cast<double>(*original) / static_cast<double>(*compressed);
    showReadout(ZramRatio, ratioReadout(ratio), ratioFigure(ratio) + ", original data over compressed");
  } else {
    showReadout(ZramRatio, std::nullopt, s.zram.empty() ? noZram : "Nothing is compressed");
  }

  const std::string noZswap = "Zswap is not in this kernel, or is off";
  showBytes(ZswapPool, s.zswap.poolSize, noZswap);
  showBytes(ZswapStored, s.zswap.storedSize, noZswap);

  std::string note;
  if (!s.devices) note = noSwapFile;
  else if (diskSize == 0 && s.zram.empty()) note = "No disk swap and no zram";
  else if (s.zram.empty()) note = "No zram device";
  if (!s.zswap.poolSize) note += std::string(note.empty() ? "" : "; ") + "no zswap";
  showNote(SwapNote, note.empty() ? "Disk swap, zram and zswap" : note);
}

void DetailsWindow::showPressure(const MemoryDetails& d) {
  const Pressure& p = d.pressure;
  struct Figure {
    details::Meter meter;
    bool full;
    int seconds;
    double PressureLine::*avg;
  };
  constexpr Figure kFigures[] = {
      {SomeAvg10, false, 10, &PressureLine::avg10},   {FullAvg10, true, 10, &PressureLine::avg10},
      {SomeAvg60, false, 60, &PressureLine::avg60},   {FullAvg60, true, 60, &PressureLine::avg60},
      {SomeAvg300, false, 300, &PressureLine::avg300}, {FullAvg300, true, 300, &PressureLine::avg300},
  };
  const std::string missing = "Pressure figures are not available on this kernel";
  for (const Figure& f : kFigures) {
    const std::optional<PressureLine>& line = f.full ? p.full : p.some;
    if (line) {
      const double value = (*line).*f.avg;
      showMeter(f.meter, value, pressureFillColor(value), pressureTip(f.full, f.seconds, value), percentFigure(value));
    } else {
      showMeter(f.meter, std::nullopt, kGreen, missing, missing);
    }
  }
  showNote(PressureNote, p.some ? "The share of time tasks waited for memory" : missing);

  // The short graph: some avg10 at each refresh, drawn as the main graph is.
  m_pressureStep = (m_pressureStep + 1) % 118;
  const double some = p.some ? p.some->avg10 : 0;
  const int32_t y = CLng((100.0 - std::clamp(some, 0.0, 100.0)) * (picPressure.ScaleHeight() / 100.0));
  PlotGraph(picPressure, 2, m_pressureStep, y);
  const std::string graphValue = p.some ? "Some tasks stalled " + percentFigure(some) + " of the last 10 seconds" : missing;
  setValue(picPressure, graphValue);
  setTip(picPressure, graphValue);
}

void DetailsWindow::showRates(const MemoryDetails& d) {
  const int64_t nowMs = localMs(clock().localNow());
  const double seconds = m_lastCounters ? static_cast<double>(nowMs - m_lastCountersMs) / 1000.0 : 0;
  const std::optional<VmCounters> before = m_lastCounters;
  m_lastCounters = d.counters;
  m_lastCountersMs = nowMs;
  auto show = [&](Readout readout, std::optional<uint64_t> VmCounters::*counter) {
    const std::optional<uint64_t> now = d.counters.*counter;
    if (!now) return showReadout(readout, std::nullopt, "The kernel does not count swapped pages");
    const std::optional<double> rate = before ? counterRate((*before).*counter, now, seconds) : std::nullopt;
    if (!rate) return showReadout(readout, std::nullopt, "Measured from the next refresh on");
    const double bytes = *rate * static_cast<double>(m_pageSize);
    showReadout(readout, decimalDigits(static_cast<uint64_t>(std::llround(std::max(0.0, bytes)))), rateFigure(bytes));
  };
  show(SwapIn, &VmCounters::pswpin);
  show(SwapOut, &VmCounters::pswpout);
}

void DetailsWindow::showCommit(const MemoryDetails& d) {
  const CommitCharge& c = d.commit;
  showBytes(Committed, c.committed, kNoFigure);
  showBytes(CommitLimit, c.limit, kNoFigure);
  if (c.committed && c.limit && *c.limit > 0) {
    const double percent = 100.0 * static_cast<double>(*c.committed) / static_cast<double>(*c.limit);
    const std::string tip = groupedNumber(CLng(std::min(percent, 1e9))) + " % of the limit: " +
                            amountOfTotal(byteCount(*c.committed), byteCount(*c.limit)) + " promised to processes";
    showMeter(CommitMeter, percent, meterFillColor(CLng(std::min(percent, 100.0))), tip,
              groupedNumber(CLng(std::min(percent, 1e9))) + " %");
    showNote(CommitNote, "What processes were promised, against the limit");
  } else {
    showMeter(CommitMeter, std::nullopt, kGreen, kNoFigure, kNoFigure);
    showNote(CommitNote, "The kernel does not give the commit charge here");
  }
}

void DetailsWindow::showCgroup(const MemoryDetails& d) {
  if (!d.cgroup) {
    const std::string missing = "The monitor's memory cgroup cannot be found";
    showNote(CgroupPathNote, missing);
    showNote(CgroupEventsNote, "");
    showNote(CgroupNote, "");
    showBytes(CgroupUsage, std::nullopt, missing);
    showBytes(CgroupLimit, std::nullopt, missing);
    showMeter(CgroupMeter, std::nullopt, kGreen, missing, missing);
    return;
  }
  const CgroupDetails& c = *d.cgroup;
  showNote(CgroupPathNote, cgroupName(c));
  setTip(Note[CgroupPathNote], cgroupLine(c));
  setValue(Note[CgroupPathNote], cgroupLine(c));
  showBytes(CgroupUsage, c.usage, "This cgroup does not give its usage");
  const bool limited = c.limit.has_value();
  showBytes(CgroupLimit, c.limit, "No limit on the way to the root");
  if (c.usage && limited && *c.limit > 0) {
    const double percent = 100.0 * static_cast<double>(*c.usage) / static_cast<double>(*c.limit);
    const std::string tip = amountOfTotal(byteCount(*c.usage), byteCount(*c.limit)) + " of the limit set by " +
                            (c.limitPath.empty() ? std::string("/") : c.limitPath);
    showMeter(CgroupMeter, percent, meterFillColor(CLng(std::min(percent, 100.0))), tip,
              groupedNumber(CLng(std::min(percent, 1e9))) + " %");
  } else {
    const std::string why = limited ? "This cgroup does not give its usage" : "No limit on the way to the root";
    showMeter(CgroupMeter, std::nullopt, kGreen, why, why);
  }
  showNote(CgroupEventsNote, cgroupEventsLine(c.events));
  std::string note;
  if (c.pressure.some) note = "Its pressure: " + pressureTip(false, 10, c.pressure.some->avg10);
  else if (c.version == CgroupVersion::V1) note = "A v1 cgroup gives no pressure of its own";
  else note = "This cgroup gives no pressure of its own";
  if (c.high) note += "; high at " + binaryAmount(byteCount(*c.high));
  showNote(CgroupNote, note);
}

void DetailsWindow::showProcesses(const MemoryDetails& d) {
  m_rows = qv::processRows(d.processes.top, appName, kProcessRows);
  for (int i = 0; i < kProcessRows; ++i) {
    Label& name = ProcessName[i];
    Label& rss = ProcessRss[i];
    Label& pss = ProcessPss[i];
    if (static_cast<size_t>(i) >= m_rows.size()) {
      for (Label* l : {&name, &rss, &pss}) {
        if (!l->Caption().empty()) l->setCaption("");
        setTip(*l, "");
        setValue(*l, "");
      }
      continue;
    }
    const ProcessRow& row = m_rows[static_cast<size_t>(i)];
    std::string pids;
    for (int pid : row.pids) pids += (pids.empty() ? "" : ", ") + formatNumber(pid);
    const std::string nameText =
        row.pids.size() == 1 ? row.name + " (" + pids + ")"
                             : row.name + " (" + formatNumber(static_cast<int64_t>(row.pids.size())) + " processes)";
    const std::string rssText = binaryAmount(byteCount(row.rss));
    const std::string pssText = row.pss ? binaryAmount(byteCount(*row.pss)) : "";
    if (name.Caption() != nameText) name.setCaption(nameText);
    if (rss.Caption() != rssText) rss.setCaption(rssText);
    if (pss.Caption() != pssText) pss.setCaption(pssText);
    setTip(name, row.name + ": process " + pids);
    // The row's name is where the keyboard stops: it reads the sizes too.
    setValue(name, nameText + ": resident " + rssText + (row.pss ? ", share " + pssText : std::string()));
    setTip(rss, "Resident: " + bytesText(row.rss));
    setValue(rss, "Resident " + rssText);
    const std::string pssTip = row.pss ? "Proportional share: " + bytesText(*row.pss)
                                       : "The proportional share is given for your own processes only";
    setTip(pss, pssTip);
    setValue(pss, row.pss ? "Share " + pssText : pssTip);
  }
  std::string note = groupedNumber(byteCount(d.processes.counted)) + " processes read";
  if (d.processes.top.empty()) note = "No process could be read";
  showNote(ProcessNote, note);
}

}  // namespace qv
