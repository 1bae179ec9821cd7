// Drawing calls report the rectangle they touched, and views repaint only that: every pixel a call
// changes must lie inside what it reported.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "runtime/forms/Form.h"
#include "runtime/forms/FormView.h"
#include "runtime/forms/PictureBox.h"
#include "runtime/winapi/Gdi32.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

// A view that keeps what it was told about the picture box's pixels.
struct Move {
  DirtyRect source;
  int dx = 0, dy = 0;
  bool operator==(const Move&) const = default;
};

struct AreaLog {
  std::vector<DirtyRect> areas;
  std::vector<Move> moves;
  bool whole = false;
  bool keepMoves = false;  // else a move is told as the change of its target, as a plain view has it
};

class RecordingView : public FormView {
 public:
  explicit RecordingView(AreaLog& log) : m_log(log) {}
  void show() override {}
  void hide() override {}
  void formChanged() override {}
  void controlChanged(Control&) override {}
  void surfaceChanged(DrawingSurface&) override { m_log.whole = true; }
  void surfaceAreaChanged(DrawingSurface&, const DirtyRect& area) override { m_log.areas.push_back(area); }
  void surfaceAreaMoved(DrawingSurface& surface, const DirtyRect& source, int dx, int dy) override {
    if (m_log.keepMoves)
      m_log.moves.push_back({source, dx, dy});
    else
      FormView::surfaceAreaMoved(surface, source, dx, dy);
  }
  FrameMargins frameMargins() const override { return {}; }

 private:
  AreaLog& m_log;
};

class Canvas : public Form {
 public:
  Canvas() : Form("frmCanvas") {
    setClientSize(60 * 15, 40 * 15);
    pic = &add<PictureBox>("Picture1");
    pic->setBorderStyle(0);
    pic->place(0, 0, 60 * 15, 40 * 15);
    pic->setScaleMode(vbPixels);
    pic->setAutoRedraw(true);
  }
  PictureBox* pic;
};

bool inside(const DirtyRect& r, int x, int y) { return x >= r.x && y >= r.y && x < r.x + r.width && y < r.y + r.height; }

TEST(DirtyRect, EveryChangedPixelLiesInTheReportedArea) {
  test::HostFixtureGuard guard;
  AreaLog log;
  guard.host().viewFactory = [&log](Form&) { return std::make_unique<RecordingView>(log); };
  Canvas form;
  form.Show();
  PictureBox& pic = *form.pic;
  ASSERT_NE(form.view(), nullptr);

  struct Case {
    const char* name;
    std::function<void()> draw;
  } cases[] = {
      {"line", [&] { pic.Line(5, 7, 30, 19, 0x0000FF); }},
      {"steep line backwards", [&] { pic.Line(40, 35, 37, 2, 0x00FF00); }},
      {"wide line", [&] { pic.setDrawWidth(5); pic.Line(10, 10, 20, 10, 0xFFFFFF); }},
      {"wide box", [&] { pic.setDrawWidth(4); pic.Line(8, 8, 30, 25, 0x00FFFF, LineShape::Box); }},
      {"filled box, corners swapped", [&] { pic.Line(40, 30, 25, 12, 0xFF00FF, LineShape::FilledBox); }},
      {"filled box in xor mode", [&] { pic.setDrawMode(7); pic.Line(3, 3, 9, 9, 0xFFFFFF, LineShape::FilledBox); }},
      {"box past the edges", [&] { pic.Line(-5, -5, 50, 30, 0x00FF00, LineShape::Box); }},
      {"wide point", [&] { pic.setDrawWidth(3); pic.PSet(0, 39, 0xFF0000); }},
      {"block transfer onto itself", [&] { BitBlt(pic.hDC(), 10, 5, 20, 12, pic.hDC(), 31, 20, SRCCOPY); }},
      {"inverted block past the edge", [&] { BitBlt(pic.hDC(), 50, 30, 20, 20, nullptr, 0, 0, DSTINVERT); }},
      {"stretched transfer", [&] { StretchBlt(pic.hDC(), 2, 20, 30, 15, pic.hDC(), 0, 0, 10, 5, SRCCOPY); }},
      {"text", [&] {
         pic.setCurrentX(4);
         pic.setCurrentY(6);
         pic.Print("Wg 37%");
       }},
      {"bold italic text on its own background", [&] {
         pic.setFontBold(true);
         pic.setFontItalic(true);
         pic.setFontSize(14);
         pic.setFontTransparent(false);
         pic.setCurrentX(20);
         pic.setCurrentY(12);
         pic.Print("fjÅ|");
       }},
      {"raster line", [&] {
         pic.setForeColor(0x0000FF);
         MoveToEx(pic.hDC(), 55, 2, nullptr);
         LineTo(pic.hDC(), 12, 33);
       }},
  };
  for (const Case& c : cases) {
    // A patterned picture, so that a transfer within it changes pixels.
    for (int y = 0; y < pic.pixelHeight(); ++y)
      for (int x = 0; x < pic.pixelWidth(); ++x) pic.image().setPixel(x, y, ((x * 7 + y * 13) % 5) * 0x203040u);
    pic.setDrawWidth(1);
    pic.setDrawMode(13);
    const Surface before = pic.image();
    log = {};
    c.draw();
    EXPECT_FALSE(log.whole) << c.name << ": reported the whole picture";
    int changed = 0;
    for (int y = 0; y < pic.pixelHeight(); ++y)
      for (int x = 0; x < pic.pixelWidth(); ++x) {
        if (pic.image().pixel(x, y) == before.pixel(x, y)) continue;
        ++changed;
        bool covered = false;
        for (const DirtyRect& r : log.areas) covered = covered || inside(r, x, y);
        EXPECT_TRUE(covered) << c.name << ": pixel " << x << "," << y << " changed outside the reported area";
      }
    EXPECT_GT(changed, 0) << c.name << ": drew nothing, so the case shows nothing";
    for (const DirtyRect& r : log.areas) {
      EXPECT_FALSE(r.empty()) << c.name;
      EXPECT_EQ(r, r.clipped(pic.pixelWidth(), pic.pixelHeight())) << c.name << ": area reaches past the picture";
    }
  }
}

