#include "MachinesWindow.h"

#include <algorithm>
#include <cmath>

#include "MachineRows.h"
#include "MeterColors.h"
#include "runtime/forms/Numbers.h"
#include "runtime/pixels/Colors.h"
#include "widgets/effects3d/C3D.h"

namespace qv {

namespace {

constexpr double kTwips = 15;  // a pixel at 96 dpi: the layout is given in pixels
constexpr int kListWidth = 600, kListHeight = MachinesWindow::VisibleRows * MachinesWindow::RowHeight;
// The columns inside the list: the name's left edge, the meter's span, the right edges of the figures.
constexpr int kNameX = 4, kNameWidth = 190;
constexpr int kMeterX = 200, kMeterWidth = 160, kMeterHeight = 16;
constexpr int kAvailableRight = 456, kPressureRight = 526, kSwapRight = 596;

struct Column {
  const char* title;
  int left, width;
  int16_t alignment;  // 0 left, 1 right
};
constexpr Column kColumns[] = {{"Machine", kNameX, 120, 0},
                               {"Memory Load", kMeterX, kMeterWidth, 0},
                               {"Available", kAvailableRight - 90, 90, 1},
                               {"Pressure", kPressureRight - 66, 66, 1},
                               {"Swap Used", kSwapRight - 66, 66, 1}};

void placePx(Control& c, double x, double y, double w, double h) { c.place(x * kTwips, y * kTwips, w * kTwips, h * kTwips); }

std::string plural(size_t n, const char* one, const char* many) { return formatNumber(int64_t(n)) + " " + (n == 1 ? one : many); }

}  // namespace

MachinesWindow::MachinesWindow(std::unique_ptr<FleetSource> source, std::string problem, int refreshSeconds)
    : Form("frmMachines"),
      lblFind(add<Label>("lblFind")),
      txtFind(add<TextBox>("txtFind")),
      lblCount(add<Label>("lblCount")),
      picList(add<PictureBox>("picList")),
      vsbList(add<VScrollBar>("vsbList")),
      lblMessage(add<Label>("lblMessage")),
      timRefresh(add<Timer>("timRefresh")),
      m_source(std::move(source)),
      m_problem(std::move(problem)) {
  setBorderStyle(vbFixedSingle);
  setCaption(m_source ? "Machines - " + m_source->describe() : "Machines");
  setClientSize(640 * kTwips, 470 * kTwips);
  arrange();

  timRefresh.setEnabled(false);
  timRefresh.setInterval(std::clamp(refreshSeconds, 1, 3600) * 1000);
  timRefresh.onTimer = [this] { refreshNow(); };
  txtFind.onChange = [this] {
    vsbList.setValue(0);
    takeSnapshot(m_snapshot);
  };
  vsbList.onChange = [this] { drawRows(); };
  picList.onMouseDown = [this](int16_t, int16_t, double, double y) {
    const int row = rowAt(y);
    if (row < 0) return;
    m_selected = m_snapshot.machines[m_shown[size_t(row)]].instance;
    drawRows();
  };
  picList.onDblClick = [this] {
    if (!m_selected.empty() && onOpenMachine) onOpenMachine(m_selected);
  };
}

MachinesWindow::~MachinesWindow() = default;

void MachinesWindow::arrange() {
  placePx(lblFind, 8, 11, 34, 16);
  lblFind.setCaption("Find:");
  placePx(txtFind, 44, 8, 180, 21);
  txtFind.setAccessibleName("Find machines by name");
  placePx(lblCount, 236, 11, 396, 16);

  int16_t i = 0;
  for (const Column& c : kColumns) {
    Label& title = add<Label>("lblColumn", i);
    lblColumn.add(i++, title);
    placePx(title, 10 + c.left, 38, c.width, 16);
    title.setCaption(c.title);
    title.setAlignment(c.alignment);
  }

  placePx(picList, 8, 56, kListWidth + 4, kListHeight + 4);  // a 3D border of 2 pixels a side
  picList.setScaleMode(vbPixels);
  picList.setAutoRedraw(true);
  // The meters' bevels are drawn for the button face they stand on in the main window.
  picList.setBackColor(SystemColor::ButtonFace);
  picList.setAccessibleName("Machines");
  placePx(vsbList, 612, 56, 20, kListHeight + 4);
  vsbList.setMin(0);
  vsbList.setMax(0);
  vsbList.setSmallChange(1);
  vsbList.setLargeChange(VisibleRows);
  vsbList.setAccessibleName("Scroll the machines");
  placePx(lblMessage, 8, 420, 624, 44);

  for (int16_t r = 0; r < VisibleRows; ++r) {
    Label& place = add<Label>("RowMeter", r);
    RowMeter.add(r, place);
    place.setContainer(picList);
    place.setVisible(false);
  }
}

C3D& MachinesWindow::effects() {
  if (!m3D) {
    m3D = std::make_unique<C3D>();
    m3D->setContainer(&picList);
    m3D->setSolidMeter(vbFalse);
    m3D->setForeColor(0);
    m3D->setFontBold(vbTrue);
    m3D->setFontSize(8);
  }
  return *m3D;
}

void MachinesWindow::Form_Load() {
  // Each meter's place in the list's own pixels, now that the list has its scale.
  for (int16_t r = 0; r < VisibleRows; ++r)
    RowMeter[r].Move(kMeterX, r * RowHeight + (RowHeight - kMeterHeight) / 2, kMeterWidth, kMeterHeight);
  lblMessage.setCaption(m_source ? "Asking " + m_source->describe() + "..." : m_problem);
  takeSnapshot(m_snapshot);
  if (!m_source) return;
  timRefresh.setEnabled(true);
  refreshNow();
}

void MachinesWindow::Form_Unload(int16_t&) {
  // Closed, the window asks nothing of the network.
  timRefresh.setEnabled(false);
}

void MachinesWindow::refreshNow() {
  if (!m_source) return;
  m_source->refresh([this](FleetSnapshot s) {
    m_everAnswered = true;
    takeSnapshot(std::move(s));
  });
}

void MachinesWindow::takeSnapshot(FleetSnapshot snapshot) {
  if (!snapshot.error.empty()) {
    // The last rows stay; the message says they are old and why.
    lblMessage.setCaption("Could not read the fleet: " + snapshot.error +
                          (m_snapshot.machines.empty() ? std::string() : " (the rows are from the last answer)"));
    m_snapshot.error = snapshot.error;
  } else {
    if (&snapshot != &m_snapshot) m_snapshot = std::move(snapshot);
    if (m_everAnswered) {
      std::string message = m_source ? m_source->describe() : m_problem;
      if (!m_snapshot.warnings.empty()) {
        message += ". The server warns: ";
        for (size_t i = 0; i < m_snapshot.warnings.size(); ++i) message += (i ? "; " : "") + m_snapshot.warnings[i];
      }
      lblMessage.setCaption(message);
    }
  }
  m_shown = shownOrder(m_snapshot.machines, txtFind.Text());
  const int16_t last = static_cast<int16_t>(std::clamp<size_t>(m_shown.size(), VisibleRows, 32767) - VisibleRows);
  if (vsbList.Value() > last) vsbList.setValue(last);
  vsbList.setMax(last);
  vsbList.setEnabled(last > 0);
  drawRows();
  describe();
}

int MachinesWindow::rowAt(double y) const {
  if (y < 0) return -1;
  const int slot = static_cast<int>(y) / RowHeight;
  const size_t row = size_t(firstRow()) + size_t(slot);
  if (slot >= VisibleRows || row >= m_shown.size()) return -1;
  return static_cast<int>(row);
}

void MachinesWindow::drawRows() {
  if (!Loaded()) return;
  picList.Cls();
  for (int slot = 0; slot < VisibleRows; ++slot) {
    const size_t row = size_t(firstRow()) + size_t(slot);
    if (row >= m_shown.size()) break;
    drawRow(slot, m_snapshot.machines[m_shown[row]]);
  }
  picList.Refresh();
}

void MachinesWindow::drawRow(int slot, const MachineFigures& m) {
  const int top = slot * RowHeight;
  const bool chosen = m.instance == m_selected;
  if (chosen) picList.Line(0, top, kListWidth - 1, top + RowHeight - 1, SystemColor::Highlight, LineShape::FilledBox);
  const OLE_COLOR ink = chosen ? SystemColor::HighlightText : m.problem.empty() ? SystemColor::WindowText : SystemColor::GrayText;
  picList.setForeColor(ink);
  auto print = [&](std::string text, int left, int right, bool alignRight) {
    // Cut what does not fit, so a long name never runs into the meter.
    if (picList.TextWidth(text) > right - left) {
      while (!text.empty() && picList.TextWidth(text + "...") > right - left) text.pop_back();
      text += "...";
    }
    const double width = picList.TextWidth(text);
    picList.setCurrentX(alignRight ? right - width : left);
    picList.setCurrentY(top + (RowHeight - picList.TextHeight(text)) / 2);
    picList.Print(text);
  };
  print(m.instance, kNameX, kNameX + kNameWidth - 6, false);
  if (!m.problem.empty()) {
    print(m.problem, kMeterX, kSwapRight, false);
    return;
  }
  const int percent = loadPercent(m);
  if (percent >= 0) {
    C3D& fx = effects();
    const OLE_COLOR fill = meterFillColor(percent);
    if (fill != fx.FillColor()) fx.setFillColor(fill);
    fx.PercentMeter(RowMeter[int16_t(slot)], int16_t(percent));
    picList.setForeColor(ink);
  } else {
    print(NotGivenText, kMeterX, kMeterX + kMeterWidth, false);
  }
  print(availableText(m), kMeterX + kMeterWidth, kAvailableRight, true);
  print(pressureText(m), kAvailableRight, kPressureRight, true);
  print(swapText(m), kPressureRight, kSwapRight, true);
}

void MachinesWindow::describe() {
  const size_t all = m_snapshot.machines.size();
  const size_t down = size_t(std::count_if(m_snapshot.machines.begin(), m_snapshot.machines.end(),
                                           [](const MachineFigures& m) { return !m.problem.empty(); }));
  std::string count = m_shown.size() == all ? plural(all, "machine", "machines")
                                            : formatNumber(int64_t(m_shown.size())) + " of " + plural(all, "machine", "machines") + " shown";
  if (down > 0) count += ", " + formatNumber(int64_t(down)) + " without figures";
  lblCount.setCaption(count);
  std::string value = count;
  if (!m_shown.empty()) {
    const MachineFigures& top = m_snapshot.machines[m_shown.front()];
    if (top.load) value += "; most loaded: " + top.instance + " at " + formatNumber(int64_t(loadPercent(top))) + " %";
  }
  picList.setAccessibleValue(value);
}

}  // namespace qv
