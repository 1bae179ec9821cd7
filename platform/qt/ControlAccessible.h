#pragma once
// What assistive technology (a screen reader, over AT-SPI) learns of the runtime's labels and picture
// boxes: the control's accessible name, its tip as the description, and its current value, which Qt's
// plain widgets have no place for.
#include <QString>

class QWidget;

namespace qv {

class Control;

// Makes Qt ask us for the interfaces of label and picture-box widgets; once is enough.
void installControlAccessibility();
// Brings the widget's accessible name up to date and tells assistive technology when the value changed.
void syncAccessible(const Control& control, QWidget& widget);

}  // namespace qv
