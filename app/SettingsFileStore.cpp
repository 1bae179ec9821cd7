#include "SettingsFileStore.h"

namespace qv {

void SettingsFileStore::beginBatch() {
  m_reading.reset();
  m_writing = std::make_unique<ProfileBatch>(m_fileName.c_str());
  m_pending.clear();
}

void SettingsFileStore::endBatch() {
  m_reading.reset();
  if (!m_writing) return;
  // A failed write goes unnoticed; the file is replaced whole, so the old one stays intact.
  if (m_writing->commit())
    for (auto& [name, value] : m_pending) m_seen[name] = std::move(value);
  m_writing.reset();
  m_pending.clear();
}

int64_t SettingsFileStore::getInt(const std::string& section, const std::string& key, int32_t defaultValue) {
  // Outside a batch every read is a read of the file of its own.
  std::unique_ptr<ProfileSnapshot> single;
  const ProfileSnapshot* snapshot = m_reading.get();
  if (!snapshot && m_writing) {
    // The first read of a batch: what it finds is what the program now knows of the file.
    m_seen.clear();
    snapshot = (m_reading = std::make_unique<ProfileSnapshot>(m_fileName.c_str())).get();
  }
  if (!snapshot) snapshot = (single = std::make_unique<ProfileSnapshot>(m_fileName.c_str())).get();
  const auto value = snapshot->value(section.c_str(), key.c_str());
  m_seen[{section, key}] = value;
  return value ? parseProfileInt(*value) : defaultValue;
}

void SettingsFileStore::writeString(const std::string& section, const std::string& key, const std::string& value) {
  const auto seen = m_seen.find({section, key});
  auto hold = [&](ProfileBatch& batch) {
    return seen == m_seen.end()
               ? batch.write(section.c_str(), key.c_str(), value.c_str())
               : batch.writeUnlessChangedElsewhere(section.c_str(), key.c_str(), value.c_str(), seen->second);
  };
  if (m_writing) {
    if (hold(*m_writing)) m_pending[{section, key}] = value;
    return;
  }
  ProfileBatch single(m_fileName.c_str());
  if (hold(single) && single.commit()) m_seen[{section, key}] = value;
}

}  // namespace qv
