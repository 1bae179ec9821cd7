#include "remote/RemoteMemorySource.h"

#include "runtime/forms/Network.h"

namespace qv {

std::optional<double> counterRate(std::optional<double> before, std::optional<double> after, std::optional<double> seconds) {
  if (!before || !after || !seconds || *seconds <= 0 || *after < *before) return std::nullopt;
  return (*after - *before) / *seconds * 100.0;
}

RemoteMemorySource::RemoteMemorySource(MachineAddress address, int timeoutMs, Network* via)
    : m_address(std::move(address)), m_timeoutMs(timeoutMs), m_via(via) {}

RemoteMemorySource::~RemoteMemorySource() {
  if (m_request) net().cancel(m_request);
}

MemorySample RemoteMemorySource::sample(SampleScope scope) {
  if (!m_figures) return {};
  MemorySample s = m_figures->sample;
  if (scope == SampleScope::System) {
    s.totalVirtual.reset();
    s.availVirtual.reset();
  }
  return s;
}

const NodeIdentity& RemoteMemorySource::identity() const {
  static const NodeIdentity none;
  return m_figures ? m_figures->identity : none;
}

void RemoteMemorySource::refresh() {
  if (m_request) return;
  NetworkGet get;
  get.url = m_address.url;
  get.timeoutMs = m_timeoutMs;
  // The exporter's text format; its protobuf or an HTML page of a proxy are not read.
  get.contentTypePrefix = "text/plain";
  m_request = net().get(get, [this](const NetworkReply& reply) {
    m_request = 0;
    answer(reply.ok, reply.ok ? reply.body : reply.error);
  });
  if (m_request == 0) answer(false, "this program has no network to ask");
}

void RemoteMemorySource::answer(bool ok, const std::string& bodyOrError) {
  std::string fault;
  if (ok) {
    NodeScrape scrape = readNodeScrape(bodyOrError);
    if (scrape.figures) {
      const std::optional<double> seconds =
          m_scrapeTime && scrape.figures->time ? std::optional<double>(*scrape.figures->time - *m_scrapeTime) : std::nullopt;
      if (m_figures) {
        m_waitingRate = counterRate(m_figures->pressureWaiting, scrape.figures->pressureWaiting, seconds);
        m_stalledRate = counterRate(m_figures->pressureStalled, scrape.figures->pressureStalled, seconds);
      }
      m_scrapeTime = scrape.figures->time;
      m_figures = std::move(scrape.figures);
    } else {
      fault = std::move(scrape.error);
    }
  } else {
    fault = bodyOrError;
  }
  if (!fault.empty()) {
    if (m_fault.empty()) m_faultSince = clock().localNow();
    // A rate across a gap would mix the figures of before and after it.
    m_scrapeTime.reset();
    m_waitingRate.reset();
    m_stalledRate.reset();
  }
  m_fault = std::move(fault);
  if (onChange) onChange();
}

}  // namespace qv
