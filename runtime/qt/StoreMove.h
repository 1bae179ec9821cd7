#pragma once
// Moving a box's pixels where the window system keeps them, as a graph step does ten times a second,
// without the round trip of a posted repaint: the window's backing store moves them (on X11 on the
// server, with no pixels sent), the box paints what the move uncovered into the store, and the store
// sends both at once. Where that cannot be done, the caller takes Qt's own scroll and repaint.
#include <QRect>
#include <QRegion>

class QWidget;

namespace qv {

class PictureBoxWidget;

// Moves `from` (in the widget's coordinates) by dx, dy in the store of the widget's window; the
// caller makes sure Qt owes the widget no paint, whose area the store would not know to move. False,
// with nothing changed, where it cannot: no store or platform for it, a window not shown, the area
// covered in part, a scale at which the move would land between device pixels, or moves turned off.
bool moveInStore(QWidget& widget, const QRect& from, int dx, int dy);
// Paints `painted` of the widget into its window's store and sends it and `moved` (the areas moved
// there since the last send) to the window system.
void sendFromStore(PictureBoxWidget& widget, const QRegion& painted, const QRegion& moved);

// Off, every move takes Qt's scroll: for comparing the two ways.
void setStoreMoves(bool on);
bool storeMovesOn();
// How many moves went through a store so far, for tests.
int storeMovesMade();

}  // namespace qv
