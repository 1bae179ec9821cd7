#include "runtime/qt/LabelWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "runtime/qt/FocusFrame.h"
#include "runtime/qt/LookTextColor.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/qt/QtText.h"
#include "runtime/qt/RuntimeCall.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Label.h"

namespace qv {

namespace {
// What the label's text is drawn on: its own back colour, or when it is transparent its container's
// (a container without a back colour of its own, a frame, shows the form's).
OLE_COLOR faceUnder(const Label& label) {
  if (label.BackStyle() == 1) return label.BackColor();
  try {
    if (const Object* container = label.Container()) return container->BackColor();
  } catch (const RuntimeError&) {
  }
  return label.Parent().BackColor();
}
}  // namespace

LabelWidget::LabelWidget(Label& label, QWidget* parent) : QWidget(parent), m_label(&label) {}

bool LabelWidget::passOn(QMouseEvent* event) {
  if (m_label && m_label->Visible()) return false;
  event->ignore();  // a hidden label takes no clicks: they reach what lies under it
  return true;
}

void LabelWidget::paintEvent(QPaintEvent*) {
  // Hidden, the widget only stands in for the label towards assistive technology, and shows the
  // keyboard's focus over what was drawn in its place.
  if (!m_label) return;
  QPainter painter(this);
  if (!m_label->Visible()) {
    paintFocusFrame(painter, *this);
    return;
  }
  painter.setRenderHint(QPainter::TextAntialiasing, false);
  if (m_label->BackStyle() == 1) painter.fillRect(rect(), toQColor(m_label->BackColor()));
  QRect text = rect();
  if (m_label->BorderStyle() == 1) {
    painter.setPen(Qt::black);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    text.adjust(1, 1, -1, -1);
  }
  int flags = Qt::AlignTop | Qt::TextWordWrap | Qt::TextShowMnemonic;
  switch (m_label->Alignment()) {
    case 1: flags |= Qt::AlignRight; break;
    case 2: flags |= Qt::AlignHCenter; break;
    default: flags |= Qt::AlignLeft; break;
  }
  painter.setFont(toQFont(m_label->font(), desktop().screen().dpiY));
  painter.setPen(toQColor(lookTextColor(m_label->ForeColor(), faceUnder(*m_label))));
  painter.setClipRect(text);
  painter.drawText(text, flags, QString::fromStdString(m_label->Caption()));
}

void LabelWidget::mousePressEvent(QMouseEvent* event) {
  if (passOn(event)) return;
  event->accept();
  m_click.press(*event);
}

void LabelWidget::mouseReleaseEvent(QMouseEvent* event) {
  if (passOn(event)) return;
  event->accept();
  if (!m_click.release(*event, rect()) || !m_label) return;
  RuntimeCall::run([this] { m_label->raiseClick(); });
}

void LabelWidget::mouseDoubleClickEvent(QMouseEvent* event) {
  if (passOn(event)) return;
  event->accept();
  m_click.press(*event);
  if (!m_label || !m_label->onDblClick) return;
  RuntimeCall::run([this] { m_label->onDblClick(); });
}

}  // namespace qv
