#include "runtime/forms/InputControls.h"

#include <vector>

#include "runtime/forms/Form.h"
#include "runtime/forms/RuntimeError.h"

namespace qv {

void TextBox::setText(const std::string& value) {
  if (value == m_text) return;
  m_text = value;
  changed();
  raiseChange();
}

void TextBox::setAlignment(int16_t value) {
  m_alignment = value;
  changed();
}

void TextBox::setReadOnly(bool value) {
  m_readOnly = value;
  changed();
}

bool TextBox::userEdit(const std::string& value) {
  if (m_readOnly) {
    changed();  // the view shows the kept text again
    return false;
  }
  setText(value);
  return true;
}

void VScrollBar::setMin(int16_t value) {
  m_min = value;
  changed();
}

void VScrollBar::setMax(int16_t value) {
  m_max = value;
  changed();
}

void VScrollBar::setValue(int16_t value) {
  const int16_t lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
  if (value < lo || value > hi) raiseInvalidPropertyValue();
  if (value == m_value) return;
  m_value = value;
  changed();
  raiseChange();
}

void VScrollBar::userStep(int delta) {
  const int16_t lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
  const int direction = m_max >= m_min ? 1 : -1;
  const int next = std::clamp(m_value + delta * direction, static_cast<int>(lo), static_cast<int>(hi));
  setValue(static_cast<int16_t>(next));
}

void CheckBox::setCaption(const std::string& value) {
  m_caption = value;
  changed();
}

void CheckBox::setValue(int16_t value) {
  if (value < 0 || value > 2) raiseInvalidPropertyValue();
  if (value == m_value) return;
  m_value = value;
  changed();
  raiseClick();
}

void OptionButton::setCaption(const std::string& value) {
  m_caption = value;
  changed();
}

void OptionButton::setValue(bool value) {
  if (value == m_value) return;
  m_value = value;
  changed();
  if (!value) return;
  Form& form = Parent();
  for (int i = 0; i < form.ControlsCount(); ++i) {
    auto* other = dynamic_cast<OptionButton*>(&form.Controls(i));
    if (other && other != this && other->Container() == Container() && other->m_value) {
      other->m_value = false;
      other->changed();
    }
  }
  raiseClick();
}

OptionButton* OptionButton::neighbour(int step) const {
  Form& form = Parent();
  std::vector<OptionButton*> group;
  size_t self = 0;
  for (int i = 0; i < form.ControlsCount(); ++i) {
    auto* option = dynamic_cast<OptionButton*>(&form.Controls(i));
    if (!option || option->Container() != Container()) continue;
    if (option == this) self = group.size();
    if (option == this || (option->Enabled() && option->Visible())) group.push_back(option);
  }
  if (group.size() < 2) return nullptr;
  const size_t n = group.size();
  return group[(self + n + (step < 0 ? n - 1 : 1)) % n];
}

}  // namespace qv
