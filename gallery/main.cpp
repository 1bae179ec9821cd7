// The widget gallery: one window per widget family, side by side, each driving every feature of its
// widget, and one with the Qt-native widgets in a layout. Closing any page ends the gallery.
#include <QApplication>
#include <algorithm>
#include <memory>
#include <vector>

#include "Effects3DPage.h"
#include "ElectronicDisplayPage.h"
#include "LcdPage.h"
#include "QtWidgetsPage.h"
#include "platform/App.h"
#include "platform/qt/QtHost.h"

namespace {

// Ends the gallery when the user closes one of its pages.
template <typename Page>
class GalleryPage : public Page {
 protected:
  void Form_Unload(int16_t& cancel) override {
    Page::Form_Unload(cancel);
    if (cancel == 0) qv::host().quit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qv::QtHost host;
  qv::setHost(&host);
  qv::App::setProductName("Quorvane Gallery");
  {
    std::vector<std::unique_ptr<qv::Form>> pages;
    pages.push_back(std::make_unique<GalleryPage<LcdPage>>());
    pages.push_back(std::make_unique<GalleryPage<qv::Effects3DPage>>());
    pages.push_back(std::make_unique<GalleryPage<ElectronicDisplayPage>>());
    // Lay the pages out in rows across the screen, 20 pixels apart.
    const double gapX = 20 * qv::Screen::TwipsPerPixelX(), gapY = 20 * qv::Screen::TwipsPerPixelY();
    double left = gapX, top = gapY, rowHeight = 0;
    for (auto& page : pages) {
      if (left > gapX && left + page->Width() > qv::Screen::Width()) {
        left = gapX;
        top += rowHeight + gapY;
        rowHeight = 0;
      }
      page->Move(left, top);
      page->Show();
      left += page->Width() + gapX;
      rowHeight = std::max(rowHeight, page->Height());
    }
    // The same widgets as a Qt program has them, in the next free place.
    QtWidgetsPage qtPage;
    qtPage.move(static_cast<int>(left / qv::Screen::TwipsPerPixelX()), static_cast<int>(top / qv::Screen::TwipsPerPixelY()));
    qtPage.show();
    app.exec();
  }
  qv::setHost(nullptr);
  return 0;
}
