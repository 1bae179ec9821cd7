import QtQuick
import Quorvane

// The meter with the accessible face of qv::PercentMeter: a progress bar. Qt Quick gives a
// progress bar's item no value to a screen reader, so the figure, as the widget's value text reads
// ("37%"), is its description.
PaintedPercentMeter {
    Accessible.role: Accessible.ProgressBar
    Accessible.description: value + "%"
}
