#include "Form1.h"

#include "MonitorState.h"
#include "MemoryFigures.h"
#include "MeterColors.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Numbers.h"
#include "memory/MemorySource.h"
#include "widgets/effects3d/C3D.h"

namespace qv {

Form1::Form1(MonitorState& state, MemorySource& source)
    : Form("Form1"), Label1(add<Label>("Label1")), Meter(add<Label>("Meter")), m_state(state), m_source(source) {
  setBorderStyle(vbFixedDialog);
  setCaption("");
  setControlBox(false);
  setShowInTaskbar(false);
  setClientSize(3495, 630);

  Label1.place(30, 60, 1365, 195);
  Label1.setCaption("Total Memory Load");
  Label1.setAutoSize(true);
  Meter.place(30, 285, 3405, 285);
  Meter.setBorderStyle(1);

  Label1.onClick = [this] { closeMeter(); };
  Meter.onClick = [this] { closeMeter(); };
}

Form1::~Form1() = default;

C3D& Form1::effects() {
  if (!m3D) m3D = std::make_unique<C3D>();
  return *m3D;
}

void Form1::Form_Load() {
  // At the right edge, its bottom 0.6 of its height above the bottom of the screen, clear of a
  // taskbar there.
  Move(Screen::Width() - Width(), Screen::Height() - Height() * 1.6);

  C3D& fx = effects();
  fx.setForeColor(0);
  fx.setStyle(0);
  fx.setShadow(0);
  fx.setFontName(Label1.FontName());
  fx.setFontSize(CInt(Label1.FontSize()));
  fx.setFontBold(toVBool(Label1.FontBold()));
  fx.setFontItalic(toVBool(Label1.FontItalic()));
  fx.Caption(Label1);

  m_state.MemStats[mem::MemoryLoad] = memStatsOf(m_source.sample(SampleScope::System))[mem::MemoryLoad];

  fx.setSolidMeter(vbFalse);
  fx.setForeColor(0);
  fx.setFontBold(vbTrue);
  fx.setFontSize(10);
  const OLE_COLOR fill = meterFillColor(m_state.MemStats[mem::MemoryLoad]);
  if (fill != fx.FillColor()) fx.setFillColor(fill);
  int16_t percent = CInt(static_cast<double>(m_state.MemStats[mem::MemoryLoad]));
  fx.PercentMeter(Meter, percent);
}

void Form1::Form_Click() { closeMeter(); }

void Form1::closeMeter() {
  if (!Loaded()) return;  // a click that arrives after the window closed: the owner has let it go
  m_state.MeterShown = vbFalse;
  Unload();
  // The owner may destroy this window from the callback, so it is the last thing done here.
  if (auto closed = onClosed) closed();
}

}  // namespace qv
