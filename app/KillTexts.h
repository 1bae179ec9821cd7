#pragma once
// How the monitor tells an out-of-memory kill: who was ended, as far as the machine lets it know,
// and, for systemd-oomd's kills, the app and the reason in words.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Who a kill ended, and how it is known.
struct KillVictim {
  enum class Known {
    FromLog,       // the kernel's log named the process
    FromApp,       // the cgroup of one of the user's apps counted the kill
    Vanished,      // the largest of the user's processes that went since the last look: probably it
    Unknown,       // nothing tells
  };
  Known known = Known::Unknown;
  std::string name;                // the process's name, or the app's
  std::optional<int64_t> pid;
  std::optional<int64_t> usedBytes;
  bool operator==(const KillVictim&) const = default;
};

// "the system ended imageview (PID 4242), which used 2.1 GiB", "the system ended a process of
// Image Viewer", "the system ended a process, probably imageview (PID 4242), which used 2.1 GiB",
// "the system ended a process".
std::string kernelKillSentence(const KillVictim& victim);
// "systemd-oomd ended Image Viewer under memory pressure" (or "for using too much memory and swap").
std::string oomdKillSentence(const std::string& app, std::string_view reason);
// "under memory pressure" for oomd's "memory-pressure", "for using too much memory and swap" for its
// "memory-used"; an unknown reason as oomd gave it, in brackets; nothing for none.
std::string oomdReasonWords(std::string_view reason);

// The application id in a systemd unit name that an app launcher gave: "app-gnome-org.example.Viewer-4242.scope",
// "app-org.example.Viewer-4242.scope" and "app-gnome-org.example.Viewer@4242.service" give
// "org.example.Viewer" (an escaped "\x2d" back as "-"); nothing for a unit that is no app's.
std::optional<std::string> appIdOfUnit(std::string_view unit);
// The last part of a cgroup path: its unit.
std::string_view unitOfCgroup(std::string_view cgroup);

// The notice's summary, and a sentence as a notice's body ("The system ended ..."), as a line of the
// tooltip and the event board ("Out of memory: the system ended ...").
inline constexpr const char* kKillSummary = "Out of memory";
std::string killNoticeBody(const std::string& sentence);
std::string killLine(const std::string& sentence);

}  // namespace qv
