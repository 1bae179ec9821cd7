#pragma once
// The one idiom for the swappable pieces of the world (the host, the Windows stand-ins, the machine's
// facts, the settings store, each role of the host): each is the program's own object unless a test
// installed another, installed through a setter that returns the one before, and for a scope
// through Scoped.
#include <type_traits>

namespace qv {

template <class T>
class Installed {
 public:
  explicit Installed(T& fallback) : m_fallback(fallback) {}
  T& get() const { return m_current ? *m_current : m_fallback; }
  bool installed() const { return m_current != nullptr; }
  // Installs object (nullptr puts the fallback back) and returns the one installed before, or null.
  // The caller keeps ownership.
  T* install(T* object) {
    T* previous = m_current;
    m_current = object;
    return previous;
  }

 private:
  T& m_fallback;
  T* m_current = nullptr;
};

// Installs an object through a seam's setter for the length of a scope, then puts back the one before.
template <class T, T* (*Install)(T*)>
class Scoped {
 public:
  explicit Scoped(T& object) : m_previous(Install(&object)) {}
  ~Scoped() { Install(m_previous); }
  Scoped(const Scoped&) = delete;
  Scoped& operator=(const Scoped&) = delete;

 private:
  T* m_previous;
};

// The seam of T, its fallback a Fallback of its own made at first use. Call it from one source file
// (the one that defines T's setter), so that there is one seam of T in the program.
template <class T, class Fallback = T>
Installed<T>& seamOf() {
  static Fallback fallback;
  static Installed<T> installed(fallback);
  return installed;
}

// Whether anything is installed through this setter (rather than its fallback), asked of the setter
// alone: it installs nothing and puts back what it finds.
template <class T>
bool anyInstalled(T* (*install)(T*)) {
  T* current = install(nullptr);
  install(current);
  return current != nullptr;
}

// Puts the fallback back if object is what is installed through this setter, for an object that
// goes away before the code that uses it; anything else installed stays.
template <class T>
void uninstall(T* (*install)(T*), std::type_identity_t<T>& object) {
  T* current = install(nullptr);
  if (current != &object) install(current);
}

}  // namespace qv
