#include "Host.h"

#include <algorithm>
#include <cmath>

#include "Clock.h"
#include "FormView.h"
#include "Surface.h"

namespace qv {

namespace {
// Points to pixels at 72 points per inch, never below 1: 8 points at 96 dpi is 10.67, so 11, which
// gives 5 pixels per character in textWidth and 13 in textHeight.
int pixelSize(const FontSpec& font, double dpiY) {
  return std::max(1, static_cast<int>(std::lround(font.size * dpiY / 72.0)));
}
}  // namespace

int Host::textWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return static_cast<int>(text.size()) * std::max(1, pixelSize(font, dpiY) / 2);
}

int Host::textHeight(const FontSpec& font, double dpiY) { return pixelSize(font, dpiY) * 6 / 5; }

// The filled cell has exactly the measured extent, so empty text fills no width.
void Host::drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                    uint32_t, bool opaque, uint32_t back) {
  if (opaque) surface.fillRect(x, y, textWidth(font, text, dpiY), textHeight(font, dpiY), back);
}

namespace {
// Until a program or test installs its host: no windows, dialogs that are cancelled, a message box
// that is answered OK at once, a virtual clock.
class HeadlessHost : public Host {
 public:
  int messageBox(const std::string&, int, const std::string&) override { return 1; }
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR, const std::string&) override { return std::nullopt; }
  std::optional<FontChoice> chooseFont(const FontChoice&, const std::string&) override { return std::nullopt; }
  bool trayAvailable() override { return false; }
  void trayAdd(uint32_t, const Picture&, const std::string&, std::function<void(int32_t)>) override {}
  void trayRemove(uint32_t) override {}
  void setTopmost(Form&, bool) override {}
  void setTaskVisible(bool) override {}
  ScreenInfo screen() override { return {}; }
  Clock& clock() override { return m_clock; }
  std::unique_ptr<FormView> createView(Form&) override { return nullptr; }
  void quit() override {}

 private:
  VirtualClock m_clock;
};

Host*& current() {
  static HeadlessHost headless;
  static Host* host = &headless;
  return host;
}

bool& installed() {
  static bool value = false;
  return value;
}
}  // namespace

// A host without these services: nothing is shown and nothing is sent.
void Host::trayUpdate(uint32_t, std::function<Surface(int)>, const std::string&) {}
int Host::popupMenu(const std::vector<MenuItem>&) { return -1; }
bool Host::notify(const std::string&, const std::string&) { return false; }

Host& host() { return *current(); }

void setHost(Host* h) {
  static HeadlessHost fallback;
  current() = h ? h : &fallback;
  installed() = h != nullptr;
}

bool hostInstalled() { return installed(); }

}  // namespace qv
