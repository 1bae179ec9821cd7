// The widget gallery: one window per widget family, side by side, each driving every feature of its
// widget. Closing any page ends the gallery.
#include <QApplication>
#include <memory>
#include <vector>

#include "Effects3DPage.h"
#include "ElectronicDisplayPage.h"
#include "LcdPage.h"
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
    double left = 300;
    for (auto& page : pages) {
      page->Move(left, 600);
      page->Show();
      left += page->Width() + 300;
    }
    app.exec();
  }
  qv::setHost(nullptr);
  return 0;
}
