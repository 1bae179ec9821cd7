// HttpClient against servers of the test's own on loopback: a good reply, each limit (time, size,
// redirects, content type), each transport fault, TLS with a certificate of its own making, and the
// credentials' header.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <optional>

#include "runtime/qt_network/HttpClient.h"
#include "runtime/qt_network/QtNetwork.h"
#include "tests/runtime/qt_network/LoopbackHttpServer.h"

namespace qv {
namespace {

using test::LoopbackHttpServer;
using test::spinUntil;
using Outcome = HttpResult::Outcome;
using namespace std::chrono_literals;

const QByteArray kText = "text/plain; version=0.0.4; charset=utf-8";

std::optional<HttpResult> fetch(HttpClient& client, HttpRequest request) {
  std::optional<HttpResult> got;
  client.get(std::move(request), [&](const HttpResult& r) { got = r; });
  spinUntil([&] { return got.has_value(); });
  return got;
}

HttpRequest requestFor(const QString& url) {
  HttpRequest r;
  r.url = QUrl(url);
  r.connectTimeout = 2s;
  r.totalTimeout = 2s;
  return r;
}

TEST(HttpClient, GoodReplyGivesItsBodyStatusAndType) {
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray&) {
    s.write(LoopbackHttpServer::reply(200, "OK", kText, "node_load1 0.5\n"));
  });
  HttpClient client;
  const auto r = fetch(client, requestFor(server.url()));
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->ok()) << r->message.toStdString();
  EXPECT_EQ(r->status, 200);
  EXPECT_EQ(r->contentType, kText);
  EXPECT_EQ(r->body, QByteArray("node_load1 0.5\n"));
  EXPECT_TRUE(r->message.isEmpty());
  EXPECT_EQ(client.inFlight(), 0);
}

// Each row a server's way of misbehaving and what the client must say of it, in time.
struct Fault {
  const char* name;
  LoopbackHttpServer::Answer answer;
  Outcome outcome;
  const char* message;  // the start of the message
};

void drip(QTcpSocket& s) {
  s.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 100000\r\n\r\n");
  auto* timer = new QTimer(&s);
  QObject::connect(timer, &QTimer::timeout, &s, [&s] { s.write("x"); });
  timer->start(100);
}

TEST(HttpClient, EachFaultIsSaidInWords) {
  const Fault faults[] = {
      {"never answers", [](QTcpSocket&, const QByteArray&) {}, Outcome::TimedOut, "timed out after 500 ms"},
      {"drips a byte at a time", [](QTcpSocket& s, const QByteArray&) { drip(s); }, Outcome::TimedOut,
       "timed out after 500 ms"},
      {"not found",
       [](QTcpSocket& s, const QByteArray&) { s.write(LoopbackHttpServer::reply(404, "Not Found", "text/plain", "no")); },
       Outcome::HttpStatus, "the server answered 404 Not Found"},
      {"server error",
       [](QTcpSocket& s, const QByteArray&) { s.write(LoopbackHttpServer::reply(500, "Oops", "text/plain", "")); },
       Outcome::HttpStatus, "the server answered 500"},
      {"wrong content type",
       [](QTcpSocket& s, const QByteArray&) { s.write(LoopbackHttpServer::reply(200, "OK", "text/html", "<html>")); },
       Outcome::WrongContentType, "not the exporter's text: text/html"},
      {"declares 100 MB",
       [](QTcpSocket& s, const QByteArray&) {
         s.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nContent-Length: 104857600\r\n\r\n");
       },
       Outcome::TooLarge, "reply over 16 MB"},
      {"closes without answering", [](QTcpSocket& s, const QByteArray&) { s.close(); }, Outcome::NetworkError,
       "127.0.0.1:"},
      {"garbage instead of HTTP",
       [](QTcpSocket& s, const QByteArray&) {
         s.write(QByteArray(4096, '\x07'));
         s.disconnectFromHost();
       },
       Outcome::NetworkError, ""},
  };
  for (const Fault& f : faults) {
    SCOPED_TRACE(f.name);
    LoopbackHttpServer server(f.answer);
    HttpClient client;
    HttpRequest request = requestFor(server.url());
    request.totalTimeout = 500ms;
    request.checkContentType = [](const QByteArray& type) {
      return type.startsWith("text/plain") ? QString() : QStringLiteral("not the exporter's text: ") + QString::fromLatin1(type);
    };
    const auto r = fetch(client, request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, f.outcome) << r->message.toStdString();
    EXPECT_TRUE(r->message.startsWith(QLatin1String(f.message))) << r->message.toStdString();
    EXPECT_FALSE(r->message.isEmpty());
    // Only a refusal keeps what it said (a query server explains its refusals in the body).
    if (r->outcome != Outcome::HttpStatus) {
      EXPECT_TRUE(r->body.isEmpty());
    }
  }
}

