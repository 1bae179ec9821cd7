// A Qt program that knows only the widgets' face: the forwarding headers, C++17, Qt's keywords off.
// It is built by CMake against Quorvane::Widgets and by plain g++ with quorvane-widgets' pkg-config
// flags, and exits 0 when the headers' version is the library's and the widgets work.
#include <QApplication>
#include <QImage>
#include <QVBoxLayout>
#include <cstdio>
#include <cstring>

#include <Quorvane/LcdReadout>
#include <Quorvane/MessageBoard>
#include <Quorvane/PercentMeter>
#include <Quorvane/Version>

#ifdef QUORVANE_EXPECT_CXX17
static_assert(__cplusplus == 201703L, "the face is compiled as C++17: nothing raised the standard");
#endif

// The widgets' state is behind their private pointer: an installed header shows no other field, so
// the library may change it without changing the binary interface.
static_assert(sizeof(qv::LcdReadout) == sizeof(QWidget) + sizeof(void*));
static_assert(sizeof(qv::MessageBoard) == sizeof(QWidget) + sizeof(void*));
static_assert(sizeof(qv::PercentMeter) == sizeof(QWidget) + sizeof(void*));

// The version macros compare as versions do, and QUORVANE_VERSION is built from its parts.
static_assert(QUORVANE_VERSION ==
              QUORVANE_VERSION_CHECK(QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR, QUORVANE_VERSION_PATCH));
static_assert(QUORVANE_VERSION_CHECK(0, 1, 255) < QUORVANE_VERSION_CHECK(0, 2, 0));
static_assert(QUORVANE_VERSION_CHECK(0, 255, 0) < QUORVANE_VERSION_CHECK(1, 0, 0));
static_assert(QUORVANE_VERSION_CHECK(1, 2, 3) == 0x010203);

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  int failures = 0;
  const auto expect = [&failures](bool ok, const char* what) {
    if (!ok) {
      std::printf("failed: %s\n", what);
      ++failures;
    }
  };
  char parts[32];
  std::snprintf(parts, sizeof parts, "%d.%d.%d", QUORVANE_VERSION_MAJOR, QUORVANE_VERSION_MINOR,
                QUORVANE_VERSION_PATCH);
  std::printf("headers %s, library %s, package %s\n", QUORVANE_VERSION_STR, qv::widgetsVersion(),
              QUORVANE_PACKAGE_VERSION);
  expect(std::strcmp(parts, QUORVANE_VERSION_STR) == 0, "the version text is made of its parts");
  expect(std::strcmp(qv::widgetsVersion(), QUORVANE_VERSION_STR) == 0, "the library is the headers' version");
  expect(std::strcmp(QUORVANE_PACKAGE_VERSION, QUORVANE_VERSION_STR) == 0, "the package is the headers' version");

  QWidget window;
  auto* layout = new QVBoxLayout(&window);
  auto* readout = new qv::LcdReadout;
  auto* board = new qv::MessageBoard;
  auto* meter = new qv::PercentMeter;
  layout->addWidget(readout);
  layout->addWidget(board);
  layout->addWidget(meter);
  int overflows = 0;
  QObject::connect(readout, &qv::LcdReadout::overflow, [&overflows] { ++overflows; });
  readout->setDigitCount(4);
  readout->display(1234);
  expect(overflows == 0 && readout->text() == QStringLiteral("1234"), "four digits fit four cells");
  readout->display(12345);
  expect(overflows == 1, "five digits overflow four cells");
  board->setProperty("effect", QStringLiteral("Flash"));
  expect(board->effect() == qv::MessageBoard::Flash, "the effect is set by its name");
  meter->setValue(40);
  expect(meter->value() == 40, "the meter holds its value");
  window.show();
  const QImage shot = readout->grab().toImage().convertToFormat(QImage::Format_RGB32);
  int lit = 0;
  for (int y = 0; y < shot.height(); ++y)
    for (int x = 0; x < shot.width(); ++x) lit += shot.pixel(x, y) == readout->foregroundColor().rgb();
  expect(lit > 0, "the readout lights segments");
  return failures == 0 ? 0 : 1;
}
