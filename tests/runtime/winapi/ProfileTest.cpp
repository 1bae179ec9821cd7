// The private profile calls: the integer rule, lookups, line-preserving writes, atomic replacement.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <climits>
#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>

#include "support/FakeSystemFacts.h"
#include "runtime/winapi/Profile.h"

namespace qv {
namespace {

std::string slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void spit(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<std::string> folderEntries(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// The unprivileged user (and group) a root test becomes to meet the mode bits as a user does.
constexpr uid_t kNobody = 65534;

// Runs what in a child process that has become kNobody, and gives the child's exit status: what's
// result, 3 when the child could not become that user, -1 when it did not end normally.
int asNobody(const std::function<int()>& what) {
  const pid_t child = ::fork();
  if (child < 0) return -1;
  if (child == 0) {
    if (::setgroups(0, nullptr) != 0 || ::setresgid(kNobody, kNobody, kNobody) != 0 ||
        ::setresuid(kNobody, kNobody, kNobody) != 0)
      ::_exit(3);
    ::_exit(what());
  }
  int status = 0;
  if (::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

TEST(ParseProfileInt, ReadsSignAndLeadingDigits) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {
      {"2010", 2010},        {"2010.5", 2010},      {"", 0},
      {"-1", -1},            {" 7x", 7},            {"\t-42abc", -42},
      {"+12", 12},           {"yes", 0},            {"-", 0},
      {"- 5", 0},            {"0x1F", 0},           {"00012", 12},
      {"2147483647", INT32_MAX}, {"2147483648", INT32_MAX}, {"99999999999999999999999", INT32_MAX},
      {"-2147483648", INT32_MIN}, {"-2147483649", INT32_MIN}, {"-99999999999999999999999", INT32_MIN},
  };
  for (const auto& c : cases) EXPECT_EQ(parseProfileInt(c.text), c.value) << '"' << c.text << '"';
}

class Profile : public ::testing::Test {
 protected:
  test::FakeMachine machine;
  test::TempFolder folder;
  std::string ini = folder.file("Quorvane.ini");
};

TEST_F(Profile, ReadsKeysWithDefaults) {
  spit(ini,
       "; Quorvane settings\n"
       "[Other]\n"
       "Top=1\n"
       "\n"
       "  [ Quorvane ]  \r\n"
       "Top=2010\n"
       "left = 5115\n"
       "OnTop=-1\n"
       "ScanRate=2010.5\n"
       "GraphOption=\n"
       "StartMin= 7x\n"
       "Word=yes\n"
       "Spaced Key = 3\n"
       ";Comment=5\n"
       "#Hash=6\n"
       "no equals sign\n"
       "Dup=1\n"
       "Dup=2\n"
       "[quorvane]\n"
       "Later=9\n");
  struct Case {
    const char* section;
    const char* key;
    int32_t fallback;
    int32_t value;
  } cases[] = {
      {"Quorvane", "Top", 0, 2010},        {"QUORVANE", "TOP", 0, 2010},   {"quorvane", "Left", 0, 5115},
      {"Quorvane", "OnTop", 0, -1},        {"Quorvane", "ScanRate", 0, 2010}, {"Quorvane", "GraphOption", 42, 0},
      {"Quorvane", "StartMin", 0, 7},      {"Quorvane", "Word", 42, 0},    {"Quorvane", "Spaced Key", 0, 3},
      {"Quorvane", ";Comment", 42, 42},    {"Quorvane", "#Hash", 42, 42},  {"Quorvane", "no equals sign", 42, 42},
      {"Quorvane", "Missing", -7, -7},     {"Quorvane", "Dup", 0, 1},      {"Quorvane", "Later", 42, 42},
      {"Other", "Top", 0, 1},              {"Nowhere", "Top", 42, 42},     {"Other", "Left", 42, 42},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, c.fallback, ini.c_str()), c.value) << c.section << "/" << c.key;
}

TEST_F(Profile, MissingOrUnreadableFileGivesTheDefault) {
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 2010, folder.file("none.ini").c_str()), 2010);
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 2010, folder.path().c_str()), 2010);  // a folder
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 5, ""), 5);
  EXPECT_EQ(GetPrivateProfileIntA(nullptr, "Top", 5, ini.c_str()), 5);
}

