#pragma once
// The line control: a line between two points of its container, in the container's scale units. It
// has no Left, Top, Width or Height.
#include "runtime/forms/Control.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT LineControl : public Control {
 public:
  LineControl(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "Line"; }
  void Refresh() override { changed(); }

  double Left() const override { noMember("Left"); }
  void setLeft(double) override { noMember("Left"); }
  double Top() const override { noMember("Top"); }
  void setTop(double) override { noMember("Top"); }
  double Width() const override { noMember("Width"); }
  void setWidth(double) override { noMember("Width"); }
  double Height() const override { noMember("Height"); }
  void setHeight(double) override { noMember("Height"); }

  double x1() const override { return twipsToUnitsX(m_x1); }
  void setX1(double value) override { m_x1 = unitsToTwipsX(value), changed(); }
  double y1() const override { return twipsToUnitsY(m_y1); }
  void setY1(double value) override { m_y1 = unitsToTwipsY(value), changed(); }
  double X2() const override { return twipsToUnitsX(m_x2); }
  void setX2(double value) override { m_x2 = unitsToTwipsX(value), changed(); }
  double Y2() const override { return twipsToUnitsY(m_y2); }
  void setY2(double value) override { m_y2 = unitsToTwipsY(value), changed(); }
  OLE_COLOR BorderColor() const override { return m_borderColor; }
  void setBorderColor(OLE_COLOR value) override { m_borderColor = value, changed(); }
  int16_t BorderWidth() const { return m_borderWidth; }
  void setBorderWidth(int16_t value) { m_borderWidth = value, changed(); }

  // Design-time end points in twips.
  void placeLine(double x1Twips, double y1Twips, double x2Twips, double y2Twips) {
    m_x1 = x1Twips, m_y1 = y1Twips, m_x2 = x2Twips, m_y2 = y2Twips;
    changed();
  }
  double x1Twips() const { return m_x1; }
  double y1Twips() const { return m_y1; }
  double x2Twips() const { return m_x2; }
  double y2Twips() const { return m_y2; }

 private:
  double m_x1 = 0, m_y1 = 0, m_x2 = 0, m_y2 = 0;  // twips
  OLE_COLOR m_borderColor = SystemColor::WindowText;
  int16_t m_borderWidth = 1;
};

}  // namespace qv
