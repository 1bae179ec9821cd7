#pragma once
// The runtime's App and Screen objects.
#include <string>
#include "runtime/pixels/Export.h"

namespace qv {

namespace App {
// The product name: the title of the widgets' message boxes and the source of their errors.
QV_EXPORT const std::string& ProductName();
QV_EXPORT void setProductName(std::string name);
// Whether the program is on the task list; the host applies it.
QV_EXPORT bool TaskVisible();
QV_EXPORT void setTaskVisible(bool visible);
}  // namespace App

namespace Screen {
// 1440 divided by the screen's dots per inch: 15 at 96 dpi, 12 at 120 dpi.
QV_EXPORT double TwipsPerPixelX();
QV_EXPORT double TwipsPerPixelY();
// The screen's size in twips.
QV_EXPORT double Width();
QV_EXPORT double Height();
}  // namespace Screen

}  // namespace qv
