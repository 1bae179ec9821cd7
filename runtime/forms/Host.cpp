#include "runtime/forms/Host.h"

#include <algorithm>
#include <cmath>

#include "runtime/forms/Clock.h"
#include "runtime/forms/FormView.h"
#include "runtime/pixels/Installed.h"
#include "runtime/pixels/Surface.h"

namespace qv {

namespace {
int pixelSize(const FontSpec& font, double dpiY) {
  return std::max(1, static_cast<int>(std::lround(font.size * dpiY / 72.0)));
}
}  // namespace

int Host::textWidth(const FontSpec& font, const std::string& text, double dpiY) {
  return static_cast<int>(text.size()) * std::max(1, pixelSize(font, dpiY) / 2);
}

int Host::textHeight(const FontSpec& font, double dpiY) { return pixelSize(font, dpiY) * 6 / 5; }

void Host::drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                    uint32_t, bool opaque, uint32_t back) {
  if (opaque) surface.fillRect(x, y, textWidth(font, text, dpiY), textHeight(font, dpiY), back);
}

int DesktoplessHost::messageBox(const std::string&, int, const std::string&) { return 1; }
std::optional<OLE_COLOR> DesktoplessHost::chooseColor(OLE_COLOR, const std::string&) { return std::nullopt; }
std::optional<FontChoice> DesktoplessHost::chooseFont(const FontChoice&, const std::string&) { return std::nullopt; }
bool DesktoplessHost::trayAvailable() { return false; }
void DesktoplessHost::trayAdd(uint32_t, const Picture&, const std::string&, std::function<void(int32_t)>) {}
void DesktoplessHost::trayRemove(uint32_t) {}
void DesktoplessHost::setTopmost(Form&, bool) {}
void DesktoplessHost::setTaskVisible(bool) {}
std::unique_ptr<FormView> DesktoplessHost::createView(Form&) { return nullptr; }
void DesktoplessHost::quit() {}

namespace {
// Until a program or test installs its host: no desktop, no screen, a virtual clock.
class HeadlessHost : public DesktoplessHost {
 public:
  ScreenInfo screen() override { return {}; }
  Clock& clock() override { return m_clock; }

 private:
  VirtualClock m_clock;
};

Installed<Host>& seam() {
  static HeadlessHost headless;
  static Installed<Host> installed(headless);
  return installed;
}
}  // namespace

// A host without these services: nothing is shown and nothing is sent.
void Host::trayUpdate(uint32_t, std::function<Surface(int)>, const std::string&) {}
int Host::popupMenu(const std::vector<MenuItem>&) { return -1; }
bool Host::notify(const std::string&, const std::string&) { return false; }

void Host::trayChanged() {
  // A copy, as the handler may replace or drop itself.
  if (const std::function<void()> handler = m_trayChanged) handler();
}

Host& host() { return seam().get(); }
Host* setHost(Host* h) { return seam().install(h); }
bool hostInstalled() { return seam().installed(); }

}  // namespace qv
