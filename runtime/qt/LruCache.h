#pragma once
// A map of at most a fixed number of entries that drops the least recently used one to make room.
#include <cassert>
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace qv {

template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
 public:
  explicit LruCache(std::size_t capacity) : m_capacity(capacity) {}

  // The value for key, made the most recently used; null when there is none.
  Value* find(const Key& key) {
    const auto it = m_index.find(key);
    if (it == m_index.end()) return nullptr;
    m_order.splice(m_order.begin(), m_order, it->second);
    return &it->second->second;
  }

  // Stores value for key (replacing any before) as the most recently used, dropping the least
  // recently used entries beyond the capacity. The reference holds until the entry is dropped.
  Value& put(const Key& key, Value value) {
    if (const auto it = m_index.find(key); it != m_index.end()) {
      m_order.splice(m_order.begin(), m_order, it->second);
      it->second->second = std::move(value);
      return it->second->second;
    }
    m_order.emplace_front(key, std::move(value));
    m_index.emplace(key, m_order.begin());
    while (m_order.size() > m_capacity) dropOldest();
    return m_order.front().second;
  }

  // The least recently used entry's value, or null when empty.
  const Value* oldest() const { return m_order.empty() ? nullptr : &m_order.back().second; }
  void dropOldest() {
    [[maybe_unused]] const std::size_t erased = m_index.erase(m_order.back().first);
    assert(erased == 1 && "a key must equal itself to be kept");
    m_order.pop_back();
  }

  std::size_t size() const { return m_order.size(); }
  std::size_t capacity() const { return m_capacity; }
  void clear() {
    m_index.clear();
    m_order.clear();
  }

 private:
  using Order = std::list<std::pair<Key, Value>>;
  std::size_t m_capacity;
  Order m_order;  // most recently used first
  std::unordered_map<Key, typename Order::iterator, Hash> m_index;
};

}  // namespace qv
