#pragma once
// A control array: controls of one kind reached by index (Label1(7), Scan(0)).
#include <map>

#include "runtime/forms/RuntimeError.h"

namespace qv {

template <typename T>
class ControlArray {
 public:
  void add(int index, T& control) { m_items[index] = &control; }
  // The element at index; error 340 when there is none.
  T& operator[](int index) const {
    auto it = m_items.find(index);
    if (it == m_items.end()) raiseError(errNoSuchElement);
    return *it->second;
  }
  bool contains(int index) const { return m_items.count(index) != 0; }
  int Count() const { return static_cast<int>(m_items.size()); }
  int LBound() const { return m_items.empty() ? 0 : m_items.begin()->first; }
  int UBound() const { return m_items.empty() ? -1 : m_items.rbegin()->first; }

  // Iterates the elements in index order.
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

 private:
  std::map<int, T*> m_items;
};

}  // namespace qv
