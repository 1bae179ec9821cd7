#pragma once
// A scripted host whose forms get real Qt views on the offscreen platform, at 15 twips per pixel.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>
#include <memory>

#include "runtime/forms/Form.h"
#include "runtime/qt/QtFormView.h"
#include "support/ScriptedHost.h"

namespace qv::test {

class ViewFixture : public ::testing::Test {
 protected:
  ViewFixture() {
    guard.host().viewFactory = [](Form& form) { return std::make_unique<QtFormView>(form); };
  }
  ~ViewFixture() override { flushDeletes(); }

  static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
  static QtFormView& viewOf(Form& form) {
    auto* view = dynamic_cast<QtFormView*>(form.view());
    if (!view) throw std::logic_error("form has no Qt view");
    return *view;
  }
  static QWidget& widgetOf(Form& form, const Control& control) {
    QWidget* widget = viewOf(form).widgetOf(control);
    if (!widget) throw std::logic_error("control has no widget");
    return *widget;
  }

  HostFixtureGuard guard;
};

}  // namespace qv::test
