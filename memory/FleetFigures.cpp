#include "memory/FleetFigures.h"

namespace qv {

FleetSource::~FleetSource() = default;

}  // namespace qv
