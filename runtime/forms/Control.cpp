#include "runtime/forms/Control.h"

#include <map>

#include "runtime/forms/App.h"
#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/FormView.h"
#include "runtime/forms/Numbers.h"

namespace qv {

namespace {
std::map<int32_t, Object*>& windowHandles() {
  static std::map<int32_t, Object*> handles;
  return handles;
}
}  // namespace

int32_t allocateWindowHandle(Object& object) {
  static int32_t next = 0x10010;
  const int32_t handle = next;
  next += 4;
  windowHandles()[handle] = &object;
  return handle;
}

void releaseWindowHandle(int32_t handle) { windowHandles().erase(handle); }

Object* objectFromWindowHandle(int32_t handle) {
  auto it = windowHandles().find(handle);
  return it == windowHandles().end() ? nullptr : it->second;
}

Control::Control(Form& form, std::string name, int16_t index)
    : m_form(form), m_name(std::move(name)), m_index(index), m_container(&form), m_hWnd(allocateWindowHandle(*this)) {}

Control::~Control() { releaseWindowHandle(m_hWnd); }

void Control::setContainer(Object& container) {
  m_container = &container;
  changed();
}

namespace {
double containerTwipsPerUnitX(const Object* container) {
  if (auto* s = dynamic_cast<const DrawingSurface*>(container)) return s->twipsPerUnitX();
  return 1.0;  // frames place their controls in twips
}
double containerTwipsPerUnitY(const Object* container) {
  if (auto* s = dynamic_cast<const DrawingSurface*>(container)) return s->twipsPerUnitY();
  return 1.0;
}
}  // namespace

double Control::unitsToTwipsX(double v) const { return v * containerTwipsPerUnitX(m_container); }
double Control::unitsToTwipsY(double v) const { return v * containerTwipsPerUnitY(m_container); }
double Control::twipsToUnitsX(double v) const { return v / containerTwipsPerUnitX(m_container); }
double Control::twipsToUnitsY(double v) const { return v / containerTwipsPerUnitY(m_container); }

double Control::Left() const { return twipsToUnitsX(m_left); }
void Control::setLeft(double value) {
  m_left = unitsToTwipsX(value);
  changed();
}
double Control::Top() const { return twipsToUnitsY(m_top); }
void Control::setTop(double value) {
  m_top = unitsToTwipsY(value);
  changed();
}
double Control::Width() const { return twipsToUnitsX(m_width); }
void Control::setWidth(double value) {
  m_width = std::max(0.0, unitsToTwipsX(value));
  sizeChanged();
  changed();
}
double Control::Height() const { return twipsToUnitsY(m_height); }
void Control::setHeight(double value) {
  m_height = std::max(0.0, unitsToTwipsY(value));
  sizeChanged();
  changed();
}

void Control::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
  m_left = unitsToTwipsX(left);
  if (top) m_top = unitsToTwipsY(*top);
  if (width) m_width = std::max(0.0, unitsToTwipsX(*width));
  if (height) m_height = std::max(0.0, unitsToTwipsY(*height));
  if (width || height) sizeChanged();
  changed();
}

void Control::setVisible(bool value) {
  m_visible = value;
  changed();
}

void Control::setEnabled(bool value) {
  m_enabled = value;
  changed();
}

void Control::setTabStop(bool value) {
  if (value == m_tabStop) return;
  m_tabStop = value;
  changed();
}

void Control::setToolTipText(const std::string& value) {
  if (value == m_toolTipText) return;
  m_toolTipText = value;
  described();
}

// Figures are described anew at every refresh; only a change reaches the view.
void Control::setAccessibleName(const std::string& value) {
  if (value == m_accessibleName) return;
  m_accessibleName = value;
  changed();
}

void Control::setAccessibleValue(const std::string& value) {
  if (value == m_accessibleValue) return;
  m_accessibleValue = value;
  described();
}

void Control::setAccessiblePercent(std::optional<double> value) {
  if (value == m_accessiblePercent) return;
  m_accessiblePercent = value;
  described();
}

void Control::place(double leftTwips, double topTwips, double widthTwips, double heightTwips) {
  m_left = leftTwips;
  m_top = topTwips;
  m_width = std::max(0.0, widthTwips);
  m_height = std::max(0.0, heightTwips);
  sizeChanged();
  changed();
}

PixelRect Control::pixelRect() const {
  const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
  return {static_cast<int>(roundHalfEven(m_left / tx)), static_cast<int>(roundHalfEven(m_top / ty)),
          static_cast<int>(roundHalfEven(m_width / tx)), static_cast<int>(roundHalfEven(m_height / ty))};
}

void Control::raiseClick() {
  if (onClick) onClick();
}
void Control::raiseChange() {
  if (onChange) onChange();
}
void Control::raiseMouseMove(int16_t button, int16_t shift, double x, double y) {
  if (onMouseMove) onMouseMove(button, shift, x, y);
}

void Control::changed() {
  if (FormView* view = m_form.view()) view->controlChanged(*this);
}

void Control::described() {
  if (FormView* view = m_form.view()) view->controlDescribed(*this);
}

}  // namespace qv
