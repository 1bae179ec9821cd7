#pragma once
// The system's watches of the tests: the descriptors watched and their handlers, which a test fires
// as the kernel would; and the handler of systemd-oomd's kills, which a test calls as the bus would.
#include <functional>
#include <map>
#include <string>

#include "runtime/forms/SystemWatches.h"

namespace qv::test {

class ScriptedWatches : public SystemWatches {
 public:
  bool watchReadable(int fd, std::function<void()> onReadable) override {
    readable[fd] = std::move(onReadable);
    return true;
  }
  void unwatch(int fd) override { readable.erase(fd); }
  void watchOomdKills(std::function<void(const std::string&, const std::string&)> onKilled) override {
    oomdKills = std::move(onKilled);
  }
  // The descriptor became readable; false where nothing watches it.
  bool fire(int fd) {
    auto it = readable.find(fd);
    if (it == readable.end()) return false;
    it->second();
    return true;
  }

  std::map<int, std::function<void()>> readable;
  std::function<void(const std::string&, const std::string&)> oomdKills;
};

}  // namespace qv::test
