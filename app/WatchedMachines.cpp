#include "WatchedMachines.h"

#include <algorithm>
#include <sstream>

#include "ExtraOptions.h"
#include "MachinesOptions.h"
#include "Main.h"
#include "modSettings.h"
#include "remote/MachineAddress.h"
#include "remote/RemoteMemorySource.h"
#include "runtime/forms/App.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/Dialogs.h"

namespace qv {

struct WatchedMachines::Watch {
  std::unique_ptr<Network> network;  // with the fleet's credentials; null: the host's network
  std::unique_ptr<RemoteMemorySource> machine;
  std::unique_ptr<Main> window;
};

namespace {
// Each new window a little below and right of the one before, so that none hides another.
constexpr int32_t kCascadeTwips = 450;

// Whether a window of that width at left, top lies whole on a screen, across.
bool fitsAcross(double left, double top, double width) {
  const double tppX = Screen::TwipsPerPixelX(), tppY = Screen::TwipsPerPixelY();
  for (const ScreenRect& s : desktop().screens()) {
    if (left >= s.x * tppX && left + width <= (s.x + s.width) * tppX && top >= s.y * tppY &&
        top < (s.y + s.height) * tppY)
      return true;
  }
  return false;
}
}  // namespace

WatchedMachines::WatchedMachines(Main& owner) : m_owner(owner) {}

Main& WatchedMachines::window(std::size_t i) const { return *m_windows[i]->window; }
RemoteMemorySource& WatchedMachines::machine(std::size_t i) const { return *m_windows[i]->machine; }

WatchedMachines::~WatchedMachines() {
  // The windows go with the program without running their unload: the list stays as it was.
  m_windows.clear();
  m_closed.reset();
}

std::optional<std::string> WatchedMachines::listIn(ProfileStore& store) {
  return store.getText(ExtraOptionsSection, WatchedMachinesKey);
}

void WatchedMachines::open(const std::optional<std::string>& list) {
  if (!list) return;
  std::istringstream words(*list);
  std::string word;
  bool dropped = false;
  m_opening = true;
  while (words >> word) dropped = !watch(word).empty() || dropped;
  m_opening = false;
  if (dropped) save();
}

std::string WatchedMachines::watch(std::string_view text) {
  MachineAddress address = machineAddress(text);
  if (!address.ok()) return address.error;
  for (const auto& w : m_windows) {
    if (w->machine->address().url == address.url) {
      w->window->Show();
      return {};
    }
  }
  auto w = std::make_unique<Watch>();
  // A machine is asked with the credentials the fleet's machines are, as the settings give them now.
  const FleetSettings fleet = loadMachinesOptions(settingsStore()).fleet;
  w->network = makeMachineNetwork(fleet);
  w->machine = std::make_unique<RemoteMemorySource>(std::move(address), fleet.timeoutMs, w->network.get());
  // Beside the monitor's own window where the screen has room for it, so that the two read side by
  // side; else over it, a step down and right. Later ones cascade from the first.
  MonitorSettings settings = m_owner.state().settings;
  const auto n = static_cast<int32_t>(m_windows.size());
  const auto beside = static_cast<int32_t>(m_owner.Left() + m_owner.Width());
  if (fitsAcross(beside + n * kCascadeTwips, m_owner.Top(), m_owner.Width())) {
    settings.WindowLeft = beside + n * kCascadeTwips;
    settings.WindowTop = static_cast<int32_t>(m_owner.Top()) + n * kCascadeTwips;
  } else {
    settings.WindowLeft = static_cast<int32_t>(m_owner.Left()) + (n + 1) * kCascadeTwips;
    settings.WindowTop = static_cast<int32_t>(m_owner.Top()) + (n + 1) * kCascadeTwips;
  }
  w->window = std::make_unique<Main>(*w->machine, settings);
  Watch* raw = w.get();
  w->window->onClosed = [this, raw] { closed(raw); };
  w->window->onWatchAnother = [this] { askAndWatch(); };
  m_windows.push_back(std::move(w));
  raw->window->Load();
  raw->window->Show();
  save();
  return {};
}

void WatchedMachines::askAndWatch() {
  std::string initial;
  for (;;) {
    const auto text = dialogs().inputBox(
        "The address of a machine's node exporter: host, host:port (port 9100 unless given) or a whole "
        "http(s)://.../metrics address.",
        "Watch Another Machine", initial);
    if (!text) return;
    const std::string refused = watch(*text);
    if (refused.empty()) return;
    dialogs().messageBox("This address cannot be watched: " + refused + ".", 48, "Watch Another Machine");
    initial = *text;
  }
}

std::vector<std::string> WatchedMachines::addresses() const {
  std::vector<std::string> urls;
  for (const auto& w : m_windows) urls.push_back(w->machine->address().url);
  return urls;
}

void WatchedMachines::closed(Watch* watch) {
  const auto it = std::find_if(m_windows.begin(), m_windows.end(), [watch](const auto& w) { return w.get() == watch; });
  if (it == m_windows.end()) return;
  // The window is still in its unload: it goes once the next one closes, or with the program.
  m_closed = std::move(*it);
  m_windows.erase(it);
  save();
}

void WatchedMachines::save() {
  if (m_opening) return;
  std::string text;
  for (const std::string& url : addresses()) text += (text.empty() ? "" : " ") + url;
  settingsStore().writeString(ExtraOptionsSection, WatchedMachinesKey, text);
}

}  // namespace qv
