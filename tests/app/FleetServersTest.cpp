// The Machines window against real servers on 127.0.0.1: three node exporters serving fixture trees
// (so every figure is known), a query server scraping them every second from a throwaway storage
// folder, and a small server of the test's own that answers for 500 machines, refuses a query or
// talks garbage. Every process is the test's, on a free port, stopped by its PID, bounded in time.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "AppTestSupport.h"
#include "app/MachineRows.h"
#include "app/MachinesWindow.h"
#include "runtime/qt_fleet/ExporterFleet.h"
#include "runtime/qt_fleet/PrometheusFleet.h"

namespace qv::test {
namespace {

constexpr uint64_t kKiB = 1024;
constexpr uint64_t kTotalKb = 8388608;  // 8 GiB

// The three machines: what is available and what swap is free, in kB, of 8 GiB and 2 GiB of swap.
struct FixtureMachine {
  uint64_t availableKb, swapFreeKb;
};
constexpr FixtureMachine kMachines[] = {{6291456, 1048576}, {2097152, 2097152}, {4194304, 0}};
constexpr uint64_t kSwapKb = 2097152;

template <typename Done>
bool runUntil(Done done, int ms) {
  const QDeadlineTimer deadline(ms);
  while (!done() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  return done();
}

int freePort() {
  QTcpServer probe;
  probe.listen(QHostAddress::LocalHost, 0);
  return probe.serverPort();
}

bool mayNotSkip() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::string(ci) == "true";
}

// A process of the test's, ended by its own PID when the test ends.
class Server {
 public:
  Server(const QString& program, const QStringList& args) {
    m_process.setProcessChannelMode(QProcess::MergedChannels);
    m_process.start(program, args);
    started = m_process.waitForStarted(5000);
  }
  ~Server() {
    m_process.terminate();
    if (!m_process.waitForFinished(5000)) m_process.kill();
    m_process.waitForFinished(2000);
  }
  QString output() { return QString::fromUtf8(m_process.readAll()); }
  bool started = false;

 private:
  QProcess m_process;
};

void write(const QString& path, const std::string& text) {
  QDir().mkpath(QFileInfo(path).path());
  std::ofstream(path.toStdString()) << text;
}

class FleetServersTest : public AppTest {
 protected:
  void SetUp() override {
    for (const char* tool : {"prometheus", "prometheus-node-exporter", "python3"}) {
      if (!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty()) continue;
      if (mayNotSkip()) FAIL() << tool << " is missing (scripts/deps.sh installs it)";
      GTEST_SKIP() << tool << " is missing (scripts/deps.sh installs it)";
    }
  }

  // Starts the three exporters on their fixture trees; their addresses in instances.
  void startExporters() {
    for (size_t k = 0; k < std::size(kMachines); ++k) {
      const QString root = m_dir.filePath(QStringLiteral("machine%1").arg(k));
      write(root + "/proc/meminfo", "MemTotal:       " + std::to_string(kTotalKb) + " kB\n" +
                                        "MemFree:         1000000 kB\n" +
                                        "MemAvailable:    " + std::to_string(kMachines[k].availableKb) + " kB\n" +
                                        "SwapTotal:       " + std::to_string(kSwapKb) + " kB\n" +
                                        "SwapFree:        " + std::to_string(kMachines[k].swapFreeKb) + " kB\n");
      // Counters that stand still: a pressure of exactly 0.
      for (const char* resource : {"cpu", "io", "memory"})
        write(root + "/proc/pressure/" + resource,
              "some avg10=0.00 avg60=0.00 avg300=0.00 total=123456\nfull avg10=0.00 avg60=0.00 avg300=0.00 total=6543\n");
      QDir().mkpath(root + "/sys");
      const QString address = QStringLiteral("127.0.0.1:%1").arg(freePort());
      instances.push_back(address.toStdString());
      exporters.push_back(std::make_unique<Server>(
          QStringLiteral("prometheus-node-exporter"),
          QStringList{"--web.listen-address=" + address, "--path.procfs=" + root + "/proc",
                      "--path.sysfs=" + root + "/sys", "--collector.disable-defaults", "--collector.meminfo",
                      "--collector.pressure"}));
      ASSERT_TRUE(exporters.back()->started);
    }
    for (const std::string& i : instances) ASSERT_TRUE(listening(i)) << i << " never listened";
  }