TEST_F(Profile, WritesChangeOnlyWhatTheyMust) {
  struct Case {
    const char* name;
    const char* before;  // nullptr: no file
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  } cases[] = {
      {"new file", nullptr, "Quorvane", "Top", "2010", "[Quorvane]\nTop=2010\n"},
      {"value replaced in place, all else byte for byte",
       "; c\r\n[Other]\r\nTop=1\r\n\r\n[Quorvane]\r\nTop=1 ; old\r\nLeft=2\r\n[Tail]\r\nX=1",
       "quorvane", "top", "2010",
       "; c\r\n[Other]\r\nTop=1\r\n\r\n[Quorvane]\r\nTop=2010\r\nLeft=2\r\n[Tail]\r\nX=1"},
      {"the key keeps its spelling and blanks", "[Q]\n  left =  5115\n", "q", "LEFT", "2010", "[Q]\n  left =  2010\n"},
      {"new key at the end of its section", "[Quorvane]\nTop=1\n; note\n\n[Other]\nA=1\n", "Quorvane", "Left", "5",
       "[Quorvane]\nTop=1\n; note\nLeft=5\n\n[Other]\nA=1\n"},
      {"new key in an empty last section", "[Other]\nA=1\n[Quorvane]", "Quorvane", "Top", "1",
       "[Other]\nA=1\n[Quorvane]\nTop=1\n"},
      {"new key after a last line without a break", "[Quorvane]\nTop=1", "Quorvane", "Left", "2",
       "[Quorvane]\nTop=1\nLeft=2\n"},
      {"new section at the end of the file", "[Other]\r\nA=1\r\n", "Quorvane", "Top", "-1",
       "[Other]\r\nA=1\r\n\r\n[Quorvane]\r\nTop=-1\r\n"},
      {"new section after a blank last line", "x=1\n\n", "Quorvane", "Top", "1", "x=1\n\n[Quorvane]\nTop=1\n"},
      {"first of two sections of one name", "[Q]\nA=1\n[q]\nB=2\n", "Q", "B", "3", "[Q]\nA=1\nB=3\n[q]\nB=2\n"},
      {"case-insensitive section, new key", "[quorvane]\nTOP=1\n", "Quorvane", "Left", "7", "[quorvane]\nTOP=1\nLeft=7\n"},
      {"empty value", "[Q]\nA=1\n", "Q", "A", "", "[Q]\nA=\n"},
      {"null value removes the key", "[Q]\nA=1\nB=2\n", "Q", "A", nullptr, "[Q]\nB=2\n"},
      {"removing a missing key changes nothing", "[Q]\nB=2", "Q", "A", nullptr, "[Q]\nB=2"},
      {"null key removes the section", "[P]\nA=1\n[Q]\nB=2\n; q\n[R]\nC=3\n", "Q", nullptr, nullptr,
       "[P]\nA=1\n[R]\nC=3\n"},
      // A lone CR followed by an empty line ended by LF would read back as one CRLF: the blank line
      // would vanish.
      {"a removal keeps a lone CR apart from an empty line", "[Q]\rA=1\rB=2\n\n[R]\n", "Q", "B", nullptr,
       "[Q]\rA=1\r\n\n[R]\n"},
      {"a blank line after a lone CR takes a CR", "[P]\nA=1\r", "Q", "B", "2", "[P]\nA=1\r\r[Q]\nB=2\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(ini);
    if (c.before) spit(ini, c.before);
    EXPECT_NE(WritePrivateProfileStringA(c.section, c.key, c.value, ini.c_str()), 0) << c.name;
    EXPECT_EQ(slurp(ini), c.after) << c.name;
  }
}

TEST_F(Profile, KeysStayInTheOrderWritten) {
  const char* keys[] = {"Top", "Left", "Height", "Width", "OnTop", "ScanRate", "GraphOption", "StartMin"};
  const char* values[] = {"2010", "5115", "6930", "7530", "-1", "5", "4", "0"};
  std::string expected = "[Other]\nKeep=me\n\n[Quorvane]\n";
  for (int i = 0; i < 8; ++i) expected += std::string(keys[i]) + "=" + values[i] + "\n";
  spit(ini, "[Other]\nKeep=me\n");
  for (int run = 0; run < 2; ++run) {  // a second save rewrites the same bytes
    for (int i = 0; i < 8; ++i) ASSERT_NE(WritePrivateProfileStringA("Quorvane", keys[i], values[i], ini.c_str()), 0);
    EXPECT_EQ(slurp(ini), expected) << "run " << run;
  }
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "ScanRate", 0, ini.c_str()), 5);
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "OnTop", 0, ini.c_str()), -1);
}

