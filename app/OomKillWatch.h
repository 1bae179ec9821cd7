#pragma once
// Which out-of-memory kills happened since the last look, and who each ended, from what the machine
// lets the user read: the kernel's counters say how many (system-wide, the user's service manager,
// the monitor's own cgroup: the largest rise counts, as they count the same kills); the kernel's log
// names them where it can be read; else the user's app whose cgroup counted the kill; else the
// largest of the user's processes that went since they were last scanned ("probably", and only for
// kills the user's own counter counted, where there is one); else "a process".
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "KillTexts.h"
#include "memory/MemoryStrain.h"

namespace qv {

class OomKillWatch {
 public:
  // Kills beyond this many at one look are told together in one more sentence.
  static constexpr size_t maxSentences = 5;
  // Where the log cannot name a victim, the user's largest processes are kept from a scan every so
  // many looks (a scan of every process is too dear for each refresh); at a kill, those that went
  // since are the candidates.
  static constexpr size_t trackedProcesses = 32;
  static constexpr int looksPerScan = 15;

  explicit OomKillWatch(MemoryStrainSource& source) : m_source(source) {}

  // Takes the counters, units and processes as they stand: what happened before is not news.
  void start();
  bool started() const { return m_started; }
  void stop() { m_started = false; }

  // The kills since the last look, one sentence each (kernelKillSentence), at most maxSentences.
  std::vector<std::string> look();
  // The victims of that look, before they are put in words; for look() and its tests.
  std::vector<KillVictim> lookForVictims();

  // systemd-oomd ended this cgroup: the sentence, the app named from its desktop entry.
  std::string oomdKill(const std::string& cgroup, const std::string& reason);

 private:
  std::map<std::string, int64_t> unitCounts();

  MemoryStrainSource& m_source;
  bool m_started = false;
  bool m_logReadable = false;
  KillCounts m_counts;
  std::map<std::string, int64_t> m_units;      // each app unit's kills at the last look
  std::vector<ProcessFootprint> m_processes;   // the user's largest processes at the last scan (log unread)
  int m_looksSinceScan = 0;
  int64_t m_toldUnnamed = 0;  // kills told without the log's name while the log is read: their
                              // records, should they come late, are not told again
};

}  // namespace qv
