#include "memory/MemorySource.h"

#include "memory/MemoryStrain.h"

namespace qv {

MemorySource::~MemorySource() = default;
MemoryStrainSource::~MemoryStrainSource() = default;

}  // namespace qv
