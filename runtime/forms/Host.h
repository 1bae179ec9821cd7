#pragma once
// Everything that needs the desktop goes through this one interface: the Qt host in the program, the
// scripted host (tests/support) in tests. Widgets and probes never talk to Qt themselves.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Font.h"
#include "runtime/pixels/Installed.h"
#include "runtime/pixels/Export.h"

namespace qv {

class Clock;
class Surface;
class Form;
class FormView;
class Picture;

struct ScreenInfo {
  int widthPx = 1024;
  int heightPx = 768;
  double dpiX = 96.0;
  double dpiY = 96.0;
};

// One monitor's place on the desktop, in pixels; the origin is the top left of the primary one.
struct ScreenRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const ScreenRect&) const = default;
};

// A font as the font dialog and the font properties see it.
struct FontChoice {
  std::string name;
  double size = 8.0;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethru = false;
  OLE_COLOR color = 0;
  bool operator==(const FontChoice&) const = default;
};

// One entry of a popup menu: a command with an id, or a submenu of items.
// Where the notification area stands with an icon (Host::trayPlacement).
enum class TrayPlacement { Shown, Pending, Refused };

struct MenuItem {
  std::string text;
  int id = -1;          // what popupMenu returns when this item is chosen
  bool checkable = false;
  bool checked = false;
  std::vector<MenuItem> items;  // non-empty: a submenu
};

// Mouse messages the notification-area icon passes on.
inline constexpr int32_t WM_MOUSEMOVE = 0x0200;
inline constexpr int32_t WM_LBUTTONDOWN = 0x0201;
inline constexpr int32_t WM_LBUTTONUP = 0x0202;
inline constexpr int32_t WM_LBUTTONDBLCLK = 0x0203;
inline constexpr int32_t WM_RBUTTONDOWN = 0x0204;
inline constexpr int32_t WM_RBUTTONUP = 0x0205;
inline constexpr int32_t WM_RBUTTONDBLCLK = 0x0206;

class QV_EXPORT Host {
 public:
  virtual ~Host() = default;

  // Text in a font at dpiY dots per inch: its extent in pixels, and drawing it with its top-left at
  // (x, y), without antialiasing so that text pixels are exactly the colour asked for; with opaque
  // set, the text's cell is filled with back first. A host without fonts (the headless one) measures
  // a fixed pitch of half the pixel size per character and draws only the opaque cell.
  virtual int textWidth(const FontSpec& font, const std::string& text, double dpiY);
  virtual int textHeight(const FontSpec& font, double dpiY);
  virtual void drawText(Surface& surface, const FontSpec& font, double dpiY, int x, int y, const std::string& text,
                        uint32_t color, bool opaque, uint32_t back);
  // The digit group separator of the user's locale ("," where the host knows none).
  virtual std::string thousandsSeparator() { return ","; }

  // A modal message box; returns the button pressed (1 for OK).
  virtual int messageBox(const std::string& text, int style, const std::string& title) = 0;
  // The colour dialog, opening on initial and titled title; nothing when the user cancels.
  virtual std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) = 0;
  // The font dialog, opening on initial; nothing when the user cancels.
  virtual std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) = 0;

  // The notification-area icon: one per id. onMessage receives the mouse message (WM_LBUTTONUP, ...).
  virtual bool trayAvailable() = 0;
  virtual void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
                       std::function<void(int32_t message)> onMessage) = 0;
  virtual void trayRemove(uint32_t id) = 0;
  // Gives the icon with this id a new face and tip: draw(size) paints it at size x size pixels, for
  // each size the notification area asks. An id without an icon is passed over.
  virtual void trayUpdate(uint32_t id, std::function<Surface(int size)> draw, const std::string& tip);
  // Whether the host knows yet if there is a notification area: one that has to ask the desktop
  // without waiting says no until the answers come (a few seconds at most), trayAvailable says no
  // meanwhile, and the host calls trayChanged once it knows.
  virtual bool trayKnown() { return true; }
  // Whether the notification area has taken the icon with this id: Shown once it has (at once on an
  // area that takes icons without a word), Pending while its answer is on the way, Refused when it
  // refused the icon or gave no answer in time, or there is no such icon. The host calls trayChanged
  // when a pending answer comes (and when the icon has to be placed again, Pending once more).
  virtual TrayPlacement trayPlacement(uint32_t id) {
    (void)id;
    return TrayPlacement::Shown;
  }
  // Whether the host says so itself when the notification area may have come or gone (through
  // trayChanged), so that its user need not ask trayAvailable again and again to find out.
  virtual bool trayChangesReported() { return false; }
  // The one handler of that notice (empty: none); it asks trayAvailable what changed. A new handler
  // replaces the one before.
  void onTrayChanged(std::function<void()> handler) { m_trayChanged = std::move(handler); }
  // The notification area may have come or gone: the host (or a test) calls the handler, if any.
  void trayChanged();

  // A popup menu at the pointer; the id of the item chosen, or -1 when none is.
  virtual int popupMenu(const std::vector<MenuItem>& items);
  // A notice through the desktop's notification service; false where there is none to send it to.
  virtual bool notify(const std::string& summary, const std::string& body);

  // Window order: into or out of the always-on-top band, neither moved nor activated.
  virtual void setTopmost(Form& form, bool topmost) = 0;
  // Whether the desktop lets a program keep a window on top and place it itself: an X11 session
  // does, a Wayland compositor places windows itself and keeps none on top for a program.
  virtual bool windowOrderSupported() { return true; }
  // Whether the program shows on the task list.
  virtual void setTaskVisible(bool visible) = 0;
  virtual ScreenInfo screen() = 0;
  // Every monitor, the primary one first; by default the primary screen alone, at the origin.
  virtual std::vector<ScreenRect> screens() {
    const ScreenInfo info = screen();
    return {{0, 0, info.widthPx, info.heightPx}};
  }
  virtual Clock& clock() = 0;

  // The on-screen view of a form, or null where forms stay headless (the scripted host's default).
  virtual std::unique_ptr<FormView> createView(Form& form) = 0;
  // Ends the program's message loop.
  virtual void quit() = 0;

 private:
  std::function<void()> m_trayChanged;
};

// A host without a desktop: no windows for forms, no notification area, dialogs that are cancelled,
// message boxes answered OK at once, nothing kept on top. The runtime's headless host and the Qt
// widgets' host add only their screen, clock and text.
class QV_EXPORT DesktoplessHost : public Host {
 public:
  int messageBox(const std::string& text, int style, const std::string& title) override;
  std::optional<OLE_COLOR> chooseColor(OLE_COLOR initial, const std::string& title) override;
  std::optional<FontChoice> chooseFont(const FontChoice& initial, const std::string& title) override;
  bool trayAvailable() override;
  void trayAdd(uint32_t id, const Picture& icon, const std::string& tip,
               std::function<void(int32_t message)> onMessage) override;
  void trayRemove(uint32_t id) override;
  void setTopmost(Form& form, bool topmost) override;
  void setTaskVisible(bool visible) override;
  std::unique_ptr<FormView> createView(Form& form) override;
  void quit() override;
};

// The host the runtime uses. The program installs the Qt host at start; tests install their own
// (Installed.h: nullptr puts the headless host back; returns the host installed before).
QV_EXPORT Host& host();
QV_EXPORT Host* setHost(Host* host);
using ScopedHost = Scoped<Host, setHost>;
// Whether a program or test has installed a host (rather than the headless one the runtime starts with).
QV_EXPORT bool hostInstalled();

}  // namespace qv
