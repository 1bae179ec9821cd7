#pragma once
// An option button's widget. The arrow keys move the choice, as the classic controls do: Up and Left
// choose the previous button of the group, Down and Right the next, which raises its Click and takes
// the focus. What the choice is and which button is next is the runtime's (OptionButton::neighbour);
// the widget only reports the key.
#include <QRadioButton>
#include <functional>

namespace qv {

class OptionButtonWidget : public QRadioButton {
 public:
  // step is -1 for the previous button, 1 for the next; it returns false when no other button took
  // the choice, and the key then goes on as Qt would take it.
  using Arrow = std::function<bool(int step)>;
  OptionButtonWidget(Arrow onArrow, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  Arrow m_onArrow;
};

}  // namespace qv
