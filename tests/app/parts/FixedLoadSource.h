#pragma once
// The memory of the compact meter's tests: a machine whose total load is whatever the test sets, and
// that gives no other figure.
#include "memory/MemorySource.h"

namespace qv::test {

class FixedLoadSource : public MemorySource {
 public:
  MemorySample sample(SampleScope) override {
    MemorySample figures;
    figures.memoryLoad = static_cast<uint64_t>(load);
    return figures;
  }
  int load = 0;
};

}  // namespace qv::test
