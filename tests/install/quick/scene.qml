// Loaded by `qml` against the installed module: the three items are made and answer as the widgets
// do, then the program ends with status 0 (1 and the reason on a failed check).
import QtQuick
import Quorvane

Item {
    width: 200
    height: 90

    LcdReadout { id: readout; digitCount: 3 }
    MessageBoard { id: board; y: 30; width: 150; effect: MessageBoard.Still; text: "Hello" }
    PercentMeter { id: meter; y: 60; width: 150 }

    property int overflows: 0
    Connections { target: readout; function onOverflow() { overflows += 1 } }

    function check(what, ok) {
        if (!ok) {
            console.error("installed module: " + what)
            Qt.exit(1)
        }
        return ok
    }

    Timer {
        interval: 50
        running: true
        onTriggered: {
            readout.text = "123456"
            meter.value = 250
            if (check("the readout's overflow", overflows === 1)
                    && check("the meter's clamp", meter.value === 100)
                    && check("the board's effect by name", board.effect === 1 && MessageBoard.Flash === 34)) {
                console.info("installed module: the scene ran")
                Qt.quit()
            }
        }
    }
}