TEST(HttpClient, AFloodIsCutOffJustPastTheCap) {
  qint64 written = 0;
  LoopbackHttpServer server([&written](QTcpSocket& s, const QByteArray&) {
    s.write("HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n");
    const QByteArray chunk(64 * 1024, 'a');
    auto more = [&s, &written, chunk] {
      while (s.bytesToWrite() < 4 * chunk.size() && written < 100 * 1024 * 1024) written += s.write(chunk);
    };
    QObject::connect(&s, &QTcpSocket::bytesWritten, &s, more);
    more();
  });
  HttpClient client;
  HttpRequest request = requestFor(server.url());
  request.totalTimeout = 20s;
  const auto r = fetch(client, request);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome, Outcome::TooLarge);
  EXPECT_EQ(r->message, QStringLiteral("reply over 16 MB"));
  // Aborted once the cap was crossed, not after reading the whole 100 MB. How much more the server
  // could push into the connection before the client's close reached it follows the machine's load.
  EXPECT_LT(written, 100 * 1024 * 1024);
}

TEST(HttpClient, NothingListeningIsRefused) {
  quint16 port = 0;
  {
    QTcpServer closed;
    closed.listen(QHostAddress::LocalHost, 0);
    port = closed.serverPort();
  }
  HttpClient client;
  const auto r = fetch(client, requestFor(QStringLiteral("http://127.0.0.1:%1/metrics").arg(port)));
  ASSERT_TRUE(r);
  EXPECT_EQ(r->outcome, Outcome::Refused);
  EXPECT_EQ(r->message, QStringLiteral("connection refused by 127.0.0.1:%1").arg(port));
}

TEST(HttpClient, RedirectsAreFollowedWithinTheirLimitsAndScheme) {
  // /hopN redirects to /hopN+1 until /hop3, which answers; /ftp and /nowhere redirect badly.
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray& head) {
    const QByteArray path = head.split(' ').value(1);
    if (path.startsWith("/hop")) {
      const int n = path.mid(4).toInt();
      if (n >= 3) {
        s.write(LoopbackHttpServer::reply(200, "OK", "text/plain", "arrived"));
      } else {
        s.write(LoopbackHttpServer::reply(302, "Found", "", "", "Location: /hop" + QByteArray::number(n + 1) + "\r\n"));
      }
    } else if (path == "/ftp") {
      s.write(LoopbackHttpServer::reply(301, "Moved", "", "", "Location: ftp://127.0.0.1/metrics\r\n"));
    } else {
      s.write(LoopbackHttpServer::reply(307, "Temporary", "", ""));
    }
  });
  struct Case {
    const char* path;
    int maxRedirects;
    Outcome outcome;
    QString message;
  } cases[] = {
      {"/hop0", 3, Outcome::Ok, {}},
      {"/hop1", 2, Outcome::Ok, {}},
      {"/hop0", 2, Outcome::TooManyRedirects, QStringLiteral("more than 2 redirects")},
      {"/ftp", 3, Outcome::BadRedirect, QStringLiteral("redirected from http to ftp, which is refused")},
      {"/nowhere", 3, Outcome::BadRedirect, QStringLiteral("redirected without a usable address")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    HttpClient client;
    HttpRequest request = requestFor(server.url(QLatin1String(c.path)));
    request.maxRedirects = c.maxRedirects;
    const auto r = fetch(client, request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, c.outcome) << r->message.toStdString();
    EXPECT_EQ(r->message, c.message);
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(r->body, QByteArray("arrived"));
      EXPECT_EQ(r->finalUrl.path(), QStringLiteral("/hop3"));
    }
  }
}

