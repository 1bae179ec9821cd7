#include "runtime/linux/LinuxSystemFacts.h"

#include <pwd.h>
#include <sys/resource.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <vector>

#include "runtime/forms/TextRole.h"

namespace qv {

uint64_t architectureUserAddressSpace() {
#if defined(__x86_64__) && !defined(__ILP32__)
  return uint64_t{1} << 47;  // 128 TiB below the canonical hole
#elif defined(__aarch64__)
  return uint64_t{1} << 48;  // 48-bit virtual addresses, the usual kernel configuration
#elif defined(__i386__)
  return uint64_t{3} << 30;  // the 3/1 GiB user/kernel split
#else
  return sizeof(void*) >= 8 ? uint64_t{1} << 47 : uint64_t{1} << 32;
#endif
}

uint64_t userAddressSpace(std::optional<uint64_t> addressSpaceLimit) {
  const uint64_t architecture = architectureUserAddressSpace();
  return addressSpaceLimit ? std::min(*addressSpaceLimit, architecture) : architecture;
}

MemoryFacts LinuxSystemFacts::systemMemory() const {
  MemoryFacts facts;
  m_proc.readSystem(facts);
  return facts;
}

std::optional<CgroupDetails> LinuxSystemFacts::memoryCgroup() const { return m_cgroup.read(CgroupReading::Limits); }

MemoryFacts LinuxSystemFacts::memory() const {
  MemoryFacts facts = m_proc.read();
  std::optional<uint64_t> limit;
  rlimit rl{};
  if (::getrlimit(RLIMIT_AS, &rl) == 0 && rl.rlim_cur != RLIM_INFINITY) limit = static_cast<uint64_t>(rl.rlim_cur);
  facts.addressSpace = userAddressSpace(limit);
  return facts;
}

std::optional<KernelFacts> LinuxSystemFacts::kernel() const {
  utsname names{};
  if (::uname(&names) != 0) return std::nullopt;
  return KernelFacts{names.sysname, names.release, names.machine};
}

uint32_t LinuxSystemFacts::processorsOnline() const {
  const long online = ::sysconf(_SC_NPROCESSORS_ONLN);
  return online > 0 ? static_cast<uint32_t>(online) : 1;
}

std::optional<UserFacts> LinuxSystemFacts::user() const {
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buffer(static_cast<size_t>(size > 0 ? size : 16384));
  passwd entry{};
  passwd* found = nullptr;
  while (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
         buffer.size() < (size_t{1} << 20))
    buffer.resize(buffer.size() * 2);
  if (!found) return std::nullopt;
  return UserFacts{found->pw_name ? found->pw_name : "", found->pw_gecos ? found->pw_gecos : "",
                   found->pw_dir ? found->pw_dir : ""};
}

std::optional<std::string> LinuxSystemFacts::environment(const std::string& name) const {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string LinuxSystemFacts::thousandsSeparator() const {
  // The host knows the user's locale (the Qt host reads it the way Qt does, from the environment).
  return textRole().thousandsSeparator();
}

}  // namespace qv