TEST_F(Profile, NamesThatCannotBeWrittenFail) {
  spit(ini, "[Q]\nA=1\n");
  struct Case {
    const char* section;
    const char* key;
    const char* value;
  } cases[] = {{nullptr, "A", "1"}, {"", "A", "1"},     {"Q]x", "A", "1"}, {"Q\n", "A", "1"}, {"Q", "", "1"},
               {"Q", "A=B", "1"},  {"Q", "[A]", "1"},  {"Q", ";A", "1"},  {"Q", "A\r", "1"}, {"Q", "A", "1\n[X]"}};
  for (const auto& c : cases) EXPECT_EQ(WritePrivateProfileStringA(c.section, c.key, c.value, ini.c_str()), 0);
  EXPECT_EQ(slurp(ini), "[Q]\nA=1\n");
}

TEST_F(Profile, ReplacesTheFileWholeLeavingNoTemporaryFile) {
  spit(ini, "[Quorvane]\nTop=1\n");
  ASSERT_EQ(::chmod(ini.c_str(), 0640), 0);
  struct stat before{};
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
  struct stat after{};
  ASSERT_EQ(::stat(ini.c_str(), &after), 0);
  EXPECT_NE(after.st_ino, before.st_ino);  // a new file took the old one's name
  EXPECT_EQ(after.st_mode & 07777, 0640u);
  EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"Quorvane.ini", "Quorvane.ini.lock"}));
  // The lock stays the user's alone, even where one of theirs made it readable.
  const std::string lock = folder.file("Quorvane.ini.lock");
  struct stat locked{};
  ASSERT_EQ(::stat(lock.c_str(), &locked), 0);
  EXPECT_EQ(locked.st_mode & 07777, 0600u);
  ASSERT_EQ(::chmod(lock.c_str(), 0644), 0);
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "3", ini.c_str()), 0);
  ASSERT_EQ(::stat(lock.c_str(), &locked), 0);
  EXPECT_EQ(locked.st_mode & 07777, 0600u);
}

TEST_F(Profile, WritesThroughALinkToItsTarget) {
  const std::string target = folder.file("real.ini");
  spit(target, "[Q]\nA=1\n");
  std::filesystem::create_symlink(target, ini);
  ASSERT_NE(WritePrivateProfileStringA("Q", "A", "2", ini.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(ini));
  EXPECT_EQ(slurp(target), "[Q]\nA=2\n");
}

TEST_F(Profile, CreatesMissingFolders) {
  const std::string nested = folder.file("a/b/Quorvane.ini");
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "1", nested.c_str()), 0);
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 0, nested.c_str()), 1);
}

TEST_F(Profile, AFailedWriteKeepsTheOldFile) {
  const std::string old = "[Quorvane]\nTop=1\n";
  spit(ini, old);
  // A disk that fills up mid-write: the file size limit stops the temporary file short.
  const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  rlimit tight = saved;
  tight.rlim_cur = 64;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &tight), 0);
  const int32_t result = WritePrivateProfileStringA("Quorvane", "Top", std::string(200, '7').c_str(), ini.c_str());
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, previousHandler);
  EXPECT_EQ(result, 0);
  EXPECT_EQ(slurp(ini), old);
  EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"Quorvane.ini", "Quorvane.ini.lock"}));

  // A folder that cannot be made, because a file stands in its place.
  spit(folder.file("blocked"), "");
  EXPECT_EQ(WritePrivateProfileStringA("Quorvane", "Top", "1", folder.file("blocked/sub/Quorvane.ini").c_str()), 0);
  // A "file" that is a folder cannot be read, so it is not replaced.
  std::filesystem::create_directory(folder.file("dir.ini"));
  EXPECT_EQ(WritePrivateProfileStringA("Quorvane", "Top", "1", folder.file("dir.ini").c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_directory(folder.file("dir.ini")));
}

