#include "OomKillWatch.h"

#include <algorithm>
#include <cstdint>
#include <set>

namespace qv {

namespace {
// How much a counter rose; a counter that is missing, or went back (a cgroup made anew), rose by 0.
int64_t rise(const std::optional<int64_t>& now, const std::optional<int64_t>& before) {
  return now && before && *now > *before ? *now - *before : 0;
}

// A new figure where the machine gave one, else the one before.
void keep(std::optional<int64_t>& kept, const std::optional<int64_t>& now) {
  if (now) kept = now;
}
}  // namespace

std::map<std::string, int64_t> OomKillWatch::unitCounts() {
  std::map<std::string, int64_t> units;
  for (const UnitKills& unit : m_source.appUnitKills()) units[unit.unit] = unit.kills;
  return units;
}

void OomKillWatch::start() {
  m_started = true;
  m_logReadable = m_source.kernelLogReadable();
  m_counts = m_source.killCounts();
  m_units = unitCounts();
  if (m_logReadable) m_source.newLoggedKills();  // opens the log at its end
  else m_processes = m_source.userProcesses(trackedProcesses);
  m_looksSinceScan = 0;
  m_toldUnnamed = 0;
}

std::vector<KillVictim> OomKillWatch::lookForVictims() {
  if (!m_started) return {};
  const KillCounts counts = m_source.killCounts();
  int64_t kills = std::max({rise(counts.system, m_counts.system), rise(counts.userService, m_counts.userService),
                            rise(counts.ownCgroup, m_counts.ownCgroup)});
  // Where the user's own counter is kept, only its kills may be guessed among the user's processes:
  // another user's kill is no reason to take a process of ours that merely ended for its victim.
  const int64_t guessable =
      counts.userService && m_counts.userService ? rise(counts.userService, m_counts.userService) : kills;
  keep(m_counts.system, counts.system);
  keep(m_counts.userService, counts.userService);
  keep(m_counts.ownCgroup, counts.ownCgroup);

  std::vector<LoggedKill> logged = m_logReadable ? m_source.newLoggedKills() : std::vector<LoggedKill>{};
  // Records beyond the kills counted now belong to kills told before without them.
  const auto late = std::min<int64_t>(m_toldUnnamed, std::max<int64_t>(0, static_cast<int64_t>(logged.size()) - kills));
  logged.erase(logged.begin(), logged.begin() + late);
  m_toldUnnamed -= late;
  kills = std::max(kills, static_cast<int64_t>(logged.size()));

  std::vector<ProcessFootprint> vanished;
  if (!m_logReadable && kills > 0) {
    // Every living one, so that a tracked process that shrank is not taken for gone.
    std::set<int64_t> living;
    for (const ProcessFootprint& process : m_source.userProcesses(SIZE_MAX)) living.insert(process.pid);
    for (const ProcessFootprint& process : m_processes)
      if (!living.contains(process.pid)) vanished.push_back(process);
    // m_processes is largest first, and so is what went.
    m_processes = m_source.userProcesses(trackedProcesses);
    m_looksSinceScan = 0;
  } else if (!m_logReadable && ++m_looksSinceScan >= looksPerScan) {
    m_processes = m_source.userProcesses(trackedProcesses);
    m_looksSinceScan = 0;
  }
  if (kills == 0) return {};

  // The apps whose units counted kills since the last look, each as often as it counted.
  std::vector<std::string> apps;
  const std::map<std::string, int64_t> units = unitCounts();
  for (const auto& [unit, count] : units) {
    const auto before = m_units.find(unit);
    const int64_t unitRise = count - (before == m_units.end() ? 0 : before->second);
    for (int64_t i = 0; i < unitRise && static_cast<int64_t>(apps.size()) < kills; ++i) apps.push_back(unit);
  }
  m_units = units;

  std::vector<KillVictim> victims;
  size_t app = 0, gone = 0;
  for (int64_t i = 0; i < kills; ++i) {
    KillVictim victim;
    if (static_cast<size_t>(i) < logged.size()) {
      victim = {KillVictim::Known::FromLog, logged[i].name, logged[i].pid, logged[i].usedBytes};
    } else if (app < apps.size()) {
      const std::string& unit = apps[app++];
      const auto appId = appIdOfUnit(unit);
      const auto name = appId ? m_source.desktopEntryName(*appId) : std::nullopt;
      victim = {KillVictim::Known::FromApp, name ? *name : appId ? *appId : unit, std::nullopt, std::nullopt};
    } else if (gone < vanished.size() && static_cast<int64_t>(gone) < guessable) {
      const ProcessFootprint& process = vanished[gone++];
      victim = {KillVictim::Known::Vanished, process.name, process.pid, process.residentBytes};
    }
    if (m_logReadable && victim.known != KillVictim::Known::FromLog) ++m_toldUnnamed;
    victims.push_back(std::move(victim));
  }
  return victims;
}

std::vector<std::string> OomKillWatch::look() {
  const std::vector<KillVictim> victims = lookForVictims();
  std::vector<std::string> sentences;
  const size_t told = victims.size() > maxSentences ? maxSentences - 1 : victims.size();
  for (size_t i = 0; i < told; ++i) sentences.push_back(kernelKillSentence(victims[i]));
  if (told < victims.size())
    sentences.push_back("the system ended " + std::to_string(victims.size() - told) + " more processes");
  return sentences;
}

std::string OomKillWatch::oomdKill(const std::string& cgroup, const std::string& reason) {
  const std::string unit(unitOfCgroup(cgroup));
  const auto appId = appIdOfUnit(unit);
  const auto name = appId ? m_source.desktopEntryName(*appId) : std::nullopt;
  return oomdKillSentence(name ? *name : appId ? *appId : unit.empty() ? std::string("a cgroup") : unit, reason);
}

}  // namespace qv
