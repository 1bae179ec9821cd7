#pragma once
// The runtime side of a Qt-native widget or Qt Quick item: a form that is never shown, sized to the
// widget, with the picture box and label the display classes draw on, and a view that asks the widget
// (or calls repaint) whenever their pixels change. Internal to the library.
#include <QPaintEvent>
#include <QWidget>
#include <exception>
#include <functional>

#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"

namespace qv::qtw {

class HiddenForm : public Form {
 public:
  explicit HiddenForm(QWidget& widget);
  // For what is not a widget: repaint is called whenever the pixels change.
  explicit HiddenForm(std::function<void()> repaint);

  // The form's client area and the box that covers it (no border), in pixels.
  void setPixelSize(int width, int height);
  int pixelWidth() const { return m_width; }
  int pixelHeight() const { return m_height; }

  PictureBox& box;
  Label& label;  // covers the client area too; the percent meter paints in its place

 private:
  int m_width = 0;
  int m_height = 0;
};

// Paints the part of a surface that the paint event asks for at the widget's top-left, one surface
// pixel per device-independent pixel and never smoothed, so that on a scaled screen every pixel
// becomes a sharp block; the rest of the widget is filled with fill.
void paintSurface(QWidget& widget, const QPaintEvent& event, const Surface& surface, const QColor& fill);

// Runs a call into the runtime from a Qt setter or event; a runtime error it raises is reported
// as a warning and goes no further, so none reaches Qt's event loop.
void guarded(const char* what, const std::function<void()>& call);

// A runtime colour (0x00BBGGRR, system colours resolved) as a Qt colour and back.
QColor toColor(OLE_COLOR color);
OLE_COLOR fromColor(const QColor& color);

}  // namespace qv::qtw
