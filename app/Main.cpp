#include "Main.h"

#include "Icons.h"
#include "MainDisplays.h"
#include "MonitorDetails.h"
#include "MonitorExtras.h"
#include "WatchedMachines.h"
#include "runtime/linux/LocalMemorySource.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/winapi/User32.h"

#include "modTopmost.h"
#include "modSettings.h"

namespace qv {

namespace {
// The busy image, made once (the idle one is idlePicture()).
const PicturePtr& busyPicture() {
  static const PicturePtr picture = makePicture(busyImage());
  return picture;
}

struct Place {
  int index;
  double left, top, width, height;
};

// Title labels: index, place, size, caption.
struct Title {
  int index;
  double left, top, width, height;
  const char* caption;
};
constexpr Title kTitles[] = {
    {0, 45, 4215, 345, 195, "Date"},
    {1, 1785, 4215, 345, 195, "Time"},
    {2, 60, 2340, 1545, 195, "Free Physical Memory"},
    {3, 1785, 2340, 1395, 195, "Free Virtual Memory"},
    {4, 3525, 2340, 1455, 195, "Free Paging Memory"},
    {5, 3525, 2970, 1500, 195, "Total Paging Memory"},
    {6, 45, 15, 1365, 195, "Total Memory Load"},
    {7, 45, 570, 1590, 195, "Physical Memory Load"},
    {8, 45, 1140, 1440, 195, "Virtual Memory Load"},
    {9, 45, 1710, 1500, 195, "Paging Memory Load"},
    {10, 1785, 2970, 1440, 195, "Total Virtual Memory"},
    {11, 45, 2985, 1590, 195, "Total Physical Memory"},
    {12, 3630, 0, 765, 195, "Scan Rate"},
    {13, 4470, 270, 285, 195, "Sec"},
    {14, 60, 3600, 1605, 195, "Used Physical Memory"},
    {15, 1800, 3600, 1455, 195, "Used Virtual Memory"},
    {16, 3540, 3600, 1515, 195, "Used Paging Memory"},
    {17, 60, 4695, 45, 195, ""},
};
constexpr Place kMeters[] = {
    {0, 45, 240, 3405, 285}, {1, 45, 795, 3405, 285}, {2, 45, 1365, 3405, 285}, {3, 45, 1935, 3405, 285}};
constexpr Place kInfoLines[] = {{0, 3615, 615, 1785, 255},  {1, 3615, 900, 1785, 255},  {2, 3615, 1185, 1785, 255},
                                {3, 3615, 1470, 1785, 255}, {4, 3615, 1740, 1785, 255}, {5, 3615, 2010, 1785, 255}};
// The index, not the position in this table, ties a box to its figure through kReadoutSlots: 0 to
// 2 are free, 3 to 5 total and 6 to 8 used, each row running physical, virtual, paging. A changed
// index would put a figure under the wrong title.
constexpr Place kReadouts[] = {
    {0, 45, 2550, 1695, 320},   {1, 1785, 2550, 1695, 320}, {2, 3525, 2550, 1860, 315},
    {3, 45, 3180, 1695, 320},   {4, 1785, 3180, 1695, 320}, {5, 3525, 3180, 1860, 320},
    {6, 60, 3810, 1695, 320},   {7, 1800, 3810, 1695, 320}, {8, 3540, 3810, 1860, 320},
};
}  // namespace

Main::Main() : Main(localMemorySource()) {}

Main::Main(MemorySource& source) : Main(source, localDetailsSource()) {}

Main::Main(MemorySource& source, MemoryDetailsSource& details) : Form("Main"), m_source(source), m_details(details) {
  layOut();
  wireEvents();
  m_extras = std::make_unique<MonitorExtras>(*this, m_state);
  registerRoutine("RefreshForm", [this](std::vector<Variant>& args) {
    // Any error, a missing or wrong argument included, is ignored like those of the controls.
    try {
      if (!args.empty())
        if (auto* form = dynamic_cast<Form*>(&args[0].toObject())) RefreshForm(*form);
    } catch (const RuntimeError&) {
    }
    return Variant{};
  });
}

Main::~Main() {
  // The remote windows go first, without their unload: the list of machines stays as it was.
  m_machines.reset();
  stopTrayWatch();
}

void Main::layOut() {
  setCaption("Quorvane 95 Pro");
  setBorderStyle(vbFixedDialog);
  setShowInTaskbar(false);
  setTag("Quorvane");
  setIcon(idlePicture());
  setClientSize(5460, 6105);
  Move(5115, 2010);

  // One element of a control array, made at its place.
  auto element = [this]<typename T>(ControlArray<T>& array, const char* name, int index, double left, double top,
                                    double width, double height) -> T& {
    T& control = add<T>(name, static_cast<int16_t>(index));
    control.place(left, top, width, height);
    array.add(index, control);
    return control;
  };
  for (const Place& p : kMeters)
    element(Meter, "Meter", p.index, p.left, p.top, p.width, p.height).setBorderStyle(1);
  for (const Title& t : kTitles)
    element(Label1, "Label1", t.index, t.left, t.top, t.width, t.height).setCaption(t.caption);
  for (const Place& p : kInfoLines)
    element(Label2, "Label2", p.index, p.left, p.top, p.width, p.height).setBorderStyle(1);
  for (const Place& p : kReadouts) element(Scan, "Scan", p.index, p.left, p.top, p.width, p.height);

  Text1.place(3600, 240, 585, 285);
  Text1.setAlignment(1);
  VScroll1.place(4230, 240, 195, 285);
  VScroll1.setMin(1);
  VScroll1.setMax(60);
  VScroll1.setValue(1);

  ScanView.place(4860, 30, 540, 540);
  ScanView.setAutoSize(true);
  ScanView.setPicture(idlePicture());

  picDate.place(45, 4410, 1695, 320);
  pictime.place(1785, 4410, 1695, 320);
  Check1.place(3540, 4230, 1845, 225);
  Check1.setCaption("Stay On Top");
  Check2.place(3540, 4500, 1845, 225);
  Check2.setCaption("Start Minimized");

  picGraph1.place(60, 4845, 3195, 1200);
  picGraph1.setBackColor(0);
  picGraph1.setScaleMode(vbPixels);
  // The graph draws straight onto what the window shows; it keeps no image of its own.
  picGraph1.setAutoRedraw(false);

  Frame1.place(3300, 4740, 2100, 1320);
  Frame1.setCaption("Real Time Graph");
  OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
  const char* optionCaptions[] = {"Total Memory Load", "Physical Memory Load", "Virtual Memory Load",
                                  "Paging Memory Load"};
  for (int i = 0; i < 4; ++i) {
    options[i]->setContainer(Frame1);
    options[i]->place(75, 225 + 270 * i, 1995, 225);
    options[i]->setCaption(optionCaptions[i]);
  }

  Timer1.setInterval(1000);
  Timer2.setInterval(1000);
  Timer3.setInterval(100);

  // Outside the visible client area: it only receives the notification-area icon's messages.
  pichook.place(11565, 9375, 855, 555);
  pichook.setTag("Quorvane 95 Pro");
  Picture1.place(13860, 9480, 540, 540);
  Picture1.setVisible(false);
  Picture1.setAutoSize(true);
  Picture1.setPicture(busyPicture());
  Picture2.place(14415, 9480, 540, 540);
  Picture2.setVisible(false);
  Picture2.setAutoSize(true);
  Picture2.setPicture(idlePicture());
}

void Main::wireEvents() {
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  Timer3.onTimer = [this] { Timer3_Timer(); };
  VScroll1.onChange = [this] { VScroll1_Change(); };
  Option1.onClick = [this] { Option_Click(1); };
  Option2.onClick = [this] { Option_Click(2); };
  Option3.onClick = [this] { Option_Click(3); };
  Option4.onClick = [this] { Option_Click(4); };
  Check1.onClick = [this] { Check1_Click(); };
  Check2.onClick = [this] { Check2_Click(); };
  ScanView.onClick = [this] { ScanView_Click(); };
  pichook.onMouseMove = [this](int16_t b, int16_t s, double x, double y) { pichook_MouseMove(b, s, x, y); };
}

void Main::applyScanRate() {
  // The settings hold a rate of 1 to 60 already, or 0 where none was given.
  MonitorSettings& settings = m_state.settings;
  if (settings.ScanRate() == 0) settings.setScanRate(2);
  Timer1.setInterval(settings.ScanRate() * 1000);
  Text1.setText(formatNumber(settings.ScanRate()));
  VScroll1.setValue(checkedInt16(settings.ScanRate()));
}

void Main::applyGraphOption() {
  if (m_state.settings.GraphOption == 0) m_state.settings.GraphOption = 1;
  OptionButton* options[] = {&Option1, &Option2, &Option3, &Option4};
  if (m_state.settings.GraphOption < 1 || m_state.settings.GraphOption > 4) return;
  for (int i = 0; i < 4; ++i) options[i]->setValue(i + 1 == m_state.settings.GraphOption);
}

void Main::Form_Load() {
  if (m_remote) {
    loadRemote();
    return;
  }
  makeDisplays();
  std::optional<std::string> machines;
  {
    // Both sections from one read of the file.
    const StoreBatch batch(settingsStore());
    m_state.settings = LoadSettings(*this);
    m_extras->load();
    machines = WatchedMachines::listIn(settingsStore());
  }
  adaptToSession();
  // The window takes its place also when it starts in the notification area: a save from there
  // keeps the place read, not the layout's.
  Move(m_state.settings.WindowLeft, m_state.settings.WindowTop);
  // Where the desktop has no notification area the window stays on screen, or it would be lost.
  if (!(isTrue(m_state.settings.StartMinimized) && sendToTray())) m_state.MainShown = vbTrue;
  awaitTray();
  picGraph1.setScaleMode(vbPixels);
  applyScanRate();
  applyGraphOption();
  const auto place = m_savedPosition.value_or(std::pair{m_state.settings.WindowLeft, m_state.settings.WindowTop});
  SettingsInForce(*this, m_state.settings, place.first, place.second);
  SendMessageA(Text1.hWnd(), EM_SETREADONLY, -1, 0);
  drawTitles();
  drawIdentification();
  startDateTime();
  fillMemStats();
  setUpReadouts();
  drawReadouts();
  setUpMeters();
  drawMeters();
  m_extras->describeAll();
  // The machines watched when the monitor last ran open again, each in its window.
  m_machines = std::make_unique<WatchedMachines>(*this);
  m_machines->open(machines);
}

void Main::Form_Activate() {
  Move(m_state.settings.WindowLeft, m_state.settings.WindowTop);
  SetTopmost(*this, m_state.settings.StayOnTop);
  Check1.setValue(isTrue(m_state.settings.StayOnTop) ? 1 : 0);
  Check2.setValue(isTrue(m_state.settings.StartMinimized) ? 1 : 0);
  applyScanRate();
  applyGraphOption();
}

void Main::Form_Unload(int16_t& cancel) {
  (void)cancel;
  if (m_remote) {
    // Another machine's window ends alone, keeping nothing; its owner stops watching the machine.
    if (onClosed) onClosed();
    return;
  }
  stopTrayWatch();
  m_trayWatch.reset();
  saveState();
  // Other windows, the compact meter among them, go with the program and run no handlers.
  desktop().quit();
}

void Main::RefreshForm(Form& mForm) {
  // Two levels of handling: the inner one gives up on a single control and goes on with the next,
  // the outer one ends the loop quietly if the count itself fails. Exceptions of other types still
  // reach the caller.
  try {
    for (int i = 0; i < mForm.ControlsCount(); ++i) {
      try {
        mForm.Controls(i).Refresh();
      } catch (const RuntimeError&) {
        // A control without Refresh is passed over.
      }
    }
  } catch (const RuntimeError&) {
  }
}

}  // namespace qv
