// A program of somebody else's that links the installed widgets: an LCD readout draws "12" into a
// picture box of a form, in the desktop look, first headless, then with the Qt host installed as a
// program of forms does; the program exits 0 when the digits' pixels are lit both times and the
// system colours follow the palette.
#include <QApplication>
#include <QPalette>
#include <cstdio>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Look.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/qt_desktop/QtHost.h"
#include "widgets/lcd/CLCD.h"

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

// Lit pixels of "12" drawn by a fresh readout on a fresh panel.
int lit12() {
  Panel panel;
  qv::CLCD readout;
  readout.setContainer(&panel.box);
  readout.setCaption("12");
  int lit = 0;
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 100; ++x) lit += panel.box.image().pixel(x, y) == 0x0000FF;  // red, the default
  return lit;
}
}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The one call that picks the look: system colours then follow the application's palette.
  qv::setLook(qv::Look::Desktop);
  const QColor face = QApplication::palette().color(QPalette::Button);
  if (qv::resolveColor(qv::SystemColor::ButtonFace) != qv::rgb(face.red(), face.green(), face.blue())) {
    std::printf("the desktop look's button face is not the palette's\n");
    return 1;
  }
  const int headless = lit12();
  int hosted = 0;
  {
    qv::QtHost host;
    qv::setHost(&host);
    hosted = lit12();
    qv::setHost(nullptr);
  }
  std::printf("%d lit pixels headless, %d with the Qt host\n", headless, hosted);
  return headless > 0 && hosted == headless ? 0 : 1;
}
