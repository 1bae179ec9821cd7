#pragma once
// The runtime's App and Screen objects.
#include <string>

namespace qv {

namespace App {
// The product name: the title of the widgets' message boxes and the source of their errors.
const std::string& ProductName();
void setProductName(std::string name);
// Whether the program is on the task list; the host applies it.
bool TaskVisible();
void setTaskVisible(bool visible);
}  // namespace App

namespace Screen {
// 1440 divided by the screen's dots per inch: 15 at 96 dpi, 12 at 120 dpi.
double TwipsPerPixelX();
double TwipsPerPixelY();
// The screen's size in twips.
double Width();
double Height();
}  // namespace Screen

}  // namespace qv
