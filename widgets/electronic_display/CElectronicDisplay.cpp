// CElectronicDisplay: the object, its container binding and colours, the drawing of blank cells,
// centred text, the strip and the coloured sheet, and the runs: start, marquee, flash, pause and the
// finish notice. The transition steps live in Transitions.cpp.
#include "CElectronicDisplay.h"

#include "runtime/forms/Control.h"

#include <algorithm>
#include <array>

#include "EffectCodes.h"
#include "GlyphSheet.h"
#include "ColorSheet.h"
#include "frmElectronicDisplay.h"
#include "runtime/forms/AnsiText.h"
#include "runtime/forms/App.h"
#include "runtime/pixels/Colors.h"
#include "runtime/pixels/Surface.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"

namespace qv {

namespace ed = electronic_display;

namespace {

// timScroll's interval for each effect that runs on it; 0 for the codes that keep Interval or have no
// timer.
constexpr std::array<int16_t, 35> effectIntervalMs = {
    0,   0,                                       // marquee keeps Interval; still text has no timer
    100, 100, 100, 1,   100, 100, 100, 1,         // entries 2 to 9
    100, 100, 100, 1,   100, 100, 100, 1,         // exits 10 to 17
    100, 1,   100, 1,   125, 1,   125, 1,         // wipes 18 to 25
    100, 1,   100, 1,   125, 1,   125, 1,         // erasers 26 to 33
    500,                                          // flash
};

bool startsAtOnce(int16_t code) { return ed::isExit(code) || ed::isEraser(code); }

bool has3DBorder(const PictureBox& box) { return box.BorderStyle() == 1 && box.Appearance() == 1; }

// Resizes a picture box to an outer size in pixels, keeping its place.
void setPixelSize(PictureBox& box, int width, int height) {
  box.place(box.leftTwips(), box.topTwips(), width * Screen::TwipsPerPixelX(), height * Screen::TwipsPerPixelY());
}

constexpr const char* containerNotSetText = "The Container property has not been set!";
constexpr const char* notAPictureBoxText = "Container is not a PictureBox!";
constexpr const char* noFinishedRoutineText =
    "In order to use NotifyWhenFinished, you have to code a 'Public Sub TesslorElectronicDisplay_Finished' "
    "routine in your form.";

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Lifecycle

std::shared_ptr<CElectronicDisplay> CElectronicDisplay::create() {
  return std::make_shared<CElectronicDisplay>(Passkey{});
}

CElectronicDisplay::CElectronicDisplay(Passkey) { setInterval(1); }

CElectronicDisplay::~CElectronicDisplay() {
  // The work form holds no reference now (it would have kept this object alive), so no timer runs.
  StopTimers();
  if (containerAlive()) {
    moContainer->Cls();
    moContainer = nullptr;
  }
}

// ---------------------------------------------------------------------------------------------------
// Properties

void CElectronicDisplay::Shutdown() { StopTimers(); }

bool CElectronicDisplay::containerAlive() {
  const bool wasBound = moContainer != nullptr;
  if (!keepBoundIfAlive(moContainer, m_containerHandle) && wasBound) StopTimers();
  return moContainer != nullptr;
}

void CElectronicDisplay::setCaption(const std::string& text) {
  if (!moContainer) raiseError(edErrContainerNotSet, App::ProductName(), containerNotSetText);
  mnCharIndex = 0;
  mnCharColumn = 0;
  msCaption = text;
  m_cells = toAnsi(text);
  m_stripReady = false;
  StartDisplay();
}

void CElectronicDisplay::setContainer(Object* container) {
  PictureBox* box = asPictureBox(container);
  if (!box) raiseError(edErrNotAPictureBox, App::ProductName(), notAPictureBoxText);
  moContainer = box;
  m_containerHandle = box->hWnd();
  box->setAutoRedraw(true);
  box->setScaleMode(vbPixels);
  box->setAlign(0);
  // The size is read and set in pixels directly, so a container that sits in a frame or another
  // picture box is measured the same way as one placed on its form.
  mnColumns = checkedInt16(box->pixelRect().width / ed::dotPitch);
  mlWidth = mnColumns * ed::dotPitch;
  mb3DBorder = toVBool(has3DBorder(*box));
  int height = 28;
  int scrollInset = 2;
  if (isTrue(mb3DBorder)) {
    height = 32;
    scrollInset = 7;
  } else if (box->BorderStyle() == 1) {
    height = 30;
    scrollInset = 5;
  }
  setPixelSize(*box, mlWidth, height);
  mnScrollX = checkedInt16(mlWidth - scrollInset);
  BuildColorSheet();
}

void CElectronicDisplay::setForeColor(OLE_COLOR color) {
  mlForeColor = color;
  BuildColorSheet();
}

void CElectronicDisplay::setBackColor(OLE_COLOR color) {
  mlBackColor = color;
  BuildColorSheet();
}

void CElectronicDisplay::selectColor(OLE_COLOR current, void (CElectronicDisplay::*setter)(OLE_COLOR)) {
  const OLE_COLOR chosen = moWorkForm->CommonDialog1.pickColor(current);
  if (chosen != current) (this->*setter)(chosen);
}

void CElectronicDisplay::SelectForeColor() { selectColor(mlForeColor, &CElectronicDisplay::setForeColor); }
void CElectronicDisplay::SelectBackColor() { selectColor(mlBackColor, &CElectronicDisplay::setBackColor); }

int16_t CElectronicDisplay::Interval() const { return static_cast<int16_t>(moWorkForm->timScroll.Interval()); }

void CElectronicDisplay::setInterval(int16_t ms) {
  // The timer refuses negative values; keep such a value out of mnInterval too, or every later
  // marquee start would raise the same error again.
  moWorkForm.loaded().timScroll.setInterval(ms);
  mnInterval = ms;
}

void CElectronicDisplay::setShowGrid(VBool value) {
  mbShowGrid = value;
  BuildColorSheet();
  Cls();
}

void CElectronicDisplay::setEffect(int16_t code) {
  mnEffect = code;
  m_stripReady = false;
  if (startsAtOnce(code)) StartDisplay();
}

void CElectronicDisplay::setNotifyDelay(int16_t seconds) {
  int16_t ms = checkedInt16(static_cast<int32_t>(seconds) * 1000);
  if (ms == 0) ms = 1;
  mnNotifyDelayMs = ms;
  moWorkForm->timNotify.setInterval(ms);
}

// ---------------------------------------------------------------------------------------------------
// Drawing

void CElectronicDisplay::copyCell(PictureBox& target, int x, std::string_view character) {
  const ed::CellOrigin cell = ed::GetCellOrigin(character);
  BitBlt(target.hDC(), x, 0, ed::cellWidth, ed::cellHeight, m_sheet->picSource.hDC(), cell.x, cell.y, SRCCOPY);
}

void CElectronicDisplay::PaintCellFromRight(const std::string& character, PictureBox* target) {
  PictureBox* box = target ? target : moContainer;
  if (!box) return;
  copyCell(*box, mnFillX - ed::cellWidth, character);
  mnFillX = static_cast<int16_t>(mnFillX - ed::cellWidth);
}

void CElectronicDisplay::Cls(const std::optional<Variant>& rvContainer) {
  PictureBox* target = moContainer;
  if (rvContainer) {
    target = rvContainer->isObject() ? asPictureBox(&rvContainer->toObject()) : nullptr;
    if (!target) raiseError(errTypeMismatch);
  }
  if (target) clsOn(*target);
}

void CElectronicDisplay::clsOn(PictureBox& target) {
  const int count = target.pixelRect().width / ed::cellWidth + 1;
  // Cells are laid from the inner right edge; without a border they start one pixel further right,
  // which keeps their dots on the same grid as the text.
  mnFillX = checkedInt16(target.pixelWidth() + (target.BorderStyle() == 0 ? 1 : 0));
  for (int i = 0; i < count; ++i) PaintCellFromRight(" ", &target);
  target.Refresh();
}

void CElectronicDisplay::DrawCentered(PictureBox* target) {
  PictureBox* box = target ? target : moContainer;
  if (!box) return;
  const int32_t w = box->pixelRect().width;
  const int16_t textWidth = checkedInt16(static_cast<int64_t>(ed::cellWidth) * static_cast<int64_t>(m_cells.size()));
  int32_t a = (w - textWidth) / 2;
  a = a / ed::dotPitch;
  int32_t x = has3DBorder(*box) ? 3 * a - 1 : 3 * a + 1;
  mlTextLeft = x;
  for (const char cell : m_cells) {
    copyCell(*box, x, std::string_view(&cell, 1));
    x += ed::cellWidth;
  }
  mlTextRight = x;
  box->Refresh();
  if (mnEffect != ed::effectFlash) ArmFinishedNotice();
}

void CElectronicDisplay::PrepareStrip() {
  PictureBox& strip = moWorkForm->picDisplay;
  const PixelRect outer = moContainer->pixelRect();
  setPixelSize(strip, outer.width, outer.height);
  // The strip's drawing must arm no notice; the flag comes back however the drawing ends.
  struct RestoreNotify {
    VBool& flag;
    VBool saved;
    ~RestoreNotify() { flag = saved; }
  } restore{mbNotifyWhenFinished, mbNotifyWhenFinished};
  mbNotifyWhenFinished = vbFalse;
  clsOn(strip);
  if (!ed::isEraser(mnEffect)) {
    DrawCentered(&strip);
  } else {
    mlTextLeft = 1;
    mlTextRight = mlWidth;
  }
}

PictureBox* CElectronicDisplay::colorSheet() const { return m_sheet ? &m_sheet->picSource : nullptr; }

void CElectronicDisplay::BuildColorSheet() {
  if (!moContainer) return;
  // The sheet in these colours, recoloured once for every display that draws in them.
  m_sheet = sharedColorSheet(isTrue(mbShowGrid), mlForeColor, mlBackColor);

  moContainer->setBackColor(mlBackColor);
  mnCharIndex = 0;
  mnCharColumn = 0;
  Cls();
  setCaption(msCaption);
}

// ---------------------------------------------------------------------------------------------------
// Runs

void CElectronicDisplay::StopTimers() { moWorkForm->setOwner(nullptr); }

void CElectronicDisplay::StartScrollTimer() {
  moWorkForm->setOwner(shared_from_this());
  // A timed pause left pending by an earlier stop counts down again, or the run would wait forever.
  if (moWorkForm->PauseInterval() > 0) moWorkForm->timPause.setEnabled(true);
  moWorkForm->timScroll.setEnabled(true);
}

bool CElectronicDisplay::ArmFinishedNotice() {
  if (!isTrue(mbNotifyWhenFinished)) return false;
  StopTimers();
  moWorkForm->setOwner(shared_from_this());
  moWorkForm->timNotify.setEnabled(true);
  return true;
}

void CElectronicDisplay::FinishEffect() {
  StopTimers();
  moWorkForm->timScroll.setInterval(mnInterval);
  ArmFinishedNotice();
}

void CElectronicDisplay::StartDisplay() {
  if (!moContainer) return;
  mnCharIndex = 0;
  StopTimers();
  if (msCaption.empty()) {
    Cls();
    return;
  }
  if (mnEffect == ed::effectMarquee) {
    Cls();
    // The marquee runs at Interval even after a flash, or a transition cut short, left its own pace.
    moWorkForm->timScroll.setInterval(mnInterval);
    StartScrollTimer();
  } else if (mnEffect == ed::effectStill) {
    Cls();
    DrawCentered();
  } else if (ed::isTransition(mnEffect) || mnEffect == ed::effectFlash) {
    moWorkForm->timScroll.setInterval(effectIntervalMs[static_cast<size_t>(mnEffect)]);
    StartScrollTimer();
  }
}

void CElectronicDisplay::Animate(const int16_t& rnCount) {
  if (msCaption.empty()) return;
  if (mnEffect == ed::effectMarquee) {
    MarqueeStep();
  } else if (ed::isTransition(mnEffect)) {
    TransitionStep(rnCount);
  } else if (mnEffect == ed::effectFlash) {
    FlashStep();
  } else {
    StopTimers();
  }
  if (moContainer) moContainer->Refresh();
}

void CElectronicDisplay::MarqueeStep() {
  const auto cellOf = [this](int16_t index) {
    const ed::CellOrigin cell = ed::GetCellOrigin(std::string_view(m_cells).substr(static_cast<size_t>(index - 1), 1));
    mnCellLeft = cell.x;
    mnCellTop = cell.y;
  };
  if (mnCharIndex == 0) {
    mnStepAmount = mnScrollAmount;
    mnCharIndex = 1;
    cellOf(mnCharIndex);
  }
  mnCharColumn += 1;
  if (mnCharColumn > 6) {
    mnStepAmount = mnScrollAmount;
    // The index is a 16-bit count: past 32767 characters it overflows, as the runtime's arithmetic does.
    mnCharIndex = checkedInt16(mnCharIndex + 1);
    if (mnCharIndex > static_cast<int64_t>(m_cells.size())) {
      if (ArmFinishedNotice()) return;
      mnCharIndex = 1;
    }
    mnCharColumn = 1;
    cellOf(mnCharIndex);
  }

  HDC board = moContainer->hDC();
  HDC sheet = m_sheet->picSource.hDC();
  const int e = mnScrollX;
  if (mnStepAmount >= 0 && mnStepAmount <= 2) {
    // One, two or three dot columns per step; the newest always ends at E + 3.
    const int columns = mnStepAmount + 1;
    const int span = ed::dotPitch * columns;
    const int left = e - ed::dotPitch * (columns - 1);
    BitBlt(board, 0, 0, left, ed::cellHeight, board, span, 0, SRCCOPY);
    BitBlt(board, left, 0, span, ed::cellHeight, sheet, mnCellLeft + ed::dotPitch * mnCharColumn, mnCellTop, SRCCOPY);
    mnCharColumn = static_cast<int16_t>(mnCharColumn + columns - 1);
  } else {
    // A whole character per step, with the blank column that follows it.
    BitBlt(board, 0, 0, e - ed::cellWidth, ed::cellHeight, board, ed::cellWidth, 0, SRCCOPY);
    BitBlt(board, e - ed::cellWidth, 0, ed::cellWidth + ed::dotPitch, ed::cellHeight, sheet, mnCellLeft, mnCellTop,
           SRCCOPY);
    mnCharColumn = 6;
  }
}

void CElectronicDisplay::FlashStep() {
  mbFlashOn = toVBool(!isTrue(mbFlashOn));
  if (!isTrue(mbFlashOn)) {
    Cls();
    return;
  }
  DrawCentered();
  // A count at the 16-bit floor is past its last lit phase already; stepping it down would overflow.
  if (mnFlashCount > INT16_MIN) --mnFlashCount;
  if (mnFlashCount <= 0) {
    mnEffect = ed::effectStill;
    // Like a transition that ends, the flash gives timScroll back its Interval.
    moWorkForm->timScroll.setInterval(mnInterval);
    ArmFinishedNotice();
  }
}

void CElectronicDisplay::Pause(const std::optional<Variant>& rvInterval) {
  if (!rvInterval) {
    StopTimers();
    return;
  }
  const Variant& v = *rvInterval;
  const bool emptyText = v.isEmpty() || (v.type() == Variant::Type::String && v.toString().empty());
  const int32_t seconds = emptyText ? 0 : v.toLong();
  moWorkForm->setPauseInterval(seconds);
}

void CElectronicDisplay::Restart() { StartScrollTimer(); }

void CElectronicDisplay::NotifyDisplayFinishedEvent() {
  StopTimers();
  if (!moContainer) raiseObjectNotSet();
  Form& form = moContainer->Parent();
  try {
    CallByName(form, finishedRoutineName, VbCallType::Method, {Variant(static_cast<Object&>(*this))});
  } catch (const RuntimeError& error) {
    if (error.Number() == errNoSuchMember) raiseError(edErrNoFinishedRoutine, App::ProductName(), noFinishedRoutineText);
    raiseError(error.Number(), App::ProductName(), error.Description());
  }
}

}  // namespace qv
