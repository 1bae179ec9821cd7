// Fuzz target of the electronic display: the input picks the board's border and width, then a
// program of property sets, direct steps and runs of the virtual clock. Nothing may crash, a direct
// call may raise only the errors its interface names, a timer step none at all (those end in a
// message box), and the board shows only the display's two colours and their grid mix.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "widgets/electronic_display/CElectronicDisplay.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedFormsHost.h"

namespace {

using qv::CElectronicDisplay;
using qv::RuntimeError;
using qv::Variant;

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "invariant broken: %s\n", what.c_str());
  std::abort();
}

// Centred text is 18 pixels a character, reckoned in 16 bits: longer captions overflow.
constexpr size_t longestCentredCaption = 1820;

class BoardForm : public qv::Form {
 public:
  // The input picks the border (none, flat, 3D) and the outer width in pixels.
  explicit BoardForm(FuzzedDataProvider& in)
      : Form("frmFuzz"), board(add<qv::PictureBox>("picBoard")), lblNotABox(add<qv::Label>("lblNotABox")) {
    const int border = in.ConsumeIntegralInRange<int>(0, 2);
    const int widthPx = in.ConsumeIntegralInRange<int>(1, 700);
    setScaleMode(qv::vbTwips);
    setClientSize(20000, 3000);
    board.setBorderStyle(border == 0 ? 0 : 1);
    board.setAppearance(border == 2 ? 1 : 0);
    board.place(150, 150, widthPx * 15.0, 40 * 15.0);
    lblNotABox.place(150, 2000, 1000, 300);
  }
  qv::PictureBox& board;
  qv::Label& lblNotABox;
};

class Run {
 public:
  explicit Run(FuzzedDataProvider& in) : m_in(in), m_form(in) {
    m_display = CElectronicDisplay::create();
    m_display->setContainer(&m_form.board);
    m_hasRoutine = in.ConsumeBool();
    if (m_hasRoutine) {
      m_form.registerRoutine(qv::finishedRoutineName, [this](std::vector<Variant>&) {
        ++m_finished;
        return Variant();
      });
    }
  }
  ~Run() {
    // A display left running would outlive the board it draws on.
    m_display->Shutdown();
    m_display.reset();
  }

  void step() {
    const bool longCaption = m_display->Caption().size() > longestCentredCaption;
    // Calls that may draw centred text may overflow on a long caption, and only then.
    auto overflowOnLong = [longCaption](int32_t n) { return n == qv::errOverflow && longCaption; };
    auto none = [](int32_t) { return false; };
    switch (m_in.ConsumeIntegralInRange<int>(0, 15)) {
      case 0: {
        const size_t length = m_in.ConsumeBool() ? m_in.ConsumeIntegralInRange<size_t>(0, 24)
                                                 : m_in.ConsumeIntegralInRange<size_t>(0, 4000);
        std::string text = m_in.ConsumeBytesAsString(length);
        // Short inputs still reach the long captions: the bytes repeat up to the length asked for.
        if (m_in.ConsumeBool() && !text.empty())
          while (text.size() < length) text += text.substr(0, length - text.size());
        const bool tooLong = text.size() > longestCentredCaption;
        call("Caption", [&] { m_display->setCaption(text); },
             [tooLong](int32_t n) { return n == qv::errOverflow && tooLong; });
        break;
      }
      case 1: {
        const int16_t code = m_in.ConsumeBool() ? m_in.ConsumeIntegralInRange<int16_t>(-1, 36)
                                                : m_in.ConsumeIntegral<int16_t>();
        call("Effect", [&] { m_display->setEffect(code); }, overflowOnLong);
        break;
      }
      case 2:
        m_display->setScrollAmount(m_in.ConsumeIntegral<int16_t>());
        break;
      case 3:
        m_display->setFlashCount(m_in.ConsumeIntegral<int16_t>());
        break;
      case 4: {
        const int16_t ms = m_in.ConsumeIntegral<int16_t>();
        call("Interval", [&] { m_display->setInterval(ms); }, [ms](int32_t n) { return n == 380 && ms < 0; });
        break;
      }
      case 5:
        m_display->setNotifyWhenFinished(m_in.ConsumeBool() ? qv::vbTrue : qv::vbFalse);
        break;
      case 6: {
        Variant argument;
        switch (m_in.ConsumeIntegralInRange<int>(0, 3)) {
          case 0: break;
          case 1: argument = Variant(m_in.ConsumeIntegralInRange<int>(-3, 5)); break;
          case 2: argument = Variant(m_in.ConsumeFloatingPoint<double>()); break;
          default: argument = Variant(m_in.ConsumeRandomLengthString(12)); break;
        }
        // Text that is no number is a type mismatch, a number beyond 32 bits an overflow.
        call("Pause", [&] { m_display->Pause(argument); },
             [](int32_t n) { return n == qv::errTypeMismatch || n == qv::errOverflow; });
        break;
      }
      case 7: {
        const int steps = m_in.ConsumeIntegralInRange<int>(1, 80);
        int16_t count = m_in.ConsumeIntegral<int16_t>();
        for (int i = 0; i < steps; ++i, count = static_cast<int16_t>(count == INT16_MAX ? 1 : count + 1)) {
          if (!call("Animate", [&] { m_display->Animate(count); }, overflowOnLong)) break;
        }
        break;
      }
      case 8:
        // Timer steps report their errors in a message box; none may reach the clock's caller.
        call("the clock", [&] { m_guard.host().virtualClock.advance(m_in.ConsumeIntegralInRange<int64_t>(0, 3000)); },
             none);
        checkReportedErrors(longCaption);
        break;
      case 9:
        call("ShowGrid", [&] { m_display->setShowGrid(m_in.ConsumeBool() ? qv::vbTrue : qv::vbFalse); },
             overflowOnLong);
        break;
      case 10: {
        const qv::OLE_COLOR color = m_in.ConsumeIntegralInRange<uint32_t>(0, 0xFFFFFF);
        if (m_in.ConsumeBool())
          call("ForeColor", [&] { m_display->setForeColor(color); }, overflowOnLong);
        else
          call("BackColor", [&] { m_display->setBackColor(color); }, overflowOnLong);
        break;
      }
      case 11:
        switch (m_in.ConsumeIntegralInRange<int>(0, 2)) {
          case 0: call("Cls()", [&] { m_display->Cls(); }, none); break;
          case 1: call("Cls(board)", [&] { m_display->Cls(Variant(m_form.board)); }, none); break;
          default:
            call("Cls(label)", [&] { m_display->Cls(Variant(m_form.lblNotABox)); },
                 [](int32_t n) { return n == qv::errTypeMismatch; });
        }
        break;
      case 12: {
        const int16_t seconds = m_in.ConsumeIntegral<int16_t>();
        call("NotifyDelay", [&] { m_display->setNotifyDelay(seconds); },
             [seconds](int32_t n) {
               // Beyond 32 the 16-bit product overflows; a negative delay is stored and then
               // refused by the timer's Interval.
               return (n == qv::errOverflow && (seconds < -32 || seconds > 32)) ||
                      (n == 380 && seconds >= -32 && seconds < 0);
             });
        break;
      }
      case 13:
        call("Restart", [&] { m_display->Restart(); }, none);
        break;
      case 14: {
        const bool hasRoutine = m_hasRoutine;
        call("NotifyDisplayFinishedEvent", [&] { m_display->NotifyDisplayFinishedEvent(); },
             [hasRoutine](int32_t n) { return n == qv::edErrNoFinishedRoutine && !hasRoutine; });
        break;
      }
      default:
        call("Container = label", [&] { m_display->setContainer(&m_form.lblNotABox); },
             [](int32_t n) { return n == qv::edErrNotAPictureBox; });
        break;
    }
    checkColours();
  }

