#include "AppTestSupport.h"

#include <fstream>

namespace qv::test {

void AppTest::writeSettings(const std::string& text) {
  std::ofstream(m_config.filePath("Quorvane.ini").toStdString()) << text;
}

Surface readoutPixels(const PictureBox& like, const std::function<void(CLCD&)>& setUp, const std::string& text,
                      int sets) {
  struct Scratch : Form {
    Scratch() : Form("Scratch") {}
    PictureBox& box = add<PictureBox>("box");
  } scratch;
  scratch.box.place(like.leftTwips(), like.topTwips(), like.widthTwips(), like.heightTwips());
  CLCD lcd;
  setUp(lcd);
  lcd.setContainer(&scratch.box);
  for (int i = 0; i < sets; ++i) lcd.setCaption(text);
  return scratch.box.image();
}

}  // namespace qv::test
