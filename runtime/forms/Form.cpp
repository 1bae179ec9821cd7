#include "runtime/forms/Form.h"

#include <algorithm>
#include <cctype>

#include "runtime/forms/App.h"
#include "runtime/forms/Views.h"
#include "runtime/forms/Numbers.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

namespace {
Form*& lastActive() {
  static Form* form = nullptr;
  return form;
}
std::string lowered(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}
}  // namespace

Form* activeForm() { return lastActive(); }

Form::Form(std::string name) : m_name(std::move(name)), m_hWnd(allocateWindowHandle(*this)) {}

Form::~Form() {
  m_view.reset();
  m_controls.clear();
  if (lastActive() == this) lastActive() = nullptr;
  releaseWindowHandle(m_hWnd);
}

void Form::setCaption(const std::string& value) {
  m_caption = value;
  if (m_view) m_view->formChanged();
}

void Form::setIcon(PicturePtr icon) {
  m_icon = std::move(icon);
  if (m_view) m_view->formChanged();
}

FrameMargins Form::frameMargins() const {
  if (const int frame = drawnFrameWidth()) return {frame, frame, frame, frame};
  return m_view ? m_view->frameMargins() : FrameMargins{};
}

int Form::drawnFrameWidth() const {
  const bool bareBox = !ControlBox() && Caption().empty();
  return bareBox && BorderStyle() == vbFixedDialog ? 3 : 0;
}

void Form::setLeft(double value) { Move(value); }
void Form::setTop(double value) { Move(m_left, value); }

double Form::Width() const {
  const FrameMargins m = frameMargins();
  return m_clientWidth + (m.left + m.right) * Screen::TwipsPerPixelX();
}

double Form::Height() const {
  const FrameMargins m = frameMargins();
  return m_clientHeight + (m.top + m.bottom) * Screen::TwipsPerPixelY();
}

void Form::setWidth(double value) { Move(m_left, m_top, value); }
void Form::setHeight(double value) { Move(m_left, m_top, std::nullopt, value); }

void Form::Move(double left, std::optional<double> top, std::optional<double> width, std::optional<double> height) {
  m_left = left;
  if (top) m_top = *top;
  const FrameMargins m = frameMargins();
  if (width) m_clientWidth = std::max(0.0, *width - (m.left + m.right) * Screen::TwipsPerPixelX());
  if (height) m_clientHeight = std::max(0.0, *height - (m.top + m.bottom) * Screen::TwipsPerPixelY());
  if (width || height) clientSizeChanged();
  if (m_view) m_view->formChanged();
}

void Form::setClientSize(double widthTwips, double heightTwips) {
  m_clientWidth = std::max(0.0, widthTwips);
  m_clientHeight = std::max(0.0, heightTwips);
  clientSizeChanged();
  if (m_view) m_view->formChanged();
}

void Form::clientSizeChanged() {
  resizeImage(static_cast<int>(roundHalfEven(m_clientWidth / Screen::TwipsPerPixelX())),
              static_cast<int>(roundHalfEven(m_clientHeight / Screen::TwipsPerPixelY())));
}

void Form::windowMoved(double leftTwips, double topTwips) {
  m_left = leftTwips;
  m_top = topTwips;
}

Control& Form::Controls(int index) const {
  if (index < 0 || index >= ControlsCount()) raiseError(errNoSuchElement);
  return *m_controls[static_cast<size_t>(index)];
}

void Form::registerRoutine(const std::string& name, std::function<Variant(std::vector<Variant>&)> routine) {
  m_routines[lowered(name)] = std::move(routine);
}

Variant Form::invoke(const std::string& routine, std::vector<Variant>& args) {
  auto it = m_routines.find(lowered(routine));
  if (it == m_routines.end()) raiseError(errNoSuchMember);
  return it->second(args);
}

void Form::Load() {
  if (m_loaded) return;
  m_loaded = true;
  Form_Load();
}

void Form::Show() {
  Load();
  if (!m_loaded) return;  // the Load event unloaded the form again
  const bool wasVisible = m_visible;
  m_visible = true;
  if (!m_view) m_view = views().createView(*this);
  if (m_view) {
    m_view->show();
    // The view reports activation when the window system activates the window.
  } else if (!wasVisible) {
    windowActivated();
  }
}

void Form::Hide() {
  if (!m_visible) return;
  m_visible = false;
  m_hiddenSinceActive = true;
  if (m_view) m_view->hide();
  windowHidden();
  for (auto& c : m_controls)
    if (auto* s = dynamic_cast<DrawingSurface*>(c.get())) s->windowHidden();
}

void Form::windowActivated() {
  if (lastActive() == this && !m_hiddenSinceActive) return;
  lastActive() = this;
  m_hiddenSinceActive = false;
  Form_Activate();
}

void Form::closeRequested() { Unload(); }

void Form::Unload() {
  if (!m_loaded) return;
  int16_t cancel = 0;
  Form_Unload(cancel);
  if (cancel != 0) return;
  m_loaded = false;
  m_visible = false;
  m_hiddenSinceActive = true;
  m_view.reset();
  if (lastActive() == this) lastActive() = nullptr;
}

void Form::surfaceAreaChanged(const DirtyRect& area) {
  if (m_view) m_view->surfaceAreaChanged(*this, area);
}

void Form::surfaceChanged() {
  if (m_view) m_view->surfaceChanged(*this);
}

}  // namespace qv
