#pragma once
// A machine described by plain fields, for tests of the stand-ins and of what sits on them.
#include <stdlib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "runtime/linux/SystemFacts.h"

namespace qv::test {

class FakeSystemFacts : public SystemFacts {
 public:
  MemoryFacts memoryFacts;
  std::optional<KernelFacts> kernelFacts = KernelFacts{"Linux", "6.1.0-18-amd64", "x86_64"};
  uint32_t processors = 1;
  std::optional<UserFacts> userFacts = UserFacts{"ada", "Ada Lovelace,,,", "/home/ada"};
  std::map<std::string, std::string> env;
  std::string separator = ",";
  // Every read of the memory figures (one per memory probe) counts, and runs onMemory first.
  mutable int memoryCalls = 0;
  std::function<void()> onMemory;

  MemoryFacts memory() const override {
    ++memoryCalls;
    if (onMemory) onMemory();
    return memoryFacts;
  }
  std::optional<KernelFacts> kernel() const override { return kernelFacts; }
  uint32_t processorsOnline() const override { return processors; }
  std::optional<UserFacts> user() const override { return userFacts; }
  std::optional<std::string> environment(const std::string& name) const override {
    const auto it = env.find(name);
    if (it == env.end()) return std::nullopt;
    return it->second;
  }
  std::string thousandsSeparator() const override { return separator; }
};

// Installs a fresh fake machine for the life of a test fixture.
struct FakeMachine {
  FakeSystemFacts fake;
  FakeSystemFacts* facts = &fake;
  ScopedSystemFacts scope{fake};
};

// A fresh folder under the test temp folder, removed with everything in it at the end.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quorvane-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_path = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    std::filesystem::remove_all(m_path, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& path() const { return m_path; }
  std::string file(const std::string& name) const { return (m_path / name).string(); }

 private:
  std::filesystem::path m_path;
};

}  // namespace qv::test
