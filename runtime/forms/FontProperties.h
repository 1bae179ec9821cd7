#pragma once
// The twelve font properties of the objects that carry a font (forms, picture boxes, labels, the
// common dialog), over one font value. Each setter stores its value and then calls fontChanged(),
// where a label refits its caption; with FontSizeRule::Checked, FontSize refuses a size outside
// (0, kMaxFontSize] with error 380 and leaves the font as it was.
#include <string>

#include "runtime/forms/Font.h"
#include "runtime/forms/Object.h"

namespace qv {

enum class FontSizeRule { Checked, Any };

template <class FontValue, FontSizeRule sizeRule = FontSizeRule::Checked>
class FontProperties : public virtual Object {
 public:
  std::string FontName() const override { return m_font.name; }
  void setFontName(const std::string& value) override {
    m_font.name = value;
    fontChanged(true);
  }
  double FontSize() const override { return m_font.size; }
  void setFontSize(double value) override {
    m_font.size = sizeRule == FontSizeRule::Checked ? checkedFontSize(value) : value;
    fontChanged(true);
  }
  bool FontBold() const override { return m_font.bold; }
  void setFontBold(bool value) override {
    m_font.bold = value;
    fontChanged(true);
  }
  bool FontItalic() const override { return m_font.italic; }
  void setFontItalic(bool value) override {
    m_font.italic = value;
    fontChanged(true);
  }
  bool FontUnderline() const override { return m_font.underline; }
  void setFontUnderline(bool value) override {
    m_font.underline = value;
    fontChanged(false);
  }
  bool FontStrikethru() const override { return m_font.strikethru; }
  void setFontStrikethru(bool value) override {
    m_font.strikethru = value;
    fontChanged(false);
  }
  const FontValue& font() const { return m_font; }

 protected:
  // After a setter has stored its value. extentMayChange is false for underline and strikethru,
  // which leave the size of a text as it was.
  virtual void fontChanged(bool extentMayChange) { (void)extentMayChange; }

  FontValue m_font{};
};

}  // namespace qv
