#pragma once
// The base of everything a late-bound call can reach. Each member raises runtime error 438 unless the
// concrete class has it, so handing a widget the wrong kind of object fails the way its contract says.
#include <cstdint>
#include <string>
#include <vector>

#include "runtime/pixels/Colors.h"
#include "runtime/forms/Variant.h"
#include "runtime/pixels/Export.h"

namespace qv {

class Form;

class QV_EXPORT Object {
 public:
  virtual ~Object() = default;

  // The runtime's class name: "PictureBox", "Label", "Form", ...
  virtual std::string TypeName() const = 0;

  virtual std::string Name() const;
  virtual Form& Parent() const;
  virtual Object* Container() const;

  virtual double Left() const;
  virtual void setLeft(double value);
  virtual double Top() const;
  virtual void setTop(double value);
  virtual double Width() const;
  virtual void setWidth(double value);
  virtual double Height() const;
  virtual void setHeight(double value);
  virtual bool Visible() const;
  virtual void setVisible(bool value);
  virtual bool Enabled() const;
  virtual void setEnabled(bool value);
  virtual std::string Caption() const;
  virtual void setCaption(const std::string& value);
  virtual std::string Tag() const;
  virtual void setTag(const std::string& value);
  virtual void Refresh();

  virtual std::string FontName() const;
  virtual void setFontName(const std::string& value);
  virtual double FontSize() const;
  virtual void setFontSize(double value);
  virtual bool FontBold() const;
  virtual void setFontBold(bool value);
  virtual bool FontItalic() const;
  virtual void setFontItalic(bool value);
  virtual bool FontUnderline() const;
  virtual void setFontUnderline(bool value);
  virtual bool FontStrikethru() const;
  virtual void setFontStrikethru(bool value);
  virtual OLE_COLOR ForeColor() const;
  virtual void setForeColor(OLE_COLOR value);
  virtual OLE_COLOR BackColor() const;
  virtual void setBackColor(OLE_COLOR value);
  virtual int16_t BorderStyle() const;
  virtual void setBorderStyle(int16_t value);

  // Members of the line control.
  virtual double x1() const;
  virtual void setX1(double value);
  virtual double y1() const;
  virtual void setY1(double value);
  virtual double X2() const;
  virtual void setX2(double value);
  virtual double Y2() const;
  virtual void setY2(double value);
  virtual OLE_COLOR BorderColor() const;
  virtual void setBorderColor(OLE_COLOR value);

  // A public routine called by name (CallByName); 438 when the object has none of that name.
  virtual Variant invoke(const std::string& routine, std::vector<Variant>& args);

 protected:
  [[noreturn]] void noMember(const char* member) const;
};

// Type tests the widgets make of what they are given.
class PictureBox;
class Label;
QV_EXPORT PictureBox* asPictureBox(Object* object);
QV_EXPORT Label* asLabel(Object* object);

enum class VbCallType { Method = 1, Get = 2, Let = 4, Set = 8 };

// Calls a public routine of an object by its name; error 438 when it has none.
QV_EXPORT Variant CallByName(Object& object, const std::string& routine, VbCallType callType, std::vector<Variant> args = {});

}  // namespace qv
