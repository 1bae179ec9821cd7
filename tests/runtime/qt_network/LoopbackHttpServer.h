#pragma once
// A small HTTP server on 127.0.0.1 for tests: each connection's request head is kept and handed to
// the test's own answer, which may write at once, drip, flood or never answer. With a certificate
// and key it speaks TLS.
#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <functional>
#include <memory>

namespace qv::test {

class LoopbackHttpServer {
 public:
  using Answer = std::function<void(QTcpSocket& socket, const QByteArray& head)>;

  explicit LoopbackHttpServer(Answer answer, const QSslCertificate& cert = QSslCertificate(), const QSslKey& key = QSslKey())
      : m_answer(std::move(answer)) {
    if (cert.isNull()) {
      m_server = std::make_unique<QTcpServer>();
    } else {
      auto tls = std::make_unique<QSslServer>();
      QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
      conf.setLocalCertificate(cert);
      conf.setPrivateKey(key);
      conf.setPeerVerifyMode(QSslSocket::VerifyNone);
      tls->setSslConfiguration(conf);
      m_server = std::move(tls);
    }
    QObject::connect(m_server.get(), &QTcpServer::pendingConnectionAvailable, m_server.get(), [this] {
      while (QTcpSocket* s = m_server->nextPendingConnection()) accept(s);
    });
    m_server->listen(QHostAddress::LocalHost, 0);
  }

  quint16 port() const { return m_server->serverPort(); }
  QString url(const QString& path = QStringLiteral("/metrics"), const QString& scheme = QStringLiteral("http")) const {
    return QStringLiteral("%1://127.0.0.1:%2%3").arg(scheme).arg(port()).arg(path);
  }
  const QList<QByteArray>& heads() const { return m_heads; }

  // A complete reply with a length, closing after it.
  static QByteArray reply(int status, const QByteArray& reason, const QByteArray& contentType, const QByteArray& body,
                          const QByteArray& extraHeaders = {}) {
    QByteArray r = "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
    if (!contentType.isEmpty()) r += "Content-Type: " + contentType + "\r\n";
    r += extraHeaders;
    r += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    return r;
  }

 private:
  void accept(QTcpSocket* s) {
    auto seen = std::make_shared<QByteArray>();
    QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
    QObject::connect(s, &QTcpSocket::readyRead, s, [this, s, seen] {
      if (seen->endsWith("\r\n\r\n") && seen->contains("\r\n\r\n")) return;  // answered already
      *seen += s->readAll();
      const int end = seen->indexOf("\r\n\r\n");
      if (end < 0) return;
      seen->truncate(end + 4);
      m_heads << *seen;
      m_answer(*s, *seen);
    });
  }

  Answer m_answer;
  std::unique_ptr<QTcpServer> m_server;
  QList<QByteArray> m_heads;
};

// Runs the event loop until done() or the bound passes; whether done() came true.
inline bool spinUntil(const std::function<bool()>& done, int boundMs = 15000) {
  QElapsedTimer t;
  t.start();
  while (!done() && t.elapsed() < boundMs) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

}  // namespace qv::test
