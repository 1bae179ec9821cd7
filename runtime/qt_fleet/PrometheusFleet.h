#pragma once
// A fleet read from a query server: every refresh is one instant query a figure for all the targets
// of a job, never a request per machine, joined by instance.
#include <QObject>
#include <QUrl>
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "memory/FleetFigures.h"
#include "runtime/qt_fleet/FleetCredentials.h"
#include "runtime/qt_fleet/FleetQueries.h"
#include "runtime/qt_fleet/FleetSources.h"
#include "runtime/qt_network/HttpClient.h"

namespace qv {

class PrometheusFleet : public FleetSource {
 public:
  // server is an http(s) address without credentials (makeFleetSource checks it).
  PrometheusFleet(QUrl server, FleetSettings settings);
  ~PrometheusFleet() override;

  void refresh(Done done) override;
  std::string describe() const override;

  // How many requests went out since the source was made, for the tests that hold it to one a figure.
  int requestsSent() const { return m_sent; }

 private:
  void query(const HttpAuth& auth);
  void answered(size_t figure, const HttpResult& result);
  void finish(FleetSnapshot snapshot);

  QUrl m_server;
  FleetSettings m_settings;
  HttpClient m_client;
  FleetCredentials m_credentials{m_settings};
  Done m_done;                          // set while a refresh is under way
  std::array<std::optional<InstantReply>, FleetFigureCount> m_replies;
  int m_sent = 0;
};

}  // namespace qv
