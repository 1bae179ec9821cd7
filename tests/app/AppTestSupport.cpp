/*
 * Supplies the app tests with a fixed machine, a way to write the settings file, and reference
 * readouts drawn apart from the program's window.
 */
#include "AppTestSupport.h"

#include <cstdlib>
#include <fstream>

namespace qv::test {

AppMachine::AppMachine() {
  memoryFacts.memTotal = kPhysTotal;
  memoryFacts.memAvailable = 8388608;
  memoryFacts.swapTotal = 0;
  memoryFacts.swapFree = 0;
  memoryFacts.addressSpace = 2147352576;
  // The address space less this size leaves exactly 2,000,000,000 bytes.
  memoryFacts.mappedSize = 147352576;
  kernelFacts = KernelFacts{"Linux", "6.1.5", "x86_64"};
  processors = 2;
  userFacts = UserFacts{"ada", "Ada Owner,,,", "/home/ada"};
}

std::optional<std::string> AppMachine::environment(const std::string& name) const {
  // This one variable comes from the real process; when it is unset, the fake's own answer is
  // used.
  if (name == "XDG_CONFIG_HOME") {
    if (const char* folder = std::getenv(name.c_str())) return std::string(folder);
  }
  return FakeSystemFacts::environment(name);
}

void AppTest::writeSettings(const std::string& text) {
  // The stream is a temporary, so the text is flushed and the file closed when this statement
  // ends, before a later start() reads it.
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
  // Returned by value, since the scratch form and its box end with this function.
  return scratch.box.image();
}

}  // namespace qv::test
