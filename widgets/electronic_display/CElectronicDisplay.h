#pragma once
// CElectronicDisplay: a one-line dot-matrix message board drawn into a picture box that the caller
// owns. It shows a caption still and centred, scrolls it as a marquee, brings it in or takes the
// board's content out with one of 32 transitions, or flashes it, driven by the timers of its own
// hidden work form, and can call back the hosting form when a run has finished.
//
// Make one with create(). A running display, or one with a finish notice pending, is kept alive by its
// work form until the run ends, so dropping the last shared_ptr does not stop it; call Shutdown first
// to stop it at once. The bound picture box must outlive the display's runs.
//
// Runs driven by the timers have no caller to take an error: a runtime error raised in a timer step
// (an overlong caption, say) or by the finish notice (a form without the finish routine) stops the run
// and is shown in a message box titled with the product name, and the program goes on. Called
// directly, Animate and NotifyDisplayFinishedEvent raise their errors to the caller.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/forms/Numbers.h"
#include "runtime/forms/Object.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Variant.h"
#include "runtime/pixels/Export.h"
#include "runtime/forms/WorkForm.h"

namespace qv {

class PictureBox;
class frmColorSheet;
class frmElectronicDisplay;

// The display's object-defined errors, raised with the product name as source.
inline constexpr int32_t edErrContainerNotSet = vbObjectError + 1;    // 0x80040001
inline constexpr int32_t edErrNotAPictureBox = vbObjectError + 2;     // 0x80040002
inline constexpr int32_t edErrNoFinishedRoutine = vbObjectError + 3;  // 0x80040003

// The routine of the hosting form that the finish notice calls, with the display as its argument.
inline constexpr const char* finishedRoutineName = "TesslorElectronicDisplay_Finished";

class QV_EXPORT CElectronicDisplay : public Object, public std::enable_shared_from_this<CElectronicDisplay> {
  struct Passkey {};

 public:
  static std::shared_ptr<CElectronicDisplay> create();
  explicit CElectronicDisplay(Passkey);
  ~CElectronicDisplay() override;
  CElectronicDisplay(const CElectronicDisplay&) = delete;
  CElectronicDisplay& operator=(const CElectronicDisplay&) = delete;

  std::string TypeName() const override { return "CElectronicDisplay"; }

  // The interface, in the order of its slots. Caption set and the colour, grid and container setters
  // restart the display; Effect set does so at once for the exits (10 to 17) and erasers (26 to 33).
  // Interval reads the pace in force, which during a transition or a flash is that effect's own.
  void Shutdown();
  void setCaption(const std::string& text) override;
  std::string Caption() const override { return msCaption; }
  void setContainer(Object* container);
  void Cls(const std::optional<Variant>& rvContainer = std::nullopt);
  OLE_COLOR ForeColor() const override { return mlForeColor; }
  void setForeColor(OLE_COLOR color) override;
  void SelectForeColor();
  OLE_COLOR BackColor() const override { return mlBackColor; }
  void setBackColor(OLE_COLOR color) override;
  void SelectBackColor();
  void NotifyDisplayFinishedEvent();
  int16_t Interval() const;
  void setInterval(int16_t ms);
  int16_t ScrollAmount() const { return mnScrollAmount; }
  void setScrollAmount(int16_t amount) { mnScrollAmount = amount; }
  VBool NotifyWhenFinished() const { return mbNotifyWhenFinished; }
  void setNotifyWhenFinished(VBool value) { mbNotifyWhenFinished = value; }
  void Pause(const std::optional<Variant>& rvInterval = std::nullopt);
  void Restart();
  VBool ShowGrid() const { return mbShowGrid; }
  void setShowGrid(VBool value);
  int16_t Effect() const { return mnEffect; }
  void setEffect(int16_t code);
  // One step of the current effect; a transition composes its strip at step 1.
  void Animate(const int16_t& rnCount);
  int16_t NotifyDelay() const { return static_cast<int16_t>(mnNotifyDelayMs / 1000); }
  void setNotifyDelay(int16_t seconds);
  int16_t FlashCount() const { return mnFlashCount; }
  void setFlashCount(int16_t count) { mnFlashCount = count; }

