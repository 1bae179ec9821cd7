// The three items of the module Quorvane in one scene: a clock with a blinking colon, a marquee and
// a meter that the clock's timer moves. Run it with `qml -I <prefix>/<qml folder> dashboard.qml`.
import QtQuick
import Quorvane

Rectangle {
    width: 336
    height: 112
    color: "#c0c0c0"

    Column {
        anchors.centerIn: parent
        spacing: 8

        LcdReadout {
            id: clock
            anchors.horizontalCenter: parent.horizontalCenter
            digitCount: 8
            blinkColon: true
            text: Qt.formatTime(new Date(), "hh:mm:ss")
        }
        MessageBoard {
            width: 312
            text: "Quorvane in Qt Quick: the widgets' own pixels"
        }
        PercentMeter {
            id: meter
            width: 312
            showPercent: true
            value: 42
        }
    }

    Timer {
        interval: 1000
        running: true
        repeat: true
        onTriggered: {
            clock.text = Qt.formatTime(new Date(), "hh:mm:ss")
            meter.value = (meter.value + 7) % 101
        }
    }
}
