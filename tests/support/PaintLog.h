#pragma once
// An event filter that keeps the region of every paint event its widget gets.
#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <vector>

namespace qv::test {

struct PaintLog : QObject {
  std::vector<QRegion> regions;
  int paints() const { return static_cast<int>(regions.size()); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
    return false;
  }
};

}  // namespace qv::test
