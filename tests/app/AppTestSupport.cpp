#include "AppTestSupport.h"

#include <cstdlib>
#include <algorithm>
#include <fstream>

namespace qv::test {

AppMachine::AppMachine() {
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

FixtureMemory::FixtureMemory() {
  figures.totalPhys = kPhysTotal;
  setAvailable(8388608);
  figures.totalPageFile = 0;
  figures.availPageFile = 0;
  figures.totalVirtual = 2147352576;
  figures.availVirtual = 2000000000;
}

MemorySample FixtureMemory::sample(SampleScope scope) {
  ++samples;
  if (onSample) onSample();
  MemorySample given = figures;
  if (scope == SampleScope::System) given.totalVirtual = given.availVirtual = std::nullopt;
  return given;
}

void FixtureMemory::setAvailable(std::optional<uint64_t> bytes) {
  figures.availPhys = bytes;
  const uint64_t total = figures.totalPhys.value_or(0);
  figures.memoryLoad = bytes ? std::optional<uint64_t>(percentHalfEven(total - std::min(*bytes, total), total))
                             : std::nullopt;
}

void FixtureMemory::setLoad(int percent) {
  const uint64_t total = figures.totalPhys.value_or(0);
  setAvailable(total - total * static_cast<uint64_t>(percent) / 100);
}

MemoryDetails FixtureDetails::details(unsigned parts) {
  asked.push_back(parts);
  return figures;
}

int FixtureDetails::reads(unsigned part) const {
  return static_cast<int>(std::count_if(asked.begin(), asked.end(), [part](unsigned parts) { return (parts & part) != 0; }));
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
