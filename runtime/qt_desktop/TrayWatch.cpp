#include "runtime/qt_desktop/TrayWatch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDBusVariant>
#include <QGuiApplication>
#include <cstdlib>
#include <string>

#include "runtime/qt/RuntimeCall.h"

#if QT_CONFIG(xcb)
#include <xcb/xcb.h>
#endif

namespace qv {

namespace {

const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");

// Runs answered(reply) when the call's answer (or its error) comes, from the event loop.
template <typename Answered>
void whenAnswered(const QDBusPendingCall& call, QObject* context, Answered answered) {
  auto* watcher = new QDBusPendingCallWatcher(call, context);
  QObject::connect(watcher, &QDBusPendingCallWatcher::finished, context, [watcher, answered] {
    watcher->deleteLater();
    answered(QDBusMessage(watcher->reply()));
  });
}

#if QT_CONFIG(xcb)
xcb_connection_t* x11Connection() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  return x11 ? x11->connection() : nullptr;
}

// The X screen the program's display names (":0.1" is screen 1), as Qt's connection takes it.
int screenNumber(xcb_connection_t* connection) {
  int screen = 0;
  char* host = nullptr;
  int display = 0;
  if (!xcb_parse_display(std::getenv("DISPLAY"), &host, &display, &screen)) screen = 0;
  std::free(host);
  const int screens = xcb_setup_roots_length(xcb_get_setup(connection));
  return screen >= 0 && screen < screens ? screen : 0;
}

xcb_atom_t internAtom(xcb_connection_t* connection, const std::string& name) {
  const xcb_intern_atom_cookie_t cookie =
      xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.c_str());
  xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
  const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
  std::free(reply);
  return atom;
}
#endif

}  // namespace

TrayWatch::TrayWatch(std::function<void()> changed, QDBusConnection bus)
    : m_changed(std::move(changed)), m_bus(std::move(bus)) {
  watchX11();
  watchDBus();
  m_reports = QGuiApplication::platformName() == QLatin1String("xcb") ? m_x11 : m_dbus;
  // The area may have gone while the watch was being set up: one notice once it is (on the bus, when
  // the first answers have come).
  if (m_reports && !m_dbus) notify();
}

TrayWatch::~TrayWatch() {
  if (m_x11 && QCoreApplication::instance()) QCoreApplication::instance()->removeNativeEventFilter(this);
}

void TrayWatch::watchX11() {
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!connection) return;
  m_selection = internAtom(connection, "_NET_SYSTEM_TRAY_S" + std::to_string(screenNumber(connection)));
  m_manager = internAtom(connection, "MANAGER");
  if (m_selection == XCB_ATOM_NONE || m_manager == XCB_ATOM_NONE) return;
  // A new area's MANAGER message goes to the root window's StructureNotify listeners, which Qt's
  // connection (this one) is already.
  const xcb_get_selection_owner_cookie_t cookie = xcb_get_selection_owner(connection, m_selection);
  xcb_get_selection_owner_reply_t* reply = xcb_get_selection_owner_reply(connection, cookie, nullptr);
  const xcb_window_t owner = reply ? reply->owner : xcb_window_t{XCB_WINDOW_NONE};
  std::free(reply);
  QCoreApplication::instance()->installNativeEventFilter(this);
  m_x11 = true;
  followOwner(owner);
#endif
}

