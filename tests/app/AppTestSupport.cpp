#include "AppTestSupport.h"

#include <fstream>

namespace qv::test {

void AppTest::writeSettings(const std::string& text) {
  std::ofstream(m_config.filePath("Quorvane.ini").toStdString()) << text;
}

}  // namespace qv::test
