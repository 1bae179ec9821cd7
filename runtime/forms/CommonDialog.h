#pragma once
// The common dialog control: the colour and font dialogs through the host. A cancelled dialog leaves
// Color and the font properties as they were, unless CancelError asks for error 32755.
#include "runtime/forms/Control.h"
#include "runtime/forms/FontProperties.h"
#include "runtime/forms/Dialogs.h"
#include "runtime/pixels/Export.h"

namespace qv {

inline constexpr int32_t cdlCancel = 32755;

// The font properties are what the font dialog opens on and ends with; FontSize takes any size, as it
// only seeds the dialog.
class QV_EXPORT CommonDialog : public Control, public FontProperties<FontChoice, FontSizeRule::Any> {
 public:
  CommonDialog(Form& form, std::string name, int16_t index = -1) : Control(form, std::move(name), index) {}
  std::string TypeName() const override { return "CommonDialog"; }
  bool Visible() const override { noMember("Visible"); }
  void setVisible(bool) override { noMember("Visible"); }

  int32_t Flags() const { return m_flags; }
  void setFlags(int32_t value) { m_flags = value; }
  OLE_COLOR Color() const { return m_color; }
  void setColor(OLE_COLOR value) { m_color = value; }
  const std::string& DialogTitle() const { return m_title; }
  void setDialogTitle(const std::string& value) { m_title = value; }
  bool CancelError() const { return m_cancelError; }
  void setCancelError(bool value) { m_cancelError = value; }

  void ShowColor();
  // The colour picker every widget uses: the dialog opens on current (flag 1) and the colour it
  // ends with comes back, current itself when the dialog was cancelled.
  OLE_COLOR pickColor(OLE_COLOR current);
  void ShowFont();

 private:
  int32_t m_flags = 0;
  OLE_COLOR m_color = 0;
  std::string m_title;
  bool m_cancelError = false;
};

}  // namespace qv
