#pragma once
// The members every control has: name and index, its form and container, place and size in the
// container's scale units (kept in twips), visibility, and the events a view or a test raises.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "runtime/forms/Object.h"
#include "runtime/pixels/Export.h"

namespace qv {

class Form;

struct QV_EXPORT PixelRect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const PixelRect&) const = default;
};

class QV_EXPORT Control : public virtual Object {
 public:
  Control(Form& form, std::string name, int16_t index);
  ~Control() override;
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  std::string Name() const override { return m_name; }
  // The index in its control array, -1 for a control that is not in one.
  int16_t Index() const { return m_index; }
  Form& Parent() const override { return m_form; }
  // The form, picture box or frame that holds the control.
  Object* Container() const override { return m_container; }
  void setContainer(Object& container);

  double Left() const override;
  void setLeft(double value) override;
  double Top() const override;
  void setTop(double value) override;
  double Width() const override;
  void setWidth(double value) override;
  double Height() const override;
  void setHeight(double value) override;
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  bool Visible() const override { return m_visible; }
  void setVisible(bool value) override;
  bool Enabled() const override { return m_enabled; }
  void setEnabled(bool value) override;
  std::string Tag() const override { return m_tag; }
  void setTag(const std::string& value) override { m_tag = value; }
  // The text shown when the pointer rests on the control; empty for none.
  const std::string& ToolTipText() const { return m_toolTipText; }
  void setToolTipText(const std::string& value);
  // What assistive technology reads of the control besides its tip: a name and the current value.
  const std::string& AccessibleName() const { return m_accessibleName; }
  void setAccessibleName(const std::string& value);
  const std::string& AccessibleValue() const { return m_accessibleValue; }
  void setAccessibleValue(const std::string& value);
  // A control that stands for a meter: its reading in percent (0 to 100), which assistive technology
  // gets as a number beside the value's text; empty for any other control.
  const std::optional<double>& AccessiblePercent() const { return m_accessiblePercent; }
  void setAccessiblePercent(std::optional<double> value);
  int32_t hWnd() const { return m_hWnd; }
  // Whether the keyboard's Tab reaches a label or picture box, so that a keyboard user can stop on
  // a figure and a screen reader reads it; off unless set (the other controls take the focus as their
  // kind does).
  bool TabStop() const { return m_tabStop; }
  void setTabStop(bool value);

  // Placement in twips relative to the container's client area, as a form's layout gives it.
  void place(double leftTwips, double topTwips, double widthTwips, double heightTwips);
  double leftTwips() const { return m_left; }
  double topTwips() const { return m_top; }
  double widthTwips() const { return m_width; }
  double heightTwips() const { return m_height; }
  // The outer rectangle in pixels, relative to the container's client area.
  PixelRect pixelRect() const;

  // Events. Views raise them for the user; setting a value in code raises the change or click event
  // whenever the value changes.
  std::function<void()> onClick;
  std::function<void()> onDblClick;
  std::function<void()> onChange;
  std::function<void(int16_t button, int16_t shift, double x, double y)> onMouseMove;
  std::function<void(int16_t button, int16_t shift, double x, double y)> onMouseDown;
  std::function<void(int16_t button, int16_t shift, double x, double y)> onMouseUp;
  void raiseClick();
  void raiseChange();
  void raiseMouseMove(int16_t button, int16_t shift, double x, double y);

 protected:
  // Tells the form's view that something of this control changed.
  void changed();
  // Tells the view that only the tooltip or the accessible value changed.
  void described();
  // The size in twips changed; picture boxes resize their image here.
  virtual void sizeChanged() {}
  double unitsToTwipsX(double v) const;
  double unitsToTwipsY(double v) const;
  double twipsToUnitsX(double v) const;
  double twipsToUnitsY(double v) const;

 private:
  Form& m_form;
  std::string m_name;
  int16_t m_index;
  Object* m_container;
  double m_left = 0, m_top = 0, m_width = 0, m_height = 0;  // twips
  bool m_visible = true;
  bool m_enabled = true;
  std::string m_tag;
  std::string m_toolTipText;
  std::string m_accessibleName;
  std::string m_accessibleValue;
  std::optional<double> m_accessiblePercent;
  bool m_tabStop = false;
  int32_t m_hWnd;
};

// Window handles of forms and controls, for the calls that take one (SendMessageA, SetWindowPos,
// Shell_NotifyIconA).
QV_EXPORT int32_t allocateWindowHandle(Object& object);
QV_EXPORT void releaseWindowHandle(int32_t handle);
QV_EXPORT Object* objectFromWindowHandle(int32_t handle);
// Whether a bound control still exists, asked of its window handle only (the object itself may be
// freed memory: handles are never reused). A lost one is forgotten: bound becomes null.
template <class T>
bool keepBoundIfAlive(T*& bound, int32_t handle) {
  if (bound && objectFromWindowHandle(handle) == nullptr) bound = nullptr;
  return bound != nullptr;
}

}  // namespace qv
