#include "runtime/forms/CommonDialog.h"

#include "runtime/forms/RuntimeError.h"

namespace qv {

void CommonDialog::ShowColor() {
  // Every colour picker of the program asks with the same title, also where none was set.
  const std::string title = m_title.empty() ? "Select Color" : m_title;
  if (auto chosen = dialogs().chooseColor(m_color, title)) {
    m_color = *chosen;
  } else if (m_cancelError) {
    raiseError(cdlCancel, {}, "Cancel was selected.");
  }
}

OLE_COLOR CommonDialog::pickColor(OLE_COLOR current) {
  setFlags(1);
  setColor(current);
  ShowColor();
  return m_color;
}

void CommonDialog::ShowFont() {
  FontChoice initial = m_font;
  initial.color = m_color;
  const std::string title = m_title.empty() ? "Font" : m_title;
  if (auto chosen = dialogs().chooseFont(initial, title)) {
    m_font = *chosen;
    m_color = chosen->color;
  } else if (m_cancelError) {
    raiseError(cdlCancel, {}, "Cancel was selected.");
  }
}

}  // namespace qv
