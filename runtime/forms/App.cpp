#include "runtime/forms/App.h"

#include "runtime/forms/Host.h"

namespace qv {

namespace {
std::string& productName() {
  static std::string name = "Quorvane";
  return name;
}
bool& taskVisible() {
  static bool visible = true;
  return visible;
}
}  // namespace

const std::string& App::ProductName() { return productName(); }
void App::setProductName(std::string name) { productName() = std::move(name); }
bool App::TaskVisible() { return taskVisible(); }
void App::setTaskVisible(bool visible) {
  taskVisible() = visible;
  host().setTaskVisible(visible);
}

double Screen::TwipsPerPixelX() { return 1440.0 / host().screen().dpiX; }
double Screen::TwipsPerPixelY() { return 1440.0 / host().screen().dpiY; }
double Screen::Width() { return host().screen().widthPx * TwipsPerPixelX(); }
double Screen::Height() { return host().screen().heightPx * TwipsPerPixelY(); }

}  // namespace qv