TEST_F(Profile, UnwritableFolderFailsAndKeepsTheOldFile) {
  const std::string old = "[Quorvane]\nTop=1\n";
  spit(ini, old);
  // Root writes through mode bits, so as root the write is made by an unprivileged user who owns the
  // file and the folder, as a user's own settings are.
  const bool root = ::geteuid() == 0;
  if (root) {
    ASSERT_EQ(::chown(ini.c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(::chown(folder.path().c_str(), kNobody, kNobody), 0);
  }
  ASSERT_EQ(::chmod(folder.path().c_str(), 0500), 0);
  const auto write = [&] {
    if (::access(ini.c_str(), R_OK | W_OK) != 0) return 4;  // the fault would be another one
    if (::access(folder.path().c_str(), W_OK) == 0) return 2;
    return WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()) == 0 ? 0 : 1;
  };
  const int result = root ? asNobody(write) : write();
  ::chmod(folder.path().c_str(), 0700);
  if (result == 2) GTEST_SKIP() << "this user may write into any folder";
  EXPECT_EQ(result, 0) << "1: the write succeeded; 3: could not become the unprivileged user; 4: that user "
                           "cannot reach the file";
  EXPECT_EQ(slurp(ini), old);
  EXPECT_EQ(folderEntries(folder.path()), std::vector<std::string>{"Quorvane.ini"});
}

TEST_F(Profile, BareNamesLiveInTheConfigurationFolder) {
  auto& facts = *machine.facts;
  struct Case {
    std::optional<std::string> xdg, home;
    std::optional<UserFacts> user;
    const char* name;
    std::optional<std::string> path;
  } cases[] = {
      {"/x/cfg", "/home/ada", std::nullopt, "Quorvane.ini", "/x/cfg/Quorvane.ini"},
      {"cfg", "/home/ada", std::nullopt, "Quorvane.ini", "/home/ada/.config/Quorvane.ini"},  // relative: ignored
      {"", "/home/ada", std::nullopt, "Quorvane.ini", "/home/ada/.config/Quorvane.ini"},
      {std::nullopt, std::nullopt, UserFacts{"ada", "", "/srv/ada"}, "Quorvane.ini", "/srv/ada/.config/Quorvane.ini"},
      {std::nullopt, std::nullopt, std::nullopt, "Quorvane.ini", std::nullopt},
      {"/x/cfg", "/home/ada", std::nullopt, "sub/Quorvane.ini", "sub/Quorvane.ini"},
      {"/x/cfg", "/home/ada", std::nullopt, "/etc/q.ini", "/etc/q.ini"},
      {"/x/cfg", "/home/ada", std::nullopt, "", std::nullopt},
  };
  for (const auto& c : cases) {
    facts.env.clear();
    if (c.xdg) facts.env["XDG_CONFIG_HOME"] = *c.xdg;
    if (c.home) facts.env["HOME"] = *c.home;
    facts.userFacts = c.user;
    EXPECT_EQ(resolveProfilePath(c.name), c.path) << c.name << " " << c.xdg.value_or("-");
  }

  facts.env = {{"XDG_CONFIG_HOME", folder.file("config")}};
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2010", "Quorvane.ini"), 0);
  EXPECT_EQ(slurp(folder.file("config/Quorvane.ini")), "[Quorvane]\nTop=2010\n");
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 0, "Quorvane.ini"), 2010);
}

