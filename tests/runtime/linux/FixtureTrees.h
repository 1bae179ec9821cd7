#pragma once
// The fixture trees of this suite: one folder a case, each holding proc/, sys/ and etc/ or usr/lib/
// as a machine would.
#include <string>

#include "runtime/linux/LocalMemoryDetails.h"

namespace qv::test {

inline std::string fixtureTree(const std::string& name) { return std::string(QV_LINUX_FIXTURES) + "/" + name; }

inline DetailsRoots rootsOf(const std::string& name) {
  const std::string tree = fixtureTree(name);
  return {tree + "/proc", tree + "/sys", tree};
}

constexpr uint64_t KiB = 1024;
constexpr uint64_t MiB = KiB * KiB;
constexpr uint64_t GiB = KiB * MiB;

}  // namespace qv::test
