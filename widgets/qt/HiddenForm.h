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
  // Which surface the display class draws on: the box (the readout, the board) or the form itself
  // (the meter, round its label). Only that one is given pixels; the form has no box on a Form
  // canvas, and its own client area stays empty on a Box canvas.
  enum class Canvas { Box, Form };
  explicit HiddenForm(QWidget& widget, Canvas canvas = Canvas::Box);
  // For what is not a widget: repaint is called whenever the pixels change.
  explicit HiddenForm(std::function<void()> repaint, Canvas canvas = Canvas::Box);

  // What a face's engine adds to the form beyond its surfaces (a phase timer).
  using Form::add;

  // The form's client area, and the box and label that cover it (no border), in pixels.
  void setPixelSize(int width, int height);
  int pixelWidth() const { return m_width; }
  int pixelHeight() const { return m_height; }

  // On a Box canvas: the picture box that covers the client area (no border).
  PictureBox& box() const { return *m_box; }
  Label* label;  // on a Form canvas only: covers the client area, the percent meter paints round it

 private:
  PictureBox* m_box;
  Canvas m_canvas;
  int m_width = 0;
  int m_height = 0;
};

// Paints the part of a surface that the paint event asks for at the widget's top-left, one surface
// pixel per device-independent pixel and never smoothed, so that on a scaled screen every pixel
// becomes a sharp block of whole device pixels (atDeviceRatio); the rest of the widget is filled
// with fill.
void paintSurface(QWidget& widget, const QPaintEvent& event, const Surface& surface, const QColor& fill);
void paintSurface(QWidget& widget, const QPaintEvent& event, const QImage& picture, const QColor& fill);

// Copies the picture's pixels of the repainted region straight into the window's image the widget
// paints on (device and offset as the widget's redirected() gives them), where that is all the
// repaint needs: one pixel per device pixel, a 32-bit window image, the region inside the picture.
// False (nothing done) where a painter must do it. A marquee repaints its board twenty times a
// second: setting up a painter for it costs more than the copy.
bool copyIntoWindowImage(QPaintDevice* device, QPoint offset, const QRegion& region, const QImage& picture);

// A picture as a disabled widget shows it: every pixel half-way to the background colour, so that
// what is lit dims and the background stays.
QImage dimmedTowards(const QImage& picture, const QColor& background);

// Runs a call into the runtime from a Qt setter or event, under the widgets' warning dialogs (so a
// message box of a display class is a qWarning); a runtime error it raises is reported as a warning
// and goes no further, so none reaches Qt's event loop.
void guarded(const char* what, const std::function<void()>& call);

// A runtime colour (0x00BBGGRR, system colours resolved) as a Qt colour and back.
QColor toColor(OLE_COLOR color);
OLE_COLOR fromColor(const QColor& color);

}  // namespace qv::qtw