TEST_F(Profile, ByteOrderMarkAndEveryLineBreakAreReadAndKept) {
  const std::string bom = "\xEF\xBB\xBF";
  struct Case {
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    std::string after;
  } cases[] = {
      {"mark, LF", bom + "[Quorvane]\nTop=1\n", "Top", "2", bom + "[Quorvane]\nTop=2\n"},
      {"mark, CRLF, new key", bom + "[Quorvane]\r\nTop=1\r\n", "Left", "3", bom + "[Quorvane]\r\nTop=1\r\nLeft=3\r\n"},
      {"CR only", "[Quorvane]\rTop=1\rLeft=4\r", "Left", "5", "[Quorvane]\rTop=1\rLeft=5\r"},
      {"CR only, new key", "[Other]\rA=1\r[Quorvane]\rTop=1", "Left", "6",
       "[Other]\rA=1\r[Quorvane]\rTop=1\rLeft=6\r"},
      {"CR only, new section", bom + "[Other]\rA=1\r", "Top", "7", bom + "[Other]\rA=1\r\r[Quorvane]\rTop=7\r"},
      {"mixed breaks stay as they were", "[Other]\r\nA=1\r[Quorvane]\nTop=1\r\nB=2\r", "Top", "8",
       "[Other]\r\nA=1\r[Quorvane]\nTop=8\r\nB=2\r"},
      // The first break is a lone CR; a new key before an empty LF line must not merge with it.
      {"mixed, new key before an empty line", "A\r[Quorvane]\nTop=1\n\n[Other]\nA=1\n", "Left", "9",
       "A\r[Quorvane]\nTop=1\nLeft=9\n\n[Other]\nA=1\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spit(ini, c.before);
    const bool hasTop = c.before.find("Top=1") != std::string::npos;
    const bool hasOther = c.before.find("[Other]") != std::string::npos;
    EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", -5, ini.c_str()), hasTop ? 1 : -5);
    EXPECT_EQ(GetPrivateProfileIntA("Other", "A", -5, ini.c_str()), hasOther ? 1 : -5);
    ASSERT_NE(WritePrivateProfileStringA("Quorvane", c.key, c.value, ini.c_str()), 0);
    EXPECT_EQ(slurp(ini), c.after);
    EXPECT_EQ(GetPrivateProfileIntA("Quorvane", c.key, -5, ini.c_str()), std::atoi(c.value));
  }
}

// --- What the settings path may be -------------------------------------------------------------------

// A null device of the test's own where this user may make one, else the machine's.
std::string nullDevice(const test::TempFolder& folder) {
  const std::string own = folder.file("null-device");
  if (::mknod(own.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0) return own;
  return "/dev/null";
}

struct Special {
  const char* name;
  // Makes the settings path something other than a regular file; returns the path that must stay
  // what it was.
  std::function<std::string(const test::TempFolder& folder, const std::string& ini)> arrange;
};

TEST_F(Profile, OnlyARegularFileIsReadOrReplaced) {
  const Special cases[] = {
      {"FIFO",
       [](const test::TempFolder&, const std::string& ini) {
         EXPECT_EQ(::mkfifo(ini.c_str(), 0600), 0);
         return ini;
       }},
      {"link to a device",
       [](const test::TempFolder& folder, const std::string& ini) {
         const std::string device = nullDevice(folder);
         std::filesystem::create_symlink(device, ini);
         return device;
       }},
      {"socket",
       [](const test::TempFolder&, const std::string& ini) {
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         std::strncpy(address.sun_path, ini.c_str(), sizeof address.sun_path - 1);
         EXPECT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
         ::close(fd);
         return ini;
       }},
      {"folder behind a chain of links",
       [](const test::TempFolder& folder, const std::string& ini) {
         std::filesystem::create_directory(folder.file("dir"));
         std::filesystem::create_symlink(folder.file("dir"), folder.file("link2"));
         std::filesystem::create_symlink("link2", ini);
         return folder.file("dir");
       }},
      {"link loop",
       [](const test::TempFolder& folder, const std::string& ini) {
         std::filesystem::create_symlink(ini, folder.file("loop"));
         std::filesystem::create_symlink(folder.file("loop"), ini);
         return ini;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempFolder here;
    const std::string path = here.file("Quorvane.ini");
    const std::string kept = c.arrange(here, path);
    struct stat before{};
    ASSERT_EQ(::lstat(kept.c_str(), &before), 0);
    EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 42, path.c_str()), 42);  // and no hang on a FIFO
    EXPECT_EQ(WritePrivateProfileStringA("Quorvane", "Top", "1", path.c_str()), 0);
    struct stat after{};
    ASSERT_EQ(::lstat(kept.c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_rdev, before.st_rdev);
    for (const auto& name : folderEntries(here.path()))
      EXPECT_EQ(name.find(".tmp."), std::string::npos) << "left behind: " << name;
  }
  struct stat null{};
  ASSERT_EQ(::stat("/dev/null", &null), 0);
  EXPECT_TRUE(S_ISCHR(null.st_mode));
}

TEST_F(Profile, ALinkToNothingHasItsTargetCreated) {
  std::filesystem::create_directory(folder.file("real"));
  std::filesystem::create_symlink("real/target.ini", folder.file("hop"));
  std::filesystem::create_symlink(folder.file("hop"), ini);
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 42, ini.c_str()), 42);
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "1", ini.c_str()), 0);
  EXPECT_TRUE(std::filesystem::is_symlink(ini));
  EXPECT_TRUE(std::filesystem::is_symlink(folder.file("hop")));
  EXPECT_EQ(slurp(folder.file("real/target.ini")), "[Quorvane]\nTop=1\n");
  EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", 42, ini.c_str()), 1);
}

