// The transfers of HttpClient: each GET is one Transfer with its reply, its two timers and the body
// read so far. Redirects are followed by hand so that each hop is checked (scheme, count) and the
// credentials go only to the host they were given for.
#include "runtime/qt_network/HttpClient.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSslConfiguration>
#include <QSslError>
#include <QStringList>
#include <QTimer>
#include <QtGlobal>
#include <algorithm>
#include <exception>

namespace qv {

namespace {

QByteArray authorizationHeader(const HttpAuth& auth) {
  switch (auth.kind) {
    case HttpAuth::Kind::Basic:
      return "Basic " + (auth.user + QLatin1Char(':') + auth.secret).toUtf8().toBase64();
    case HttpAuth::Kind::Bearer:
      return "Bearer " + auth.secret.toUtf8();
    case HttpAuth::Kind::None:
      break;
  }
  return {};
}

bool isRedirect(int status) {
  return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

QString sizeInWords(int64_t bytes) {
  if (bytes >= 1024 * 1024 && bytes % (1024 * 1024) == 0)
    return QStringLiteral("%1 MB").arg(bytes / (1024 * 1024));
  if (bytes >= 1024 && bytes % 1024 == 0) return QStringLiteral("%1 KB").arg(bytes / 1024);
  return QStringLiteral("%1 bytes").arg(bytes);
}

QString hostAndPort(const QUrl& url) {
  const int port = url.port(url.scheme() == QLatin1String("https") ? 443 : 80);
  return QStringLiteral("%1:%2").arg(url.host()).arg(port);
}

}  // namespace

struct HttpClient::Transfer {
  Id id = 0;
  HttpRequest request;
  Done done;
  QUrl url;  // of the hop in flight
  QNetworkReply* reply = nullptr;
  QTimer connectTimer;
  QTimer totalTimer;
  int redirects = 0;
  int status = 0;
  QByteArray contentType;
  QByteArray body;
  QStringList certificateErrors;  // the last hop's, in Qt's words

  void dropReply() {
    if (!reply) return;
    QObject::disconnect(reply, nullptr, nullptr, nullptr);
    reply->abort();
    reply->deleteLater();
    reply = nullptr;
  }
};

HttpClient::HttpClient(QObject* parent) : QObject(parent), m_network(new QNetworkAccessManager(this)) {
  // Redirects are ours to check hop by hop; nothing is cached between polls of a live figure.
  m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

HttpClient::~HttpClient() {
  for (auto& [id, t] : m_transfers) t->dropReply();
}

HttpClient::Id HttpClient::get(HttpRequest request, Done done) {
  const Id id = m_nextId++;
  auto owned = std::make_unique<Transfer>();
  Transfer& t = *owned;
  t.id = id;
  t.url = request.url;
  t.request = std::move(request);
  t.done = std::move(done);
  m_transfers.emplace(id, std::move(owned));

  t.totalTimer.setSingleShot(true);
  t.connectTimer.setSingleShot(true);
  connect(&t.totalTimer, &QTimer::timeout, this, [this, id] {
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) return;
    fail(id, HttpResult::Outcome::TimedOut,
         QStringLiteral("timed out after %1").arg(durationInWords(it->second->request.totalTimeout)));
  });
  connect(&t.connectTimer, &QTimer::timeout, this, [this, id] {
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) return;
    fail(id, HttpResult::Outcome::TimedOut,
         QStringLiteral("no connection to %1 within %2")
             .arg(hostAndPort(it->second->url), durationInWords(it->second->request.connectTimeout)));
  });

  const QString scheme = t.url.scheme();
  if (!t.url.isValid() || t.url.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
    // The callback must not run inside get(): the caller may not have stored the id yet.
    QTimer::singleShot(0, this, [this, id] {
      fail(id, HttpResult::Outcome::NetworkError, QStringLiteral("not an http or https address"));
    });
    return id;
  }
  t.totalTimer.start(t.request.totalTimeout);
  send(t);
  return id;
}

void HttpClient::cancel(Id id) {
  auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  it->second->dropReply();
  m_transfers.erase(it);
}

void HttpClient::send(Transfer& t) {
  QNetworkRequest req(t.url);
  req.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
  req.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
  req.setHeader(QNetworkRequest::UserAgentHeader, QByteArrayLiteral("Quorvane"));
  // The credentials were given for the first address's host; a redirect elsewhere goes without.
  if (t.request.auth.kind != HttpAuth::Kind::None &&
      t.url.host().compare(t.request.url.host(), Qt::CaseInsensitive) == 0)
    req.setRawHeader("Authorization", authorizationHeader(t.request.auth));
  if (t.url.scheme() == QLatin1String("https")) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!t.request.extraCaCertificates.isEmpty()) tls.addCaCertificates(t.request.extraCaCertificates);
    req.setSslConfiguration(tls);
  }

  t.status = 0;
  t.contentType.clear();
  t.body.clear();
  t.certificateErrors.clear();
  t.reply = m_network->get(req);
  const Id id = t.id;
  QNetworkReply* reply = t.reply;
  connect(reply, &QNetworkReply::requestSent, this, [this, id] {
    if (auto it = m_transfers.find(id); it != m_transfers.end()) it->second->connectTimer.stop();
  });
  connect(reply, &QNetworkReply::sslErrors, this, [this, id](const QList<QSslError>& errors) {
    auto it = m_transfers.find(id);
    if (it == m_transfers.end()) return;
    for (const QSslError& e : errors) it->second->certificateErrors << e.errorString();
  });
  connect(reply, &QNetworkReply::metaDataChanged, this, [this, id] { onMetaData(id); });
  connect(reply, &QNetworkReply::readyRead, this, [this, id] { onReadyRead(id); });
  connect(reply, &QNetworkReply::finished, this, [this, id] { onFinished(id); });
  t.connectTimer.start(std::min(t.request.connectTimeout, t.request.totalTimeout));
}

