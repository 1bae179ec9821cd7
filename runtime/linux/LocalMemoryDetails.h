#pragma once
// The details of the machine we run on (MemoryDetails.h), each part read afresh when asked, through
// files kept open where the kernel rewrites them for each read.
#include <memory>
#include <string>

#include "memory/MemoryDetails.h"

namespace qv {

// Where the files are: the machine's own folders, or a test's fixture tree.
struct DetailsRoots {
  std::string proc = "/proc";
  std::string sys = "/sys";
  std::string files;  // the root under which etc/ and usr/lib/ are found; "" for "/"
};

class LocalMemoryDetails final : public MemoryDetailsSource {
 public:
  // pageSize turns the processes' pages into bytes; 0 asks the system.
  explicit LocalMemoryDetails(DetailsRoots roots = {}, uint64_t pageSize = 0);
  ~LocalMemoryDetails() override;
  MemoryDetails details(unsigned parts) override;
  // Closes the processes' statm files, kept open between passes (one a process).
  void release() override;

 private:
  struct Files;
  DetailsRoots m_roots;
  std::unique_ptr<Files> m_files;
};

// The details of the machine we run on, for the program's windows.
MemoryDetailsSource& localMemoryDetails();

}  // namespace qv
