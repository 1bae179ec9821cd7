// A watched machine's network against loopback servers that demand basic auth or a token: the
// header goes with each request, the secret comes from its file only the user may read, a refusal
// is said in words (never with the secret), and a corrected secret is read afresh after a 401.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <optional>

#include "runtime/qt_fleet/CredentialedNetwork.h"
#include "runtime/qt_network/QtNetwork.h"
#include "tests/runtime/qt_network/LoopbackHttpServer.h"

namespace qv {
namespace {

using test::LoopbackHttpServer;
using test::spinUntil;

// Answers the scrape only to a request carrying exactly `wanted`; anything else is refused.
LoopbackHttpServer demanding(const QByteArray& wanted, const QByteArray& challenge) {
  return LoopbackHttpServer([wanted, challenge](QTcpSocket& s, const QByteArray& head) {
    if (head.contains("\r\nAuthorization: " + wanted + "\r\n")) {
      s.write(LoopbackHttpServer::reply(200, "OK", "text/plain; version=0.0.4", "node_load1 0.5\n"));
    } else {
      s.write(LoopbackHttpServer::reply(401, "Unauthorized", "text/plain", "no", "WWW-Authenticate: " + challenge + "\r\n"));
    }
  });
}

void writeSecret(const QString& path, const QByteArray& secret) {
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  f.write(secret + "\n");
}

std::optional<NetworkReply> ask(Network& net, const QString& url) {
  std::optional<NetworkReply> got;
  NetworkGet get;
  get.url = url.toStdString();
  get.timeoutMs = 3000;
  get.contentTypePrefix = "text/plain";
  net.get(get, [&](const NetworkReply& r) { got = r; });
  spinUntil([&] { return got.has_value(); });
  return got;
}

FleetSettings withFile(FleetSettings::Auth auth, const std::string& user, const QString& file) {
  FleetSettings s;
  s.auth = auth;
  s.user = user;
  s.secretFile = file.toStdString();
  return s;
}

TEST(CredentialedNetwork, EachKindOfCredentialsIsSentOrItsRefusalSaid) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("secret"));
  LoopbackHttpServer basic = demanding("Basic " + QByteArray("monitor:s3cret").toBase64(), "Basic realm=\"node\"");
  LoopbackHttpServer bearer = demanding("Bearer tok.en", "Bearer");
  using Auth = FleetSettings::Auth;
  struct Case {
    const char* name;
    const LoopbackHttpServer& server;
    Auth auth;
    QByteArray secret;  // empty: no file at all
    std::string error;  // empty: the scrape comes
  } cases[] = {
      {"basic", basic, Auth::Basic, "s3cret", ""},
      {"bearer", bearer, Auth::Bearer, "tok.en", ""},
      {"wrong password", basic, Auth::Basic, "guess", "the server answered 401 Unauthorized (the password or token was refused)"},
      {"basic to a token server", bearer, Auth::Basic, "tok.en", "the server answered 401 Unauthorized (the password or token was refused)"},
      {"no secret file", bearer, Auth::Bearer, "", "no password or token: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(file);
    if (!c.secret.isEmpty()) writeSecret(file, c.secret);
    CredentialedNetwork net(withFile(c.auth, "monitor", file));
    const auto r = ask(net, c.server.url());
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ok, c.error.empty()) << r->error;
    if (c.error.empty()) {
      EXPECT_EQ(r->body, "node_load1 0.5\n");
    } else {
      EXPECT_TRUE(r->error.starts_with(c.error)) << r->error;
      if (!c.secret.isEmpty()) {
        EXPECT_EQ(r->error.find(c.secret.toStdString()), std::string::npos);
      }
    }
  }
}

TEST(CredentialedNetwork, ACorrectedSecretIsReadAfterARefusalAndKeptOtherwise) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("token"));
  LoopbackHttpServer server = demanding("Bearer right", "Bearer");
  writeSecret(file, "stale");
  CredentialedNetwork net(withFile(FleetSettings::Auth::Bearer, "", file));
  const auto refused = ask(net, server.url());
  ASSERT_TRUE(refused);
  EXPECT_FALSE(refused->ok);
  writeSecret(file, "right");
  const auto taken = ask(net, server.url());
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->ok) << taken->error;
  // Read once while it works: the file going away changes nothing until the next refusal.
  QFile::remove(file);
  const auto kept = ask(net, server.url());
  ASSERT_TRUE(kept);
  EXPECT_TRUE(kept->ok) << kept->error;
  EXPECT_EQ(server.heads().size(), 3);
}

TEST(CredentialedNetwork, WithoutCredentialsTheHostsNetworkSaysTheMachineWantsSome) {
  LoopbackHttpServer server = demanding("Bearer x", "Bearer");
  EXPECT_EQ(makeMachineNetwork(FleetSettings{}), nullptr);
  QtNetwork host;
  const auto r = ask(host, server.url());
  ASSERT_TRUE(r);
  EXPECT_FALSE(r->ok);
  EXPECT_EQ(r->error, "the server answered 401 Unauthorized (the machine wants a password or token)");
}

TEST(CredentialedNetwork, ACancelledRequestNeverAnswers) {
  QTemporaryDir dir;
  const QString file = dir.filePath(QStringLiteral("token"));
  writeSecret(file, "x");
  LoopbackHttpServer server = demanding("Bearer x", "Bearer");
  CredentialedNetwork net(withFile(FleetSettings::Auth::Bearer, "", file));
  int calls = 0;
  NetworkGet get;
  get.url = server.url().toStdString();
  // Cancelled while the secret is still being read, then one cancelled on the wire.
  net.cancel(net.get(get, [&](const NetworkReply&) { calls += 100; }));
  net.get(get, [&](const NetworkReply&) { ++calls; });
  EXPECT_EQ(calls, 0);  // never from inside get()
  ASSERT_TRUE(spinUntil([&] { return calls > 0; }));
  net.cancel(net.get(get, [&](const NetworkReply&) { calls += 100; }));
  spinUntil([] { return false; }, 300);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace qv