void HttpClient::onMetaData(Id id) {
  auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  Transfer& t = *it->second;
  t.connectTimer.stop();
  t.status = t.reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  t.contentType = t.reply->rawHeader("Content-Type");

  if (isRedirect(t.status)) {
    const QByteArray location = t.reply->rawHeader("Location");
    const QUrl next = t.url.resolved(QUrl::fromEncoded(location));
    const QString from = t.url.scheme(), to = next.scheme();
    if (location.isEmpty() || !next.isValid() || next.host().isEmpty()) {
      fail(id, HttpResult::Outcome::BadRedirect, QStringLiteral("redirected without a usable address"));
      return;
    }
    if (to != from && !(from == QLatin1String("http") && to == QLatin1String("https"))) {
      fail(id, HttpResult::Outcome::BadRedirect,
           QStringLiteral("redirected from %1 to %2, which is refused").arg(from, to));
      return;
    }
    if (t.redirects >= t.request.maxRedirects) {
      fail(id, HttpResult::Outcome::TooManyRedirects,
           QStringLiteral("more than %1 redirects").arg(t.request.maxRedirects));
      return;
    }
    ++t.redirects;
    t.dropReply();
    t.url = next;
    send(t);
    return;
  }
  if (t.status < 200 || t.status > 299) return;  // said when it finishes, with the status
  const qint64 declared = t.reply->header(QNetworkRequest::ContentLengthHeader).toLongLong();
  if (declared > t.request.maxBytes) {
    fail(id, HttpResult::Outcome::TooLarge,
         QStringLiteral("reply over %1").arg(sizeInWords(t.request.maxBytes)));
    return;
  }
  if (t.request.checkContentType) {
    const QString why = t.request.checkContentType(t.contentType);
    if (!why.isEmpty()) fail(id, HttpResult::Outcome::WrongContentType, why);
  }
}

void HttpClient::onReadyRead(Id id) {
  auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  Transfer& t = *it->second;
  // Read no more than one byte past the cap, so that a huge reply never lands in memory.
  const qint64 room = t.request.maxBytes + 1 - t.body.size();
  t.body += t.reply->read(std::max<qint64>(room, 0));
  if (t.body.size() > t.request.maxBytes)
    fail(id, HttpResult::Outcome::TooLarge, QStringLiteral("reply over %1").arg(sizeInWords(t.request.maxBytes)));
}

void HttpClient::onFinished(Id id) {
  auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  Transfer& t = *it->second;
  QNetworkReply* reply = t.reply;
  if (t.status == 0) t.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
  if (t.status >= 200 && t.status <= 299 && reply->error() == QNetworkReply::NoError) {
    onReadyRead(id);
    it = m_transfers.find(id);
    if (it == m_transfers.end()) return;  // over the cap
    HttpResult result;
    result.outcome = HttpResult::Outcome::Ok;
    complete(id, std::move(result));
    return;
  }
  if (t.status != 0) {
    // The body of a refusal often says why (a query server's error in JSON); it is kept, capped.
    onReadyRead(id);
    it = m_transfers.find(id);
    if (it == m_transfers.end()) return;  // over the cap
    const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    fail(id, HttpResult::Outcome::HttpStatus,
         QStringLiteral("the server answered %1%2").arg(t.status).arg(phrase.isEmpty() ? QString() : QLatin1Char(' ') + phrase));
    return;
  }
  switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
      fail(id, HttpResult::Outcome::Refused, QStringLiteral("connection refused by %1").arg(hostAndPort(t.url)));
      return;
    case QNetworkReply::HostNotFoundError:
      fail(id, HttpResult::Outcome::HostNotFound, QStringLiteral("host not found: %1").arg(t.url.host()));
      return;
    case QNetworkReply::SslHandshakeFailedError:
      if (!t.certificateErrors.isEmpty()) {
        fail(id, HttpResult::Outcome::CertificateError,
             QStringLiteral("certificate not trusted: %1").arg(t.certificateErrors.join(QStringLiteral("; "))));
      } else {
        fail(id, HttpResult::Outcome::NetworkError, QStringLiteral("TLS handshake failed: %1").arg(reply->errorString()));
      }
      return;
    case QNetworkReply::RemoteHostClosedError:
      fail(id, HttpResult::Outcome::NetworkError, QStringLiteral("%1 closed the connection before answering").arg(hostAndPort(t.url)));
      return;
    default:
      fail(id, HttpResult::Outcome::NetworkError, reply->errorString());
      return;
  }
}

void HttpClient::fail(Id id, HttpResult::Outcome outcome, const QString& message) {
  HttpResult result;
  result.outcome = outcome;
  result.message = message;
  complete(id, std::move(result));
}

void HttpClient::complete(Id id, HttpResult result) {
  auto it = m_transfers.find(id);
  if (it == m_transfers.end()) return;
  std::unique_ptr<Transfer> t = std::move(it->second);
  m_transfers.erase(it);
  t->dropReply();
  result.status = t->status;
  result.contentType = t->contentType;
  result.finalUrl = t->url;
  if (result.ok() || result.outcome == HttpResult::Outcome::HttpStatus) result.body = std::move(t->body);
  Done done = std::move(t->done);
  t.reset();
  if (!done) return;
  // The callback runs from Qt's loop: nothing it throws may escape into it.
  try {
    done(result);
  } catch (const std::exception& e) {
    qWarning("HttpClient: a reply's handler failed: %s", e.what());
  } catch (...) {
    qWarning("HttpClient: a reply's handler failed");
  }
}

}  // namespace qv
