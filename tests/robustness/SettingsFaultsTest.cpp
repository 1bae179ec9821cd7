// The settings under faults, with the real profile file in a folder of the test's own: folders that
// cannot be used, files that are folders, saves that fail (a read-only folder, a full disk), and files
// cut short at every byte. Start-up always gives a working window with values it can take, and a
// failed save leaves the file that was there whole.
#include <gtest/gtest.h>
#include <ostream>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "RobustnessSupport.h"

namespace qv::test {
namespace {

namespace fs = std::filesystem;

// What a fresh program starts with when there are no settings: the layout position, a refresh every
// 2 seconds, the first graph, no options.
void expectDefaults(Main& form) {
  EXPECT_EQ(form.Timer1.Interval(), 2000);
  EXPECT_EQ(form.state().settings.GraphOption, 1);
  EXPECT_EQ(form.state().settings.StayOnTop, vbFalse);
  EXPECT_EQ(form.state().settings.StartMinimized, vbFalse);
}

// --- Folders and files that cannot be used -----------------------------------------------------------

struct UnusableCase {
  const char* name;
  // Sets the fault up in the test's folder; returns the folder the configuration home points at.
  std::function<std::string(const std::string& folder)> arrange;
  // What must still be there, unchanged, after the program saved.
  std::string keptPath;
};

// gtest prints a case by this name, not as raw bytes.
void PrintTo(const UnusableCase& c, std::ostream* os) { *os << c.name; }

class UnusableSettings : public MonitorTest, public ::testing::WithParamInterface<UnusableCase> {};

TEST_P(UnusableSettings, StartsWithDefaultsAndSavesWithoutComplaint) {
  const UnusableCase& c = GetParam();
  setConfigHome(c.arrange(configFolder()));
  const std::string kept = configFolder() + "/" + c.keptPath;
  const bool keptIsFolder = fs::is_directory(kept);
  const std::string keptBytes = keptIsFolder ? "" : readBytes(kept);

  Main* form = nullptr;
  ASSERT_NO_THROW(form = &restart());
  expectSensibleStart(*form);
  expectDefaults(*form);
  state().settings.setScanRate(9);  // something to save
  unload();
  EXPECT_TRUE(host().messageBoxes.empty());
  if (keptIsFolder) {
    EXPECT_TRUE(fs::is_directory(kept));
    EXPECT_TRUE(folderEntries(kept).empty());
  } else {
    EXPECT_EQ(readBytes(kept), keptBytes);
  }
  // And the next start-up is as good as the first.
  ASSERT_NO_THROW(form = &restart());
  expectSensibleStart(*form);
  expectDefaults(*form);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, UnusableSettings,
    ::testing::Values(
        UnusableCase{"ConfigHomeIsAFile",
                     [](const std::string& folder) {
                       writeBytes(folder + "/home", "not a folder\n");
                       return folder + "/home";
                     },
                     "home"},
        UnusableCase{"ConfigHomeUnderAFile",
                     [](const std::string& folder) {
                       writeBytes(folder + "/home", "not a folder\n");
                       return folder + "/home/config";
                     },
                     "home"},
        UnusableCase{"SettingsFileIsAFolder",
                     [](const std::string& folder) {
                       fs::create_directory(folder + "/Quorvane.ini");
                       return folder;
                     },
                     "Quorvane.ini"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Saves that fail ---------------------------------------------------------------------------------

// A mount namespace of this thread's own, where the test may mount: root, or a user allowed to
// unshare. Mounts made in it go with the process and are never seen outside.
bool ownMountNamespace() {
  static const bool ok = ::unshare(CLONE_NEWNS) == 0 &&
                         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
  return ok;
}

// Whether 100 bytes can be written to a new file in the folder (the file goes again).
bool canWriteInto(const std::string& folder) {
  const std::string path = folder + "/probe";
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) return false;
  const std::string bytes(100, 'x');
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  ok = std::fclose(file) == 0 && ok;
  ::unlink(path.c_str());
  return ok;
}

// A fault on the settings folder for the length of a scope; skip() says why it cannot be made here.
class Fault {
 public:
  virtual ~Fault() = default;
  virtual std::string arrange(const std::string& folder) = 0;  // returns the configuration home
  virtual void begin() {}  // just before the save
  virtual void end() {}    // just after it
  std::string skip;
};

// A read-only folder. Root writes through mode bits, so either the folder is bound read-only onto
// itself (writes fail with EROFS for everyone), or, where the test cannot mount, the file system
// user of this thread becomes one without rights to the folder (a plain user: the mode bits alone).
class ReadOnlyFolder : public Fault {
 public:
  std::string arrange(const std::string& folder) override {
    m_root = folder;
    m_folder = folder + "/ro";
    fs::create_directory(m_folder);
    return m_folder;
  }
  void begin() override {
    if (ownMountNamespace() && ::mount(m_folder.c_str(), m_folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
      m_mounted = ::mount(nullptr, m_folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
      if (!m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    }
    if (m_mounted) return;
    ::chmod(m_folder.c_str(), 0555);
    if (::geteuid() == 0) {
      // The test's folder (private to its owner) opens for the stranger, who may read but not write.
      ::chmod(m_root.c_str(), 0755);
      ::setfsuid(65534);
      m_changedUser = true;
    }
    if (canWriteInto(m_folder)) skip = "no way to make a folder read-only here";
  }
  void end() override {
    if (m_changedUser) ::setfsuid(0);
    if (m_mounted) ::umount2(m_folder.c_str(), MNT_DETACH);
    ::chmod(m_folder.c_str(), 0700);
    ::chmod(m_root.c_str(), 0700);
    m_mounted = m_changedUser = false;
  }

 private:
  std::string m_root, m_folder;
  bool m_mounted = false, m_changedUser = false;
};

// A full disk: a small tmpfs filled to the last byte by another file.
class FullDisk : public Fault {
 public:
  ~FullDisk() override {
    if (m_mounted) ::umount2(m_disk.c_str(), MNT_DETACH);
  }
  std::string arrange(const std::string& folder) override {
    m_disk = folder + "/disk";
    fs::create_directory(m_disk);
    if (!ownMountNamespace()) {
      skip = "this user cannot mount a file system";
      return m_disk;
    }
    m_mounted = ::mount("tmpfs", m_disk.c_str(), "tmpfs", 0, "size=64k,nr_inodes=64") == 0;
    if (!m_mounted) skip = "no tmpfs could be mounted";
    return m_disk;
  }
  void begin() override {
    // Fill what is left; the file system then has not a block to spare.
    std::FILE* filler = std::fopen((m_disk + "/filler").c_str(), "wb");
    if (!filler) return;
    const std::string block(4096, 'x');
    while (std::fwrite(block.data(), 1, block.size(), filler) == block.size()) {
    }
    std::fclose(filler);
    const std::string lastBytes(1, 'x');
    for (int i = 0; i < 4096; ++i) {
      std::FILE* more = std::fopen((m_disk + "/filler").c_str(), "ab");
      const bool wrote = more && std::fwrite(lastBytes.data(), 1, 1, more) == 1 && std::fflush(more) == 0;
      if (more) std::fclose(more);
      if (!wrote) break;
    }
  }

 private:
  std::string m_disk;
  bool m_mounted = false;
};

// A write stopped short, as by a disk filling up: the file size limit (writes past it fail, EFBIG).
class FileSizeLimit : public Fault {
 public:
  std::string arrange(const std::string& folder) override { return folder; }
  void begin() override {
    m_handler = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &m_saved);
    rlimit tight = m_saved;
    tight.rlim_cur = 16;
    ::setrlimit(RLIMIT_FSIZE, &tight);
  }
  void end() override {
    ::setrlimit(RLIMIT_FSIZE, &m_saved);
    std::signal(SIGXFSZ, m_handler);
  }

 private:
  rlimit m_saved{};
  void (*m_handler)(int) = SIG_DFL;
};

struct FailedSaveCase {
  const char* name;
  std::function<std::unique_ptr<Fault>()> make;
};

void PrintTo(const FailedSaveCase& c, std::ostream* os) { *os << c.name; }

class FailedSave : public MonitorTest, public ::testing::WithParamInterface<FailedSaveCase> {};

TEST_P(FailedSave, LeavesTheOldFileWhole) {
  std::unique_ptr<Fault> fault = GetParam().make();
  const std::string home = fault->arrange(configFolder());
  if (!fault->skip.empty()) GTEST_SKIP() << fault->skip;
  setConfigHome(home);
  const std::string file = home + "/Quorvane.ini";

  // A file the program wrote itself, from settings of its own.
  writeBytes(file, "[Quorvane]\nTop=1500\nLeft=3000\nOnTop=-1\nScanRate=7\nGraphOption=3\nStartMin=0\n");
  restart();
  unload();
  const std::string good = readBytes(file);
  ASSERT_NE(good.find("Width="), std::string::npos) << good;
  const StartState expected{1500, 3000, vbTrue, vbFalse, 7, 3};

  Main& form = restart();
  EXPECT_EQ(startState(state().settings), expected);
  expectSensibleStart(form);
  // Changes the save would write.
  form.Move(4500, 2500);
  form.Check1.setValue(0);
  form.Option2.setValue(true);

  fault->begin();
  if (!fault->skip.empty()) {
    fault->end();
    GTEST_SKIP() << fault->skip;
  }
  EXPECT_FALSE(canWriteInto(home)) << "the fault did not take";
  unload();
  fault->end();

  EXPECT_EQ(readBytes(file), good) << "the old file was changed or cut short";
  for (const std::string& name : folderEntries(home))
    EXPECT_TRUE(name == "Quorvane.ini" || name == "Quorvane.ini.lock" || name == "filler") << "left behind: " << name;
  // The next start-up reads the old settings.
  EXPECT_EQ((restart(), startState(state().settings)), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FailedSave,
    ::testing::Values(FailedSaveCase{"ReadOnlyFolder", [] { return std::make_unique<ReadOnlyFolder>(); }},
                      FailedSaveCase{"FullDisk", [] { return std::make_unique<FullDisk>(); }},
                      FailedSaveCase{"FileSizeLimit", [] { return std::make_unique<FileSizeLimit>(); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- A file cut short at every byte ------------------------------------------------------------------

class CutShort : public MonitorTest {};

TEST_F(CutShort, EveryPrefixStartsAndSavesAWholeFile) {
  writeBytes(settingsPath(), "[Other]\nKeep=1\n[Quorvane]\nTop=1500\nLeft=3000\nOnTop=-1\nScanRate=17\n"
                             "GraphOption=3\nStartMin=0\n");
  restart();
  unload();
  const std::string whole = readBytes(settingsPath());
  ASSERT_GT(whole.size(), 60u);

  for (size_t length = 0; length <= whole.size(); ++length) {
    SCOPED_TRACE("first " + std::to_string(length) + " bytes");
    writeBytes(settingsPath(), whole.substr(0, length));
    Main* form = nullptr;
    ASSERT_NO_THROW(form = &restart());
    expectSensibleStart(*form);
    const StartState loaded = startState(state().settings);
    if (length == whole.size()) {
      EXPECT_EQ(loaded, (StartState{1500, 3000, vbTrue, vbFalse, 17, 3}));
    }
    unload();

    // The save left a whole file (a last line without its line break keeps it so): every key once, our section read back as the program had it, and
    // the other section kept as far as it was there.
    const std::string saved = readBytes(settingsPath());
    ASSERT_FALSE(saved.empty());
    for (const char* key : {"Top=", "Left=", "Height=", "Width=", "OnTop=", "ScanRate=", "GraphOption=", "StartMin="}) {
      size_t at = saved.find(std::string("\n") + key), count = 0;
      for (; at != std::string::npos; at = saved.find(std::string("\n") + key, at + 1)) ++count;
      EXPECT_EQ(count, 1u) << key << " in\n" << saved;
    }
    if (length >= whole.find("[Quorvane]")) {
      EXPECT_EQ(saved.rfind("[Other]\nKeep=1\n", 0), 0u) << saved;
    }
    EXPECT_EQ(folderEntries(configFolder()), (std::vector<std::string>{"Quorvane.ini", "Quorvane.ini.lock"}));
    restart();
    EXPECT_EQ(startState(state().settings), loaded) << "what was saved does not read back";
  }
}

}  // namespace
}  // namespace qv::test
