// The widget gallery: one window with a page per widget family, each page driving every feature of
// its widget, a page of the Qt-native widgets in a layout, and a switch between the classic and the
// desktop look. QUORVANE_LOOK=desktop starts it in the desktop look; a page number as the argument
// (1 to 4) opens that page. Closing the window ends the gallery.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "Effects3DPage.h"
#include "ElectronicDisplayPage.h"
#include "GalleryCommandLine.h"
#include "GalleryWindow.h"
#include "LcdPage.h"
#include "QtWidgetsPage.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Look.h"
#include "runtime/qt_desktop/DisplayCheck.h"

int main(int argc, char** argv) {
  std::ostringstream out, err;
  const qv::GalleryStart start = qv::handleGalleryCommandLine(std::vector<std::string>(argv + 1, argv + argc), out, err);
  if (start.exitStatus) {
    std::fputs(out.str().c_str(), stdout);
    std::fputs(err.str().c_str(), stderr);
    return *start.exitStatus;
  }
  qv::prepareScreenScaling();
  qv::preferImagesOverTheConnection();
  if (qv::reportUnreachableDisplay("quorvane-gallery")) return 1;
  // Qt sees none of the arguments: they were the gallery's own.
  int qtArgc = 1;
  QApplication app(qtArgc, argv);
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
    window.showPage(start.page);
    window.show();
    app.exec();
  }
  qv::setHost(nullptr);
  return 0;
}
