#pragma once
// A hidden work form owned by the one object that uses it: made with its owner, loaded where the
// owner first needs it, and unloaded and dropped with its owner. The form's type may be incomplete
// where the owner is declared; it must be complete where the owner is made and destroyed.
#include <memory>

namespace qv {

template <class WorkFormType>
class WorkForm {
 public:
  WorkForm() : m_form(std::make_unique<WorkFormType>()) {}
  ~WorkForm() { m_form->Unload(); }
  WorkForm(const WorkForm&) = delete;
  WorkForm& operator=(const WorkForm&) = delete;

  // The form, loaded first if it is not loaded yet.
  WorkFormType& loaded() {
    m_form->Load();
    return *m_form;
  }
  WorkFormType& operator*() const { return *m_form; }
  WorkFormType* operator->() const { return m_form.get(); }

 private:
  std::unique_ptr<WorkFormType> m_form;
};

}  // namespace qv