TEST_F(Profile, AFileWeMayNotWriteIsNotReplaced) {
  const std::string old = "[Quorvane]\nTop=1\n";
  for (mode_t mode : {0444, 0400, 0000}) {
    SCOPED_TRACE(mode);
    ::chmod(ini.c_str(), 0600);
    spit(ini, old);
    ASSERT_EQ(::chmod(ini.c_str(), mode), 0);
    EXPECT_EQ(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
    struct stat st{};
    ASSERT_EQ(::stat(ini.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, mode);
    ::chmod(ini.c_str(), 0600);
    EXPECT_EQ(slurp(ini), old);
  }
}

TEST_F(Profile, OwnerGroupAndModeAreKept) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
  spit(ini, "[Quorvane]\nTop=1\n");
  ASSERT_EQ(::chown(ini.c_str(), 65534, 65534), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0664), 0);
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
  struct stat st{};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65534u);
  EXPECT_EQ(st.st_gid, 65534u);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
  EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=2\n");
}

TEST_F(Profile, AFileWhoseOwnerCannotBeKeptIsNotReplaced) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to set up a file of another user";
  // A file of user 65533 that the group 65534 may write, in a folder anyone may write; user 65534
  // may write it but cannot give a new file to 65533.
  ASSERT_EQ(::chmod(folder.path().c_str(), 0777), 0);
  spit(ini, "[Quorvane]\nTop=1\n");
  ASSERT_EQ(::chown(ini.c_str(), 65533, 65534), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0664), 0);
  const int result = asNobody([&] { return WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()) == 0 ? 0 : 1; });
  EXPECT_EQ(result, 0) << "3: could not become the other user; 1: the file was replaced";
  struct stat st{};
  ASSERT_EQ(::stat(ini.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, 65533u);
  EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=1\n");
  EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"Quorvane.ini", "Quorvane.ini.lock"}));
}

// --- Batches, the lock and what earlier writers left -------------------------------------------------

TEST_F(Profile, ABatchIsHeldBackAndWrittenAsOneReplace) {
  spit(ini, "[Other]\nA=1\n");
  struct stat before{};
  ASSERT_EQ(::stat(ini.c_str(), &before), 0);
  ProfileBatch batch(ini.c_str());
  const char* keys[] = {"Top", "Left", "Height", "Width", "OnTop", "ScanRate", "GraphOption", "StartMin"};
  for (const char* key : keys) ASSERT_TRUE(batch.write("Quorvane", key, "7"));
  EXPECT_FALSE(batch.write("Quorvane", "Bad=Key", "1"));
  EXPECT_EQ(slurp(ini), "[Other]\nA=1\n") << "written before the commit";
  // Another program's edit before the commit is kept.
  spit(ini, "[Other]\nA=2\n");
  ASSERT_TRUE(batch.commit());
  std::string expected = "[Other]\nA=2\n\n[Quorvane]\n";
  for (const char* key : keys) expected += std::string(key) + "=7\n";
  EXPECT_EQ(slurp(ini), expected);
  EXPECT_EQ(folderEntries(folder.path()), (std::vector<std::string>{"Quorvane.ini", "Quorvane.ini.lock"}));
  EXPECT_TRUE(batch.commit()) << "an empty batch changes nothing";
}