 private:
  // Runs one direct call; false when it raised (an allowed) error.
  bool call(const char* what, const std::function<void()>& body, const std::function<bool(int32_t)>& allowed) {
    try {
      body();
      return true;
    } catch (const RuntimeError& error) {
      if (!allowed(error.Number()))
        fail(std::string(what) + " raised " + std::to_string(error.Number()) + ": " + error.Description());
      return false;
    }
  }

  // What a timer step reported: an overlong caption, or the finish notice without its routine.
  void checkReportedErrors(bool longCaption) {
    const auto& boxes = m_guard.host().messageBoxes;
    for (; m_reported < boxes.size(); ++m_reported) {
      const std::string& text = boxes[m_reported].text;
      const bool overflow = text.rfind("Run-time error '6':", 0) == 0 && longCaption;
      const bool noRoutine =
          text.rfind("Run-time error '" + std::to_string(qv::edErrNoFinishedRoutine) + "':", 0) == 0 && !m_hasRoutine;
      if (!overflow && !noRoutine) fail("a timer step reported " + text);
    }
  }

  // Lit dots, dark dots and the grid marks on the dark dots, coloured as the display colours its sheet.
  void checkColours() const {
    const uint32_t fore = m_display->ForeColor() & 0xFFFFFF, back = m_display->BackColor() & 0xFFFFFF;
    const uint32_t grid = (0xC0C0C0 & fore) | (~0xC0C0C0u & 0xFFFFFF & back);
    const qv::Surface& image = m_form.board.image();
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const uint32_t p = image.pixel(x, y) & 0xFFFFFF;
        if (p != fore && p != back && p != grid) {
          char text[160];
          std::snprintf(text, sizeof text, "board pixel (%d,%d) is %06x; fore %06x, back %06x, grid %06x", x, y, p,
                        fore, back, grid);
          fail(text);
        }
      }
    }
  }

  FuzzedDataProvider& m_in;
  qv::test::FormsHostGuard m_guard;
  BoardForm m_form;
  std::shared_ptr<CElectronicDisplay> m_display;
  bool m_hasRoutine = false;
  size_t m_reported = 0;  // message boxes looked at
  int m_finished = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider in(data, size);
  Run run(in);
  for (int op = 0; op < 48 && in.remaining_bytes() > 0; ++op) run.step();
  return 0;
}
