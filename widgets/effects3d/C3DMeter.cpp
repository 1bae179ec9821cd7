// PercentMeter: a label turned into a bevelled percent meter with a solid or segmented bar.
#include "C3D.h"

#include "runtime/forms/DrawingSurface.h"
#include "runtime/forms/Form.h"

namespace qv {

namespace {
// Blocks of a segmented bar: one every blockPitch pixels, each blockSpan pixels across from its
// left edge (the box covers both ends, so it paints blockSpan + 1 columns).
constexpr int32_t blockPitch = 15;
constexpr int32_t blockSpan = 12;

// The runtime's number-to-text conversion that leads a number that is not negative with a blank.
std::string signedFigure(int16_t n) { return (n >= 0 ? " " : "") + formatNumber(n); }
}  // namespace

void C3D::PercentMeter(Object& roControl, int16_t rnPercent) {
  Form& parent = roControl.Parent();
  PrepareSurface(parent);
  ReadBounds(roControl);
  const bool showPercent = isTrue(mbShowPercent);
  if (showPercent) ApplyFont();
  if (roControl.Visible()) roControl.setVisible(false);

  DrawingSurface& s = surface();
  const int32_t L = mlCtlLeft, T = mlCtlTop, W = mlCtlWidth, H = mlCtlHeight;
  const int32_t R = L + W - 1;  // right end of the interior

  // The ring one pixel outside the label: top and left in the first bevel colour.
  s.Line(LinePoint::at(L - 1, T - 1), LinePoint::by(W + 2, 0), mlEdgeColorA);
  s.Line(LinePoint::here(), LinePoint::by(0, H + 2), mlEdgeColorB);
  s.Line(LinePoint::here(), LinePoint::by(-(W + 2), 0), mlEdgeColorB);
  s.Line(LinePoint::here(), LinePoint::by(0, -(H + 2)), mlEdgeColorA);

  // A bar shorter than the last one drawn cannot simply be painted over it.
  if (rnPercent < mnLastPercent) box(L + 1, T + 1, W - 2, H - 2, s.BackColor());
  mnLastPercent = rnPercent;

  int32_t f = checkedInt32(int64_t{W - 2} * rnPercent) / 100;
  if (isTrue(mbSolidMeter)) {
    box(L + 1, T + 1, f, H - 2, mlFillColor);
  } else {
    box(L + 1, T + 1, W - 2, H - 2, s.BackColor());
    int32_t offset = 0;
    for (; offset < f; offset += blockPitch) {
      const int32_t x = L + 1 + offset;
      // The last block is cut at the interior's end.
      box(x, T + 1, x + 10 > R ? R - x : blockSpan, H - 2, mlFillColor);
    }
    f = offset;
  }

  // Wipe what a longer bar or an earlier figure left to the right of this one.
  const int32_t X = L + f + 2;
  if (R - X > 0) box(X, T + 1, R - X, H - 2, s.BackColor());

  if (showPercent) {
    const std::string t = signedFigure(rnPercent) + "%";
    s.setCurrentX(L + CLng(W - s.TextWidth(t)) / 2);
    s.setCurrentY(T + 1);
    s.Print(t);
  }

  RestoreSurface();
  if (showPercent) RestoreFont();
}

}  // namespace qv
