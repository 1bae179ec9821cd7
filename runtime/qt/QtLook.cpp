#include "runtime/qt/QtLook.h"

#include <QApplication>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QWidget>
#include <array>
#include <cstdlib>
#include <optional>

#include "runtime/qt/ClassicStyle.h"
#include "runtime/qt/QtConvert.h"
#include "runtime/pixels/Colors.h"
#include "runtime/forms/Look.h"

namespace qv {

namespace {
Look& lookInUse() {
  static Look look = Look::Classic;
  return look;
}

QColor systemColor(OLE_COLOR which) { return toQColor(classicSystemPalette()[which & 0xFF]); }

// The palette the desktop gives the program before it chooses a look: the platform theme's (with the
// "Windows" style set, as the controls will be drawn) and the stand-in roles of the environment.
const QPalette& desktopPalette() {
  static const QPalette palette = [] {
    QPalette base = QGuiApplication::palette();
    if (const char* roles = std::getenv(DesktopPaletteEnvironmentVariable)) base = paletteWithRoles(base, roles);
    return base;
  }();
  return palette;
}

void useWindowsStyle() {
  static bool done = false;
  if (done || !qobject_cast<QApplication*>(QCoreApplication::instance())) return;
  done = true;
  QApplication::setStyle(new ClassicStyle);
}
}  // namespace

QPalette classicPalette() {
  using namespace SystemColor;
  const QColor face = systemColor(ButtonFace), text = systemColor(ButtonText), white = systemColor(Highlight3D),
               gray = systemColor(ButtonShadow);
  QPalette p(systemColor(WindowText), face, white, gray, gray, systemColor(WindowText), white,
             systemColor(WindowBackground), face);
  p.setColor(QPalette::Midlight, systemColor(Light3D));
  p.setColor(QPalette::Shadow, systemColor(DarkShadow3D));
  p.setColor(QPalette::ButtonText, text);
  p.setColor(QPalette::Highlight, systemColor(Highlight));
  p.setColor(QPalette::HighlightedText, systemColor(HighlightText));
  p.setColor(QPalette::ToolTipBase, systemColor(InfoBackground));
  p.setColor(QPalette::ToolTipText, systemColor(InfoText));
  p.setColor(QPalette::AlternateBase, face);
  p.setColor(QPalette::PlaceholderText, systemColor(GrayText));
  p.setColor(QPalette::Link, QColor(0x00, 0x00, 0xFF));
  p.setColor(QPalette::LinkVisited, QColor(0x80, 0x00, 0x80));
  // Disabled text is the scheme's grey text, and a disabled text box shows the face, not white.
  for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
    p.setColor(QPalette::Disabled, role, systemColor(GrayText));
  p.setColor(QPalette::Disabled, QPalette::Base, face);
  // The classic desktop shows a selection the same whether its window is active or not.
  p.setColor(QPalette::Inactive, QPalette::Highlight, systemColor(Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText, systemColor(HighlightText));
  return p;
}

namespace {
// Where a desktop palette keeps each system colour: a role, of the active group unless the colour
// is that of an inactive window or of disabled text.
struct PaletteEntry {
  QPalette::ColorRole role;
  QPalette::ColorGroup group = QPalette::Active;
};
constexpr auto systemColorEntries = std::to_array<PaletteEntry>({
    {QPalette::Button},                         // scroll bars
    {QPalette::Dark},                           // desktop
    {QPalette::Highlight},                      // active title bar
    {QPalette::Highlight, QPalette::Inactive},  // inactive title bar
    {QPalette::Window},                         // menu bar
    {QPalette::Base},                           // window background
    {QPalette::Shadow},                         // window frame
    {QPalette::WindowText},                     // menu text
    {QPalette::Text},                           // window text
    {QPalette::HighlightedText},                // title bar text
    {QPalette::Button},                         // active border
    {QPalette::Button, QPalette::Inactive},     // inactive border
    {QPalette::Mid},                            // application workspace
    {QPalette::Highlight},                      // highlight
    {QPalette::HighlightedText},                // highlight text
    {QPalette::Button},                         // button face
    {QPalette::Dark},                           // button shadow
    {QPalette::Text, QPalette::Disabled},       // gray text
    {QPalette::ButtonText},                     // button text
    {QPalette::HighlightedText, QPalette::Inactive},  // inactive caption text
    {QPalette::Light},                          // 3D highlight
    {QPalette::Shadow},                         // 3D dark shadow
    {QPalette::Midlight},                       // 3D light
    {QPalette::ToolTipText},                    // info text
    {QPalette::ToolTipBase},                    // info background
});
static_assert(systemColorEntries.size() == systemColorCount);
}  // namespace

void fillSystemPalette(const QPalette& palette) {
  auto& system = systemPalette();
  for (size_t i = 0; i < systemColorEntries.size(); ++i)
    system[i] = fromQColor(palette.color(systemColorEntries[i].group, systemColorEntries[i].role));
}

QPalette paletteWithRoles(QPalette base, std::string_view roles) {
  const QMetaEnum names = QMetaEnum::fromType<QPalette::ColorRole>();
  const QString text = QString::fromUtf8(roles.data(), static_cast<qsizetype>(roles.size()));
  for (const QString& pair : text.split(QRegularExpression(QStringLiteral("[;,]")), Qt::SkipEmptyParts)) {
    const qsizetype eq = pair.indexOf(u'=');
    if (eq <= 0) continue;
    bool known = false;
    const int role = names.keyToValue(pair.left(eq).trimmed().toLatin1().constData(), &known);
    const QColor color = QColor::fromString(pair.mid(eq + 1).trimmed());
    if (!known || !color.isValid() || role >= QPalette::NColorRoles) continue;
    base.setColor(static_cast<QPalette::ColorRole>(role), color);
  }
  return base;
}

void setLook(Look look) {
  lookInUse() = look;
  useWindowsStyle();
  if (qGuiApp) desktopPalette();  // taken before any look replaces the application's palette
  if (!qGuiApp) {
    // No Qt application: no desktop palette to read, so both looks draw the classic scheme.
    resetSystemPalette();
    return;
  }
  const QPalette palette = look == Look::Classic ? classicPalette() : desktopPalette();
  if (look == Look::Classic)
    resetSystemPalette();
  else
    fillSystemPalette(palette);
  QGuiApplication::setPalette(palette);
  // Forms on screen show the new system colours in their borders at once.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()))
    for (QWidget* widget : QApplication::topLevelWidgets()) widget->update();
}

Look currentLook() { return lookInUse(); }

}  // namespace qv
