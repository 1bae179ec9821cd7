#pragma once
// Small fixtures for the C3D tests: a form in twips with labels, picture boxes and lines placed in
// pixels, and helpers that read the pixels the effects paint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "widgets/effects3d/C3D.h"
#include "runtime/forms/App.h"
#include "runtime/pixels/Colors.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/LineControl.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedFormsHost.h"

namespace qv::test {

inline double tx(int px) { return px * Screen::TwipsPerPixelX(); }
inline double ty(int px) { return px * Screen::TwipsPerPixelY(); }

// A label that counts how often its Visible is set, to tell "set to false" from "left alone".
class CountingLabel : public Label {
 public:
  using Label::Label;
  void setVisible(bool value) override {
    ++visibleWrites;
    Label::setVisible(value);
  }
  int visibleWrites = 0;
};

// An object of the runtime with none of the members the effects use.
class BareObject : public Object {
 public:
  std::string TypeName() const override { return "Bare"; }
};

// A form laid out in twips, as forms are, with controls placed in pixels.
class TestForm : public Form {
 public:
  TestForm(int widthPx = 120, int heightPx = 60) : Form("TestForm") { setClientSize(tx(widthPx), ty(heightPx)); }

  template <typename T = Label>
  T& control(const std::string& name, int left, int top, int width, int height) {
    T& c = add<T>(name);
    c.place(tx(left), ty(top), tx(width), ty(height));
    return c;
  }
  Label& label(const std::string& name, int left, int top, int width, int height, const std::string& caption = {}) {
    Label& l = control<Label>(name, left, top, width, height);
    l.setCaption(caption);
    return l;
  }
  LineControl& line(const std::string& name, int x1, int y1, int x2, int y2) {
    LineControl& l = add<LineControl>(name);
    l.placeLine(tx(x1), ty(y1), tx(x2), ty(y2));
    return l;
  }
};

// Colours as the surface stores them.
inline uint32_t face() { return resolveColor(SystemColor::ButtonFace); }
inline uint32_t shadow() { return resolveColor(SystemColor::ButtonShadow); }
inline uint32_t highlight() { return resolveColor(SystemColor::Highlight3D); }
inline uint32_t darkShadow() { return resolveColor(SystemColor::DarkShadow3D); }

inline uint32_t at(const DrawingSurface& s, int x, int y) { return s.image().pixel(x, y); }

// Pixels of colour c on a surface, as a mask image of the same size (1 where c, 0 elsewhere), so
// that two surfaces can be compared on one colour alone.
inline std::vector<bool> mask(const DrawingSurface& s, uint32_t c) {
  std::vector<bool> m;
  m.reserve(static_cast<size_t>(s.pixelWidth() * s.pixelHeight()));
  for (int y = 0; y < s.pixelHeight(); ++y)
    for (int x = 0; x < s.pixelWidth(); ++x) m.push_back(at(s, x, y) == c);
  return m;
}

inline int count(const std::vector<bool>& m) { return static_cast<int>(std::count(m.begin(), m.end(), true)); }

// Prints t with the surface's own members, as a reference for what an effect should have printed.
inline void referencePrint(DrawingSurface& s, const std::string& t, int x, int y, OLE_COLOR c) {
  s.setScaleMode(vbPixels);
  s.setFontTransparent(true);
  s.setCurrentX(x);
  s.setCurrentY(y);
  s.setForeColor(c);
  s.Print(t);
}

// The saved state of a surface that every effect must give back.
struct SurfaceState {
  int16_t scaleMode, drawMode, drawWidth;
  OLE_COLOR foreColor;
  bool fontTransparent;
  FontSpec font;
  bool operator==(const SurfaceState&) const = default;
};

inline SurfaceState stateOf(const DrawingSurface& s) {
  return {s.ScaleMode(), s.DrawMode(), s.DrawWidth(), s.ForeColor(), s.FontTransparent(), s.font()};
}

class Effects3DTest : public ::testing::Test {
 protected:
  FormsHostGuard guard;
  TestForm form{120, 60};
  C3D fx;
};

}  // namespace qv::test
