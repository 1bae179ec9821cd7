// The three items of the module Quorvane with fixed contents, for the accessibility bus to read.
import QtQuick
import Quorvane

Column {
    LcdReadout { text: "12:34" }
    MessageBoard { width: 300; effect: MessageBoard.Still; text: "Quorvane in Qt Quick" }
    PercentMeter { width: 300; value: 40 }
}
