#pragma once
// A frame: a captioned group that holds controls, which it places in twips.
#include "runtime/forms/Control.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT Frame : public Control {
 public:
  Frame(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "Frame"; }
  void Refresh() override { changed(); }
  std::string Caption() const override { return m_caption; }
  void setCaption(const std::string& value) override {
    m_caption = value;
    changed();
  }

 private:
  std::string m_caption;
};

}  // namespace qv
