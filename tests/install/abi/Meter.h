#pragma once
// A small library's face in five releases, chosen by macros: as released, with a function removed,
// with a field added, with a function added, and with the removal under a new SONAME.
namespace fx {

class __attribute__((visibility("default"))) Meter {
 public:
  Meter();
  int value() const;
#ifndef METER_REMOVED
  void setValue(int value);
#endif
#ifdef METER_ADDED
  void reset();
#endif

 private:
  int m_value;
#ifdef METER_GROWN
  int m_peak;
#endif
};

}  // namespace fx
