// Runs: the marquee, the flash, pausing and restarting, the finish notice, and how long a display lives.
#include <gtest/gtest.h>

#include "DisplayFixture.h"
#include "runtime/forms/App.h"
#include "runtime/forms/RuntimeError.h"

namespace qv::test {
namespace {

using Access = ElectronicDisplayAccess;
constexpr int A = 252, B = 270, glyphRow = 27;  // sheet x of "A" and "B", both in the second row

struct Marquee : DisplayFixture {
  // The settings come before setCaption because the caption is what starts the run. The virtual
  // clock stands still unless a test advances it, so direct Animate calls are then the only steps.
  // The scroll position is read last, since it depends on the bound box.
  explicit Marquee(int16_t amount, bool notify = false) {
    display->setScrollAmount(amount);
    display->setNotifyWhenFinished(toVBool(notify));
    display->setEffect(0);
    display->setCaption("AB");
    e = Access::mnScrollX(*display);
  }
  // One step, checking that the board moved left by shift and got width new pixels at its right end
  // from the sheet at (sx, glyphRow).
  void stepExpecting(int shift, int width, int sx) {
    // The copy is needed because the step redraws the board itself. The area that must have moved
    // ends where the new pixels begin, at e + 3 - width; for one dot column that is 97 + 3 - 3 =
    // 97.
    const Surface before = board();
    display->Animate(1);
    EXPECT_TRUE(sameRegion(board(), 0, 0, before, shift, 0, e + 3 - width, 27)) << "shifted by " << shift;
    EXPECT_TRUE(sameRegion(board(), e + 3 - width, 0, sheet(), sx, glyphRow, width, 27)) << "new columns";
  }
  int e = 0;
};

// A character takes six steps. They write dot columns 1 to 6 and not 0 to 5, so the sixth step of
// A copies from 252 + 18 = 270, the blank first column of the next cell on the sheet. After 12
// steps the text has moved 36 pixels, which puts A at 100 - 36 = 64 and B at 82.
TEST(ElectronicDisplayMarquee, ScrollAmountZeroWritesOneDotColumnPerStep) {
  Marquee m(0);
  EXPECT_EQ(m.e, 97);
  EXPECT_TRUE(m.running());
  for (int col = 1; col <= 6; ++col) m.stepExpecting(3, 3, A + 3 * col);
  for (int col = 1; col <= 6; ++col) m.stepExpecting(3, 3, B + 3 * col);
  // Both characters whole, each followed by its blank column.
  EXPECT_TRUE(sameRegion(m.board(), 64, 0, m.sheet(), A + 3, glyphRow, 18, 27));
  EXPECT_TRUE(sameRegion(m.board(), 82, 0, m.sheet(), B + 3, glyphRow, 18, 27));
  // Step 13 starts the text again at once.
  m.stepExpecting(3, 3, A + 3);
  EXPECT_EQ(Access::mnCharIndex(*m.display), 1);
  EXPECT_TRUE(m.running());
}

// Two characters at six steps each are done after step 12. With the notice wanted, step 13 does
// not start the text over: it stops timScroll and starts timNotify. The work form keeps its owner
// meanwhile, so the display stays alive until the notice is delivered.
TEST(ElectronicDisplayMarquee, Step13ArmsTheNoticeAndDrawsNothing) {
  Marquee m(0, true);
  for (int i = 0; i < 12; ++i) m.display->Animate(1);
  const Surface before = m.board();
  m.display->Animate(1);
  EXPECT_TRUE(sameImage(m.board(), before));
  const frmElectronicDisplay& work = m.display->workForm();
  EXPECT_FALSE(work.timScroll.Enabled());
  EXPECT_TRUE(work.timNotify.Enabled());
  EXPECT_TRUE(work.hasOwner());
}

// An amount of 0, 1 or 2 moves the text by amount + 1 dot columns, so a character takes 6, 3 or 2
// steps. The other values tried, 5 and -1, move a whole cell of 18 pixels at once.
TEST(ElectronicDisplayMarquee, LargerAmountsWriteMoreColumnsPerStep) {
  {
    Marquee m(1);
    for (int col : {1, 3, 5}) m.stepExpecting(6, 6, A + 3 * col);
    m.stepExpecting(6, 6, B + 3);
  }
  {
    Marquee m(2);
    for (int col : {1, 4}) m.stepExpecting(9, 9, A + 3 * col);
    m.stepExpecting(9, 9, B + 3);
  }
  for (int16_t amount : {5, -1}) {
    Marquee m(amount);
    m.stepExpecting(18, 21, A);  // the whole cell, 21 pixels from its left edge, ending at E + 3
    m.stepExpecting(18, 21, B);
    m.stepExpecting(18, 21, A);
  }
}

// The amount is taken up when a character begins. A started at one column per step and finishes
// its six steps that way; B then needs just two steps of 9 pixels, from columns 1 and 4.
TEST(ElectronicDisplayMarquee, ChangedAmountAppliesFromTheNextCharacter) {
  Marquee m(0);
  for (int col = 1; col <= 3; ++col) m.stepExpecting(3, 3, A + 3 * col);
  m.display->setScrollAmount(2);
  for (int col = 4; col <= 6; ++col) m.stepExpecting(3, 3, A + 3 * col);
  m.stepExpecting(9, 9, B + 3);
  m.stepExpecting(9, 9, B + 12);
  m.stepExpecting(9, 9, A + 3);
}

// 140 ms at 20 ms make seven ticks. Six finish the first character and the seventh writes column 1
// of the second; mnCharIndex counts from 1.
TEST(ElectronicDisplayMarquee, RunsOnItsTimerAtInterval) {
  Marquee m(0);
  m.display->setInterval(20);
  m.guard.host().virtualClock.advance(20 * 7);
  EXPECT_EQ(Access::mnCharIndex(*m.display), 2);
  EXPECT_EQ(Access::mnCharColumn(*m.display), 1);
  EXPECT_EQ(m.display->workForm().mnTickCount(), 7);
}

TEST(ElectronicDisplayMarquee, TickCountStaysAtItsLargestValueAndTheRunGoesOn) {
  Marquee m(0);
  // Starting two below the 16 bit limit, the second tick reaches 32767 and the next three must
  // leave it there without raising an overflow. At the default Interval of 1 ms, five ticks take 5
  // ms.
  Access::setTickCount(m.display->workForm(), 32765);
  m.guard.host().virtualClock.advance(5);
  EXPECT_EQ(m.display->workForm().mnTickCount(), 32767);
  EXPECT_TRUE(m.running());
  // Steps kept coming: five of them, the fifth on the next character.
  EXPECT_EQ(Access::mnCharIndex(*m.display), 1);
  EXPECT_EQ(Access::mnCharColumn(*m.display), 5);
}

// The flash and the transition run at their own pace, which must not leak into a later marquee.
// Five lit phases need nine ticks of 500 ms, so after 1000 ms the flash is still under way and its
// 500 ms still in force. The marquee has to go back to 20 ms, which gives exactly three ticks in
// 60 ms.
TEST(ElectronicDisplayMarquee, RunsAtIntervalAfterAnotherEffectLeftItsPace) {
  for (int16_t earlier : {34, 2}) {
    Marquee m(0);
    m.display->setInterval(20);
    m.display->setFlashCount(5);
    m.display->setEffect(earlier);
    m.display->setCaption("AB");
    m.guard.host().virtualClock.advance(1000);  // cut short by the next start
    m.display->setEffect(0);
    m.display->setCaption("AB");
    EXPECT_EQ(m.display->Interval(), 20) << "after effect " << earlier;
    m.guard.host().virtualClock.advance(20 * 3);
    EXPECT_EQ(m.display->workForm().mnTickCount(), 3) << "after effect " << earlier;
  }
}

// --- Flash -------------------------------------------------------------------------------------------

struct Flash : DisplayFixture {
  // Takes the two reference pictures, centred text and blank cells, that phases() compares the
  // board with. Effect 1 draws at once and starts no steps, so the board is still when it is
  // copied.
  Flash() {
    display->setEffect(1);
    display->setCaption("AB");
    lit = board();
    display->Cls();
    blank = board();
  }
  // The count and the effect are set before the caption, which starts the run. A finished flash
  // leaves Effect at 1 and has used up FlashCount, so both must be set again for each run.
  void start(int16_t count) {
    display->setFlashCount(count);
    display->setEffect(34);
    display->setCaption("AB");
  }
  // The phases of the next ticks, "L" lit and "-" blank.
  std::string phases(int ticks) {
    std::string out;
    for (int i = 0; i < ticks; ++i) {
      // Advances one flash tick of 500 ms. Any picture other than the two references gives a
      // question mark, so a half drawn board fails the comparison too.
      guard.host().virtualClock.advance(500);
      out += sameImage(board(), lit) ? "L" : sameImage(board(), blank) ? "-" : "?";
    }
    return out;
  }
  Surface lit, blank;
};

// Three lit phases with a blank one between each pair make five ticks. The last lit step puts back
// Interval and sets Effect to 1 but leaves the timer on; the tick after it finds nothing to play
// and stops the run with the text still shown.
TEST(ElectronicDisplayFlash, FlashCountGivesTheLitPhases) {
  Flash f;
  f.start(3);
  EXPECT_EQ(f.display->Interval(), 500);
  EXPECT_EQ(f.phases(5), "L-L-L");
  EXPECT_EQ(f.display->Interval(), 1) << "the flash gives back Interval as it ends";
  EXPECT_EQ(f.display->Effect(), 1);
  EXPECT_EQ(f.display->FlashCount(), 0);
  EXPECT_TRUE(f.running());
  EXPECT_EQ(f.phases(1), "L") << "the next tick stops the run";
  EXPECT_FALSE(f.running());
}

// The count is lowered in the lit step before the end is tested, so 0 becomes -1 and still gives
// one flash. The lit or blank phase carries over between runs: the first run ended lit, so the
// second begins blank and needs four ticks for its two lit phases.
TEST(ElectronicDisplayFlash, CountZeroFlashesOnceAndASecondRunStartsBlank) {
  Flash f;
  f.start(0);
  EXPECT_EQ(f.phases(2), "LL");
  EXPECT_EQ(f.display->FlashCount(), -1);
  EXPECT_FALSE(f.running());
  f.start(2);
  EXPECT_EQ(f.phases(4), "-L-L");
  EXPECT_FALSE(f.running() && f.display->Effect() == 34);
}

// Lowering INT16_MIN once more would leave the 16 bit range, so the count stays where it is and
// the run ends after one lit step. An overflow in a timer tick would show as a message box, which
// is why the list must be empty.
TEST(ElectronicDisplayFlash, LowestCountFlashesOnceWithoutOverflow) {
  Flash f;
  f.start(INT16_MIN);
  EXPECT_EQ(f.phases(2), "LL");
  EXPECT_EQ(f.display->FlashCount(), INT16_MIN) << "the count cannot go lower";
  EXPECT_EQ(f.display->Effect(), 1);
  EXPECT_TRUE(f.guard.host().messageBoxes.empty());
  // Driven directly, the lit step raises nothing either.
  f.start(INT16_MIN);
  f.display->Animate(1);
  EXPECT_EQ(f.display->Effect(), 34) << "the first step of the second run is blank";
  EXPECT_NO_THROW(f.display->Animate(2));
  EXPECT_EQ(f.display->Effect(), 1);
}

TEST(ElectronicDisplayRuns, OverlongCaptionInATimerStepStopsTheRunAndIsReported) {
  for (int16_t code : {34, 3}) {  // the flash draws centred text, a transition centres it on the strip
    Flash f;
    f.display->setNotifyWhenFinished(vbTrue);
    f.display->setEffect(code);
    f.display->setFlashCount(3);
    // 1821 characters are too wide for 16 bits, but these effects draw nothing until their first
    // step, so the caption itself is accepted and the error comes from the timer.
    f.display->setCaption(std::string(1821, 'A'));  // nothing is drawn yet
    f.guard.host().virtualClock.advance(500);
    ASSERT_EQ(f.guard.host().messageBoxes.size(), 1u) << "effect " << code;
    EXPECT_NE(f.guard.host().messageBoxes[0].text.find("Overflow"), std::string::npos);
    EXPECT_EQ(f.guard.host().messageBoxes[0].title, App::ProductName());
    EXPECT_FALSE(f.running());
    EXPECT_EQ(f.display->NotifyWhenFinished(), vbTrue) << "the strip's drawing gives the flag back";
    // The run must be stopped before the error is reported, or each further tick would add a box.
    // A finish notice would add one as well, because the fixture's form has no finish routine.
    f.guard.host().virtualClock.advance(5000);
    EXPECT_EQ(f.guard.host().messageBoxes.size(), 1u);
    // The same step called directly reports to its caller.
    try {
      // The flash alternates between lit and blank, and a blank step draws no text. Two steps make
      // sure that one of them is lit and raises the overflow.
      f.display->Animate(1);
      f.display->Animate(2);
      ADD_FAILURE() << "no overflow";
    } catch (const RuntimeError& e) {
      EXPECT_EQ(e.Number(), errOverflow);
    }
  }
}

// --- Pause and restart ---------------------------------------------------------------------------------

struct EntryRun : DisplayFixture {
  EntryRun() {
    display->setEffect(2);
    display->setCaption("AB");
  }
  int16_t ticks() const { return display->workForm().mnTickCount(); }
  void advance(int64_t ms) { guard.host().virtualClock.advance(ms); }
};

// The pause begins at 100 ms and lasts three seconds. timScroll may go on firing meanwhile, but
// its ticks are neither counted nor drawn. At 3100 ms the pause and a scroll tick fall due
// together, and that tick already counts as the second step.
TEST(ElectronicDisplayPause, TimedPauseHoldsTheTransition) {
  EntryRun r;
  EXPECT_EQ(r.display->Interval(), 100);
  r.advance(100);
  ASSERT_EQ(r.ticks(), 1);
  const Surface held = r.board();
  r.display->Pause(Variant(3));
  EXPECT_EQ(r.display->workForm().PauseInterval(), 3);
  r.advance(2999);
  EXPECT_EQ(r.ticks(), 1);
  EXPECT_TRUE(sameImage(r.board(), held));
  r.advance(1);  // three seconds: the pause ends and the tick due with it counts again
  EXPECT_EQ(r.ticks(), 2) << "goes on from the same step";
  EXPECT_EQ(r.display->workForm().PauseInterval(), 0);
  EXPECT_FALSE(r.display->workForm().timPause.Enabled());
}

TEST(ElectronicDisplayPause, EmptyOrZeroEndsAPauseAndNonNumbersAreRefused) {
  EntryRun r;
  // The pause takes a number or a string holding one, so each round starts with "3". The empty
  // Variant ends a timed pause, which is not the same as calling Pause with no argument: that
  // stops the run and sets the tick count back to 0.
  for (const Variant& end : {Variant(""), Variant(0), Variant()}) {
    r.display->Pause(Variant("3"));
    EXPECT_TRUE(r.display->workForm().timPause.Enabled());
    r.display->Pause(end);
    EXPECT_EQ(r.display->workForm().PauseInterval(), 0);
    EXPECT_FALSE(r.display->workForm().timPause.Enabled());
  }
  try {
    r.display->Pause(Variant("soon"));
    ADD_FAILURE() << "no type mismatch";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errTypeMismatch);
  }
  // The refused text was not stored as a pause, so the run is not held by it.
  EXPECT_EQ(r.display->workForm().PauseInterval(), 0);
  r.display->Pause(Variant(-2));  // a negative pause holds nothing
  r.advance(100);
  EXPECT_EQ(r.ticks(), 1);
}

// The run stops at step 3 and loses its place, so Restart begins with the first frame instead of
// the fourth. The transition keeps its pace of 100 ms, because the run was stopped and did not
// end.
TEST(ElectronicDisplayPause, PauseWithoutArgumentThenRestartReplaysFromStepOne) {
  EntryRun r;
  r.advance(300);
  ASSERT_EQ(r.ticks(), 3);
  r.display->Pause();
  EXPECT_FALSE(r.running());
  EXPECT_EQ(r.ticks(), 0);
  r.advance(1000);
  r.display->Restart();
  r.advance(100);
  EXPECT_EQ(r.ticks(), 1);
  // The first frame again: the strip's rows 21 to 23, lagging 42 pixels, in the board's top rows.
  EXPECT_TRUE(sameRegion(r.board(), 0, 0, r.strip(), 42, 21, 99 - 42, 3));
}

TEST(ElectronicDisplayPause, RestartAfterTheEndPlaysTheRunAgain) {
  EntryRun r;
  r.advance(900);
  ASSERT_FALSE(r.running());
  r.display->Restart();
  // The run ended by giving timScroll back Interval, 1 ms, and plays again at that pace.
  r.advance(1);
  EXPECT_EQ(r.ticks(), 1);
  EXPECT_TRUE(sameRegion(r.board(), 0, 0, r.strip(), 42, 21, 99 - 42, 3)) << "the first frame again";
  // One tick has passed; eight more at 1 ms make the nine steps of a transition, the last of which
  // ends the run.
  r.advance(8);
  EXPECT_FALSE(r.running());
}

// Starting a caption switches timPause off but leaves the seconds still to wait. The new run has
// to start that timer again, or the held steps would never resume. 2100 ms covers the two seconds
// and one more step of 100 ms.
TEST(ElectronicDisplayPause, APauseLeftByAStopStillCountsDownInTheNextRun) {
  EntryRun r;
  r.display->Pause(Variant(2));
  r.display->setCaption("AB");  // restarts, stopping every timer
  r.advance(2100);
  EXPECT_GE(r.ticks(), 1) << "the new run is not held for ever";
}

TEST(ElectronicDisplayRuns, UnknownEffectStopsAndKeepsTheBoard) {
  EntryRun r;
  r.display->setEffect(1);
  r.display->setCaption("AB");
  const Surface shown = r.board();
  // Setting the effect changes nothing by itself; the code is looked at when a caption starts a
  // run or when the next tick comes. That is why 40 takes effect at setCaption and 35, further
  // down, at the next tick.
  r.display->setEffect(40);
  r.display->setCaption("CD");
  EXPECT_FALSE(r.running());
  r.advance(1000);
  EXPECT_TRUE(sameImage(r.board(), shown));
  // A code without a step, set during a run, stops it at the next tick.
  r.display->setEffect(2);
  r.display->setCaption("AB");
  r.advance(100);
  r.display->setEffect(35);
  r.advance(100);
  EXPECT_FALSE(r.running());
}

// A bound display with an effect but no caption has nothing to play, so a direct step returns
// without drawing or starting a timer.
TEST(ElectronicDisplayRuns, AnimateWithoutCaptionDoesNothing) {
  DisplayFixture f;
  f.display->setEffect(3);
  const Surface before = f.board();
  f.display->Animate(1);
  EXPECT_TRUE(sameImage(f.board(), before));
  EXPECT_FALSE(f.running());
}

// --- The finish notice -----------------------------------------------------------------------------------

struct Notice : DisplayFixture {
  // Registers the finish routine on the form that holds the board, where the display looks for it.
  // The notice is recorded before onNotice is called, so a hook can tell from the size of the list
  // which notice it is handling. Effect 1 has no steps, so the wait for the notice starts with the
  // caption.
  Notice() {
    form.registerRoutine(finishedRoutineName, [this](std::vector<Variant>& args) {
      received.push_back(&args.at(0).toObject());
      if (onNotice) onNotice();
      return Variant();
    });
    display->setNotifyWhenFinished(vbTrue);
    display->setEffect(1);
  }
  void advance(int64_t ms) { guard.host().virtualClock.advance(ms); }
  std::vector<Object*> received;
  std::function<void()> onNotice;
};

// Without a delay set, the timer keeps its initial 1000 ms. An explicit 0 waits 1 ms, so the check
// just before it is due advances the clock by 0. The long wait at the end shows that the notice
// does not repeat.
TEST(ElectronicDisplayNotice, ArrivesOnceAfterNotifyDelay) {
  struct Case {
    std::optional<int16_t> delay;
    int64_t waitMs;
  } cases[] = {{std::nullopt, 1000}, {0, 1}, {5, 5000}};
  for (const auto& c : cases) {
    Notice n;
    if (c.delay) n.display->setNotifyDelay(*c.delay);
    n.display->setCaption("AB");
    n.advance(c.waitMs - 1);
    EXPECT_TRUE(n.received.empty()) << c.waitMs;
    n.advance(1);
    ASSERT_EQ(n.received.size(), 1u) << c.waitMs;
    EXPECT_EQ(n.received[0], static_cast<Object*>(n.display.get()));
    EXPECT_FALSE(n.running());
    n.advance(20000);
    EXPECT_EQ(n.received.size(), 1u);
  }
}

TEST(ElectronicDisplayNotice, TheRoutineMayStartTheNextMessage) {
  Notice n;
  n.display->setEffect(3);
  n.onNotice = [&] {
    // Only the first notice starts a new message; otherwise each finish would start another one
    // and the run would never end. NotifyWhenFinished stays set, so the second message sends its
    // own notice.
    if (n.received.size() == 1) n.display->setCaption("CD");
  };
  n.display->setCaption("AB");
  n.advance(900 + 1000);  // 9 steps, then the notice
  ASSERT_EQ(n.received.size(), 1u);
  EXPECT_TRUE(n.running());
  n.advance(900 + 1000);
  EXPECT_EQ(n.received.size(), 2u);
  EXPECT_EQ(ElectronicDisplayAccess::mlTextLeft(*n.display), 31);
}

// The same error takes two ways out: a direct call raises it to the caller, while from the timer
// it can only be shown in a message box. Both ways end the wait, so the error is not repeated. The
// box prints the number as a signed value: 0x80040003 is -2147221501.
TEST(ElectronicDisplayNotice, MissingRoutineRaisesToACallerAndIsReportedFromTheTimer) {
  DisplayFixture f;  // its form has no finish routine
  f.display->setNotifyWhenFinished(vbTrue);
  f.display->setEffect(1);
  f.display->setCaption("AB");
  const std::string text =
      "In order to use NotifyWhenFinished, you have to code a 'Public Sub TesslorElectronicDisplay_Finished' "
      "routine in your form.";
  try {
    f.display->NotifyDisplayFinishedEvent();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), static_cast<int32_t>(0x80040003u));
    EXPECT_EQ(e.Source(), App::ProductName());
    EXPECT_EQ(e.Description(), text);
  }
  EXPECT_FALSE(f.running());

  f.display->setCaption("AB");
  f.guard.host().virtualClock.advance(1000);
  ASSERT_EQ(f.guard.host().messageBoxes.size(), 1u);
  EXPECT_NE(f.guard.host().messageBoxes[0].text.find(text), std::string::npos);
  EXPECT_NE(f.guard.host().messageBoxes[0].text.find("-2147221501"), std::string::npos);
  EXPECT_FALSE(f.running());
  f.guard.host().virtualClock.advance(5000);
  EXPECT_EQ(f.guard.host().messageBoxes.size(), 1u);
}

