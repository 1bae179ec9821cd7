#pragma once
// What assistive technology (a screen reader, over AT-SPI) learns of a form's window and controls.
// Qt carries a value over the bus only through a text or a value interface, so a label or picture
// box with a value gives it as text, and one that stands for a meter is a progress bar with its
// percent. Option buttons are radio buttons, whatever grouping the runtime does itself. Labels and
// picture boxes with nothing to say are left out of the tree, and an open context menu is in it,
// under the application beside the windows.
#include <QString>

class QWidget;

namespace qv {

class Control;

// Makes Qt ask us for the interfaces of the application, our windows, labels, picture boxes and
// option buttons; once is enough, before the first window is shown.
void installControlAccessibility();
// Brings the widget's accessible name up to date and tells assistive technology when the value changed.
void syncAccessible(const Control& control, QWidget& widget);

}  // namespace qv