  static bool listening(const std::string& hostPort) {
    const auto colon = hostPort.rfind(':');
    const quint16 port = quint16(std::stoi(hostPort.substr(colon + 1)));
    return runUntil(
        [&] {
          QTcpSocket s;
          s.connectToHost(QHostAddress::LocalHost, port);
          return s.waitForConnected(200);
        },
        10000);
  }

  // The query server, scraping the exporters every second; its address.
  std::string startQueryServer() {
    std::string targets;
    for (const std::string& i : instances) targets += (targets.empty() ? "'" : ", '") + i + "'";
    const QString config = m_dir.filePath(QStringLiteral("prometheus.yml"));
    write(config, "global:\n  scrape_interval: 1s\n  evaluation_interval: 1s\nscrape_configs:\n"
                  "  - job_name: node\n    static_configs:\n      - targets: [" + targets + "]\n");
    const QString address = QStringLiteral("127.0.0.1:%1").arg(freePort());
    query = std::make_unique<Server>(
        QStringLiteral("prometheus"),
        QStringList{"--config.file=" + config, "--storage.tsdb.path=" + m_dir.filePath(QStringLiteral("data")),
                    "--web.listen-address=" + address});
    EXPECT_TRUE(query->started);
    return "http://" + address.toStdString();
  }

  // The replaying server in a mode; its address.
  std::string startReplay(const char* mode, const char* prefix = "") {
    const QString portFile = m_dir.filePath(QStringLiteral("port-%1-%2").arg(QString::fromLatin1(mode)).arg(replays.size()));
    replays.push_back(std::make_unique<Server>(
        QStringLiteral("python3"),
        QStringList{QStringLiteral(QV_FLEET_FIXTURES "/replay_server.py"), portFile, QString::fromLatin1(mode),
                    QStringLiteral("500"), QString::fromLatin1(prefix)}));
    EXPECT_TRUE(replays.back()->started);
    EXPECT_TRUE(runUntil([&] { return QFile::exists(portFile); }, 10000)) << "the replaying server did not start";
    QFile f(portFile);
    f.open(QIODevice::ReadOnly);
    return "http://127.0.0.1:" + f.readAll().toStdString();
  }

  // A window on a query server at address; its source stays reachable through server.
  std::unique_ptr<MachinesWindow> windowOn(const std::string& address, FleetSettings settings = {}) {
    settings.server = address;
    auto source = std::make_unique<PrometheusFleet>(QUrl(QString::fromStdString(address)), settings);
    server = source.get();
    auto w = std::make_unique<MachinesWindow>(std::move(source), "", 5);
    w->Show();
    return w;
  }

