#pragma once
// The picture box: a control with a drawing surface, a border that takes 1 pixel a side when flat and
// 2 when 3D, a background picture, and room for controls of its own.
#include "runtime/forms/Control.h"
#include "runtime/forms/DrawingSurface.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT PictureBox : public Control, public DrawingSurface {
 public:
  PictureBox(Form& form, std::string name, int16_t index = -1);

  std::string TypeName() const override { return "PictureBox"; }
  void Refresh() override { DrawingSurface::Refresh(); }

  // 0 none, 1 fixed single.
  int16_t BorderStyle() const override { return m_borderStyle; }
  void setBorderStyle(int16_t value) override;
  // 0 flat, 1 3D.
  int16_t Appearance() const { return m_appearance; }
  void setAppearance(int16_t value);
  // The border's width in pixels on each side.
  int borderPx() const;
  bool AutoSize() const { return m_autoSize; }
  void setAutoSize(bool value);
  // 0 none, 1 top, 2 bottom, 3 left, 4 right.
  int16_t Align() const { return m_align; }
  void setAlign(int16_t value);
  void setPicture(PicturePtr picture) override;

 protected:
  void sizeChanged() override;
  void surfaceChanged() override;
  void surfaceAreaChanged(const DirtyRect& area) override;
  void surfaceAreaMoved(const DirtyRect& source, int dx, int dy) override;

 private:
  void fitPicture();
  int16_t m_borderStyle = 1;
  int16_t m_appearance = 1;
  bool m_autoSize = false;
  int16_t m_align = 0;
};

}  // namespace qv