// A plain copy of a picture onto itself that stays inside it is told as a move, so that a view can
// move what it shows; any other transfer is told as the change of the target's pixels inside it.
TEST(DirtyRect, ACopyOntoItselfInsideThePictureIsAMove) {
  test::HostFixtureGuard guard;
  AreaLog log;
  log.keepMoves = true;
  guard.host().viewFactory = [&log](Form&) { return std::make_unique<RecordingView>(log); };
  Canvas form, other;
  form.Show();
  HDC dc = form.pic->hDC();
  struct Case {
    const char* name;
    std::function<void()> transfer;
    std::vector<Move> moves;
    std::vector<DirtyRect> areas;
  } cases[] = {
      {"the graph's scroll", [&] { BitBlt(dc, 0, 0, 58, 40, dc, 2, 0, SRCCOPY); }, {{{2, 0, 58, 40}, -2, 0}}, {}},
      {"down and right", [&] { BitBlt(dc, 12, 9, 20, 10, dc, 10, 5, SRCCOPY); }, {{{10, 5, 20, 10}, 2, 4}}, {}},
      {"target past the edge", [&] { BitBlt(dc, 50, 0, 20, 10, dc, 0, 0, SRCCOPY); }, {}, {{50, 0, 10, 10}}},
      {"source past the edge", [&] { BitBlt(dc, 0, 0, 20, 10, dc, 45, 0, SRCCOPY); }, {}, {{0, 0, 20, 10}}},
      {"onto itself in place", [&] { BitBlt(dc, 3, 3, 5, 5, dc, 3, 3, SRCCOPY); }, {}, {{3, 3, 5, 5}}},
      {"not a plain copy", [&] { BitBlt(dc, 0, 0, 20, 10, dc, 2, 0, SRCINVERT); }, {}, {{0, 0, 20, 10}}},
      {"from another picture", [&] { BitBlt(dc, 0, 0, 20, 10, other.pic->hDC(), 2, 0, SRCCOPY); }, {}, {{0, 0, 20, 10}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    log.areas.clear();
    log.moves.clear();
    c.transfer();
    EXPECT_EQ(log.moves, c.moves);
    EXPECT_EQ(log.areas, c.areas);
  }
}

TEST(DirtyRect, SpansCornersInAnyOrderAndClipsToTheSurface) {
  EXPECT_EQ(DirtyRect::spanning(5, 9, 2, 3), (DirtyRect{2, 3, 4, 7}));
  EXPECT_EQ(DirtyRect::spanning(4, 4, 4, 4).grown(2), (DirtyRect{2, 2, 5, 5}));
  EXPECT_EQ((DirtyRect{-3, 5, 10, 10}).clipped(6, 8), (DirtyRect{0, 5, 6, 3}));
  EXPECT_TRUE((DirtyRect{7, 0, 5, 5}).clipped(6, 8).empty());
}

}  // namespace
}  // namespace qv
