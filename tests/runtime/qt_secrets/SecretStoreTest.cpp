// Secrets from a file only the user may read, and from a real Secret Service: gnome-keyring-daemon on
// a session bus of the test's own, with a login keyring in a throwaway home, stopped by its PID.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>

#include "runtime/linux/SecretFile.h"
#include "runtime/qt_secrets/SecretStore.h"
#include "support/PrivateBus.h"

namespace qv {
namespace {

const std::string kSecret = "s3cr3t-t0ken";

std::string writeFile(const QTemporaryDir& dir, const char* name, const std::string& text, mode_t mode) {
  const std::string path = dir.filePath(QString::fromLatin1(name)).toStdString();
  std::ofstream(path, std::ios::binary) << text;
  ::chmod(path.c_str(), mode);
  return path;
}

TEST(SecretFile, ReadsOnlyAFileItsOwnerAloneMayRead) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    const char* name;
    std::string text;
    mode_t mode;
    std::optional<std::string> secret;  // what is read, or nothing
    const char* said;                   // in the error when nothing
  } cases[] = {
      {"owner read-write", kSecret + "\n", 0600, kSecret, ""},
      {"owner read-only, CRLF", kSecret + "\r\n", 0400, kSecret, ""},
      {"inner line ends kept", "a\nb\n", 0600, std::string("a\nb"), ""},
      {"group may read", kSecret, 0640, std::nullopt, "mode 0640"},
      {"others may read", kSecret, 0604, std::nullopt, "mode 0604"},
      {"group may write", kSecret, 0620, std::nullopt, "chmod 600"},
      {"empty", "", 0600, std::nullopt, "empty"},
      {"only a line end", "\n", 0600, std::nullopt, "empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = writeFile(dir, c.name, c.text, c.mode);
    const SecretFileRead r = readSecretFile(path);
    EXPECT_EQ(r.secret, c.secret);
    if (!c.secret) {
      EXPECT_NE(r.error.find(c.said), std::string::npos) << r.error;
      EXPECT_NE(r.error.find(path), std::string::npos) << "the error names the file";
      EXPECT_EQ(r.error.find(kSecret), std::string::npos) << "the error never holds the secret";
    } else {
      EXPECT_TRUE(r.error.empty()) << r.error;
    }
  }
}

TEST(SecretFile, RefusesWhatIsNoSecretFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
  const std::string folder = dir.filePath(QStringLiteral("folder")).toStdString();
  ::chmod(folder.c_str(), 0700);
  const std::string big = writeFile(dir, "big", std::string(70 * 1024, 'x'), 0600);
  struct Case {
    std::string path;
    const char* said;
  } cases[] = {
      {"", "no secret file"},
      {dir.filePath(QStringLiteral("missing")).toStdString(), "cannot open"},
      {folder, "not a regular file"},
      {big, "too large"},
  };
  for (const Case& c : cases) {
    const SecretFileRead r = readSecretFile(c.path);
    EXPECT_FALSE(r.secret.has_value()) << c.path;
    EXPECT_NE(r.error.find(c.said), std::string::npos) << c.path << ": " << r.error;
  }
}

TEST(SecretFile, TildeIsTheHomeFolder) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  writeFile(dir, "token", kSecret, 0600);
  const char* home = std::getenv("HOME");
  const std::string saved = home != nullptr ? home : "";
  setenv("HOME", dir.path().toUtf8().constData(), 1);
  const SecretFileRead r = readSecretFile("~/token");
  setenv("HOME", saved.c_str(), 1);
  EXPECT_EQ(r.secret, kSecret) << r.error;
}

template <typename Done>
bool runUntil(Done done, int ms = 10000) {
  const QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  return done();
}

// A login keyring unlocked with a throwaway password, on the bus given.
class PrivateKeyring {
 public:
  explicit PrivateKeyring(const QString& busAddress) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.insert(QStringLiteral("HOME"), m_home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), m_home.filePath(QStringLiteral("data")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_home.path());
    m_daemon.setProcessEnvironment(env);
    m_daemon.start(QStringLiteral("gnome-keyring-daemon"),
                   {QStringLiteral("--foreground"), QStringLiteral("--components=secrets"), QStringLiteral("--unlock")});
    if (!m_daemon.waitForStarted(5000)) return;
    m_daemon.write("throwaway\n");
    m_daemon.closeWriteChannel();
    // Ready once this daemon (not one the bus would start on demand, with no keyring) owns the
    // service and names a default collection: the login keyring, unlocked. Nothing here asks the bus
    // to start a service.
    QDBusConnection bus = QDBusConnection::connectToBus(busAddress, QStringLiteral("keyring-watch"));
    auto call = [&](QString service, QString path, QString interface, QString method, QVariant arg) {
      QDBusMessage m = QDBusMessage::createMethodCall(service, path, interface, method) << arg;
      m.setAutoStartService(false);
      const QDBusMessage reply = bus.call(m);
      return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() ? reply.arguments().front()
                                                                                        : QVariant();
    };
    const QString secrets = QStringLiteral("org.freedesktop.secrets");
    started = runUntil(
        [&] {
          const QVariant owner = call(QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
                                      QStringLiteral("org.freedesktop.DBus"),
                                      QStringLiteral("GetConnectionUnixProcessID"), secrets);
          if (!owner.isValid() || qint64(owner.toUInt()) != m_daemon.processId()) return false;
          const QVariant alias = call(secrets, QStringLiteral("/org/freedesktop/secrets"),
                                      QStringLiteral("org.freedesktop.Secret.Service"), QStringLiteral("ReadAlias"),
                                      QStringLiteral("default"));
          return alias.isValid() && alias.value<QDBusObjectPath>().path() != QLatin1String("/");
        },
        5000);
    QDBusConnection::disconnectFromBus(QStringLiteral("keyring-watch"));
  }
  ~PrivateKeyring() {
    m_daemon.terminate();  // by its own process id
    m_daemon.waitForFinished(5000);
  }
  bool started = false;

 private:
  QTemporaryDir m_home;
  QProcess m_daemon;
};

