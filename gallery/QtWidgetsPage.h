#pragma once
// The gallery's page of Qt-native widgets: the readout, the message board and the percent meter as
// an ordinary Qt program uses them, in a layout, driven by Qt's own controls.
#include <QWidget>

namespace qv {
class LcdReadout;
class MessageBoard;
class PercentMeter;
}  // namespace qv

class QtWidgetsPage : public QWidget {
 public:
  explicit QtWidgetsPage(QWidget* parent = nullptr);

 private:
  void tick();

  qv::LcdReadout* m_clock;
  qv::MessageBoard* m_board;
  qv::PercentMeter* m_meter;
};
