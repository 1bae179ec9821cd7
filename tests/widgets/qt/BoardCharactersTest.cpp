// The board widget hands its text to its display class as UTF-8, the class's own string form, so every
// character comes out as the class draws it from the same text: a character of Windows-1252 takes its
// cell there (the sheet holds glyphs for codes 32 to 126 only, so a Latin-1 letter, the euro, degree
// and micro signs take a blank cell in both), any other character is "?". A Latin-1 or local 8-bit
// hand-over would turn each of them into "?" (or into two cells).
#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <memory>
#include <string>

#include "runtime/forms/App.h"
#include "runtime/forms/Form.h"
#include "runtime/forms/PictureBox.h"
#include "support/ScriptedHost.h"
#include "widgets/electronic_display/CElectronicDisplay.h"
#include "widgets/qt/MessageBoard.h"

namespace qv {
namespace {

constexpr int boardWidth = 90, boardHeight = 28;

// The class's own drawing of a still caption on a borderless box of the widget's size.
struct ClassBoard : Form {
  explicit ClassBoard(const std::string& utf8) : Form("frmReference"), box(add<PictureBox>("picBoard")) {
    const double tx = Screen::TwipsPerPixelX(), ty = Screen::TwipsPerPixelY();
    setClientSize(boardWidth * tx, boardHeight * ty);
    box.setBorderStyle(0);
    box.setAutoRedraw(true);
    box.place(0, 0, boardWidth * tx, boardHeight * ty);
    display->setEffect(1);
    display->setContainer(&box);
    display->setCaption(utf8);
  }
  ~ClassBoard() override { display->Shutdown(); }
  PictureBox& box;
  std::shared_ptr<CElectronicDisplay> display = CElectronicDisplay::create();
};

QImage widgetBoard(const QString& text) {
  MessageBoard board;
  board.setEffect(MessageBoard::Still);
  board.resize(boardWidth, boardHeight);
  board.setText(text);
  return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage classBoard(const std::string& utf8) {
  ClassBoard form(utf8);
  const Surface& s = form.box.image();
  QImage image(s.width(), s.height(), QImage::Format_RGB32);
  for (int y = 0; y < s.height(); ++y)
    for (int x = 0; x < s.width(); ++x) image.setPixel(x, y, Surface::toRaw(s.pixel(x, y)) | 0xFF000000u);
  return image;
}

int litPixels(const QImage& image) {
  int lit = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) lit += QColor(image.pixel(x, y)) == QColor(Qt::white);
  return lit;
}

class BoardCharactersTest : public ::testing::Test {
 protected:
  test::HostFixtureGuard guard;
};

struct CharacterCase {
  const char* name;
  const char* utf8;
};

// Latin-1 letters and signs take their Windows-1252 cells; the last two are outside the code page.
const CharacterCase characterCases[] = {
    {"e-acute", "\xC3\xA9"},          {"u-umlaut", "\xC3\xBC"},     {"n-tilde", "\xC3\xB1"},
    {"A-ring", "\xC3\x85"},           {"euro sign", "\xE2\x82\xAC"}, {"degree sign", "\xC2\xB0"},
    {"micro sign", "\xC2\xB5"},       {"a line of them", "5 \xC2\xB0" "C, 3 \xC2\xB5s, 9 \xE2\x82\xAC"},
    {"Cyrillic Zhe", "\xD0\x96"},     {"right arrow", "\xE2\x86\x92"},
};

TEST_F(BoardCharactersTest, TheWidgetDrawsEachCharacterAsItsClassDoes) {
  for (const CharacterCase& c : characterCases) {
    SCOPED_TRACE(c.name);
    const QString text = QString::fromUtf8(c.utf8);
    const QImage shown = widgetBoard(text);
    EXPECT_EQ(shown, classBoard(c.utf8)) << "the widget's board differs from the class's";
    MessageBoard board;
    board.setText(text);
    EXPECT_EQ(board.text(), text) << "the text reads back as given";
  }
}

TEST_F(BoardCharactersTest, ACharacterOutsideTheCodePageIsAQuestionMark) {
  const QImage question = classBoard("?");
  ASSERT_GT(litPixels(question), 0);
  for (const char* utf8 : {"\xD0\x96", "\xE2\x86\x92"}) {
    SCOPED_TRACE(utf8);
    EXPECT_EQ(widgetBoard(QString::fromUtf8(utf8)), question);
  }
}

}  // namespace
}  // namespace qv