TEST(HttpClient, CredentialsGoOnlyToTheHostTheyWereGivenFor) {
  // The first hop redirects from 127.0.0.1 to localhost: the same server under another name.
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray& head) {
    if (head.startsWith("GET /first")) {
      s.write(LoopbackHttpServer::reply(302, "Found", "", "",
                                        "Location: http://localhost:" + QByteArray::number(s.localPort()) + "/second\r\n"));
    } else {
      s.write(LoopbackHttpServer::reply(200, "OK", "text/plain", "ok"));
    }
  });
  struct Case {
    HttpAuth auth;
    QByteArray header;
  } cases[] = {
      {{HttpAuth::Kind::Basic, QStringLiteral("monitor"), QStringLiteral("s3cret:x")},
       "Authorization: Basic " + QByteArray("monitor:s3cret:x").toBase64()},
      {{HttpAuth::Kind::Bearer, {}, QStringLiteral("tok.en")}, "Authorization: Bearer tok.en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.header.toStdString());
    const int before = int(server.heads().size());
    HttpClient client;
    HttpRequest request = requestFor(server.url(QStringLiteral("/first")));
    request.auth = c.auth;
    const auto r = fetch(client, request);
    ASSERT_TRUE(r);
    ASSERT_TRUE(r->ok()) << r->message.toStdString();
    ASSERT_EQ(server.heads().size(), before + 2);
    EXPECT_TRUE(server.heads()[before].contains(c.header + "\r\n"));
    EXPECT_FALSE(server.heads()[before + 1].contains("Authorization"));
  }
}

// A self-signed certificate for 127.0.0.1 made by openssl in a scratch folder.
struct SelfMadeCertificate {
  QSslCertificate cert;
  QSslKey key;
};

std::optional<SelfMadeCertificate> makeCertificate(const QTemporaryDir& dir) {
  QProcess openssl;
  openssl.start(QStringLiteral("openssl"),
                {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "2", "-subj", "/CN=127.0.0.1",
                 "-addext", "subjectAltName=IP:127.0.0.1", "-keyout", dir.filePath("key.pem"), "-out",
                 dir.filePath("cert.pem")});
  if (!openssl.waitForFinished(30000) || openssl.exitCode() != 0) return std::nullopt;
  QFile c(dir.filePath("cert.pem")), k(dir.filePath("key.pem"));
  if (!c.open(QIODevice::ReadOnly) || !k.open(QIODevice::ReadOnly)) return std::nullopt;
  SelfMadeCertificate made{QSslCertificate(c.readAll()), QSslKey(k.readAll(), QSsl::Rsa)};
  if (made.cert.isNull() || made.key.isNull()) return std::nullopt;
  return made;
}

TEST(HttpClient, HttpsChecksTheCertificate) {
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "Qt has no TLS back end here";
  QTemporaryDir dir;
  const auto made = makeCertificate(dir);
  if (!made) GTEST_SKIP() << "openssl could not make a certificate";
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray&) {
    s.write(LoopbackHttpServer::reply(200, "OK", "text/plain", "secure"));
  }, made->cert, made->key);
  HttpClient client;
  const QString url = server.url(QStringLiteral("/metrics"), QStringLiteral("https"));

  const auto untrusted = fetch(client, requestFor(url));
  ASSERT_TRUE(untrusted);
  EXPECT_EQ(untrusted->outcome, Outcome::CertificateError);
  EXPECT_TRUE(untrusted->message.startsWith(QLatin1String("certificate not trusted: ")))
      << untrusted->message.toStdString();
  EXPECT_TRUE(untrusted->body.isEmpty());

  HttpRequest trusting = requestFor(url);
  trusting.extraCaCertificates = {made->cert};
  HttpClient second;
  const auto trusted = fetch(second, trusting);
  ASSERT_TRUE(trusted);
  EXPECT_TRUE(trusted->ok()) << trusted->message.toStdString();
  EXPECT_EQ(trusted->body, QByteArray("secure"));
}

