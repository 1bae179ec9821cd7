#pragma once
// A memory source fed from another machine's node exporter, through the host's network role. A
// sample is the latest figures the machine gave, read at once; refresh() asks for new ones, and
// onChange runs when the answer is in, good or bad. An unreachable machine keeps its last figures and
// says since when it could not be reached; the next good answer brings it back.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "memory/MemorySource.h"
#include "remote/MachineAddress.h"
#include "remote/NodeScrape.h"
#include "runtime/forms/Clock.h"
#include "runtime/forms/Network.h"

namespace qv {

// The share of the time between two scrapes (percent) that a counter of seconds grew by; empty
// without both figures, without time between them, or when the counter went back (a reboot).
std::optional<double> counterRate(std::optional<double> before, std::optional<double> after, std::optional<double> seconds);

class RemoteMemorySource : public MemorySource {
 public:
  // via is the network the machine is asked through (one that carries credentials); null: the host's.
  explicit RemoteMemorySource(MachineAddress address, int timeoutMs = 5000, Network* via = nullptr);
  ~RemoteMemorySource() override;
  RemoteMemorySource(const RemoteMemorySource&) = delete;
  RemoteMemorySource& operator=(const RemoteMemorySource&) = delete;

  // The latest figures; the virtual pair (the commit charge) only in the scope that asks for it.
  MemorySample sample(SampleScope scope) override;
  // Asks the machine for its figures, unless a request is already out.
  void refresh();
  // Runs after each answer or fault, from the host's event loop.
  std::function<void()> onChange;

  const MachineAddress& address() const { return m_address; }
  // Whether any answer came yet, whether the latest attempt succeeded, and what went wrong.
  bool answered() const { return m_figures.has_value(); }
  bool reachable() const { return m_fault.empty() && answered(); }
  bool waiting() const { return m_fault.empty() && !answered(); }  // the first answer is still to come
  const std::string& fault() const { return m_fault; }
  const LocalDateTime& faultSince() const { return m_faultSince; }  // the first failure of this run of them
  const NodeIdentity& identity() const;
  // Memory pressure between the last two good scrapes, percent of the time.
  std::optional<double> pressureWaiting() const { return m_waitingRate; }
  std::optional<double> pressureStalled() const { return m_stalledRate; }
  bool inFlight() const { return m_request != 0; }

 private:
  void answer(bool ok, const std::string& bodyOrError);
  Network& net() const { return m_via ? *m_via : network(); }

  MachineAddress m_address;
  int m_timeoutMs;
  Network* m_via;
  uint64_t m_request = 0;
  std::optional<NodeFigures> m_figures;
  std::optional<double> m_scrapeTime;  // node_time_seconds of the latest good scrape
  std::optional<double> m_waitingRate, m_stalledRate;
  std::string m_fault;
  LocalDateTime m_faultSince;
};

}  // namespace qv
