#pragma once
// The three Qt widgets holding the samples a new form shows: "12:34" on the readout, "Hello" still
// on the board, and the meter at the figure given.
#include <QString>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

namespace qv::test {

struct SampleWidgets {
  explicit SampleWidgets(int meterValue) {
    readout.setText(QStringLiteral("12:34"));
    board.setEffect(MessageBoard::Still);
    board.setText(QStringLiteral("Hello"));
    meter.setValue(meterValue);
  }
  LcdReadout readout;
  MessageBoard board;
  PercentMeter meter;
};

}  // namespace qv::test
