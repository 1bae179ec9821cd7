#include "Meter.h"

namespace fx {

Meter::Meter() : m_value(0) {}
int Meter::value() const { return m_value; }
#ifndef METER_REMOVED
void Meter::setValue(int value) { m_value = value; }
#endif
#ifdef METER_ADDED
void Meter::reset() { m_value = 0; }
#endif

}  // namespace fx
