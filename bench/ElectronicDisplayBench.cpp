// The cost of the electronic display's work on a 600-pixel board: one marquee step, one transition
// step (with and without composing the strip), and recolouring the sheet. A board runs its fastest
// effects at a 1 ms interval, so a step must take a small fraction of that.
#include <benchmark/benchmark.h>

#include "widgets/electronic_display/CElectronicDisplay.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"

namespace {

class BenchForm : public qv::Form {
 public:
  BenchForm() : Form("frmBench"), board(add<qv::PictureBox>("picBoard")) {
    setClientSize(10000, 1000);
    board.setBorderStyle(0);
    board.place(0, 0, 600 * 15.0, 28 * 15.0);
  }
  qv::PictureBox& board;
};

struct Board {
  Board() {
    display = qv::CElectronicDisplay::create();
    display->setContainer(&form.board);
  }
  ~Board() { display->Shutdown(); }
  BenchForm form;
  std::shared_ptr<qv::CElectronicDisplay> display;
};

void BM_MarqueeStep(benchmark::State& state) {
  Board b;
  b.display->setScrollAmount(static_cast<int16_t>(state.range(0)));
  b.display->setCaption("The quick brown fox jumps over the lazy dog. ");
  const int16_t step = 1;
  for (auto _ : state) b.display->Animate(step);
}
BENCHMARK(BM_MarqueeStep)->Arg(0)->Arg(5);

// Steps 2 onward of an entry: strip-to-board copies only.
void BM_TransitionStep(benchmark::State& state) {
  Board b;
  const auto code = static_cast<int16_t>(state.range(0));
  b.display->setEffect(code);
  b.display->setCaption("QUORVANE 95 PRO");
  b.display->Animate(1);
  int16_t p = 2;
  for (auto _ : state) {
    b.display->Animate(p);
    p = static_cast<int16_t>(p == 8 ? 2 : p + 1);
  }
}
BENCHMARK(BM_TransitionStep)->Arg(3)->Arg(5)->Arg(22);

// Step 1 of a transition, which also blanks the strip and draws the text on it.
void BM_TransitionFirstStep(benchmark::State& state) {
  Board b;
  b.display->setEffect(3);
  b.display->setCaption("QUORVANE 95 PRO");
  const int16_t first = 1;
  for (auto _ : state) b.display->Animate(first);
}
BENCHMARK(BM_TransitionFirstStep);

// Recolouring: the five whole-sheet transfers, then the blank fill and restart that follow.
void BM_BuildColorSheet(benchmark::State& state) {
  Board b;
  b.display->setEffect(40);  // the restart then draws nothing more
  qv::OLE_COLOR color = 0x0000FF;
  for (auto _ : state) {
    b.display->setForeColor(color);
    color ^= 0x00FF00;
  }
}
BENCHMARK(BM_BuildColorSheet);

}  // namespace

BENCHMARK_MAIN();