  // The work form, for reading its timers and run state.
  frmElectronicDisplay& workForm() const { return *moWorkForm; }
  // The glyph sheet in the display's colours, shared with the displays of the same colours and grid;
  // there is none before the first binding.
  PictureBox* colorSheet() const;

 private:
  // Drawing.
  void PaintCellFromRight(const std::string& character, PictureBox* target);
  void clsOn(PictureBox& target);
  void DrawCentered(PictureBox* target = nullptr);
  void PrepareStrip();
  void BuildColorSheet();
  // Copies of whole cells and rectangles, always SRCCOPY.
  void copyCell(PictureBox& target, int x, std::string_view character);

  // Runs.
  void StopTimers();
  void StartScrollTimer();
  bool ArmFinishedNotice();
  void FinishEffect();
  void StartDisplay();
  void MarqueeStep();
  void FlashStep();
  void TransitionStep(int16_t p);
  void selectColor(OLE_COLOR current, void (CElectronicDisplay::*setter)(OLE_COLOR));

  int16_t mnFillX = 0;                             // x at which the next blank cell ends
  std::string msCaption;                           // the message, as given (UTF-8)
  std::string m_cells;                             // the message's ANSI form: one code unit per cell
  OLE_COLOR mlForeColor = 0xFFFFFF;                // colour of lit dots
  OLE_COLOR mlBackColor = 0;                       // colour of the board
  int16_t mnScrollX = 0;                           // container x of the marquee's newest dot column
  int16_t mnCharIndex = 0;                         // marquee: 1-based character being scrolled in; 0 not started
  int16_t mnCharColumn = 0;                        // marquee: dot column of that character written last
  int16_t mnScrollAmount = 0;                      // ScrollAmount
  VBool mbNotifyWhenFinished = vbFalse;            // NotifyWhenFinished
  VBool mbShowGrid = vbTrue;                       // ShowGrid
  int16_t mnEffect = 0;                            // Effect
  int16_t mnInterval = 1;                          // the value last given to Interval, ms
  int16_t mnNotifyDelayMs = 0;                     // delay of the finish notice, ms
  int16_t mnFlashCount = 0;                        // FlashCount, counted down by the flash
  WorkForm<frmElectronicDisplay> moWorkForm;       // this object's own work form
  std::shared_ptr<const frmColorSheet> m_sheet;    // the glyph sheet in these colours, shared
  PictureBox* moContainer = nullptr;               // the bound container
  int32_t mlWidth = 0;                             // container's outer width in pixels, a multiple of 3
  int16_t mnColumns = 0;                           // mlWidth / 3, dot columns across the container
  VBool mb3DBorder = vbFalse;                      // the container has a fixed single 3D border
  int32_t mlOffset = 0;                            // x offset between strip and container in a transition
  bool m_stripReady = false;                       // the strip holds the caption for the current effect
  int32_t mlTextLeft = 0;                          // x of the first text cell on the strip
  int32_t mlTextRight = 0;                         // x just right of the last text cell on the strip

  // Kept between marquee steps.
  int16_t mnCellLeft = 0;     // sheet x of the current character's cell
  int16_t mnCellTop = 0;      // sheet y of that cell
  int16_t mnStepAmount = 0;   // ScrollAmount in force for that character
  // Kept between flash steps.
  VBool mbFlashOn = vbFalse;  // the flash phase

  friend struct ElectronicDisplayAccess;
  friend struct TransitionFrame;
  friend class frmElectronicDisplay;

  // A run can outlive the picture box it was bound to (its form went first). The box's window handle
  // tells: handles are never reused, so a handle that no longer names the box means it is gone. Then the
  // binding is dropped and the run stopped instead of drawing into freed memory. True while bound.
  bool containerAlive();
  int32_t m_containerHandle = 0;  // window handle of moContainer at binding
};

}  // namespace qv
