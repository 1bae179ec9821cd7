#include "frmWork.h"

#include <memory>

namespace qv {

namespace {
std::unique_ptr<frmWork>& instance() {
  static std::unique_ptr<frmWork> form;
  return form;
}
}  // namespace

frmWork::frmWork() : Form("frmWork"), CommonDialog1(add<CommonDialog>("CommonDialog1")) {}

frmWork& frmWork::shared() {
  auto& form = instance();
  if (!form) form = std::make_unique<frmWork>();
  form->Load();
  return *form;
}

void frmWork::release() {
  auto& form = instance();
  if (!form) return;
  form->Unload();
  form.reset();
}

frmWork* frmWork::current() { return instance().get(); }

}  // namespace qv
