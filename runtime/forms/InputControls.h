#pragma once
// The controls the user sets values with: text box, vertical scroll bar, check box, option button.
// Setting a value in code raises the change or click event whenever the value changes.
#include "runtime/forms/Control.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT TextBox : public Control {
 public:
  TextBox(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "TextBox"; }
  void Refresh() override { changed(); }

  const std::string& Text() const { return m_text; }
  void setText(const std::string& value);
  // 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return m_alignment; }
  void setAlignment(int16_t value);
  // Whether typing is refused.
  bool ReadOnly() const { return m_readOnly; }
  void setReadOnly(bool value);
  // From the view: the user typed; refused while read-only. Returns whether the text was taken.
  bool userEdit(const std::string& value);

 private:
  std::string m_text;
  int16_t m_alignment = 0;
  bool m_readOnly = false;
};

class QV_EXPORT VScrollBar : public Control {
 public:
  VScrollBar(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "VScrollBar"; }
  void Refresh() override { changed(); }

  int16_t Min() const { return m_min; }
  void setMin(int16_t value);
  int16_t Max() const { return m_max; }
  void setMax(int16_t value);
  int16_t Value() const { return m_value; }
  // A value outside Min to Max raises error 380.
  void setValue(int16_t value);
  int16_t SmallChange() const { return m_smallChange; }
  void setSmallChange(int16_t value) { m_smallChange = value; }
  int16_t LargeChange() const { return m_largeChange; }
  void setLargeChange(int16_t value) { m_largeChange = value; }
  // From the view: an arrow (±SmallChange) or the track (±LargeChange); the value stays in range.
  void userStep(int delta);

 private:
  int16_t m_min = 0;
  int16_t m_max = 32767;
  int16_t m_value = 0;
  int16_t m_smallChange = 1;
  int16_t m_largeChange = 1;
};

class QV_EXPORT CheckBox : public Control {
 public:
  CheckBox(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "CheckBox"; }
  void Refresh() override { changed(); }
  std::string Caption() const override { return m_caption; }
  void setCaption(const std::string& value) override;
  // 0 clear, 1 ticked, 2 grey.
  int16_t Value() const { return m_value; }
  void setValue(int16_t value);
  // From the view: the user clicked the box.
  void userToggle() { setValue(m_value == 1 ? 0 : 1); }

 private:
  std::string m_caption;
  int16_t m_value = 0;
};

class QV_EXPORT OptionButton : public Control {
 public:
  OptionButton(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "OptionButton"; }
  void Refresh() override { changed(); }
  std::string Caption() const override { return m_caption; }
  void setCaption(const std::string& value) override;
  bool Value() const { return m_value; }
  // Selecting one clears the other option buttons of the same container and raises Click.
  void setValue(bool value);
  // From the view: the user chose this button.
  void userSelect() { setValue(true); }
  // The option button an arrow key moves the choice to: the next (step 1) or the previous (step -1)
  // one of the same container in the form's order, round from the last to the first, passing over
  // those that are disabled or hidden; null when there is no other.
  OptionButton* neighbour(int step) const;

 private:
  std::string m_caption;
  bool m_value = false;
};

}  // namespace qv
