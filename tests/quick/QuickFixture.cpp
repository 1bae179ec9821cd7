#include "QuickFixture.h"

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QSGRendererInterface>
#include <QTest>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

// Registers the module's types; generated with the module.
void qml_register_types_Quorvane();

namespace qv::test {

void QuickFixture::SetUpTestSuite() {
  static const bool registered = (qml_register_types_Quorvane(), true);
  (void)registered;
  // The offscreen platform has no GPU: there the scene is drawn by Qt Quick's raster renderer; on
  // a display, by the default (OpenGL) one.
  if (QGuiApplication::platformName() == QLatin1String("offscreen"))
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
}

QuickFixture::QuickFixture() {
  view.engine()->addImportPath(QStringLiteral("qrc:/"));  // where the linked module keeps its qmldir
  view.setColor(QColor(0, 128, 128));
  view.resize(240, 120);
}

QQuickItem* QuickFixture::makeItem(const char* type, QPointF pos, QSizeF size, const Properties& properties) {
  QQmlComponent component(view.engine());
  component.setData(QByteArray("import Quorvane\n") + type + " {}\n", QUrl());
  auto* item = qobject_cast<QQuickItem*>(component.create());
  if (!item) {
    ADD_FAILURE() << type << ": " << component.errorString().toStdString();
    return nullptr;
  }
  item->setParent(&view);
  item->setParentItem(view.contentItem());
  item->setPosition(pos);
  item->setSize(size);
  for (const auto& [name, value] : properties) EXPECT_TRUE(item->setProperty(name, value)) << type << " " << name;
  return item;
}

std::unique_ptr<QWidget> QuickFixture::makeWidget(const char* type, QSize size, const Properties& properties) {
  std::unique_ptr<QWidget> widget;
  const QByteArray name(type);
  if (name == "LcdReadout") widget = std::make_unique<LcdReadout>();
  if (name == "MessageBoard") widget = std::make_unique<MessageBoard>();
  if (name == "PercentMeter") widget = std::make_unique<PercentMeter>();
  if (!widget) {
    ADD_FAILURE() << "no widget " << type;
    return nullptr;
  }
  widget->resize(size);
  for (const auto& [property, value] : properties)
    EXPECT_TRUE(widget->setProperty(property, value)) << type << " " << property;
  return widget;
}

QImage QuickFixture::grabView() {
  if (!view.isVisible()) {
    view.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&view));
  }
  QImage grab = view.grabWindow();
  // The grab is in device pixels; the raster renderer's does not say at which ratio.
  EXPECT_EQ(grab.size(), view.size() * view.devicePixelRatio());
  grab.setDevicePixelRatio(view.devicePixelRatio());
  return grab.convertToFormat(QImage::Format_RGB32);
}

QImage QuickFixture::part(const QImage& grab, const QRectF& rect) {
  const qreal ratio = grab.devicePixelRatio();
  return grab.copy(QRectF(rect.topLeft() * ratio, rect.size() * ratio).toRect());
}

QImage QuickFixture::grabWidget(QWidget& widget) {
  return widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

std::string firstDifference(const QImage& a, const QImage& b) {
  if (a.size() != b.size())
    return "sizes " + std::to_string(a.width()) + "x" + std::to_string(a.height()) + " and " +
           std::to_string(b.width()) + "x" + std::to_string(b.height());
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y))
        return "pixel " + std::to_string(x) + "," + std::to_string(y) + ": " +
               QColor(a.pixel(x, y)).name().toStdString() + " and " + QColor(b.pixel(x, y)).name().toStdString();
  return {};
}

}  // namespace qv::test
