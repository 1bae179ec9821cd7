#include "GalleryWindow.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>
#include <algorithm>

#include "runtime/forms/Form.h"
#include "runtime/forms/Desktop.h"
#include "runtime/forms/Look.h"
#include "runtime/qt/QtFormView.h"

namespace qv {

GalleryWindow::GalleryWindow() : m_tabs(new QTabBar), m_pages(new QStackedWidget) {
  setWindowTitle(QStringLiteral("Quorvane Gallery"));
  auto* bar = new QHBoxLayout;
  bar->addWidget(m_tabs, 1);
  bar->addWidget(new QLabel(QStringLiteral("Look:")));
  auto* looks = new QButtonGroup(this);
  for (Look look : {Look::Classic, Look::Desktop}) {
    auto* button = new QRadioButton(look == Look::Classic ? QStringLiteral("Classic") : QStringLiteral("Desktop"));
    button->setObjectName(QString::fromLatin1(lookName(look)));
    // Checked before the signal is connected, so building the buttons does not trigger
    // switchLook().
    button->setChecked(look == currentLook());
    looks->addButton(button);
    bar->addWidget(button);
    connect(button, &QRadioButton::toggled, this, [this, look](bool on) {
      // A change of choice toggles two buttons, one off and one on; only the one going on switches
      // the look.
      if (on) switchLook(look);
    });
  }
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->setSpacing(0);
  layout->addLayout(bar);
  layout->addWidget(m_pages);
  layout->setSizeConstraint(QLayout::SetFixedSize);
  connect(m_tabs, &QTabBar::currentChanged, m_pages, &QStackedWidget::setCurrentIndex);
}

// Must run before the form's view is created, or adopt() finds no holder for it. Holders take the
// largest width and the largest height separately: forms of 560 by 440 and 640 by 250 pixels give
// 640 by 440.
void GalleryWindow::addPage(Form& form, std::function<void()> onLook) {
  auto* holder = new QWidget;
  holder->setFixedSize(form.pixelWidth(), form.pixelHeight());
  m_pages->addWidget(holder);
  m_tabs->addTab(QString::fromStdString(form.Caption()));
  m_forms[&form] = {holder, std::move(onLook)};
  // Every page is as large as the largest, so the window keeps its size from page to page.
  int w = 0, h = 0;
  for (const auto& [f, page] : m_forms) {
    w = std::max(w, f->pixelWidth());
    h = std::max(h, f->pixelHeight());
  }
  for (const auto& [f, page] : m_forms) page.holder->setFixedSize(w, h);
}

// The size is taken once, at this call, so form pages belong before widget pages. Without any form
// page the widget keeps its own size.
void GalleryWindow::addWidgetPage(QWidget* widget, const QString& title) {
  m_pages->addWidget(widget);
  m_tabs->addTab(title);
  m_widgetPages.push_back(widget);
  // It takes the size of the form pages, like they take each other's.
  if (!m_forms.empty()) widget->setFixedSize(m_forms.begin()->second.holder->size());
}

void GalleryWindow::adopt(Form& form, QtFormView& view) {
  auto it = m_forms.find(&form);
  if (it == m_forms.end()) return;
  QWidget* window = view.window();
  // Qt::Widget turns the top-level window into a plain child. Qt hides a widget when its parent
  // changes, so it has to be shown afterwards.
  window->setParent(it->second.holder, Qt::Widget);
  window->move(0, 0);
}

void GalleryWindow::showPage(int index) {
  if (index >= 0 && index < m_tabs->count()) m_tabs->setCurrentIndex(index);
}

void GalleryWindow::switchLook(Look look) {
  if (look == currentLook()) return;
  // The look is set before the callbacks run, so that they redraw with the new one.
  setLook(look);
  for (auto& [form, page] : m_forms)
    if (page.onLook) page.onLook();
  update();
}

void GalleryWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  desktop().quit();
}

// The caller still owns the view; only the Qt parent of its window changes.
std::unique_ptr<FormView> GalleryHost::createView(Form& form) {
  std::unique_ptr<FormView> view = QtHost::createView(form);
  if (auto* qtView = dynamic_cast<QtFormView*>(view.get())) m_window.adopt(form, *qtView);
  return view;
}

}  // namespace qv
