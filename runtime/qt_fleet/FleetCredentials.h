#pragma once
// The credentials every request of a fleet carries: the user from the settings, the password or
// token from the secret store, fetched once and kept in memory only; asked for afresh after the
// server refused it, so a corrected secret is taken without a restart.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "runtime/qt_fleet/FleetSources.h"
#include "runtime/qt_network/HttpRequest.h"

namespace qv {

class FleetCredentials {
 public:
  explicit FleetCredentials(const FleetSettings& settings) : m_settings(settings) {}
  // ready runs with the header's credentials (Kind::None when the settings ask for none), or with
  // the reason there are none; from the event loop when the store is asked, else at once.
  void with(std::function<void(std::optional<HttpAuth> auth, const std::string& error)> ready);
  // A reply of 401 or 403: the secret is dropped, and the message says what the server wanted.
  std::string refused(int status);

 private:
  const FleetSettings& m_settings;
  std::optional<std::string> m_secret;
  std::shared_ptr<int> m_alive = std::make_shared<int>(0);  // the store may answer after we are gone
};

}  // namespace qv
