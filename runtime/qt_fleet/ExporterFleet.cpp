#include "runtime/qt_fleet/ExporterFleet.h"

#include <algorithm>
#include <string_view>

#include "remote/NodeScrape.h"

namespace qv {

namespace {

QString textOnly(const QByteArray& contentType) {
  const QByteArray type = contentType.split(';').front().trimmed().toLower();
  if (type == "text/plain" || type.isEmpty()) return {};
  return QStringLiteral("the machine answered with %1, not an exporter's text").arg(QString::fromLatin1(contentType));
}

MachineFigures figuresOf(const std::string& name, const MemorySample& s) {
  MachineFigures m{name, {}, {}, {}, {}, {}};
  if (s.totalPhys && s.availPhys && *s.totalPhys > 0)
    m.load = 1.0 - static_cast<double>(*s.availPhys) / static_cast<double>(*s.totalPhys);
  if (s.availPhys) m.availableBytes = static_cast<double>(*s.availPhys);
  if (s.totalPageFile && s.availPageFile) m.swapUsedBytes = static_cast<double>(*s.totalPageFile - *s.availPageFile);
  return m;
}

}  // namespace

ExporterFleet::ExporterFleet(std::vector<MachineAddress> machines, FleetSettings settings)
    : m_settings(std::move(settings)) {
  for (MachineAddress& a : machines) {
    Machine m;
    m.figures.instance = a.name;
    m.figures.problem = "not asked yet";
    m.address = std::move(a);
    m_machines.push_back(std::move(m));
  }
  m_clock.start();
}

ExporterFleet::~ExporterFleet() = default;

std::string ExporterFleet::describe() const {
  return std::to_string(m_machines.size()) + (m_machines.size() == 1 ? " exporter" : " exporters");
}

void ExporterFleet::refresh(Done done) {
  if (m_done || !done || m_machines.empty()) return;
  m_done = std::move(done);
  m_credentials.with([this](std::optional<HttpAuth> auth, const std::string& error) {
    if (!auth) {
      FleetSnapshot failed;
      failed.error = error;
      Done d = std::move(m_done);
      m_done = nullptr;
      d(std::move(failed));
      return;
    }
    m_auth = *auth;
    m_next = 0;
    m_pending = m_machines.size();
    startNext();
  });
}

void ExporterFleet::startNext() {
  while (m_next < m_machines.size() && m_client.inFlight() < MaxInFlight) {
    const size_t i = m_next++;
    HttpRequest req;
    req.url = QUrl(QString::fromStdString(m_machines[i].address.url));
    req.connectTimeout = req.totalTimeout = std::chrono::milliseconds(m_settings.timeoutMs);
    req.checkContentType = textOnly;
    req.auth = m_auth;
    m_client.get(std::move(req), [this, i](const HttpResult& r) { answered(i, r); });
    m_peak = std::max(m_peak, m_client.inFlight());
  }
}

void ExporterFleet::answered(size_t i, const HttpResult& result) {
  Machine& m = m_machines[i];
  if (!result.ok()) {
    // The last figures stay, for the window to show greyed beside the reason.
    m.figures.problem = result.message.toStdString() + m_credentials.refused(result.status);
    m.figures.pressure.reset();
    m.lastWaiting.reset();
  } else {
    const NodeScrape scrape = readNodeScrape(std::string_view(result.body.constData(), size_t(result.body.size())));
    if (!scrape.figures) {
      m.figures = MachineFigures{m.address.name, {}, {}, {}, {}, scrape.error};
      m.lastWaiting.reset();
    } else {
      const NodeFigures& f = *scrape.figures;
      m.figures = figuresOf(m.address.name, f.sample);
      // Pressure is a counter: its rate between this scrape and the one before.
      const double now = f.time ? *f.time : double(m_clock.elapsed()) / 1000.0;
      if (f.pressureWaiting && m.lastWaiting && now > m.lastSeconds && *f.pressureWaiting >= *m.lastWaiting)
        m.figures.pressure = (*f.pressureWaiting - *m.lastWaiting) / (now - m.lastSeconds);
      m.lastWaiting = f.pressureWaiting;
      m.lastSeconds = now;
    }
  }
  startNext();
  if (--m_pending > 0) return;
  FleetSnapshot snap;
  snap.machines.reserve(m_machines.size());
  for (const Machine& each : m_machines) snap.machines.push_back(each.figures);
  Done d = std::move(m_done);
  m_done = nullptr;
  if (d) d(std::move(snap));
}

}  // namespace qv
