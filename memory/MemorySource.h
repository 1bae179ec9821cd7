#pragma once
// What gives memory samples: the local machine, and whatever else can tell a machine's figures.
#include "memory/MemorySample.h"

namespace qv {

// Which figures a sample is asked for. The process's own address space costs the local source a
// read of its own, which a caller that shows only the system's figures does without.
enum class SampleScope {
  System,            // physical memory, the paging file and the load
  SystemAndProcess,  // those and the virtual figures
};

class MemorySource {
 public:
  virtual ~MemorySource();
  // The figures of this moment, read afresh: a caller takes one sample for all it shows at once.
  virtual MemorySample sample(SampleScope scope) = 0;
};

}  // namespace qv