  QTemporaryDir m_dir;
  std::vector<std::string> instances;
  std::vector<std::unique_ptr<Server>> exporters;
  std::unique_ptr<Server> query;
  std::vector<std::unique_ptr<Server>> replays;
  PrometheusFleet* server = nullptr;
};

const MachineFigures* row(const FleetSnapshot& s, const std::string& instance) {
  for (const MachineFigures& m : s.machines)
    if (m.instance == instance) return &m;
  return nullptr;
}

// Every machine in the snapshot with the fixture's figures, exactly; pressure needs two scrapes.
bool complete(const FleetSnapshot& s, const std::vector<std::string>& instances, bool withPressure) {
  for (const std::string& i : instances) {
    const MachineFigures* m = row(s, i);
    if (m == nullptr || !m->load || (withPressure && !m->pressure)) return false;
  }
  return true;
}

TEST_F(FleetServersTest, TheWindowShowsWhatTheQueryServerGathered) {
  startExporters();
  auto window = windowOn(startQueryServer());
  // The server scrapes once a second; a refresh each half second until it has every figure.
  ASSERT_TRUE(runUntil(
      [&] {
        if (complete(window->snapshot(), instances, true)) return true;
        window->refreshNow();
        return false;
      },
      40000))
      << query->output().right(2000).toStdString() << "\nlast: " << window->lblMessage.Caption();

  const FleetSnapshot& s = window->snapshot();
  EXPECT_TRUE(s.error.empty()) << s.error;
  ASSERT_EQ(s.machines.size(), std::size(kMachines));
  for (size_t k = 0; k < std::size(kMachines); ++k) {
    SCOPED_TRACE(instances[k]);
    const MachineFigures& m = *row(s, instances[k]);
    const double total = double(kTotalKb * kKiB), available = double(kMachines[k].availableKb * kKiB);
    EXPECT_DOUBLE_EQ(*m.load, 1 - available / total);
    EXPECT_EQ(*m.availableBytes, available);
    EXPECT_EQ(*m.swapUsedBytes, double((kSwapKb - kMachines[k].swapFreeKb) * kKiB));
    EXPECT_EQ(*m.pressure, 0.0);
    EXPECT_TRUE(m.problem.empty()) << m.problem;
    EXPECT_EQ(pressureText(m), "0.0 %");
  }
  // The most loaded first: the second machine (75 %), the third (50 %), the first (25 %).
  std::vector<std::string> order;
  for (size_t i : window->shownRows()) order.push_back(s.machines[i].instance);
  EXPECT_EQ(order, (std::vector<std::string>{instances[1], instances[2], instances[0]}));
  EXPECT_EQ(window->lblCount.Caption(), "3 machines");

  // Straight from the exporters, the same figures.
  std::vector<MachineAddress> addresses;
  for (const std::string& i : instances) addresses.push_back(machineAddress(i));
  ExporterFleet direct(addresses, FleetSettings{});
  std::optional<FleetSnapshot> got;
  direct.refresh([&](FleetSnapshot d) { got = std::move(d); });
  ASSERT_TRUE(runUntil([&] { return got.has_value(); }, 10000));
  for (const std::string& i : instances) {
    const MachineFigures *a = row(*got, i), *b = row(s, i);
    ASSERT_TRUE(a && b) << i;
    EXPECT_EQ(a->load, b->load) << i;
    EXPECT_EQ(a->availableBytes, b->availableBytes) << i;
    EXPECT_EQ(a->swapUsedBytes, b->swapUsedBytes) << i;
  }

  // An exporter gone: its row stays, said in words, once the server's next scrape fails. (The five
  // queries are answered a moment apart: one refresh may still see it up but without figures.)
  exporters[0].reset();
  std::string problem;
  ASSERT_TRUE(runUntil(
      [&] {
        const MachineFigures* m = row(window->snapshot(), instances[0]);
        problem = m != nullptr ? m->problem : "no row";
        if (problem.find("not reachable") != std::string::npos) return true;
        window->refreshNow();
        return false;
      },
      20000))
      << problem;
  EXPECT_FALSE(row(window->snapshot(), instances[0])->load.has_value());
  EXPECT_EQ(window->lblCount.Caption(), "3 machines, 1 without figures");
}

TEST_F(FleetServersTest, ExportersAreAskedAFewAtATime) {
  startExporters();
  std::vector<MachineAddress> addresses;
  for (int copy = 0; copy < 10; ++copy)
    for (const std::string& i : instances) addresses.push_back(machineAddress(i));
  const std::string dead = "127.0.0.1:" + std::to_string(freePort());  // nothing listens there
  addresses.push_back(machineAddress(dead));
  ExporterFleet fleet(addresses, FleetSettings{});
  std::optional<FleetSnapshot> got;
  fleet.refresh([&](FleetSnapshot d) { got = std::move(d); });
  ASSERT_TRUE(runUntil([&] { return got.has_value(); }, 20000));
  ASSERT_EQ(got->machines.size(), addresses.size());
  for (const MachineFigures& m : got->machines) {
    if (m.instance == dead) {
      EXPECT_FALSE(m.load.has_value());
      EXPECT_NE(m.problem.find("refused"), std::string::npos) << m.problem;
    } else {
      EXPECT_TRUE(m.load.has_value()) << m.instance << ": " << m.problem;
    }
  }
  EXPECT_EQ(fleet.peakInFlight(), ExporterFleet::MaxInFlight);
}

TEST_F(FleetServersTest, FiveHundredMachinesInOneRefreshOfFiveQueries) {
  auto window = windowOn(startReplay("fleet"));
  ASSERT_TRUE(runUntil([&] { return !window->snapshot().machines.empty(); }, 10000)) << window->lblMessage.Caption();
  EXPECT_EQ(server->requestsSent(), int(FleetFigureCount));
  ASSERT_EQ(window->shownRows().size(), 500u);
  const FleetSnapshot& s = window->snapshot();
  // The replay's machine i has a load of (i * 37 % 101) %: the first row is one of 100 %.
  const MachineFigures& top = s.machines[window->shownRows().front()];
  EXPECT_EQ(loadPercent(top), 100) << top.instance;
  for (size_t r = 1; r < window->shownRows().size(); ++r)
    EXPECT_GE(*s.machines[window->shownRows()[r - 1]].load, *s.machines[window->shownRows()[r]].load);
  window->vsbList.setValue(window->vsbList.Max());
  EXPECT_EQ(window->firstRow(), 500 - MachinesWindow::VisibleRows);
  window->txtFind.userEdit("host-042");
  ASSERT_EQ(window->shownRows().size(), 10u);  // host-0420 to host-0429
  EXPECT_EQ(window->lblCount.Caption(), "10 of 500 machines shown");
}

TEST_F(FleetServersTest, AServerUnderAPathPrefixIsAskedThere) {
  // Given with or without its last slash, the prefix stays in front of the API's path.
  for (const char* given : {"/prometheus", "/prometheus/"}) {
    auto window = windowOn(startReplay("fleet", "/prometheus") + given);
    ASSERT_TRUE(runUntil([&] { return !window->snapshot().machines.empty() || !window->snapshot().error.empty(); },
                         10000));
    EXPECT_EQ(window->shownRows().size(), 500u) << given << ": " << window->lblMessage.Caption();
  }
}

TEST_F(FleetServersTest, ARefusedQueryAndGarbageAreSaidInWords) {
  struct Case {
    const char* mode;
    const char* said;
  } cases[] = {
      {"error", "the server refused the query (bad_data): invalid parameter \"query\": 1:6: parse error"},
      {"garbage", "the server answered with text/html, not JSON"},
      {"badjson", "the reply is not JSON"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    auto window = windowOn(startReplay(c.mode));
    ASSERT_TRUE(runUntil([&] { return !window->snapshot().error.empty(); }, 10000));
    EXPECT_NE(window->lblMessage.Caption().find(c.said), std::string::npos) << window->lblMessage.Caption();
    EXPECT_TRUE(window->shownRows().empty()) << "nothing wrong is shown as a figure";
  }
}

TEST_F(FleetServersTest, CredentialsComeFromAFileOnlyTheUserMayRead) {
  const std::string address = startReplay("bearer");
  const QString token = m_dir.filePath(QStringLiteral("token"));
  struct Case {
    const char* name;
    FleetSettings::Auth auth;
    const char* user;
    const char* secret;
    QFile::Permissions mode;
    const char* said;  // empty: the fleet is read
  } cases[] = {
      {"bearer", FleetSettings::Auth::Bearer, "", "fleet-token\n", QFile::ReadOwner | QFile::WriteOwner, ""},
      {"basic", FleetSettings::Auth::Basic, "ada", "fleet-token", QFile::ReadOwner, ""},
      {"no credentials", FleetSettings::Auth::None, "", "", QFile::ReadOwner, "(the server wants a password or token)"},
      {"wrong token", FleetSettings::Auth::Bearer, "", "guess", QFile::ReadOwner, "(the password or token was refused)"},
      {"file others may read", FleetSettings::Auth::Bearer, "", "fleet-token",
       QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther, "mode 0604"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QFile::remove(token);
    write(token, c.secret);
    QFile::setPermissions(token, c.mode);
    FleetSettings settings;
    settings.auth = c.auth;
    settings.user = c.user;
    settings.secretFile = token.toStdString();
    auto window = windowOn(address, settings);
    ASSERT_TRUE(runUntil([&] { return !window->snapshot().machines.empty() || !window->snapshot().error.empty(); },
                         10000));
    if (*c.said == 0) {
      EXPECT_EQ(window->shownRows().size(), 500u) << window->lblMessage.Caption();
    } else {
      EXPECT_TRUE(window->shownRows().empty());
      EXPECT_NE(window->lblMessage.Caption().find(c.said), std::string::npos) << window->lblMessage.Caption();
    }
    EXPECT_EQ(window->lblMessage.Caption().find("fleet-token"), std::string::npos) << "a secret is never shown";
  }
}

}  // namespace
}  // namespace qv::test
