import QtQuick
import Quorvane

// The readout with the accessible face of qv::LcdReadout: static text named by what it shows,
// unless the scene names it.
PaintedLcdReadout {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
}
