#pragma once
// The main window's position and the four user options, kept between runs in the private profile
// file "Quorvane.ini", in the section named by the form's Tag.
#include <cstdint>
#include <optional>
#include <string>

#include "MonitorSettings.h"
#include "runtime/pixels/Installed.h"

namespace qv {

class Form;

inline constexpr const char* SettingsFileName = "Quorvane.ini";

// Where the settings live: the profile file through the kernel32 profile calls, or a store a test
// puts in their place.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;
  // The key's integer value, or defaultValue when the file, the section or the key is missing.
  virtual int64_t getInt(const std::string& section, const std::string& key, int32_t defaultValue) = 0;
  // The key's text, blanks around it trimmed; empty when the file, the section or the key is missing.
  virtual std::optional<std::string> getText(const std::string& section, const std::string& key) = 0;
  // Sets the key to value, keeping every other key and section.
  virtual void writeString(const std::string& section, const std::string& key, const std::string& value) = 0;
  // The value a key has once start-up has applied its defaults and clamps. A later write of the same
  // value is no change of this program's: it leaves another writer's value for the key alone.
  virtual void markInForce(const std::string& section, const std::string& key, const std::string& value) {
    (void)section;
    (void)key;
    (void)value;
  }
  // Around the reads of one load or the writes of one save: in between, the store may read the file
  // once and hold writes back, and endBatch writes them out together. Batches nest: the outermost
  // one reads and writes for all, so one save of both sections is one replace of the file.
  virtual void beginBatch() {}
  virtual void endBatch() {}
};

// One batch of a store for the length of a scope.
class StoreBatch {
 public:
  explicit StoreBatch(ProfileStore& store) : m_store(store) { m_store.beginBatch(); }
  ~StoreBatch() { m_store.endBatch(); }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  ProfileStore& m_store;
};

// The store LoadSettings and SaveSettings use: the profile file unless a test installed another
// (Installed.h).
ProfileStore& settingsStore();
ProfileStore* setSettingsStore(ProfileStore* store);
using ScopedSettingsStore = Scoped<ProfileStore, setSettingsStore>;

// Reads WindowTop, WindowLeft, StayOnTop, ScanRate, GraphOption and StartMinimized. A missing key
// leaves what a fresh program has (the form's layout position, 0 for the options). Values the window
// and its controls cannot take are brought into range: positions into 16 bits, and back to the
// layout position when the window's title bar would be off the screen; a scan rate other than 0
// into 1 to 60; any non-zero flag to -1. The layout position itself is moved onto the primary
// screen where that screen is too small for it (a large scale factor).
MonitorSettings LoadSettings(Form& frm);
// Tells the store the values start-up put in force, the place being left and top in twips: a save
// writes a key this program did not change from them only where no other writer changed it meanwhile.
void SettingsInForce(Form& frm, const MonitorSettings& settings, int32_t left, int32_t top);
// Writes Top, Left, Height, Width (the form's own) and OnTop, ScanRate, GraphOption, StartMin (the
// options), in that order.
void SaveSettings(Form& frm, const MonitorSettings& settings);

// Whether a window of this outer width (twips) at this place keeps a grip of its title bar on some
// screen, as a place read from the settings file must.
bool titleBarOnAnyScreen(double left, double top, double width);

}  // namespace qv
