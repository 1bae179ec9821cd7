#include "runtime/forms/App.h"

#include "runtime/forms/Desktop.h"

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
  desktop().setTaskVisible(visible);
}

double Screen::TwipsPerPixelX() { return 1440.0 / desktop().screen().dpiX; }
double Screen::TwipsPerPixelY() { return 1440.0 / desktop().screen().dpiY; }
double Screen::Width() { return desktop().screen().widthPx * TwipsPerPixelX(); }
double Screen::Height() { return desktop().screen().heightPx * TwipsPerPixelY(); }

}  // namespace qv