TEST_F(Profile, AWriteOfAKeyTheCallerDidNotChangeKeepsAnotherWritersValue) {
  struct Case {
    const char* name;
    std::optional<std::string> seen;  // what the caller read earlier
    const char* now;                  // the key in the file at the commit; null: missing
    const char* written;
    const char* result;
  } cases[] = {
      {"changed nowhere", "5", "5", "5", "5"},
      {"changed there", "5", "7", "5", "7"},
      {"missing when read, added there", std::nullopt, "7", "5", "7"},
      {"missing when read and still", std::nullopt, nullptr, "5", "5"},
      {"removed there: a removal is no value to keep", "5", nullptr, "5", "5"},
      {"the caller's own reading of an unchanged value is written", "99", "99", "60", "60"},
      {"blanks around another writer's value do not count", "5", "  5 ", "9", "9"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spit(ini, std::string("[Quorvane]\n") + (c.now ? std::string("ScanRate=") + c.now + "\n" : "") + "Top=1\n");
    ProfileBatch batch(ini.c_str());
    ASSERT_TRUE(batch.writeUnlessChangedElsewhere("Quorvane", "ScanRate", c.written, c.seen));
    ASSERT_TRUE(batch.commit());
    EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "ScanRate", -1, ini.c_str()), std::atoi(c.result));
    EXPECT_EQ(GetPrivateProfileIntA("Quorvane", "Top", -1, ini.c_str()), 1);
  }
}

TEST_F(Profile, AWriterWaitsForTheLockAndGivesUpWithoutTouchingTheFile) {
  const std::string old = "[Quorvane]\nTop=1\n";
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "1", ini.c_str()), 0);
  ASSERT_EQ(slurp(ini), old);
  // Another writer of this user's, in the middle of its replace.
  const int held = ::open(folder.file("Quorvane.ini.lock").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  EXPECT_EQ(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
  EXPECT_EQ(slurp(ini), old);
  ::close(held);
  EXPECT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
  EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=2\n");
}

TEST_F(Profile, TemporaryFilesOfWritersThatDiedAreRemoved) {
  spit(ini, "[Quorvane]\nTop=1\n");
  auto leave = [&](const std::string& name, bool old) {
    spit(folder.file(name), "[Quorvane]\nTop=");
    if (!old) return;
    const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, folder.file(name).c_str(), times, 0), 0);
  };
  leave("Quorvane.ini.tmp.4242.0", true);    // a writer that died: goes
  leave("Quorvane.ini.tmp.4243.17", true);   // goes
  leave("Quorvane.ini.tmp.4244.1", false);   // just made: stays
  leave("Quorvane.ini.tmp.4245.2", true);    // held by a live writer: stays
  leave("Quorvane.ini.tmp.notes", true);     // not one of ours: stays
  leave("Other.ini.tmp.4246.0", true);       // another file's: stays
  const int held = ::open(folder.file("Quorvane.ini.tmp.4245.2").c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_GE(held, 0);
  ASSERT_EQ(::flock(held, LOCK_EX), 0);
  // A save that changes nothing still clears up.
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "1", ini.c_str()), 0);
  ::close(held);
  const std::vector<std::string> expected = {"Other.ini.tmp.4246.0",    "Quorvane.ini",
                                             "Quorvane.ini.lock",       "Quorvane.ini.tmp.4244.1",
                                             "Quorvane.ini.tmp.4245.2", "Quorvane.ini.tmp.notes"};
  EXPECT_EQ(folderEntries(folder.path()), expected);
}

