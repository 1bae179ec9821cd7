#pragma once
// A label: a caption in a font and colour, optionally sized to its caption, with an optional border.
#include "runtime/forms/Control.h"
#include "runtime/forms/FontProperties.h"
#include "runtime/pixels/Export.h"

namespace qv {

class QV_EXPORT Label : public Control, public FontProperties<FontSpec> {
 public:
  Label(Form& form, std::string name, int16_t index = -1);

  std::string TypeName() const override { return "Label"; }
  std::string Caption() const override { return m_caption; }
  void setCaption(const std::string& value) override;
  void Refresh() override { changed(); }

  bool AutoSize() const { return m_autoSize; }
  void setAutoSize(bool value);
  // 0 none, 1 fixed single.
  int16_t BorderStyle() const override { return m_borderStyle; }
  void setBorderStyle(int16_t value) override;
  // 0 left, 1 right, 2 centre.
  int16_t Alignment() const { return m_alignment; }
  void setAlignment(int16_t value);
  // 0 transparent, 1 opaque.
  int16_t BackStyle() const { return m_backStyle; }
  void setBackStyle(int16_t value);

  OLE_COLOR ForeColor() const override { return m_foreColor; }
  void setForeColor(OLE_COLOR value) override;
  OLE_COLOR BackColor() const override { return m_backColor; }
  void setBackColor(OLE_COLOR value) override;

 private:
  void fontChanged(bool extentMayChange) override;
  void fitCaption();
  std::string m_caption;
  bool m_autoSize = false;
  int16_t m_borderStyle = 0;
  int16_t m_alignment = 0;
  int16_t m_backStyle = 1;
  OLE_COLOR m_foreColor = SystemColor::ButtonText;
  OLE_COLOR m_backColor = SystemColor::ButtonFace;
};

}  // namespace qv
