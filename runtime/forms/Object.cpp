#include "runtime/forms/Object.h"

#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/PictureBox.h"

namespace qv {

void Object::noMember(const char* member) const {
  (void)member;
  raiseError(errNoSuchMember);
}

std::string Object::Name() const { noMember("Name"); }
Form& Object::Parent() const { noMember("Parent"); }
Object* Object::Container() const { noMember("Container"); }
double Object::Left() const { noMember("Left"); }
void Object::setLeft(double) { noMember("Left"); }
double Object::Top() const { noMember("Top"); }
void Object::setTop(double) { noMember("Top"); }
double Object::Width() const { noMember("Width"); }
void Object::setWidth(double) { noMember("Width"); }
double Object::Height() const { noMember("Height"); }
void Object::setHeight(double) { noMember("Height"); }
bool Object::Visible() const { noMember("Visible"); }
void Object::setVisible(bool) { noMember("Visible"); }
bool Object::Enabled() const { noMember("Enabled"); }
void Object::setEnabled(bool) { noMember("Enabled"); }
std::string Object::Caption() const { noMember("Caption"); }
void Object::setCaption(const std::string&) { noMember("Caption"); }
std::string Object::Tag() const { noMember("Tag"); }
void Object::setTag(const std::string&) { noMember("Tag"); }
void Object::Refresh() { noMember("Refresh"); }
std::string Object::FontName() const { noMember("FontName"); }
void Object::setFontName(const std::string&) { noMember("FontName"); }
double Object::FontSize() const { noMember("FontSize"); }
void Object::setFontSize(double) { noMember("FontSize"); }
bool Object::FontBold() const { noMember("FontBold"); }
void Object::setFontBold(bool) { noMember("FontBold"); }
bool Object::FontItalic() const { noMember("FontItalic"); }
void Object::setFontItalic(bool) { noMember("FontItalic"); }
bool Object::FontUnderline() const { noMember("FontUnderline"); }
void Object::setFontUnderline(bool) { noMember("FontUnderline"); }
bool Object::FontStrikethru() const { noMember("FontStrikethru"); }
void Object::setFontStrikethru(bool) { noMember("FontStrikethru"); }
OLE_COLOR Object::ForeColor() const { noMember("ForeColor"); }
void Object::setForeColor(OLE_COLOR) { noMember("ForeColor"); }
OLE_COLOR Object::BackColor() const { noMember("BackColor"); }
void Object::setBackColor(OLE_COLOR) { noMember("BackColor"); }
int16_t Object::BorderStyle() const { noMember("BorderStyle"); }
void Object::setBorderStyle(int16_t) { noMember("BorderStyle"); }
double Object::x1() const { noMember("x1"); }
void Object::setX1(double) { noMember("x1"); }
double Object::y1() const { noMember("y1"); }
void Object::setY1(double) { noMember("y1"); }
double Object::X2() const { noMember("X2"); }
void Object::setX2(double) { noMember("X2"); }
double Object::Y2() const { noMember("Y2"); }
void Object::setY2(double) { noMember("Y2"); }
OLE_COLOR Object::BorderColor() const { noMember("BorderColor"); }
void Object::setBorderColor(OLE_COLOR) { noMember("BorderColor"); }
Variant Object::invoke(const std::string&, std::vector<Variant>&) { noMember("invoke"); }

PictureBox* asPictureBox(Object* object) { return dynamic_cast<PictureBox*>(object); }
Label* asLabel(Object* object) { return dynamic_cast<Label*>(object); }

Variant CallByName(Object& object, const std::string& routine, VbCallType, std::vector<Variant> args) {
  return object.invoke(routine, args);
}

}  // namespace qv
