#include "memory/MemorySource.h"

namespace qv {

MemorySource::~MemorySource() = default;

}  // namespace qv
