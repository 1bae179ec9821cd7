#include "runtime/qt_fleet/FleetCredentials.h"

#include "runtime/qt_secrets/SecretStore.h"

namespace qv {

void FleetCredentials::with(std::function<void(std::optional<HttpAuth>, const std::string&)> ready) {
  auto give = [this, ready] {
    HttpAuth auth;
    auth.kind = m_settings.auth == FleetSettings::Auth::Basic ? HttpAuth::Kind::Basic : HttpAuth::Kind::Bearer;
    auth.user = QString::fromStdString(m_settings.user);
    auth.secret = QString::fromStdString(*m_secret);
    ready(auth, {});
  };
  if (m_settings.auth == FleetSettings::Auth::None) {
    ready(HttpAuth{}, {});
    return;
  }
  if (m_secret) {
    give();
    return;
  }
  std::weak_ptr<int> alive = m_alive;
  SecretStore::read(SecretPlace{m_settings.secretFile, fleetSecretKey(m_settings)},
                    [this, alive, ready, give](SecretLookup l) {
                      if (alive.expired()) return;
                      if (!l.secret) {
                        ready(std::nullopt, "no password or token: " + l.error);
                        return;
                      }
                      m_secret = std::move(l.secret);
                      give();
                    });
}

std::string FleetCredentials::refused(int status) {
  if (status != 401 && status != 403) return {};
  m_secret.reset();
  return m_settings.auth == FleetSettings::Auth::None ? " (the server wants a password or token)"
                                                      : " (the password or token was refused)";
}

}  // namespace qv
