// The readout class reports misuse with a message box through the host's dialogs. A program with
// only the Qt widgets gets a qWarning instead from the widgets' host; a program whose host shows
// boxes (here the scripted dialogs, as qv::QtHost would) keeps them for the class on its forms, while
// the widgets' own calls into the class still only warn.
#include <gtest/gtest.h>

#include <QStringList>
#include <string>

#include "runtime/forms/Dialogs.h"
#include "runtime/forms/Form.h"
#include "support/ScriptedDialogs.h"
#include "widgets/lcd/CLCD.h"
#include "widgets/qt/HiddenForm.h"
#include "widgets/qt/LcdReadout.h"
#include "widgets/qt/WidgetHost.h"

namespace qv {
namespace {

// The warnings Qt's message handler sees while it lives.
class Warnings {
 public:
  Warnings() : m_previous(qInstallMessageHandler(&Warnings::handle)) { s_seen.clear(); }
  ~Warnings() { qInstallMessageHandler(m_previous); }
  const QStringList& seen() const { return s_seen; }

 private:
  static void handle(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtWarningMsg) s_seen << text;
  }
  static inline QStringList s_seen;
  QtMessageHandler m_previous;
};

// The two misuses the class reports: a caption with no container, and a container that is no
// picture box.
struct Misuse {
  const char* what;
  std::string message;
  void (*commit)();
};

const Misuse misuses[] = {
    {"no container", "The Container property has not been set!",
     [] {
       CLCD lcd;
       lcd.setCaption("12");
     }},
    {"a form as container", "LCD container is not a PictureBox!",
     [] {
       Form form("frmMisuse");
       CLCD lcd;
       lcd.setContainer(&form);
     }},
};

TEST(MisuseWarningsTest, WithOnlyTheWidgetsAMessageBoxIsAWarning) {
  LcdReadout made;  // a widget fills in the roles nothing serves
  ASSERT_EQ(&dialogs(), &qtw::warningDialogs());
  for (const Misuse& m : misuses) {
    SCOPED_TRACE(m.what);
    Warnings warnings;
    m.commit();
    ASSERT_EQ(warnings.seen().size(), 1);
    EXPECT_TRUE(warnings.seen().front().contains(QString::fromStdString(m.message))) << warnings.seen().front().toStdString();
  }
}

TEST(MisuseWarningsTest, AHostsBoxesStayForFormsWhileTheWidgetsWarn) {
  LcdReadout made;
  test::ScriptedDialogs boxes;
  const ScopedDialogs installed(boxes);
  for (const Misuse& m : misuses) {
    SCOPED_TRACE(m.what);
    boxes.messageBoxes.clear();
    {
      Warnings warnings;
      m.commit();  // the class on a program's form
      EXPECT_TRUE(warnings.seen().isEmpty());
      ASSERT_EQ(boxes.messageBoxes.size(), 1u);
      EXPECT_EQ(boxes.messageBoxes.front().text, m.message);
    }
    {
      Warnings warnings;
      qtw::guarded("a widget's call", m.commit);  // the same misuse from inside a widget
      EXPECT_EQ(warnings.seen().size(), 1);
      EXPECT_EQ(boxes.messageBoxes.size(), 1u) << "no box from the widget's call";
    }
    EXPECT_EQ(&dialogs(), &boxes) << "the host's dialogs are back in force after the call";
  }
}

}  // namespace
}  // namespace qv