// libsecret talks over GLib's shared session connection, which by default ends the process with
// SIGTERM when its bus goes away; this test stops its bus while the process goes on.
void keepGlibAliveWithoutItsBus() {
  void* gio = dlopen("libgio-2.0.so.0", RTLD_NOW | RTLD_GLOBAL);
  ASSERT_NE(gio, nullptr) << "GLib's gio is not there: " << dlerror();
  using BusGet = void* (*)(int type, void* cancellable, void** error);
  using SetExitOnClose = void (*)(void* connection, int exit);
  auto busGet = reinterpret_cast<BusGet>(dlsym(gio, "g_bus_get_sync"));
  auto setExitOnClose = reinterpret_cast<SetExitOnClose>(dlsym(gio, "g_dbus_connection_set_exit_on_close"));
  ASSERT_TRUE(busGet && setExitOnClose);
  constexpr int kSessionBus = 2;  // G_BUS_TYPE_SESSION
  void* connection = busGet(kSessionBus, nullptr, nullptr);
  ASSERT_NE(connection, nullptr) << "GLib did not reach the test's bus";
  setExitOnClose(connection, 0);
}

bool mayNotSkip() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

TEST(SecretStore, KeepsASecretInTheDesktopsSecretService) {
  if (QStandardPaths::findExecutable(QStringLiteral("gnome-keyring-daemon")).isEmpty()) {
    if (mayNotSkip()) FAIL() << "gnome-keyring-daemon is missing (scripts/deps.sh installs it)";
    GTEST_SKIP() << "gnome-keyring-daemon is missing (scripts/deps.sh installs it)";
  }
  PrivateBus bus;
  ASSERT_FALSE(bus.address.isEmpty()) << "dbus-daemon did not start";
  // Before anything in this process has reached the session bus.
  setenv("DBUS_SESSION_BUS_ADDRESS", bus.address.toUtf8().constData(), 1);
  unsetenv("XDG_CURRENT_DESKTOP");
  unsetenv("KDE_FULL_SESSION");
  keepGlibAliveWithoutItsBus();
  PrivateKeyring keyring(bus.address);
  ASSERT_TRUE(keyring.started) << "gnome-keyring-daemon made no login keyring";

  const std::string key = "machines:https://prometheus.example:9090";
  auto write = [&](const std::string& secret) {
    std::optional<std::string> error;
    SecretStore::write(key, secret, [&](std::string e) { error = std::move(e); });
    EXPECT_FALSE(error.has_value()) << "the answer comes later, from the event loop";
    EXPECT_TRUE(runUntil([&] { return error.has_value(); }));
    return error.value_or("no answer");
  };
  auto read = [&] {
    std::optional<SecretLookup> found;
    SecretStore::read(SecretPlace{"", key}, [&](SecretLookup l) { found = std::move(l); });
    EXPECT_FALSE(found.has_value()) << "the answer comes later, from the event loop";
    EXPECT_TRUE(runUntil([&] { return found.has_value(); }));
    return found.value_or(SecretLookup{std::nullopt, "no answer"});
  };

  SecretLookup before = read();
  EXPECT_FALSE(before.secret.has_value());
  EXPECT_NE(before.error.find("no secret is stored"), std::string::npos) << before.error;

  EXPECT_EQ(write(kSecret), "");
  EXPECT_EQ(read().secret, kSecret);
  EXPECT_EQ(write("replaced"), "");
  EXPECT_EQ(read().secret, "replaced");

  std::optional<std::string> removed;
  SecretStore::remove(key, [&](std::string e) { removed = std::move(e); });
  ASSERT_TRUE(runUntil([&] { return removed.has_value(); }));
  EXPECT_EQ(*removed, "");
  EXPECT_FALSE(read().secret.has_value());
}

TEST(SecretStore, AFileNamedInTheSettingsComesBeforeTheKeyring) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  struct Case {
    mode_t mode;
    std::optional<std::string> secret;
  } cases[] = {{0600, kSecret}, {0644, std::nullopt}};
  for (const Case& c : cases) {
    const std::string path = writeFile(dir, "token", kSecret, c.mode);
    std::optional<SecretLookup> found;
    SecretStore::read(SecretPlace{path, "never asked"}, [&](SecretLookup l) { found = std::move(l); });
    EXPECT_FALSE(found.has_value()) << "the answer comes later, from the event loop";
    ASSERT_TRUE(runUntil([&] { return found.has_value(); }));
    EXPECT_EQ(found->secret, c.secret) << found->error;
  }
}

}  // namespace
}  // namespace qv
