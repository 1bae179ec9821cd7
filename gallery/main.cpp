// The widget gallery: one window with a page per widget family, each page driving every feature of
// its widget, a page of the Qt-native widgets in a layout, and a switch between the classic and the
// desktop look. QUORVANE_LOOK=desktop starts it in the desktop look; a page number as the argument
// (1 to 4) opens that page. Closing the window ends the gallery.
#include <QApplication>
#include <cstdlib>
#include <memory>

#include "Effects3DPage.h"
#include "ElectronicDisplayPage.h"
#include "GalleryWindow.h"
#include "LcdPage.h"
#include "QtWidgetsPage.h"
#include "platform/App.h"
#include "platform/Look.h"

int main(int argc, char** argv) {
  qv::prepareScreenScaling();
  qv::preferImagesOverTheConnection();
  QApplication app(argc, argv);
  qv::setLook(qv::lookForRun(std::nullopt));
  qv::GalleryWindow window;
  qv::GalleryHost host(window);
  qv::setHost(&host);
  qv::App::setProductName("Quorvane Gallery");
  {
    // The pages go before the window that holds their views.
    LcdPage lcd;
    qv::Effects3DPage effects;
    ElectronicDisplayPage display;
    window.addPage(lcd, [&lcd] { lcd.Cls(); });
    window.addPage(effects, [&effects] { effects.paintAll(); });
    window.addPage(display, [&display] { display.Cls(); });
    // The same widgets as a Qt program has them, in a layout.
    window.addWidgetPage(new QtWidgetsPage, QStringLiteral("Qt widgets"));
    for (qv::Form* page : {static_cast<qv::Form*>(&lcd), static_cast<qv::Form*>(&effects), static_cast<qv::Form*>(&display)}) {
      page->Move(0, 0);
      page->Show();
    }
    if (argc > 1) window.showPage(std::atoi(argv[1]) - 1);
    window.show();
    app.exec();
  }
  qv::setHost(nullptr);
  return 0;
}
