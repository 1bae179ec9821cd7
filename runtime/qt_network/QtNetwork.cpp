#include "runtime/qt_network/QtNetwork.h"

namespace qv {

HttpRequest httpRequestFor(const NetworkGet& request) {
  HttpRequest r;
  r.url = QUrl(QString::fromStdString(request.url));
  r.totalTimeout = std::chrono::milliseconds(request.timeoutMs);
  r.connectTimeout = r.totalTimeout;
  if (!request.contentTypePrefix.empty()) {
    const QByteArray wanted = QByteArray::fromStdString(request.contentTypePrefix);
    r.checkContentType = [wanted](const QByteArray& type) {
      if (type.startsWith(wanted)) return QString();
      return QStringLiteral("the reply is %1, not %2")
          .arg(type.isEmpty() ? QStringLiteral("of no stated type") : QString::fromLatin1(type), QString::fromLatin1(wanted));
    };
  }
  return r;
}

NetworkReply networkReplyOf(const HttpResult& result) {
  NetworkReply reply;
  reply.ok = result.ok();
  if (reply.ok) {
    reply.body = result.body.toStdString();
  } else {
    reply.error = result.message.toStdString();
  }
  return reply;
}

uint64_t QtNetwork::get(const NetworkGet& request, Done done) {
  return m_client.get(httpRequestFor(request), [done = std::move(done)](const HttpResult& result) {
    NetworkReply reply = networkReplyOf(result);
    // Asked without credentials: a refusal means the machine wants some.
    if (result.status == 401 || result.status == 403) reply.error += " (the machine wants a password or token)";
    done(reply);
  });
}

void QtNetwork::cancel(uint64_t id) { m_client.cancel(id); }

}  // namespace qv
