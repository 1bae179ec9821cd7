// Long runs on the virtual clock.
//
// The monitor: the real Main, headless, on fixed memory figures, refreshing every second (ScanRate 1)
// with its graph stepping every 100 ms, from 2026-01-31 23:59:00 over midnight and the month's end.
// By default it runs 2 hours of virtual time (36,000 refreshes and 72,000 graph steps); set
// QUORVANE_SOAK_HOURS for a longer run, e.g.
//
//   QUORVANE_SOAK_HOURS=24 build/tests/soak/test_soak
//
// for the full day (864,000 graph steps). The electronic display: a marquee and a flash each run well
// past the largest tick count the display keeps (32767).
//
// "Memory stays flat" is checked as the heap's live bytes (the allocator's own count; the sanitizer
// allocator's under AddressSanitizer) after the first hour against the end, and, without a sanitizer,
// the process's resident size from /proc/self/statm too.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AppTestSupport.h"
#include "DisplayFixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define QV_SOAK_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QV_SOAK_ASAN 1
#endif
#endif

#ifdef QV_SOAK_ASAN
// The sanitizer runtime's count of live heap bytes (its header is not installed with every compiler).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace qv::test {
namespace {

size_t liveHeapBytes() {
#ifdef QV_SOAK_ASAN
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
#endif
}

// The resident size in bytes (statm's second field, in pages).
size_t residentBytes() {
  std::ifstream statm("/proc/self/statm");
  size_t sizePages = 0, residentPages = 0;
  statm >> sizePages >> residentPages;
  return residentPages * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

constexpr size_t MiB = size_t{1} << 20;

int soakHours() {
  const char* text = std::getenv("QUORVANE_SOAK_HOURS");
  const int hours = text ? std::atoi(text) : 2;
  return hours >= 2 ? hours : 2;  // the first hour is the baseline, so at least one more
}

::testing::AssertionResult sameImage(const Surface& a, const Surface& b) {
  if (a.width() != b.width() || a.height() != b.height()) return ::testing::AssertionFailure() << "sizes differ";
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) return ::testing::AssertionFailure() << "differ at " << x << "," << y;
  return ::testing::AssertionSuccess();
}

class MonitorSoak : public AppTest {};

TEST_F(MonitorSoak, RunsForHoursOverMidnightAndTheMonthEnd) {
  const int hours = soakHours();
  writeSettings("[Quorvane]\nScanRate=1\nGraphOption=1\nOnTop=0\nStartMin=0\n");
  host().virtualClock.setLocalTime({2026, 1, 31, 23, 59, 0});
  Main& form = start();
  ASSERT_EQ(form.Timer1.Interval(), 1000);
  ASSERT_EQ(form.Timer3.Interval(), 100);

  const int samplesBefore = memory.samples;
  int wraps = 0;
  int64_t steps = 0;
  size_t heapAfterHour1 = 0, residentAfterHour1 = 0;
  Surface dateBefore, dateAfter, timeBefore;
  bool timeMoved = true;
  const int64_t stepsPerHour = 36000;

  try {
    for (int hour = 0; hour < hours; ++hour) {
      for (int64_t i = 0; i < stepsPerHour; ++i) {
        const int32_t pos = state().GraphPos;
        advance(100);
        ++steps;
        // Every graph step moves the position on by one, back to 0 after 117.
        if (state().GraphPos != (pos + 1) % 118) {
          FAIL() << "GraphPos went from " << pos << " to " << state().GraphPos << " at step " << steps;
        }
        if (state().GraphPos == 0) ++wraps;
        if (hour == 0 && steps == 300) {  // 23:59:30
          dateBefore = form.picDate.image();
          timeBefore = form.pictime.image();
        }
        if (hour == 0 && steps == 620) {  // 00:00:02 on the first of February
          dateAfter = form.picDate.image();
          timeMoved = !sameImage(timeBefore, form.pictime.image());
        }
      }
      if (hour == 0) {
        heapAfterHour1 = liveHeapBytes();
        residentAfterHour1 = residentBytes();
      }
    }
  } catch (const std::exception& e) {
    FAIL() << "thrown after " << steps << " steps: " << e.what();
  }

  EXPECT_EQ(steps, hours * stepsPerHour);
  EXPECT_EQ(wraps, steps / 118);
  // A refresh every second takes one sample, the graph one every step.
  EXPECT_EQ(memory.samples - samplesBefore, steps / 10 + steps);
  EXPECT_TRUE(host().messageBoxes.empty());
  EXPECT_TRUE(isTrue(state().MainShown));

  const size_t heapAtEnd = liveHeapBytes(), residentAtEnd = residentBytes();
  RecordProperty("hours", hours);
  RecordProperty("heap_hour1", static_cast<int>(heapAfterHour1));
  RecordProperty("heap_end", static_cast<int>(heapAtEnd));
  RecordProperty("resident_hour1", static_cast<int>(residentAfterHour1));
  RecordProperty("resident_end", static_cast<int>(residentAtEnd));
  EXPECT_LT(heapAtEnd, heapAfterHour1 + MiB) << "live heap after hour 1 " << heapAfterHour1 << ", at the end " << heapAtEnd;
#ifndef QV_SOAK_ASAN
  EXPECT_LT(residentAtEnd, residentAfterHour1 + 2 * MiB)
      << "resident after hour 1 " << residentAfterHour1 << ", at the end " << residentAtEnd;
#endif

  // Over midnight the date readout changed, and shows what a window started on the new day shows.
  EXPECT_FALSE(sameImage(dateBefore, dateAfter)) << "the date readout kept the old day";
  EXPECT_TRUE(timeMoved) << "the time readout stood still";
  const LocalDateTime now = host().virtualClock.localNow();
  EXPECT_EQ(now.year, 2026);
  EXPECT_EQ(now.month, 2);
  EXPECT_EQ(now.day, hours >= 25 ? 2 : 1);
  const Surface dateNow = form.picDate.image();
  if (hours < 24) {
    EXPECT_TRUE(sameImage(dateNow, dateAfter)) << "same day, same date";
  }
  main.reset();
  resetGraph();
  Main& fresh = start();
  EXPECT_TRUE(sameImage(fresh.picDate.image(), dateNow)) << "the running window's date differs from a fresh one's";
}

// --- The electronic display past its tick limit ------------------------------------------------------

class DisplaySoak : public ::testing::Test {
 protected:
  DisplayFixture f;
  void advance(int64_t ms) { f.guard.host().virtualClock.advance(ms); }
};

TEST_F(DisplaySoak, MarqueeKeepsScrollingPastTheTickLimit) {
  f.display->setScrollAmount(0);
  f.display->setNotifyWhenFinished(vbFalse);
  f.display->setEffect(0);
  f.display->setInterval(1);
  f.display->setCaption("AB");
  const size_t heapStart = liveHeapBytes();
  int changes = 0;
  for (int step = 0; step < 40000; ++step) {
    const Surface before = f.board();
    ASSERT_NO_THROW(advance(1));
    if (step >= 32767 && !sameImage(before, f.board())) ++changes;
  }
  EXPECT_EQ(f.display->workForm().mnTickCount(), 32767);
  EXPECT_TRUE(f.running());
  // The board moved on at (nearly) every step past the limit; a step between captions may draw nothing.
  EXPECT_GT(changes, (40000 - 32767) * 9 / 10);
  EXPECT_TRUE(f.guard.host().messageBoxes.empty());
  EXPECT_LT(liveHeapBytes(), heapStart + MiB);
}

TEST_F(DisplaySoak, FlashEndsAfterMoreTicksThanTheLimit) {
  f.display->setEffect(1);
  f.display->setCaption("AB");
  const Surface lit = f.board();
  f.display->Cls();
  const Surface blank = f.board();

  // 17,000 lit phases with a blank one after each: 34,000 ticks.
  f.display->setFlashCount(17000);
  f.display->setEffect(34);
  f.display->setCaption("AB");
  ASSERT_EQ(f.display->Interval(), 500);
  const size_t heapStart = liveHeapBytes();
  int litTicks = 0, blankTicks = 0, ticks = 0;
  while (f.display->FlashCount() > 0 && ticks < 40000) {
    ASSERT_NO_THROW(advance(500));
    ++ticks;
    if (sameImage(f.board(), lit)) ++litTicks;
    else if (sameImage(f.board(), blank)) ++blankTicks;
  }
  EXPECT_GT(ticks, 32767);
  EXPECT_EQ(f.display->FlashCount(), 0) << "the flash never ended";
  EXPECT_EQ(litTicks, 17000);
  EXPECT_EQ(litTicks + blankTicks, ticks);
  // Once over, it shows the caption still and gives back its pace.
  advance(5000);
  EXPECT_TRUE(sameImage(f.board(), lit));
  EXPECT_EQ(f.display->Interval(), 1);
  EXPECT_EQ(f.display->Effect(), 1);
  EXPECT_TRUE(f.guard.host().messageBoxes.empty());
  EXPECT_LT(liveHeapBytes(), heapStart + MiB);
}

}  // namespace
}  // namespace qv::test
