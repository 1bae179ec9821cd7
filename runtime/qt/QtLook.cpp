#include "runtime/qt/QtLook.h"

#include <QApplication>
#include <QMetaEnum>
#include <QRegularExpression>
#include <QWidget>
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

void fillSystemPalette(const QPalette& palette) {
  auto& system = systemPalette();
  auto set = [&](OLE_COLOR which, QPalette::ColorRole role, QPalette::ColorGroup group = QPalette::Active) {
    system[which & 0xFF] = fromQColor(palette.color(group, role));
  };
  using namespace SystemColor;
  set(ScrollBars, QPalette::Button);
  set(Desktop, QPalette::Dark);
  set(ActiveTitleBar, QPalette::Highlight);
  set(InactiveTitleBar, QPalette::Highlight, QPalette::Inactive);
  set(MenuBar, QPalette::Window);
  set(WindowBackground, QPalette::Base);
  set(WindowFrame, QPalette::Shadow);
  set(MenuText, QPalette::WindowText);
  set(WindowText, QPalette::Text);
  set(TitleBarText, QPalette::HighlightedText);
  set(ActiveBorder, QPalette::Button);
  set(InactiveBorder, QPalette::Button, QPalette::Inactive);
  set(ApplicationWorkspace, QPalette::Mid);
  set(Highlight, QPalette::Highlight);
  set(HighlightText, QPalette::HighlightedText);
  set(ButtonFace, QPalette::Button);
  set(ButtonShadow, QPalette::Dark);
  set(GrayText, QPalette::Text, QPalette::Disabled);
  set(ButtonText, QPalette::ButtonText);
  set(InactiveCaptionText, QPalette::HighlightedText, QPalette::Inactive);
  set(Highlight3D, QPalette::Light);
  set(DarkShadow3D, QPalette::Shadow);
  set(Light3D, QPalette::Midlight);
  set(InfoText, QPalette::ToolTipText);
  set(InfoBackground, QPalette::ToolTipBase);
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
