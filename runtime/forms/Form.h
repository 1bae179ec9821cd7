#pragma once
// A form: a window with a drawing surface for its background, the controls it owns, its events and
// the public routines that CallByName reaches. Work forms are never shown and never become windows.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "runtime/forms/Control.h"
#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/FormView.h"
#include "runtime/pixels/Export.h"

namespace qv {

// Border styles of a form.
inline constexpr int16_t vbBSNone = 0;
inline constexpr int16_t vbFixedSingle = 1;
inline constexpr int16_t vbSizable = 2;
inline constexpr int16_t vbFixedDialog = 3;
inline constexpr int16_t vbFixedToolWindow = 4;

class QV_EXPORT Form : public DrawingSurface {
 public:
  explicit Form(std::string name);
  ~Form() override;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  std::string TypeName() const override { return "Form"; }
  std::string Name() const override { return m_name; }
  std::string Caption() const override { return m_caption; }
  void setCaption(const std::string& value) override;
  std::string Tag() const override { return m_tag; }
  void setTag(const std::string& value) override { m_tag = value; }
  PicturePtr Icon() const { return m_icon; }
  void setIcon(PicturePtr icon);
  int32_t hWnd() const { return m_hWnd; }

  // Window style, fixed before the form is first shown.
  int16_t BorderStyle() const override { return m_borderStyle; }
  void setBorderStyle(int16_t value) override { m_borderStyle = value; }
  bool ControlBox() const { return m_controlBox; }
  void setControlBox(bool value) { m_controlBox = value; }
  bool ShowInTaskbar() const { return m_showInTaskbar; }
  void setShowInTaskbar(bool value) { m_showInTaskbar = value; }

  // Position and outer size on the screen, in twips; the outer size includes the window frame.
  double Left() const override { return m_left; }
  void setLeft(double value) override;
  double Top() const override { return m_top; }
  void setTop(double value) override;
  double Width() const override;
  void setWidth(double value) override;
  double Height() const override;
  void setHeight(double value) override;
  void Move(double left, std::optional<double> top = std::nullopt, std::optional<double> width = std::nullopt,
            std::optional<double> height = std::nullopt);
  // The client area in twips, as a layout gives a form's size.
  void setClientSize(double widthTwips, double heightTwips);
  double clientWidthTwips() const { return m_clientWidth; }
  double clientHeightTwips() const { return m_clientHeight; }

  // Lifecycle: Load runs the Load event once; Show loads, shows and activates; Unload runs the
  // Unload event and, unless cancelled, closes the window.
  void Load();
  void Show();
  void Hide();
  void Unload();
  bool Loaded() const { return m_loaded; }
  bool Visible() const override { return m_visible; }
  void setVisible(bool value) override { value ? Show() : Hide(); }

  // The controls, in the order they were made.
  int ControlsCount() const { return static_cast<int>(m_controls.size()); }
  Control& Controls(int index) const;
  // Whether any line control was made on this form: most forms have none, and every paint asks.
  bool hasLineControls() const { return m_hasLineControls; }

  // Public routines for CallByName; names compare without case.
  void registerRoutine(const std::string& name, std::function<Variant(std::vector<Variant>&)> routine);
  Variant invoke(const std::string& routine, std::vector<Variant>& args) override;

  // The view, while the form is on screen (null when headless or not shown).
  FormView* view() const { return m_view.get(); }
  // Gives a form that is never shown a view that follows its changes: the Qt-native widgets paint
  // the pictures of their hidden forms through one. Show and Hide would reach the same view.
  void setView(std::unique_ptr<FormView> view) { m_view = std::move(view); }
  // From the view: the window became the active window of the program.
  void windowActivated();
  // From the view: the user asked to close the window.
  void closeRequested();
  // From the view: the user moved the window to this place, in twips.
  void windowMoved(double leftTwips, double topTwips);
  // From the view (or a test): the user asked for the window's context menu (a right click, the menu
  // key). Nothing happens unless the form sets a handler.
  std::function<void()> onContextMenu;
  // From the view (or a test): the window system iconified the window.
  void windowMinimized() { Form_Minimized(); }
  // From the view (or a test): the window came back from being iconified.
  void windowRestored() { Form_Restored(); }
  // From the view (or a test): a click on the form's own background, outside its controls.
  void raiseClick() { Form_Click(); }
  // Frame size the window system reports, in pixels; or the frame the form draws itself.
  FrameMargins frameMargins() const;
  // Pixels of frame the form draws itself on each side of its client area: 3 for a fixed dialog
  // without caption or control box, which the window system shows as a bare box; 0 otherwise.
  int drawnFrameWidth() const;

 protected:
  // Makes a control of this form, placed in twips in the form's client area (or in container).
  template <typename T>
  T& add(const std::string& name, int16_t index = -1) {
    auto control = std::make_unique<T>(*this, name, index);
    T& ref = *control;
    m_hasLineControls = m_hasLineControls || ref.TypeName() == "Line";
    m_controls.push_back(std::move(control));
    return ref;
  }

  virtual void Form_Load() {}
  virtual void Form_Activate() {}
  virtual void Form_Unload(int16_t& cancel) { (void)cancel; }
  virtual void Form_Click() {}
  virtual void Form_Minimized() {}
  virtual void Form_Restored() {}

  void surfaceChanged() override;
  void surfaceAreaChanged(const DirtyRect& area) override;

 private:
  void clientSizeChanged();

  std::string m_name;
  std::string m_caption;
  std::string m_tag;
  PicturePtr m_icon;
  int32_t m_hWnd;
  int16_t m_borderStyle = vbSizable;
  bool m_controlBox = true;
  bool m_showInTaskbar = true;
  double m_left = 0, m_top = 0;
  double m_clientWidth = 0, m_clientHeight = 0;
  bool m_loaded = false;
  bool m_visible = false;
  bool m_hiddenSinceActive = true;
  bool m_hasLineControls = false;
  std::vector<std::unique_ptr<Control>> m_controls;
  std::map<std::string, std::function<Variant(std::vector<Variant>&)>> m_routines;
  std::unique_ptr<FormView> m_view;
};

// The form that was last activated, or null.
QV_EXPORT Form* activeForm();

}  // namespace qv
