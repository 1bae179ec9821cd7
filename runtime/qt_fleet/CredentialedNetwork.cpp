#include "runtime/qt_fleet/CredentialedNetwork.h"

#include <QTimer>

#include "runtime/qt_network/QtNetwork.h"

namespace qv {

uint64_t CredentialedNetwork::get(const NetworkGet& request, Done done) {
  const uint64_t id = ++m_lastId;
  m_requests[id] = 0;
  m_credentials.with([this, id, request, done](std::optional<HttpAuth> auth, const std::string& error) {
    if (!m_requests.contains(id)) return;  // cancelled while the store was asked
    if (auth) {
      send(id, request, *auth, done);
    } else {
      failLater(id, error, done);
    }
  });
  return id;
}

void CredentialedNetwork::send(uint64_t id, const NetworkGet& request, const HttpAuth& auth, const Done& done) {
  HttpRequest http = httpRequestFor(request);
  http.auth = auth;
  m_requests[id] = m_client.get(std::move(http), [this, id, done](const HttpResult& result) {
    m_requests.erase(id);
    NetworkReply reply = networkReplyOf(result);
    if (!reply.ok) reply.error += m_credentials.refused(result.status);
    done(reply);
  });
}

void CredentialedNetwork::failLater(uint64_t id, const std::string& error, const Done& done) {
  // The role's answer never comes from inside get(), even when the store's did.
  QTimer::singleShot(0, &m_context, [this, id, error, done] {
    if (m_requests.erase(id) == 0) return;
    NetworkReply reply;
    reply.error = error;
    done(reply);
  });
}

void CredentialedNetwork::cancel(uint64_t id) {
  const auto it = m_requests.find(id);
  if (it == m_requests.end()) return;
  if (it->second != 0) m_client.cancel(it->second);
  m_requests.erase(it);
}

}  // namespace qv