// Whatever stands where the lock file goes and is not a regular file of this user is left alone, and
// the save goes ahead at once: no one who can put something there can hold saves up with it.
TEST_F(Profile, ALockFileThatIsNotTheUsersOwnIsLeftAloneAndTheSaveGoesAhead) {
  const std::string lock = folder.file("Quorvane.ini.lock");
  const std::string elsewhere = folder.file("elsewhere");
  struct Case {
    const char* name;
    std::function<void()> make;
    std::function<void()> check;
  } cases[] = {
      {"a link to a file",
       [&] {
         spit(elsewhere, "not a lock\n");
         ::chmod(elsewhere.c_str(), 0644);
         std::filesystem::create_symlink(elsewhere, lock);
       },
       [&] {
         EXPECT_TRUE(std::filesystem::is_symlink(lock));
         EXPECT_EQ(slurp(elsewhere), "not a lock\n");
         struct stat st{};
         ASSERT_EQ(::stat(elsewhere.c_str(), &st), 0);
         EXPECT_EQ(st.st_mode & 07777, 0644u);
       }},
      {"a link to nothing", [&] { std::filesystem::create_symlink(elsewhere, lock); },
       [&] { EXPECT_FALSE(std::filesystem::exists(elsewhere)) << "the link's target was made"; }},
      {"a FIFO", [&] { ASSERT_EQ(::mkfifo(lock.c_str(), 0600), 0); },
       [&] { EXPECT_TRUE(std::filesystem::is_fifo(lock)); }},
      {"a folder", [&] { std::filesystem::create_directory(lock); },
       [&] { EXPECT_TRUE(std::filesystem::is_directory(lock)); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    spit(ini, "[Quorvane]\nTop=1\n");
    c.make();
    EXPECT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
    EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=2\n");
    c.check();
    std::filesystem::remove(lock);
    std::filesystem::remove(elsewhere);
  }
}

// Another user may read the settings file (0644 in a folder anyone may enter) and lock it, and its
// folder, as hard as it likes: the save neither waits nor fails, for the lock that counts is one they
// cannot even open. A lock file another user owns is left to them, and the save goes ahead.
TEST_F(Profile, NoOtherUserCanHoldASaveUp) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to run a process as another user";
  constexpr uid_t stranger = 65534;
  ASSERT_EQ(::chmod(folder.path().c_str(), 0755), 0);
  ASSERT_NE(WritePrivateProfileStringA("Quorvane", "Top", "1", ini.c_str()), 0);
  ASSERT_EQ(::chmod(ini.c_str(), 0644), 0);
  const std::string lock = folder.file("Quorvane.ini.lock");
  const std::string folderPath = folder.path().string();
  int ready[2], done[2];
  ASSERT_EQ(::pipe2(ready, O_CLOEXEC), 0);
  ASSERT_EQ(::pipe2(done, O_CLOEXEC), 0);
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // Only async-signal-safe calls here: the parent has threads.
    ::close(ready[0]);
    ::close(done[1]);
    if (::setgroups(0, nullptr) != 0 || ::setresgid(stranger, stranger, stranger) != 0 ||
        ::setresuid(stranger, stranger, stranger) != 0)
      ::_exit(3);
    const int file = ::open(ini.c_str(), O_RDONLY | O_CLOEXEC);
    const int dir = ::open(folderPath.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (file < 0 || ::flock(file, LOCK_EX | LOCK_NB) != 0 || dir < 0 || ::flock(dir, LOCK_EX | LOCK_NB) != 0)
      ::_exit(4);
    const bool shutOut = ::open(lock.c_str(), O_RDONLY | O_CLOEXEC) < 0 && errno == EACCES;
    const char verdict = shutOut ? 'y' : 'n';
    if (::write(ready[1], &verdict, 1) != 1) ::_exit(5);
    char any = 0;
    (void)!::read(done[0], &any, 1);  // holds its locks until the parent is done
    ::_exit(0);
  }
  ::close(ready[1]);
  ::close(done[0]);
  char verdict = 0;
  const bool gotReady = ::read(ready[0], &verdict, 1) == 1;
  ::close(ready[0]);
  if (gotReady) {
    EXPECT_EQ(verdict, 'y') << "another user could open the lock file";
    EXPECT_NE(WritePrivateProfileStringA("Quorvane", "Top", "2", ini.c_str()), 0);
    EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=2\n");
  }
  ::close(done[1]);
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "3: could not become the other user; 4: could not lock the file or folder";

  // A lock file of another user's in its place.
  ASSERT_EQ(::chown(lock.c_str(), stranger, stranger), 0);
  EXPECT_NE(WritePrivateProfileStringA("Quorvane", "Top", "3", ini.c_str()), 0);
  EXPECT_EQ(slurp(ini), "[Quorvane]\nTop=3\n");
  struct stat st{};
  ASSERT_EQ(::stat(lock.c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, stranger);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
}

}  // namespace
}  // namespace qv