void TrayWatch::watchDBus() {
  if (!m_bus.isConnected()) return;
  auto* watcher = new QDBusServiceWatcher(kWatcher, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
  connect(watcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &TrayWatch::watcherOwnerChanged);
  m_bus.connect(kWatcher, kWatcherPath, kWatcher, QStringLiteral("StatusNotifierHostRegistered"), this,
                SLOT(hostRegistered()));
  m_bus.connect(kWatcher, kWatcherPath, kWatcher, QStringLiteral("StatusNotifierHostUnregistered"), this,
                SLOT(hostUnregistered()));
  m_dbus = true;
  askWatcher();
}

void TrayWatch::askWatcher() {
  QDBusMessage ask = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.DBus"),
                                                    QStringLiteral("/org/freedesktop/DBus"),
                                                    QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetNameOwner"));
  ask << kWatcher;
  // An owner change seen before the answer is newer news than the answer.
  const unsigned question = ++m_watcherQuestion;
  whenAnswered(m_bus.asyncCall(ask), this, [this, question](const QDBusMessage& reply) {
    if (question != m_watcherQuestion) return;
    // An error says the name has no owner.
    const QString owner = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
                              ? reply.arguments().front().toString()
                              : QString();
    m_watcherKnown = true;
    const bool changed = owner != m_watcherOwner;
    if (changed) {
      m_watcherOwner = owner;
      ++m_watcherGeneration;
      askHost();
    }
    if (settle() || changed) notify();
  });
}

void TrayWatch::askHost() {
  QDBusMessage ask = QDBusMessage::createMethodCall(kWatcher, kWatcherPath, QStringLiteral("org.freedesktop.DBus.Properties"),
                                                    QStringLiteral("Get"));
  ask << kWatcher << QStringLiteral("IsStatusNotifierHostRegistered");
  const unsigned question = ++m_hostQuestion;
  whenAnswered(m_bus.asyncCall(ask), this, [this, question](const QDBusMessage& reply) {
    if (question != m_hostQuestion) return;
    const bool registered = reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty() &&
                            qvariant_cast<QDBusVariant>(reply.arguments().front()).variant().toBool();
    m_hostKnown = true;
    const bool changed = registered != m_hostRegistered;
    m_hostRegistered = registered;
    if (settle() || changed) notify();
  });
}

void TrayWatch::watcherOwnerChanged(const QString&, const QString&, const QString& newOwner) {
  ++m_watcherQuestion;
  ++m_hostQuestion;
  m_watcherOwner = newOwner;
  ++m_watcherGeneration;
  m_watcherKnown = true;
  // A new watcher has yet to say whether a host is registered with it.
  m_hostRegistered = false;
  if (!m_watcherOwner.isEmpty()) askHost();
  settle();
  notify();
}

void TrayWatch::hostRegistered() {
  ++m_hostQuestion;
  m_hostRegistered = true;
  m_hostKnown = true;
  settle();
  notify();
}

void TrayWatch::hostUnregistered() {
  // Other hosts may still be registered: the watcher knows.
  askHost();
  notify();
}

bool TrayWatch::settle() {
  if (m_settled || !m_watcherKnown || (!m_watcherOwner.isEmpty() && !m_hostKnown)) return false;
  m_settled = true;
  return true;
}

void TrayWatch::followOwner(uint32_t window) {
  m_owner = window;
#if QT_CONFIG(xcb)
  xcb_connection_t* connection = x11Connection();
  if (!window || !connection) return;
  // The event mask is this connection's, shared with Qt, which follows the same window for its own
  // icons with exactly this bit: StructureNotify stays set. A window already gone answers with an
  // error, which is let go of here rather than reaching Qt; the look after every MANAGER message
  // finds the area gone then.
  const uint32_t mask = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
  const xcb_void_cookie_t cookie = xcb_change_window_attributes_checked(connection, window, XCB_CW_EVENT_MASK, &mask);
  xcb_discard_reply(connection, cookie.sequence);
  xcb_flush(connection);
#endif
}

bool TrayWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) {
  (void)result;
#if QT_CONFIG(xcb)
  if (!m_x11 || eventType != "xcb_generic_event_t") return false;
  const auto* event = static_cast<const xcb_generic_event_t*>(message);
  switch (event->response_type & 0x7f) {
    case XCB_CLIENT_MESSAGE: {
      const auto* note = reinterpret_cast<const xcb_client_message_event_t*>(event);
      if (note->type != m_manager || note->format != 32 || note->data.data32[1] != m_selection) break;
      RuntimeCall::run([&] {
        followOwner(note->data.data32[2]);
        notify();
      });
      break;
    }
    case XCB_DESTROY_NOTIFY: {
      const auto* gone = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
      if (!m_owner || gone->window != m_owner) break;
      m_owner = 0;
      RuntimeCall::run([&] { notify(); });
      break;
    }
    default:
      break;
  }
#else
  (void)eventType;
  (void)message;
#endif
  return false;  // Qt goes on to handle the event itself
}

void TrayWatch::notify() {
  // Several events at once make one notice; it waits for the event loop, by when Qt has handled the
  // event that prompted it too.
  if (m_pending) return;
  m_pending = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        m_pending = false;
        RuntimeCall::run([this] {
          if (m_changed) m_changed();
        });
      },
      Qt::QueuedConnection);
}

}  // namespace qv
