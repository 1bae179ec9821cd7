#include "runtime/qt/OptionButtonWidget.h"

#include <QKeyEvent>

namespace qv {

OptionButtonWidget::OptionButtonWidget(Arrow onArrow, QWidget* parent)
    : QRadioButton(parent), m_onArrow(std::move(onArrow)) {}

void OptionButtonWidget::keyPressEvent(QKeyEvent* event) {
  int step = 0;
  if (event->modifiers() == Qt::NoModifier || event->modifiers() == Qt::KeypadModifier) {
    switch (event->key()) {
      case Qt::Key_Up:
      case Qt::Key_Left: step = -1; break;
      case Qt::Key_Down:
      case Qt::Key_Right: step = 1; break;
      default: break;
    }
  }
  if (step != 0 && m_onArrow && m_onArrow(step)) {
    event->accept();
    return;
  }
  QRadioButton::keyPressEvent(event);
}

}  // namespace qv
