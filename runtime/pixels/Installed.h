#pragma once
// The one idiom for the swappable pieces of the world (the host, the Windows stand-ins, the machine's
// facts, the settings store): each is the program's own object unless a test installed another,
// installed through a setter that returns the one before, and for a scope through Scoped.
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

}  // namespace qv
