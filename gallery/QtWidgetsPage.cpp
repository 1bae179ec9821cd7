#include "QtWidgetsPage.h"

#include <QCheckBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/MessageBoard.h"
#include "widgets/qt/PercentMeter.h"

QtWidgetsPage::QtWidgetsPage(QWidget* parent)
    : QWidget(parent), m_clock(new qv::LcdReadout), m_board(new qv::MessageBoard), m_meter(new qv::PercentMeter) {
  setWindowTitle(QStringLiteral("Qt widgets"));
  auto* layout = new QVBoxLayout(this);

  m_clock->setForegroundColor(QColor(0, 255, 0));
  m_clock->setAlignment(Qt::AlignHCenter);
  m_clock->setDigitCount(7);  // hh:mm:ss
  m_clock->setBlinkColon(true);
  m_clock->setFitToWidth(true);
  m_clock->setFixedHeight(50);
  layout->addWidget(m_clock);

  m_board->setForegroundColor(QColor(255, 200, 0));
  m_board->setText(QStringLiteral("Qt-native widgets in a QVBoxLayout"));
  layout->addWidget(m_board);

  m_meter->setShowPercent(true);
  m_meter->setValue(40);
  layout->addWidget(m_meter);

  auto* controls = new QFormLayout;
  auto* text = new QLineEdit(m_board->text());
  connect(text, &QLineEdit::textChanged, m_board, &qv::MessageBoard::setText);
  controls->addRow(QStringLiteral("Board text"), text);
  auto* effect = new QSpinBox;
  effect->setRange(0, 34);
  connect(effect, &QSpinBox::valueChanged, m_board, [this](int code) {
    m_board->setEffect(static_cast<qv::MessageBoard::Effect>(code));
    m_board->restart();
  });
  controls->addRow(QStringLiteral("Effect (0 marquee, 1 still, 34 flash)"), effect);
  auto* grid = new QCheckBox;
  grid->setChecked(m_board->showGrid());
  connect(grid, &QCheckBox::toggled, m_board, &qv::MessageBoard::setShowGrid);
  controls->addRow(QStringLiteral("Grid"), grid);
  auto* percent = new QSlider(Qt::Horizontal);
  percent->setRange(0, 100);
  percent->setValue(m_meter->value());
  connect(percent, &QSlider::valueChanged, m_meter, &qv::PercentMeter::setValue);
  controls->addRow(QStringLiteral("Percent"), percent);
  auto* solid = new QCheckBox;
  connect(solid, &QCheckBox::toggled, m_meter, &qv::PercentMeter::setSolid);
  controls->addRow(QStringLiteral("Solid meter"), solid);
  auto* unlit = new QCheckBox;
  connect(unlit, &QCheckBox::toggled, m_clock, &qv::LcdReadout::setShowUnlitSegments);
  controls->addRow(QStringLiteral("Unlit segments"), unlit);
  layout->addLayout(controls);

  auto* timer = new QTimer(this);
  connect(timer, &QTimer::timeout, this, &QtWidgetsPage::tick);
  timer->start(1000);
  tick();
}

void QtWidgetsPage::tick() {
  // Without an AM/PM mark in the format, hh counts to 23, so five past three in the afternoon
  // reads "15:05:00".
  m_clock->setText(QTime::currentTime().toString(QStringLiteral("hh:mm:ss")));
}
