#pragma once
// Small conversions between the runtime's values and Qt's, shared by the views and the host.
#include <QColor>
#include <QMouseEvent>
#include <QPainter>
#include <QPoint>

#include "runtime/pixels/Colors.h"

namespace qv {

class Form;
class Object;

// A runtime colour (system colours resolved) as a Qt colour.
QColor toQColor(OLE_COLOR color);
// A Qt colour as 0x00BBGGRR.
uint32_t fromQColor(const QColor& color);
// The runtime's Button argument (1 left, 2 right, 4 middle) of the buttons held.
int16_t buttonMask(Qt::MouseButtons buttons);
// The runtime's Shift argument (1 shift, 2 ctrl, 4 alt).
int16_t shiftMask(Qt::KeyboardModifiers modifiers);
// Paints the visible line controls of form whose container is container, with the container's
// client area at origin.
void paintLines(QPainter& painter, const Form& form, const Object* container, QPoint origin);

}  // namespace qv