// The error keeps its number and its description, and only the source "Somewhere" is replaced by
// the product name.
TEST(ElectronicDisplayNotice, OtherRoutineErrorsComeBackWithTheProductName) {
  Notice n;
  n.onNotice = [] { raiseError(errInvalidArgument, "Somewhere", "Invalid procedure call or argument"); };
  n.display->setCaption("AB");
  try {
    n.display->NotifyDisplayFinishedEvent();
    ADD_FAILURE() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errInvalidArgument);
    EXPECT_EQ(e.Source(), App::ProductName());
    EXPECT_EQ(e.Description(), "Invalid procedure call or argument");
  }
}

// --- Lifetime ---------------------------------------------------------------------------------------------

TEST(ElectronicDisplayLifetime, ARunningDisplayLivesUntilItsRunEnds) {
  FormsHostGuard guard;
  BoardForm form;
  std::weak_ptr<CElectronicDisplay> watch;
  {
    auto d = CElectronicDisplay::create();
    watch = d;
    d->setContainer(&form.board);
    d->setEffect(3);
    d->setCaption("AB");
  }
  guard.host().virtualClock.advance(800);
  EXPECT_FALSE(watch.expired()) << "still running";
  guard.host().virtualClock.advance(100);  // step 9 ends the run
  EXPECT_TRUE(watch.expired());
}

