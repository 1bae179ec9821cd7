// The Qt side of living on a desktop: the signals that end the program reach the event loop and run
// the shutdown there, a second signal lets that shutdown finish, an exit with no shutdown still
// saves, and the notification-area icon acts on the release, never on the press.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QWidget>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "runtime/qt_desktop/SessionEnd.h"
#include "runtime/qt_desktop/TrayReleaseFilter.h"

namespace qv::test {
namespace {

TEST(SessionEndTest, EachSignalRunsTheShutdownOnceFromTheEventLoop) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(signal);
    int ends = 0, commits = 0;
    SessionEnd watch([&] { ++ends; }, [&] { ++commits; });
    std::raise(signal);
    EXPECT_EQ(ends, 0) << "the handler itself runs nothing";
    for (int i = 0; i < 20 && ends == 0; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(watch.endingSignal(), signal);
    EXPECT_EQ(commits, 0);
    // The way out of the event loop afterwards runs nothing twice.
    QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
    EXPECT_EQ(ends, 1);
  }
}

TEST(SessionEndTest, LeavingTheEventLoopRunsTheShutdown) {
  int ends = 0;
  SessionEnd watch([&] { ++ends; }, [] {});
  QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(watch.endingSignal(), 0);
}

TEST(SessionEndTest, AShutdownThatThrowsStaysInside) {
  SessionEnd watch([] { throw 1; }, [] {});
  EXPECT_NO_THROW(QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection));
}

// Runs the event loop until a signal's shutdown has had its chance to run.
void handleSignals() {
  for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
}

// The cases below end their process, so each runs in a child of its own.
class SessionEndDeathTest : public ::testing::Test {
 protected:
  void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(SessionEndDeathTest, SignalsDuringTheShutdownWaitForItThenEndTheProgram) {
  // Held off, not lost: the shutdown finishes, and the first signal held then ends the program.
  EXPECT_EXIT(
      {
        SessionEnd watch(
            [] {
              std::raise(SIGTERM);
              std::raise(SIGINT);
              std::fputs("shutdown finished\n", stderr);
            },
            [] {});
        std::raise(SIGHUP);
        handleSignals();
        std::fputs("the program went on\n", stderr);
      },
      ::testing::KilledBySignal(SIGTERM), "shutdown finished\n$");
}

TEST_F(SessionEndDeathTest, AShutdownThatHangsEndsByTheHeldSignalAtTheBound) {
  EXPECT_EXIT(
      {
        SessionEnd watch(
            [] {
              std::raise(SIGHUP);
              for (;;) ::pause();
            },
            [] {});
        std::raise(SIGTERM);
        handleSignals();
      },
      ::testing::KilledBySignal(SIGHUP), "");
}

TEST_F(SessionEndDeathTest, ASignalAfterTheBoundEndsTheProgramAtOnce) {
  EXPECT_EXIT(
      {
        SessionEnd watch(
            [] {
              ::sleep(ShutdownBoundSeconds + 1);
              std::raise(SIGINT);
              std::fputs("the shutdown went on\n", stderr);
            },
            [] {});
        std::raise(SIGTERM);
        handleSignals();
      },
      ::testing::KilledBySignal(SIGINT), "");
}

// An exit with no shutdown (Qt's X11 back end on a broken connection) runs onCommit, which here
// ends the child with status 5 so the parent can tell.
TEST_F(SessionEndDeathTest, AnExitWithNoShutdownRunsTheCommitOnce) {
  const auto commit = [] { std::_Exit(5); };
  EXPECT_EXIT(
      {
        SessionEnd watch([] {}, commit);
        QCoreApplication::processEvents();
        std::exit(1);
      },
      ::testing::ExitedWithCode(5), "");
  // Still starting up, before the event loop ran: the user has changed nothing yet.
  EXPECT_EXIT(
      {
        SessionEnd watch([] {}, commit);
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  // The shutdown ran already: nothing more to save.
  EXPECT_EXIT(
      {
        SessionEnd watch([] {}, commit);
        QCoreApplication::processEvents();
        QMetaObject::invokeMethod(QCoreApplication::instance(), "aboutToQuit", Qt::DirectConnection);
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  // The watcher is gone, and with it what it would have saved.
  EXPECT_EXIT(
      {
        {
          SessionEnd watch([] {}, commit);
          QCoreApplication::processEvents();
        }
        std::exit(1);
      },
      ::testing::ExitedWithCode(1), "");
  // Another thread's exit does not run the program's save under the feet of its own thread.
  EXPECT_EXIT(
      {
        SessionEnd watch([] {}, commit);
        QCoreApplication::processEvents();
        std::thread([] { std::exit(1); }).join();
      },
      ::testing::ExitedWithCode(1), "");
}

// Stands for Qt's embedded icon window: it counts the presses that reach it, as Qt's icon reports
// a click on each press.
class IconWindow : public QWidget {
 public:
  std::vector<Qt::MouseButton> presses;

 protected:
  void mousePressEvent(QMouseEvent* event) override { presses.push_back(event->button()); }
};

void send(QWidget& widget, QEvent::Type type, Qt::MouseButton button, QPoint at = {5, 5}) {
  QMouseEvent event(type, at, widget.mapToGlobal(at), button,
                    type == QEvent::MouseButtonRelease ? Qt::NoButton : button, Qt::NoModifier);
  QApplication::sendEvent(&widget, &event);
}

TEST(TrayReleaseFilterTest, TheIconActsOnTheReleaseOverItAndNeverOnThePress) {
  IconWindow icon, other;
  icon.resize(24, 24);
  other.resize(24, 24);
  TrayReleaseFilter filter(nullptr, [&](const QObject* o) { return o == &icon; });
  qApp->installEventFilter(&filter);
  using P = std::vector<Qt::MouseButton>;

  send(icon, QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_EQ(icon.presses, P{}) << "a press alone changes nothing";
  send(icon, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(icon.presses, P{Qt::LeftButton});

  send(icon, QEvent::MouseButtonPress, Qt::RightButton);
  EXPECT_EQ(icon.presses.size(), 1u);
  send(icon, QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(icon.presses, (P{Qt::LeftButton, Qt::RightButton}));

  // Released away from the icon, or another button released: no click.
  icon.presses.clear();
  send(icon, QEvent::MouseButtonPress, Qt::LeftButton);
  send(icon, QEvent::MouseButtonRelease, Qt::LeftButton, {40, 5});
  send(icon, QEvent::MouseButtonPress, Qt::LeftButton);
  send(icon, QEvent::MouseButtonRelease, Qt::RightButton);
  EXPECT_EQ(icon.presses, P{});
  // A double click's second press waits for its release too.
  send(icon, QEvent::MouseButtonPress, Qt::LeftButton);
  send(icon, QEvent::MouseButtonRelease, Qt::LeftButton);
  send(icon, QEvent::MouseButtonDblClick, Qt::LeftButton);
  EXPECT_EQ(icon.presses.size(), 1u);
  send(icon, QEvent::MouseButtonRelease, Qt::LeftButton);
  EXPECT_EQ(icon.presses.size(), 2u);

  // Other windows get their presses as ever.
  send(other, QEvent::MouseButtonPress, Qt::LeftButton);
  EXPECT_EQ(other.presses, P{Qt::LeftButton});
  qApp->removeEventFilter(&filter);
}

}  // namespace
}  // namespace qv::test