TEST(HttpClient, AnUpgradeToHttpsIsFollowedAndADowngradeRefused) {
  // A plain server sends /metrics on to the TLS one, which sends /down back to plain http.
  if (!QSslSocket::supportsSsl()) GTEST_SKIP() << "Qt has no TLS back end here";
  QTemporaryDir dir;
  const auto made = makeCertificate(dir);
  if (!made) GTEST_SKIP() << "openssl could not make a certificate";
  quint16 plainPort = 0;
  LoopbackHttpServer tls([&plainPort](QTcpSocket& s, const QByteArray& head) {
    if (head.startsWith("GET /down")) {
      s.write(LoopbackHttpServer::reply(301, "Moved", "", "",
                                        "Location: http://127.0.0.1:" + QByteArray::number(plainPort) + "/metrics\r\n"));
    } else {
      s.write(LoopbackHttpServer::reply(200, "OK", "text/plain", "secure"));
    }
  }, made->cert, made->key);
  LoopbackHttpServer plain([&tls](QTcpSocket& s, const QByteArray&) {
    s.write(LoopbackHttpServer::reply(301, "Moved", "", "", "Location: " + tls.url(QStringLiteral("/metrics"), QStringLiteral("https")).toLatin1() + "\r\n"));
  });
  plainPort = plain.port();
  struct Case {
    QString url;
    Outcome outcome;
    QString message;
  } cases[] = {
      {plain.url(), Outcome::Ok, {}},
      {tls.url(QStringLiteral("/down"), QStringLiteral("https")), Outcome::BadRedirect,
       QStringLiteral("redirected from https to http, which is refused")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url.toStdString());
    HttpClient client;
    HttpRequest request = requestFor(c.url);
    request.extraCaCertificates = {made->cert};
    const auto r = fetch(client, request);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->outcome, c.outcome) << r->message.toStdString();
    EXPECT_EQ(r->message, c.message);
    if (c.outcome == Outcome::Ok) {
      EXPECT_EQ(r->body, QByteArray("secure"));
      EXPECT_EQ(r->finalUrl.scheme(), QStringLiteral("https"));
      EXPECT_EQ(r->finalUrl.port(), tls.port());
    }
  }
}

TEST(HttpClient, CallbacksComeLaterOnceAndNeverAfterCancel) {
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray&) {
    s.write(LoopbackHttpServer::reply(200, "OK", "text/plain", "x"));
  });
  HttpClient client;
  int calls = 0;
  // A bad address is said from the loop, not from inside get().
  client.get(requestFor(QStringLiteral("gopher://127.0.0.1/")), [&](const HttpResult& r) {
    ++calls;
    EXPECT_EQ(r.message, QStringLiteral("not an http or https address"));
  });
  EXPECT_EQ(calls, 0);
  const auto cancelled = client.get(requestFor(server.url()), [&](const HttpResult&) { calls += 100; });
  client.cancel(cancelled);
  // A handler that throws does not take the loop down.
  client.get(requestFor(server.url()), [&](const HttpResult&) {
    ++calls;
    throw std::runtime_error("handler fault");
  });
  EXPECT_TRUE(spinUntil([&] { return client.inFlight() == 0 && calls >= 2; }));
  spinUntil([] { return false; }, 200);
  EXPECT_EQ(calls, 2);
  // A client destroyed with a transfer in flight neither calls back nor crashes.
  {
    HttpClient doomed;
    doomed.get(requestFor(server.url()), [&](const HttpResult&) { calls += 100; });
  }
  spinUntil([] { return false; }, 200);
  EXPECT_EQ(calls, 2);
}

TEST(QtNetwork, TheHostsNetworkRoleSaysWhatCameInPlainWords) {
  LoopbackHttpServer server([](QTcpSocket& s, const QByteArray& head) {
    if (head.startsWith("GET /page"))
      s.write(LoopbackHttpServer::reply(200, "OK", "text/html; charset=utf-8", "<html>"));
    else if (head.startsWith("GET /untyped"))
      s.write(LoopbackHttpServer::reply(200, "OK", "", "x"));
    else
      s.write(LoopbackHttpServer::reply(200, "OK", kText, "node_load1 1\n"));
  });
  struct Case {
    const char* path;
    bool ok;
    std::string body, error;
  } cases[] = {
      {"/metrics", true, "node_load1 1\n", ""},
      {"/page", false, "", "the reply is text/html; charset=utf-8, not text/plain"},
      {"/untyped", false, "", "the reply is of no stated type, not text/plain"},
  };
  QtNetwork net;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    std::optional<NetworkReply> got;
    net.get({server.url(QLatin1String(c.path)).toStdString(), 2000, "text/plain"}, [&](const NetworkReply& r) { got = r; });
    ASSERT_TRUE(spinUntil([&] { return got.has_value(); }));
    EXPECT_EQ(got->ok, c.ok);
    EXPECT_EQ(got->body, c.body);
    EXPECT_EQ(got->error, c.error);
  }
}

}  // namespace
}  // namespace qv
