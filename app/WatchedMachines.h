#pragma once
// The other machines the monitor watches, each in a remote main window of its own: opened from the
// context menu, from the command line (also through a running copy), and again at start-up from the
// list the settings file keeps in the extras' section. Closing a machine's window stops watching it;
// quitting the program keeps the list as it is.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Main;
class ProfileStore;
class RemoteMemorySource;

// The extras' key that lists the watched machines' addresses, separated by spaces.
inline constexpr const char* WatchedMachinesKey = "Machines";

class WatchedMachines {
 public:
  // owner is the monitor's own window: each new window takes its options at that moment.
  explicit WatchedMachines(Main& owner);
  ~WatchedMachines();
  WatchedMachines(const WatchedMachines&) = delete;
  WatchedMachines& operator=(const WatchedMachines&) = delete;

  // The list as the settings file keeps it, read with the rest of start-up's reads.
  static std::optional<std::string> listIn(ProfileStore& store);
  // Opens a window for each address of the list. An address that no longer reads as one is dropped
  // from the list.
  void open(const std::optional<std::string>& list);
  // Opens a window watching the machine at text (or brings the one that already does forward) and
  // keeps it in the list; the reason when text is no address, else empty.
  std::string watch(std::string_view text);
  // Asks for an address through the host's dialogs and watches it; a refused one is said in a
  // message box.
  void askAndWatch();

  std::size_t count() const { return m_windows.size(); }
  Main& window(std::size_t i) const;
  RemoteMemorySource& machine(std::size_t i) const;
  // The addresses watched, in the order their windows opened.
  std::vector<std::string> addresses() const;

 private:
  struct Watch;
  void closed(Watch* watch);
  void save();

  Main& m_owner;
  std::vector<std::unique_ptr<Watch>> m_windows;
  std::unique_ptr<Watch> m_closed;  // the last closed, kept while its unload may still be running
  bool m_opening = false;           // the list is being opened: it is written once, if at all
};

}  // namespace qv
