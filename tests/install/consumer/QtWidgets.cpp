// The Qt-native widgets in an ordinary layout: each must show exactly the pixels its display class
// draws into a picture box of the same size (the readout: the box of its room at the natural cell
// height, scaled by a whole factor), at the scale factor the program runs with (every pixel a
// sharp square block of device pixels; at scale 2 the reference is the scale-1 picture with each
// pixel a 2 x 2 block, the readout's included). Exits 0 when all three match.
#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/pixels/Surface.h"
#include "widgets/effects3d/C3D.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/lcd/CLCD.h"
#include <Quorvane/LcdReadout>
#include <Quorvane/MessageBoard>
#include <Quorvane/PercentMeter>

namespace {

// A headless form with one borderless picture box of w x h pixels, as a program of forms has it.
struct Reference : qv::Form {
  Reference(int w, int h) : Form("frmReference"), box(add<qv::PictureBox>("picBox")), label(add<qv::Label>("lblMeter")) {
    const double tx = qv::Screen::TwipsPerPixelX(), ty = qv::Screen::TwipsPerPixelY();
    setClientSize(w * tx, h * ty);
    box.setBorderStyle(0);
    box.setAutoRedraw(true);
    box.place(0, 0, w * tx, h * ty);
    label.place(tx, ty, (w - 2) * tx, (h - 2) * ty);
  }
  qv::PictureBox& box;
  qv::Label& label;
};

int failures = 0;

// Compares the grab of a widget with the reference surface, pixel block by pixel block.
void expectSame(const char* name, QWidget& widget, const qv::Surface& reference) {
  const QImage shot = widget.grab().toImage().convertToFormat(QImage::Format_RGB32);
  const double ratio = shot.devicePixelRatio();
  const int scale = static_cast<int>(ratio);
  if (scale != ratio || shot.width() != widget.width() * scale) {
    std::printf("%s: grab of %dx%d at ratio %.2f\n", name, shot.width(), shot.height(), ratio);
    ++failures;
    return;
  }
  int differing = 0, lit = 0;
  for (int y = 0; y < reference.height() && y < widget.height(); ++y)
    for (int x = 0; x < reference.width() && x < widget.width(); ++x) {
      const uint32_t want = reference.pixel(x, y);
      lit += want != reference.pixel(0, 0);
      for (int j = 0; j < scale; ++j)
        for (int i = 0; i < scale; ++i)
          differing += qv::Surface::fromRaw(shot.pixel(x * scale + i, y * scale + j)) != want;
    }
  std::printf("%s: %dx%d at scale %d, %d pixels differ, %d drawn\n", name, widget.width(), widget.height(), scale,
              differing, lit);
  if (differing != 0 || lit == 0) {
    shot.save(QStringLiteral("%1-x%2.png").arg(QLatin1String(name)).arg(scale));
    ++failures;
  }
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QWidget window;
  auto* layout = new QVBoxLayout(&window);

  auto* lcd = new qv::LcdReadout;
  lcd->setForegroundColor(QColor(0, 255, 0));
  lcd->setAlignment(Qt::AlignHCenter);
  lcd->setText(QStringLiteral("12:34"));
  auto* board = new qv::MessageBoard;
  board->setEffect(qv::MessageBoard::Still);
  board->setForegroundColor(QColor(255, 200, 0));
  board->setText(QStringLiteral("HELLO"));
  auto* meter = new qv::PercentMeter;
  meter->setSolid(true);
  meter->setFillColor(QColor(0, 0, 255));
  meter->setValue(40);
  layout->addWidget(lcd);
  layout->addWidget(board);
  layout->addWidget(meter);
  window.resize(301, 140);
  window.show();
  QApplication::processEvents();

  if (board->height() != 28 || meter->height() != meter->sizeHint().height() || lcd->height() <= 25) {
    std::printf("layout: lcd %dx%d, board %dx%d, meter %dx%d\n", lcd->width(), lcd->height(), board->width(),
                board->height(), meter->width(), meter->height());
    ++failures;
  }

  {
    // The class draws the room for five cells at their natural height; the widget shows that
    // picture at the largest whole factor that fits, centred, on the background colour.
    const int roomWidth = 5 * 14 + 1;
    Reference ref(roomWidth, 25);
    qv::CLCD readout;
    readout.setForeColor(qv::rgb(0, 255, 0));
    readout.setAlignment(2);
    readout.setAutoSize(2);
    readout.setContainer(&ref.box);
    readout.setCaption("12:34");
    const int factor = std::max(1, std::min(lcd->width() / roomWidth, lcd->height() / 25));
    const int left = (lcd->width() - roomWidth * factor) / 2, top = (lcd->height() - 25 * factor) / 2;
    qv::Surface expected(lcd->width(), lcd->height(), ref.box.image().pixel(0, 0));
    for (int y = 0; y < 25 * factor; ++y)
      for (int x = 0; x < roomWidth * factor; ++x)
        expected.setPixel(left + x, top + y, ref.box.image().pixel(x / factor, y / factor));
    expectSame("LcdReadout", *lcd, expected);
  }
  {
    Reference ref(board->width() / 3 * 3, 28);
    auto display = qv::CElectronicDisplay::create();
    display->setEffect(1);
    display->setForeColor(qv::rgb(255, 200, 0));
    display->setContainer(&ref.box);
    display->setCaption("HELLO");
    expectSame("MessageBoard", *board, ref.box.image());
    display->Shutdown();
  }
  {
    // The meter paints on its label's form, around the label.
    Reference ref(meter->width(), meter->height());
    qv::C3D c3d;
    c3d.setSolidMeter(qv::vbTrue);
    c3d.setShowPercent(qv::vbFalse);
    c3d.setFillColor(qv::rgb(0, 0, 255));
    int16_t percent = 40;
    c3d.PercentMeter(ref.label, percent);
    expectSame("PercentMeter", *meter, ref.image());
    // And what it paints is a meter: a ring, and a bar of 40 % of the inner width across the rows
    // inside it.
    const qv::Surface& s = ref.image();
    const int w = s.width(), h = s.height(), mid = h / 2;
    int fill = 0;
    for (int x = 0; x < w; ++x) fill += s.pixel(x, mid) == qv::rgb(0, 0, 255);
    const int inner = w - 4;
    const bool ring = s.pixel(0, 0) != s.pixel(w / 2, 1) || s.pixel(0, mid) != s.pixel(w - 1, mid);
    if (std::abs(fill - inner * 40 / 100) > 2 || s.pixel(2, 2) != qv::rgb(0, 0, 255) ||
        s.pixel(2, h - 3) != qv::rgb(0, 0, 255) || !ring) {
      std::printf("PercentMeter: %d of %d pixels filled in the middle row\n", fill, inner);
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
