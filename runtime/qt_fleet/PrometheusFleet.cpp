#include "runtime/qt_fleet/PrometheusFleet.h"

#include <QUrlQuery>


namespace qv {

namespace {

QString jsonOnly(const QByteArray& contentType) {
  const QByteArray type = contentType.split(';').front().trimmed().toLower();
  if (type == "application/json") return {};
  return QStringLiteral("the server answered with %1, not JSON: is this a query server's address?")
      .arg(contentType.isEmpty() ? QStringLiteral("no content type") : QString::fromLatin1(contentType));
}

}  // namespace

PrometheusFleet::PrometheusFleet(QUrl server, FleetSettings settings)
    : m_server(std::move(server)), m_settings(std::move(settings)) {}

PrometheusFleet::~PrometheusFleet() = default;

std::string PrometheusFleet::describe() const {
  return m_server.toDisplayString().toStdString() + ", job " + m_settings.job;
}

void PrometheusFleet::refresh(Done done) {
  if (m_done || !done) return;
  m_done = std::move(done);
  m_credentials.with([this](std::optional<HttpAuth> auth, const std::string& error) {
    if (!auth) {
      FleetSnapshot failed;
      failed.error = error;
      finish(std::move(failed));
      return;
    }
    query(*auth);
  });
}

void PrometheusFleet::query(const HttpAuth& auth) {
  QString path = m_server.path();
  if (!path.endsWith(u'/')) path += u'/';
  for (size_t f = 0; f < FleetFigureCount; ++f) {
    m_replies[f].reset();
    QUrl url = m_server;
    url.setPath(path + QStringLiteral("api/v1/query"));
    QUrlQuery q;
    q.addQueryItem(QStringLiteral("query"),
                   QString::fromStdString(fleetQuery(static_cast<FleetFigure>(f), m_settings.job)));
    url.setQuery(q);

    HttpRequest req;
    req.url = url;
    req.connectTimeout = req.totalTimeout = std::chrono::milliseconds(m_settings.timeoutMs);
    req.checkContentType = jsonOnly;
    req.auth = auth;
    ++m_sent;
    m_client.get(std::move(req), [this, f](const HttpResult& r) { answered(f, r); });
  }
}

void PrometheusFleet::answered(size_t figure, const HttpResult& result) {
  InstantReply reply;
  if (result.ok()) {
    reply = parseInstantReply(result.body, "instance");
  } else {
    // A refused query (400, 422, 503) says why in its JSON body; anything else is the transport's word.
    InstantReply said = result.outcome == HttpResult::Outcome::HttpStatus && !result.body.isEmpty()
                            ? parseInstantReply(result.body, "instance")
                            : InstantReply{};
    reply.error = !said.error.empty() && said.error.rfind("the server refused", 0) == 0
                      ? said.error
                      : result.message.toStdString();
    reply.error += m_credentials.refused(result.status);
  }
  m_replies[figure] = std::move(reply);
  for (const auto& r : m_replies)
    if (!r) return;
  std::array<InstantReply, FleetFigureCount> all;
  for (size_t f = 0; f < FleetFigureCount; ++f) all[f] = std::move(*m_replies[f]);
  finish(joinFleet(all));
}

void PrometheusFleet::finish(FleetSnapshot snapshot) {
  Done done = std::move(m_done);
  m_done = nullptr;
  if (done) done(std::move(snapshot));
}

}  // namespace qv
