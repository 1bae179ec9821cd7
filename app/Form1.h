#pragma once
// Form1: the compact meter window. A title-less floating box at the right edge of the screen with one
// percent meter of the total memory load at the moment it opened; a click anywhere closes it.
#include <functional>
#include <memory>

#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"

namespace qv {

class C3D;
class MemorySource;
struct MonitorState;

class Form1 : public Form {
 public:
  // The window takes its load from source into the monitor's memory table, and marks itself shown
  // in the monitor's state.
  Form1(MonitorState& state, MemorySource& source);
  ~Form1() override;

  Label& Label1;  // title, redrawn as 3D text
  Label& Meter;   // place of the percent meter

  // Called once the window has unloaded after a click. The owner releases the window here, so that
  // the next opening makes a fresh one; nothing of the window is used after this call.
  std::function<void()> onClosed;

 protected:
  void Form_Load() override;
  void Form_Click() override;

 private:
  void closeMeter();
  C3D& effects();

  MonitorState& m_state;
  MemorySource& m_source;
  std::unique_ptr<C3D> m3D;  // the title's and the meter's 3D effects, made at load
};

}  // namespace qv
