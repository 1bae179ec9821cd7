#pragma once
// The settings in the profile file itself. A batch of reads reads the file once; a batch of writes is
// one replace of the file. The store remembers the values its latest batch of reads found (and what
// it wrote since), so that a save leaves alone a key another program, or another instance, changed
// meanwhile while this one did not.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "modSettings.h"
#include "platform/winapi/Profile.h"

namespace qv {

class SettingsFileStore final : public ProfileStore {
 public:
  explicit SettingsFileStore(std::string fileName) : m_fileName(std::move(fileName)) {}
  int64_t getInt(const std::string& section, const std::string& key, int32_t defaultValue) override;
  void writeString(const std::string& section, const std::string& key, const std::string& value) override;
  void beginBatch() override;
  void endBatch() override;
  // Forgets the values read, as a fresh program knows none.
  void forget() { m_seen.clear(); }

 private:
  std::string m_fileName;
  std::unique_ptr<ProfileSnapshot> m_reading;  // during a batch, the file as read at its start
  std::unique_ptr<ProfileBatch> m_writing;     // the writes held back; there exactly while a batch is open
  // The value of each key as last read or written (empty: it was missing).
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_seen;
  std::map<std::pair<std::string, std::string>, std::optional<std::string>> m_pending;
};

}  // namespace qv
