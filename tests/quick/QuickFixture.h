#pragma once
// A Qt Quick view on the test host with the module Quorvane linked in, and the widgets beside it:
// make an item or its widget by type name, with the same properties, and grab either at the
// screen's device pixel ratio.
#include <gtest/gtest.h>

#include <QQuickItem>
#include <QQuickView>
#include <QWidget>
#include <memory>
#include <utility>
#include <vector>

#include "support/ScriptedHost.h"

namespace qv::test {

using Properties = std::vector<std::pair<const char*, QVariant>>;

class QuickFixture : public ::testing::Test {
 protected:
  static void SetUpTestSuite();
  QuickFixture();

  // An item of the module as a scene writes it (`LcdReadout {}`), at pos and size in the view, with
  // the properties set in order.
  QQuickItem* makeItem(const char* type, QPointF pos, QSizeF size, const Properties& properties = {});
  // The widget of the same name, at size, with the same properties.
  std::unique_ptr<QWidget> makeWidget(const char* type, QSize size, const Properties& properties = {});

  // The view shown and drawn, as device pixels.
  QImage grabView();
  // The part of a grab that shows rect (in device-independent pixels).
  static QImage part(const QImage& grab, const QRectF& rect);
  static QImage grabWidget(QWidget& widget);

  HostFixtureGuard guard;
  ScriptedHost& host = guard.host();
  QQuickView view;
};

// Where two pictures first differ, or nothing when they are the same.
std::string firstDifference(const QImage& a, const QImage& b);

}  // namespace qv::test
