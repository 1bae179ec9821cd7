#pragma once
// The settings in the profile file itself. A batch of reads reads the file once; a batch of writes is
// one replace of the file, and batches inside it join it. The store remembers the values its latest batch of reads found, and the
// values start-up put in force, so that a save writes a key only where this program changed it, or
// where no other program (or other instance) changed it meanwhile.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "modSettings.h"
#include "runtime/winapi/Profile.h"

namespace qv {

class SettingsFileStore final : public ProfileStore {
 public:
  explicit SettingsFileStore(std::string fileName) : m_fileName(std::move(fileName)) {}
  int64_t getInt(const std::string& section, const std::string& key, int32_t defaultValue) override;
  std::optional<std::string> getText(const std::string& section, const std::string& key) override;
  void writeString(const std::string& section, const std::string& key, const std::string& value) override;
  void markInForce(const std::string& section, const std::string& key, const std::string& value) override;
  void beginBatch() override;
  void endBatch() override;
  // Forgets the values read, as a fresh program knows none.
  void forget();

 private:
  using Name = std::pair<std::string, std::string>;  // section, key
  // Whether writing value would change what this program holds for the key: against the value in
  // force after start-up, or, for a key start-up put no value in force for, the one read.
  bool changedHere(const Name& name, const std::string& value) const;

  std::string m_fileName;
  std::unique_ptr<ProfileSnapshot> m_reading;  // during a batch, the file as read at its start
  std::unique_ptr<ProfileBatch> m_writing;     // the writes held back; there exactly while a batch is open
  // The value of each key as last read or written (empty: it was missing).
  std::map<Name, std::optional<std::string>> m_seen;
  std::map<Name, std::string> m_inForce;  // the program's value of each key as of start-up or the last save
  std::map<Name, std::string> m_pending;  // the batch's writes
  int m_depth = 0;                         // batches open, the outermost one first
};

}  // namespace qv
