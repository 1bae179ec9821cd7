// A program of somebody else's that links the installed widgets: an LCD readout draws "12" into a
// picture box of a headless form, in the desktop look; the program exits 0 when the digits' pixels
// are lit and the system colours follow the palette.
#include <QGuiApplication>
#include <cstdio>

#include "lcd/CLCD.h"
#include <QPalette>

#include "platform/Colors.h"
#include "platform/Form.h"
#include "platform/Look.h"
#include "platform/controls/PictureBox.h"

namespace {
class Panel : public qv::Form {
 public:
  Panel() : Form("frmPanel"), box(add<qv::PictureBox>("picReadout")) {
    setClientSize(1500, 375);
    box.setBorderStyle(0);
    box.place(0, 0, 1500, 375);  // 100 x 25 pixels at 96 dpi
  }
  qv::PictureBox& box;
};
}  // namespace

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  // The one call that picks the look: system colours then follow the application's palette.
  qv::setLook(qv::Look::Desktop);
  const QColor face = QGuiApplication::palette().color(QPalette::Button);
  if (qv::resolveColor(qv::SystemColor::ButtonFace) != qv::rgb(face.red(), face.green(), face.blue())) {
    std::printf("the desktop look's button face is not the palette's\n");
    return 1;
  }
  Panel panel;
  qv::CLCD readout;
  readout.setContainer(&panel.box);
  readout.setCaption("12");
  int lit = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 100; ++x) lit += panel.box.image().pixel(x, y) == 0x0000FF;  // red, the default
  std::printf("%d lit pixels\n", lit);
  return lit > 0 ? 0 : 1;
}
