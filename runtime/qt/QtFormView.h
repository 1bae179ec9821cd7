#pragma once
// The on-screen view of one form: a top-level window whose client area is the form's client size,
// with one Qt widget per control. The runtime tells it what changed; it tells the form what the user
// and the window system did.
#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRegion>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "runtime/qt/AreaList.h"
#include "runtime/qt/ShownAreas.h"
#include "runtime/forms/FormView.h"
#include "runtime/pixels/Picture.h"

class QWidget;

namespace qv {

class Control;
class Form;
class FormWindow;

class QtFormView : public QObject, public FormView {
 public:
  explicit QtFormView(Form& form);
  ~QtFormView() override;
  QtFormView(const QtFormView&) = delete;
  QtFormView& operator=(const QtFormView&) = delete;

  void show() override;
  void hide() override;
  void formChanged() override;
  void controlChanged(Control& control) override;
  void controlDescribed(Control& control) override;
  void surfaceChanged(DrawingSurface& surface) override;
  void surfaceAreaChanged(DrawingSurface& surface, const DirtyRect& area) override;
  void surfaceAreaMoved(DrawingSurface& surface, const DirtyRect& source, int dx, int dy) override;
  FrameMargins frameMargins() const override;

  Form& form() const { return m_form; }
  // The top-level window, and the widget that shows a control (null for those without one: timers,
  // common dialogs, line controls).
  QWidget* window() const;
  QWidget* widgetOf(const Control& control) const;

  // Into or out of the always-on-top band without moving or activating the window.
  void setTopmost(bool topmost);
  bool topmost() const { return m_topmost; }

  // From the window.
  void windowCloseRequested();
  void windowActivated();
  void windowMoved(QPoint framePos);
  void windowClicked();
  void windowContextMenu();
  void windowMinimized();
  void windowRestored();

 protected:
  // A text box of a form with a context menu of its own passes the request on to the form's menu.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void applyWindowFlags();
  // The frame around the shown window, and keeping it for the time the window is hidden.
  FrameMargins shownFrame() const;
  void rememberFrame();
  void applyFormGeometry();
  QWidget* ensureWidget(Control& control);
  QWidget* makeWidget(Control& control, QWidget* parent);
  QWidget* containerWidget(const Control& control);
  QPoint containerOrigin(const Control& control) const;
  void sync(Control& control, QWidget* widget);
  void repaintArea(QWidget* widget, const QRect& area);
  void repaintPendingAreas();
  void updateChangedFormAreas(const AreaList& areas);
  bool hasPendingAreas(const QWidget& widget) const;
  void movedInStore(QWidget& widget, const QRect& reach);

  Form& m_form;
  FormWindow* m_window;
  std::map<const Control*, QWidget*> m_widgets;
  bool m_topmost = false;
  FrameMargins m_lastFrame;  // the frame the window system last reported while the window was shown
  std::shared_ptr<bool> m_alive;       // false once the view is gone, for handlers that outlive it
  std::optional<QPoint> m_placedPos;  // where the runtime last put the window, to tell user moves apart
  PicturePtr m_shownIcon;  // the picture the window's icon was made from, held so it stays that one
  // What the running timer dispatch drew, per widget, repainted when it ends.
  std::vector<std::pair<QPointer<QWidget>, AreaList>> m_pendingAreas;
  // The areas of boxes moved in the window's store in the running dispatch, sent when it ends.
  std::vector<std::pair<QPointer<QWidget>, QRegion>> m_movedInStore;
  ShownAreas m_formShown;  // what the form's own surface last sent in the areas drawn again and again
};

}  // namespace qv
