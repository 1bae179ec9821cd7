#include "runtime/qt_desktop/SingleInstance.h"

#include <QDBusAbstractAdaptor>
#include <QDBusMessage>
#include <QVariantMap>
#include <algorithm>

#include "runtime/qt/RuntimeCall.h"

namespace qv {

namespace {
const QString kBus = QStringLiteral("org.freedesktop.DBus");
const QString kApplication = QStringLiteral("org.freedesktop.Application");
constexpr uint kDoNotQueue = 4;                     // RequestName: fail rather than wait in line
constexpr uint kPrimaryOwner = 1, kAlreadyOwner = 4;  // its answers that make this start the owner
constexpr int kAttempts = 3;
// Time left over that tells an owner that went away from one that let the time run out.
constexpr std::chrono::milliseconds kSlack{100};

// The object path the interface asks for: the name with its dots as slashes.
QString pathOf(const QString& service) {
  return QLatin1Char('/') + QString(service).replace(QLatin1Char('.'), QLatin1Char('/'));
}

QString failure(const QDBusMessage& reply) {
  const QString name = reply.errorName();
  if (name == QLatin1String("org.freedesktop.DBus.Error.NoReply") ||
      name == QLatin1String("org.freedesktop.DBus.Error.Timeout"))
    return QStringLiteral("did not answer in time");
  return QStringLiteral("refused (%1)").arg(reply.errorMessage().isEmpty() ? name : reply.errorMessage());
}
}  // namespace

// The interface as the bus sees it. The program names no actions, so of the interface's methods it
// has Activate, and Open for the addresses of machines to watch.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")

 public:
  explicit ApplicationAdaptor(SingleInstance* owner) : QDBusAbstractAdaptor(owner), m_owner(owner) {}

 public Q_SLOTS:
  // platform_data (a startup notification id, an activation token) is not used: Qt offers no public
  // way to hand it to a window that is already mapped.
  void Activate(const QVariantMap& platformData) {
    (void)platformData;
    m_owner->activate();
  }
  void Open(const QStringList& uris, const QVariantMap& platformData) {
    (void)platformData;
    m_owner->open(uris);
  }

 private:
  SingleInstance* m_owner;
};

SingleInstance::SingleInstance(QDBusConnection bus, QString service)
    : m_bus(std::move(bus)), m_service(std::move(service)), m_path(pathOf(m_service)) {
  new ApplicationAdaptor(this);
}

SingleInstance::~SingleInstance() {
  if (m_registered) m_bus.unregisterObject(m_path);
}

SingleInstance::Start SingleInstance::claim(std::chrono::milliseconds limit, const QStringList& open) {
  if (!m_bus.isConnected()) return Start::Alone;
  const auto deadline = std::chrono::steady_clock::now() + limit;
  const auto left = [deadline] {
    const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    return static_cast<int>(std::max<long long>(1, ms.count()));
  };
  // The object answers before the name is taken, so whoever finds the name finds the object too.
  m_registered = m_bus.registerObject(m_path, this, QDBusConnection::ExportAdaptors);
  if (!m_registered) {
    m_problem = QStringLiteral("the object path %1 is taken on this connection").arg(m_path);
    return Start::Unanswered;
  }
  for (int attempt = 0; attempt < kAttempts; ++attempt) {
    QDBusMessage request = QDBusMessage::createMethodCall(kBus, QStringLiteral("/org/freedesktop/DBus"), kBus,
                                                          QStringLiteral("RequestName"));
    request << m_service << kDoNotQueue;
    const QDBusMessage granted = m_bus.call(request, QDBus::Block, left());
    if (granted.type() != QDBusMessage::ReplyMessage) {
      m_problem = QStringLiteral("the session bus ") + failure(granted);
      break;
    }
    const uint code = granted.arguments().value(0).toUInt();
    if (code == kPrimaryOwner || code == kAlreadyOwner) return Start::First;
    QDBusMessage ask = QDBusMessage::createMethodCall(m_service, m_path, kApplication,
                                                      open.isEmpty() ? QStringLiteral("Activate") : QStringLiteral("Open"));
    if (!open.isEmpty()) ask << open;
    ask << QVariantMap();
    const QDBusMessage answer = m_bus.call(ask, QDBus::Block, left());
    if (answer.type() == QDBusMessage::ReplyMessage) {
      m_bus.unregisterObject(m_path);
      m_registered = false;
      return Start::Handed;
    }
    m_problem = QStringLiteral("the running copy ") + failure(answer);
    // The owner may have ended between the two calls (the bus knows no such name any more), or while
    // it was asked (a "no reply" well before this start's own time ran out): the name may be free
    // now, which the next request finds out. An owner that let the time run out is not asked again.
    const QString error = answer.errorName();
    const bool timeLeft = deadline - std::chrono::steady_clock::now() > kSlack;
    const bool ownerGone = error == QLatin1String("org.freedesktop.DBus.Error.ServiceUnknown") ||
                           error == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner") ||
                           (error == QLatin1String("org.freedesktop.DBus.Error.NoReply") && timeLeft);
    if (!ownerGone) break;
  }
  m_bus.unregisterObject(m_path);
  m_registered = false;
  return Start::Unanswered;
}

void SingleInstance::onActivate(std::function<void()> handler) {
  m_onActivate = std::move(handler);
  if (m_onActivate && m_pending) activate();
}

void SingleInstance::activate() {
  m_pending = !m_onActivate;
  if (m_onActivate) RuntimeCall::run(m_onActivate);
}

void SingleInstance::onOpen(std::function<void(const QStringList&)> handler) {
  m_onOpen = std::move(handler);
  if (m_onOpen && !m_pendingOpen.isEmpty()) open(std::exchange(m_pendingOpen, {}));
}

void SingleInstance::open(const QStringList& addresses) {
  if (!m_onOpen) {
    m_pendingOpen << addresses;
    return;
  }
  RuntimeCall::run([this, &addresses] { m_onOpen(addresses); });
}

}  // namespace qv

#include "SingleInstance.moc"
