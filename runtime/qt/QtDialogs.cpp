#include "runtime/qt/QtDialogs.h"

#include <QApplication>
#include <QColorDialog>
#include <QCursor>
#include <QFontDialog>
#include <QInputDialog>
#include <QMenu>
#include <QMessageBox>

#include "runtime/forms/Dispatch.h"
#include "runtime/qt/QtConvert.h"

namespace qv {

namespace {
// The button sets of a message box style (its low four bits) and what each button returns.
struct ButtonSet {
  QMessageBox::StandardButtons buttons;
  QMessageBox::StandardButton escape;
};
ButtonSet buttonSet(int style) {
  switch (style & 0xF) {
    case 1: return {QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel};
    case 2: return {QMessageBox::Abort | QMessageBox::Retry | QMessageBox::Ignore, QMessageBox::NoButton};
    case 3: return {QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel};
    case 4: return {QMessageBox::Yes | QMessageBox::No, QMessageBox::NoButton};
    case 5: return {QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Cancel};
    default: return {QMessageBox::Ok, QMessageBox::Ok};
  }
}

int buttonResult(QMessageBox::StandardButton button) {
  switch (button) {
    case QMessageBox::Ok: return 1;
    case QMessageBox::Cancel: return 2;
    case QMessageBox::Abort: return 3;
    case QMessageBox::Retry: return 4;
    case QMessageBox::Ignore: return 5;
    case QMessageBox::Yes: return 6;
    case QMessageBox::No: return 7;
    default: return 2;
  }
}

QMessageBox::Icon messageIcon(int style) {
  switch (style & 0x70) {
    case 16: return QMessageBox::Critical;
    case 32: return QMessageBox::Question;
    case 48: return QMessageBox::Warning;
    case 64: return QMessageBox::Information;
    default: return QMessageBox::NoIcon;
  }
}
}  // namespace

int QtDialogs::messageBox(const std::string& text, int style, const std::string& title) {
  const ButtonSet set = buttonSet(style);
  QMessageBox box(messageIcon(style), QString::fromStdString(title), QString::fromStdString(text), set.buttons);
  if (set.escape != QMessageBox::NoButton) box.setEscapeButton(set.escape);
  runDispatchEndWork();  // what the handler drew so far shows behind the box
  box.exec();
  return buttonResult(box.standardButton(box.clickedButton()));
}

std::optional<OLE_COLOR> QtDialogs::chooseColor(OLE_COLOR initial, const std::string& title) {
  runDispatchEndWork();
  const QColor chosen = QColorDialog::getColor(toQColor(initial), nullptr, QString::fromStdString(title));
  if (!chosen.isValid()) return std::nullopt;
  return fromQColor(chosen);
}

std::optional<FontChoice> QtDialogs::chooseFont(const FontChoice& initial, const std::string& title) {
  QFont font(QString::fromStdString(initial.name));
  if (initial.size > 0) font.setPointSizeF(initial.size);
  font.setBold(initial.bold);
  font.setItalic(initial.italic);
  font.setUnderline(initial.underline);
  font.setStrikeOut(initial.strikethru);
  bool ok = false;
  runDispatchEndWork();
  const QFont chosen = QFontDialog::getFont(&ok, font, nullptr, QString::fromStdString(title));
  if (!ok) return std::nullopt;
  FontChoice result = initial;  // the dialog has no colour: it stays as it was
  result.name = chosen.family().toStdString();
  result.size = chosen.pointSizeF() > 0 ? chosen.pointSizeF() : initial.size;
  result.bold = chosen.bold();
  result.italic = chosen.italic();
  result.underline = chosen.underline();
  result.strikethru = chosen.strikeOut();
  return result;
}

namespace {
// Each command reports its own id when triggered, from the menu itself or from a submenu.
void addMenuItems(QMenu& menu, const std::vector<MenuItem>& items, int& chosen) {
  for (const MenuItem& item : items) {
    if (item.text.empty()) {
      menu.addSeparator();
    } else if (!item.items.empty()) {
      QMenu* submenu = menu.addMenu(QString::fromStdString(item.text));
      submenu->setEnabled(item.enabled);
      addMenuItems(*submenu, item.items, chosen);
    } else {
      QAction* action = menu.addAction(QString::fromStdString(item.text));
      action->setCheckable(item.checkable);
      action->setChecked(item.checked);
      action->setEnabled(item.enabled);
      QObject::connect(action, &QAction::triggered, &menu, [&chosen, id = item.id] { chosen = id; });
    }
  }
}
}  // namespace

int QtDialogs::popupMenu(const std::vector<MenuItem>& items) {
  // The menu belongs to the window it was asked for in: the one under the pointer (a click) or else
  // the active one (a key). Assistive technology finds it under that window while it is open. A
  // key's menu opens over the window's focus control when the pointer is elsewhere.
  QPoint at = QCursor::pos();
  QWidget* under = QApplication::widgetAt(at);
  QWidget* owner = under ? under->window() : QApplication::activeWindow();
  if (!under && owner) {
    const QWidget* focus = owner->focusWidget() ? owner->focusWidget() : owner;
    at = focus->mapToGlobal(focus->rect().center());
  }
  QMenu menu(owner);
  int chosen = -1;
  addMenuItems(menu, items, chosen);
  menu.exec(at);
  return chosen;
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& initial) {
  bool ok = false;
  runDispatchEndWork();
  const QString text = QInputDialog::getText(QApplication::activeWindow(), QString::fromStdString(title),
                                             QString::fromStdString(prompt), QLineEdit::Normal,
                                             QString::fromStdString(initial), &ok);
  if (!ok) return std::nullopt;
  return text.toStdString();
}

std::optional<int> QtDialogs::askNumber(const std::string& title, const std::string& label, int value, int lo, int hi) {
  bool ok = false;
  runDispatchEndWork();
  const int chosen = QInputDialog::getInt(QApplication::activeWindow(), QString::fromStdString(title),
                                          QString::fromStdString(label), value, lo, hi, 1, &ok);
  if (!ok) return std::nullopt;
  return chosen;
}

}  // namespace qv
