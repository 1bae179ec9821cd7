#pragma once
// The gallery's one window: a page per widget family, each page a form of its own shown inside the
// window instead of as a window, and a switch between the classic and the desktop look.
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "runtime/forms/Look.h"
#include "runtime/qt/QtHost.h"

class QStackedWidget;
class QTabBar;

namespace qv {

class Form;
class QtFormView;

class GalleryWindow : public QWidget {
 public:
  GalleryWindow();
  // Makes form a page, titled with its caption; onLook redraws it after the look changed.
  void addPage(Form& form, std::function<void()> onLook);
  // Makes an ordinary widget a page, titled title; the window takes it.
  void addWidgetPage(QWidget* widget, const QString& title);
  // Puts a form's view into its page when the form is one of the pages.
  void adopt(Form& form, QtFormView& view);
  // Shows the page with this index, counted from 0; other numbers change nothing.
  void showPage(int index);
  // Switches the look and redraws every page.
  void switchLook(Look look);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  struct Page {
    QWidget* holder;
    std::function<void()> onLook;
  };
  QTabBar* m_tabs;
  QStackedWidget* m_pages;
  std::map<const Form*, Page> m_forms;
  std::vector<QWidget*> m_widgetPages;
};

// The Qt host of the gallery: the views of its pages go inside the gallery window.
class GalleryHost : public QtHost {
 public:
  explicit GalleryHost(GalleryWindow& window) : m_window(window) {}
  std::unique_ptr<FormView> createView(Form& form) override;

 private:
  GalleryWindow& m_window;
};

}  // namespace qv
