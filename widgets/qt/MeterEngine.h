#pragma once
// The state and drawing of a percent meter, whatever face shows it (the QWidget qv::PercentMeter,
// the Qt Quick item): C3D's meter round the label of a hidden form the face's size, the one
// bad-value rule, and the palette's colours for the face's state. Internal to the library.
#include <QColor>
#include <QFont>
#include <QPalette>
#include <functional>

#include "HiddenForm.h"
#include "widgets/effects3d/C3D.h"

namespace qv::qtw {

class MeterEngine {
 public:
  // What only the face knows, asked whenever the meter draws or follows the palette.
  struct Face {
    std::function<void()> repaint;
    std::function<bool()> enabled;
    std::function<QPalette()> palette;
  };

  explicit MeterEngine(Face face);

  int value() const { return m_value; }
  QColor fill() const;
  bool showPercent() const;
  bool solid() const;
  bool raised() const;

  // Each true when the setting changed (a bad value clamped or refused with a warning).
  bool setValue(int value);
  bool setFill(const QColor& color);
  bool setShowPercent(bool show);
  bool setSolid(bool solid);
  bool setRaised(bool raised);

  // The face's size, palette or enabled state, and font changed: the meter again.
  void setSize(int width, int height);
  void followPalette();
  void followFont(const QFont& font);

  // The form's picture, and the colour round it.
  const Surface& picture() const { return m_form.image(); }
  QColor background() const;

 private:
  void draw();
  void drawGuarded(const char* what);

  Face m_face;
  HiddenForm m_form;
  C3D m_meter;
  int m_value = 0;
};

}  // namespace qv::qtw
