#pragma once
// The Machines window: every machine of a fleet at a glance, one row each with a 3D load meter, the
// memory available, the pressure and the swap in use; the most loaded first, filtered by name. The
// list is one picture: only the rows in view are drawn, each meter on one of a handful of places
// that follow the scroll, so a fleet of hundreds costs what a screenful does.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "memory/FleetFigures.h"
#include "runtime/forms/ControlArray.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/InputControls.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/forms/Timer.h"

namespace qv {

class C3D;

class MachinesWindow : public Form {
 public:
  static constexpr int VisibleRows = 16;
  static constexpr int RowHeight = 22;  // pixels

  // The fleet comes from source; without one, problem says why and the window shows just that.
  MachinesWindow(std::unique_ptr<FleetSource> source, std::string problem, int refreshSeconds);
  ~MachinesWindow() override;

  Label& lblFind;       // "Find:"
  TextBox& txtFind;     // the name filter
  Label& lblCount;      // how many machines, how many shown, how many not reachable
  ControlArray<Label> lblColumn;  // the columns' titles
  PictureBox& picList;  // the rows
  VScrollBar& vsbList;  // the first row in view
  Label& lblMessage;    // the fleet's address, or what went wrong
  Timer& timRefresh;    // one refresh of the whole fleet each tick
  ControlArray<Label> RowMeter;  // the places of the meters, one a row in view

  // A double click on a row: the machine's own window, by its address.
  std::function<void(const std::string& instance)> onOpenMachine;

  // Asks the fleet now; the rows follow when it answers.
  void refreshNow();
  // Takes a snapshot as a refresh gives it (the source's answers come through here).
  void takeSnapshot(FleetSnapshot snapshot);

  // What is shown: the snapshot, the rows in their order (indices into its machines), the first row
  // in view, the chosen machine.
  const FleetSnapshot& snapshot() const { return m_snapshot; }
  const std::vector<size_t>& shownRows() const { return m_shown; }
  int firstRow() const { return vsbList.Value(); }
  const std::string& selected() const { return m_selected; }
  // The row at a point of the list, in its pixels; -1 for none.
  int rowAt(double y) const;

 protected:
  void Form_Load() override;
  void Form_Unload(int16_t& cancel) override;

 private:
  void arrange();
  void drawRows();
  void drawRow(int slot, const MachineFigures& m);
  void describe();
  C3D& effects();

  std::unique_ptr<FleetSource> m_source;
  std::string m_problem;
  FleetSnapshot m_snapshot;
  std::vector<size_t> m_shown;
  std::string m_selected;
  bool m_everAnswered = false;
  std::unique_ptr<C3D> m3D;
};

}  // namespace qv
