#include "SettingsFileStore.h"

namespace qv {

void SettingsFileStore::forget() {
  m_seen.clear();
  m_inForce.clear();
}

void SettingsFileStore::beginBatch() {
  if (m_depth++ > 0) return;  // inside another batch: that one reads and writes for both
  m_reading.reset();
  m_writing = std::make_unique<ProfileBatch>(m_fileName.c_str());
  m_pending.clear();
}

void SettingsFileStore::endBatch() {
  if (m_depth == 0 || --m_depth > 0) return;
  m_reading.reset();
  if (!m_writing) return;
  // A failed write goes unnoticed; the file is replaced whole, so the old one stays intact.
  if (m_writing->commit()) {
    // What was saved is the program's own from now on: a later save compares against it.
    for (auto& [name, value] : m_pending) {
      m_seen[name] = value;
      m_inForce[name] = std::move(value);
    }
  }
  m_writing.reset();
  m_pending.clear();
}

int64_t SettingsFileStore::getInt(const std::string& section, const std::string& key, int32_t defaultValue) {
  const auto value = getText(section, key);
  return value ? parseProfileInt(*value) : defaultValue;
}

std::optional<std::string> SettingsFileStore::getText(const std::string& section, const std::string& key) {
  // Outside a batch every read is a read of the file of its own.
  std::unique_ptr<ProfileSnapshot> single;
  const ProfileSnapshot* snapshot = m_reading.get();
  if (!snapshot && m_writing) {
    // The first read of a batch: what it finds is what the program now knows of the file.
    forget();
    snapshot = (m_reading = std::make_unique<ProfileSnapshot>(m_fileName.c_str())).get();
  }
  if (!snapshot) snapshot = (single = std::make_unique<ProfileSnapshot>(m_fileName.c_str())).get();
  auto value = snapshot->value(section.c_str(), key.c_str());
  m_seen[{section, key}] = value;
  return value;
}

void SettingsFileStore::markInForce(const std::string& section, const std::string& key, const std::string& value) {
  m_inForce[{section, key}] = value;
}

bool SettingsFileStore::changedHere(const Name& name, const std::string& value) const {
  if (const auto inForce = m_inForce.find(name); inForce != m_inForce.end()) return value != inForce->second;
  const std::optional<std::string>& seen = m_seen.at(name);
  return !seen || value != *seen;
}

void SettingsFileStore::writeString(const std::string& section, const std::string& key, const std::string& value) {
  const Name name{section, key};
  const auto seen = m_seen.find(name);
  // A key never read is simply written; so is one this program changed. Any other keeps a value
  // another writer gave it since the load.
  const bool guarded = seen != m_seen.end() && !changedHere(name, value);
  auto hold = [&](ProfileBatch& batch) {
    return guarded ? batch.writeUnlessChangedElsewhere(section.c_str(), key.c_str(), value.c_str(), seen->second)
                   : batch.write(section.c_str(), key.c_str(), value.c_str());
  };
  if (m_writing) {
    if (hold(*m_writing)) m_pending[name] = value;
    return;
  }
  ProfileBatch single(m_fileName.c_str());
  if (hold(single) && single.commit()) {
    m_seen[name] = value;
    m_inForce[name] = value;
  }
}

}  // namespace qv