TEST(ElectronicDisplayLifetime, APendingNoticeKeepsTheDisplayUntilDelivered) {
  FormsHostGuard guard;
  BoardForm form;
  int notices = 0;
  form.registerRoutine(finishedRoutineName, [&](std::vector<Variant>& args) {
    EXPECT_EQ(args.at(0).toObject().TypeName(), "CElectronicDisplay");
    ++notices;
    return Variant();
  });
  std::weak_ptr<CElectronicDisplay> watch;
  {
    auto d = CElectronicDisplay::create();
    watch = d;
    d->setContainer(&form.board);
    d->setNotifyWhenFinished(vbTrue);
    d->setEffect(1);
    d->setCaption("AB");
  }
  EXPECT_FALSE(watch.expired());
  guard.host().virtualClock.advance(1000);
  EXPECT_EQ(notices, 1);
  EXPECT_TRUE(watch.expired());
}

TEST(ElectronicDisplayLifetime, ShutdownLetsADroppedDisplayGo) {
  FormsHostGuard guard;
  BoardForm form;
  auto d = CElectronicDisplay::create();
  std::weak_ptr<CElectronicDisplay> watch = d;
  d->setContainer(&form.board);
  d->setCaption("AB");  // the marquee never ends by itself
  d->Shutdown();
  d.reset();
  EXPECT_TRUE(watch.expired());
}

TEST(ElectronicDisplayLifetime, ARunWhoseBoardWentStopsInsteadOfDrawing) {
  FormsHostGuard guard;
  auto form = std::make_unique<BoardForm>();
  auto d = CElectronicDisplay::create();
  std::weak_ptr<CElectronicDisplay> watch = d;
  d->setContainer(&form->board);
  d->setCaption("AB");  // a marquee: it would run for ever
  d.reset();
  guard.host().virtualClock.advance(50);
  EXPECT_FALSE(watch.expired());
  form.reset();  // the board's form goes first
  guard.host().virtualClock.advance(50);  // the next tick finds the board gone and ends the run
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace qv::test
