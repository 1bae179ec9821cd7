import QtQuick
import Quorvane

// The board with the accessible face of qv::MessageBoard: static text named by its message,
// unless the scene names it.
PaintedMessageBoard {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
