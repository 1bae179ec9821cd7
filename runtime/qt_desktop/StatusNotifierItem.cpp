#include "runtime/qt_desktop/StatusNotifierItem.h"

#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QtEndian>

#include "runtime/qt_desktop/DbusMenu.h"

namespace qv {

namespace {
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
}  // namespace

QDBusArgument& operator<<(QDBusArgument& arg, const StatusNotifierPixmap& pixmap) {
  arg.beginStructure();
  arg << pixmap.width << pixmap.height << pixmap.pixels;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, StatusNotifierPixmap& pixmap) {
  arg.beginStructure();
  arg >> pixmap.width >> pixmap.height >> pixmap.pixels;
  arg.endStructure();
  return arg;
}

QDBusArgument& operator<<(QDBusArgument& arg, const StatusNotifierToolTip& tip) {
  arg.beginStructure();
  arg << tip.iconName << tip.pixmaps << tip.title << tip.text;
  arg.endStructure();
  return arg;
}

const QDBusArgument& operator>>(const QDBusArgument& arg, StatusNotifierToolTip& tip) {
  arg.beginStructure();
  arg >> tip.iconName >> tip.pixmaps >> tip.title >> tip.text;
  arg.endStructure();
  return arg;
}

void StatusNotifierItem::registerTypes() {
  qDBusRegisterMetaType<StatusNotifierPixmap>();
  qDBusRegisterMetaType<QList<StatusNotifierPixmap>>();
  qDBusRegisterMetaType<StatusNotifierToolTip>();
}

StatusNotifierPixmap StatusNotifierItem::pixmapOf(const QImage& image) {
  const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
  StatusNotifierPixmap pixmap{argb.width(), argb.height(), QByteArray(argb.width() * argb.height() * 4, '\0')};
  auto* out = reinterpret_cast<uchar*>(pixmap.pixels.data());
  for (int y = 0; y < argb.height(); ++y) {
    const auto* row = reinterpret_cast<const quint32*>(argb.constScanLine(y));
    for (int x = 0; x < argb.width(); ++x, out += 4) qToBigEndian(row[x], out);
  }
  return pixmap;
}

StatusNotifierItem::StatusNotifierItem(QDBusConnection bus, const QString& path, const QString& id,
                                       const QStringList& commands, std::function<void(Click)> clicked,
                                       std::function<void(bool shown)> placed, int answerMs)
    : m_bus(std::move(bus)), m_path(path), m_id(id), m_title(id), m_clicked(std::move(clicked)),
      m_placed(std::move(placed)), m_answerMs(answerMs) {
  registerTypes();
  m_menu = new DbusMenu(commands, [this](int index) { click(index == 0 ? Click::Primary : index == 1 ? Click::Secondary : Click::Third); }, this);
  // Exporting is the connection's own book-keeping: nothing goes to the bus.
  m_exported = m_bus.registerObject(m_path, this, QDBusConnection::ExportScriptableContents |
                                                      QDBusConnection::ExportAllProperties) &&
               m_bus.registerObject(menu().path(), m_menu, QDBusConnection::ExportScriptableContents |
                                                               QDBusConnection::ExportAllProperties);
  if (!m_exported) {
    // Answered from the event loop, as an answer from the bus would be.
    QMetaObject::invokeMethod(this, [this] { answered(false); }, Qt::QueuedConnection);
    return;
  }
  registerAgain();
}

void StatusNotifierItem::registerAgain() {
  if (!m_exported) return;
  m_placement = Placement::Pending;
  // By its object path: the watcher takes the sender's own name for the service. An answer to an
  // earlier registration is overtaken by this one.
  QDBusMessage call = QDBusMessage::createMethodCall(kWatcher, QStringLiteral("/StatusNotifierWatcher"), kWatcher,
                                                     QStringLiteral("RegisterStatusNotifierItem"));
  call << m_path;
  const unsigned question = ++m_question;
  auto* answer = new QDBusPendingCallWatcher(m_bus.asyncCall(call, m_answerMs), this);
  connect(answer, &QDBusPendingCallWatcher::finished, this, [this, answer, question] {
    answer->deleteLater();
    if (question == m_question) answered(!answer->isError());
  });
}

StatusNotifierItem::~StatusNotifierItem() {
  if (!m_exported) return;
  m_bus.unregisterObject(menu().path());
  m_bus.unregisterObject(m_path);
}

void StatusNotifierItem::answered(bool shown) {
  if (m_placement != Placement::Pending) return;
  m_placement = shown ? Placement::Shown : Placement::Refused;
  if (m_placed) m_placed(shown);
}

void StatusNotifierItem::setPictures(const std::vector<QImage>& pictures) {
  m_pixmaps.clear();
  for (const QImage& picture : pictures) m_pixmaps.push_back(pixmapOf(picture));
  emit NewIcon();
}

void StatusNotifierItem::setToolTip(const QString& tip) {
  if (tip == m_tip) return;
  m_tip = tip;
  emit NewToolTip();
}

StatusNotifierToolTip StatusNotifierItem::toolTip() const {
  // The first line is the title, the rest the text under it.
  const qsizetype lineEnd = m_tip.indexOf(QLatin1Char('\n'));
  if (lineEnd < 0) return {QString(), {}, m_tip, QString()};
  return {QString(), {}, m_tip.left(lineEnd), m_tip.mid(lineEnd + 1)};
}

void StatusNotifierItem::click(Click click) {
  if (m_clicked) m_clicked(click);
}

void StatusNotifierItem::Activate(int, int) { click(Click::Primary); }
void StatusNotifierItem::SecondaryActivate(int, int) { click(Click::Secondary); }
void StatusNotifierItem::ContextMenu(int, int) { click(Click::Secondary); }
void StatusNotifierItem::Scroll(int, const QString&) {}

}  // namespace qv
