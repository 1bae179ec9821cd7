#pragma once
// The recorded scrape of Debian's node exporter (1.5.0) that the parser's tests and benchmark read.
#include <fstream>
#include <sstream>
#include <string>

namespace qv::test {

inline std::string recordedScrape(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace qv::test
