#pragma once
// A fleet read straight from its exporters, for a fleet without a query server: one request a
// machine by nature, so at most a few are in flight at once and the rest wait their turn.
#include <QElapsedTimer>
#include <optional>
#include <string>
#include <vector>

#include "memory/FleetFigures.h"
#include "remote/MachineAddress.h"
#include "runtime/qt_fleet/FleetCredentials.h"
#include "runtime/qt_fleet/FleetSources.h"
#include "runtime/qt_network/HttpClient.h"

namespace qv {

class ExporterFleet : public FleetSource {
 public:
  static constexpr int MaxInFlight = 8;

  ExporterFleet(std::vector<MachineAddress> machines, FleetSettings settings);
  ~ExporterFleet() override;

  void refresh(Done done) override;
  std::string describe() const override;

  // The most requests that were in flight at once since the source was made.
  int peakInFlight() const { return m_peak; }

 private:
  struct Machine {
    MachineAddress address;
    MachineFigures figures;
    // The pressure counter and the time of the scrape before, for its rate.
    std::optional<double> lastWaiting;
    double lastSeconds = 0;
  };
  void startNext();
  void answered(size_t machine, const HttpResult& result);

  std::vector<Machine> m_machines;
  FleetSettings m_settings;
  FleetCredentials m_credentials{m_settings};
  HttpClient m_client;
  HttpAuth m_auth;
  Done m_done;
  size_t m_next = 0;     // the next machine to ask in this refresh
  size_t m_pending = 0;  // answers still to come in this refresh
  int m_peak = 0;
  QElapsedTimer m_clock;  // for a rate where the machine gives no time of its own
};

}  // namespace qv
