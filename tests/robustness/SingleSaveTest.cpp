// One start-up is one read of the settings file and one shutdown one replace of it, both sections
// together: watched by the kernel (inotify) in the test's settings folder, so that a kill between
// two replaces, which would leave the window's keys new and the extras old, has no moment to land.
#include <gtest/gtest.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>
#include <string>

#include "RobustnessSupport.h"
#include "app/MonitorExtras.h"
#include "runtime/winapi/Profile.h"

namespace qv::test {
namespace {

// Counts what happens to the settings file by name: opens, and renames onto it (a replace).
class FileWatch {
 public:
  explicit FileWatch(const std::string& folder) : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
    // The closes keep two opens in a row apart: the kernel merges an event with an identical one
    // still unread before it.
    if (m_fd >= 0) m_watch = ::inotify_add_watch(m_fd, folder.c_str(), IN_OPEN | IN_CLOSE | IN_MOVED_TO);
  }
  ~FileWatch() {
    if (m_fd >= 0) ::close(m_fd);
  }
  FileWatch(const FileWatch&) = delete;
  FileWatch& operator=(const FileWatch&) = delete;
  bool watching() const { return m_fd >= 0 && m_watch >= 0; }

  struct Counts {
    int opens = 0, replaces = 0;
  };
  // What happened to the file since the last call.
  Counts take() {
    Counts counts;
    alignas(inotify_event) char buffer[8192];
    for (ssize_t n; (n = ::read(m_fd, buffer, sizeof buffer)) > 0;) {
      for (ssize_t at = 0; at < n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
        if (event->len > 0 && std::strcmp(event->name, "Quorvane.ini") == 0) {
          if (event->mask & IN_OPEN) ++counts.opens;
          if (event->mask & IN_MOVED_TO) ++counts.replaces;
        }
        at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
      }
    }
    return counts;
  }

 private:
  int m_fd;
  int m_watch = -1;
};

class SingleSave : public MonitorTest {
 protected:
  std::optional<std::string> saved(const char* section, const char* key) {
    return ProfileSnapshot(settingsPath().c_str()).value(section, key);
  }
};

TEST_F(SingleSave, AStartReadsTheFileOnceAndAShutdownReplacesItOnceForBothSections) {
  writeBytes(settingsPath(), "[Quorvane]\nScanRate=5\n[Quorvane Extras]\nLiveIcon=0\n[Other]\nKept=1\n");
  FileWatch watch(configFolder());
  ASSERT_TRUE(watch.watching()) << std::strerror(errno);
  Main& form = restart();
  const FileWatch::Counts atStart = watch.take();
  EXPECT_EQ(atStart.opens, 1) << "start-up reads the file once for both sections";
  EXPECT_EQ(atStart.replaces, 0);

  form.VScroll1.setValue(9);
  host().menuAnswers.push_back(1);  // the live icon
  form.extras().showMenu();
  form.commitSession();  // the session manager's save: the same single replace
  EXPECT_EQ(watch.take().replaces, 1);
  EXPECT_EQ(saved("Quorvane", "ScanRate"), "9");
  EXPECT_EQ(saved("Quorvane Extras", "LiveIcon"), "-1");

  form.Option3.userSelect();
  host().menuAnswers.push_back(1);
  form.extras().showMenu();
  unload();
  EXPECT_EQ(watch.take().replaces, 1);
  EXPECT_EQ(saved("Quorvane", "GraphOption"), "3");
  EXPECT_EQ(saved("Quorvane Extras", "LiveIcon"), "0");
  EXPECT_EQ(saved("Other", "Kept"), "1");
}

}  // namespace
}  // namespace qv::test
