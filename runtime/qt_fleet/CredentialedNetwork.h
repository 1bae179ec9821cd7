#pragma once
// A network role whose every request carries the fleet's credentials: a watched machine behind basic
// auth or a token is asked as the fleet's exporters are. The secret is read from the store at the
// first request and kept in memory only; a 401 or 403 drops it, so the next request reads it afresh,
// and the refusal is said in the reply's words.
#include <QObject>
#include <cstdint>
#include <map>

#include "runtime/forms/Network.h"
#include "runtime/qt_fleet/FleetCredentials.h"
#include "runtime/qt_fleet/FleetSources.h"
#include "runtime/qt_network/HttpClient.h"

namespace qv {

class CredentialedNetwork : public Network {
 public:
  explicit CredentialedNetwork(FleetSettings settings) : m_settings(std::move(settings)) {}
  uint64_t get(const NetworkGet& request, Done done) override;
  void cancel(uint64_t id) override;

 private:
  void send(uint64_t id, const NetworkGet& request, const HttpAuth& auth, const Done& done);
  void failLater(uint64_t id, const std::string& error, const Done& done);

  FleetSettings m_settings;
  FleetCredentials m_credentials{m_settings};
  HttpClient m_client;
  QObject m_context;  // replies posted to the loop go with this role
  uint64_t m_lastId = 0;
  std::map<uint64_t, HttpClient::Id> m_requests;  // ours to the client's; 0 while the secret is read
};

}  // namespace qv
