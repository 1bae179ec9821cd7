#include <gtest/gtest.h>

#include "runtime/forms/Form.h"
#include "runtime/forms/RuntimeError.h"
#include "runtime/forms/Variant.h"
#include "runtime/forms/Label.h"
#include "runtime/forms/Timer.h"
#include "support/ScriptedHost.h"

namespace qv {
namespace {

int32_t errorOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const RuntimeError& e) {
    return e.Number();
  }
  return 0;
}

TEST(Variant, ConvertsAsTheRuntimeDoes) {
  EXPECT_TRUE(Variant().isEmpty());
  EXPECT_EQ(Variant().toNumber(), 0);
  EXPECT_EQ(Variant().toString(), "");
  EXPECT_EQ(Variant("3").toNumber(), 3);
  EXPECT_EQ(Variant(" 2.5 ").toInteger(), 2);
  EXPECT_EQ(Variant(3.5).toInteger(), 4);
  EXPECT_EQ(Variant::boolean(true).toNumber(), -1);
  EXPECT_EQ(Variant::boolean(false).toString(), "False");
  EXPECT_EQ(Variant("True").toNumber(), -1);
  EXPECT_EQ(Variant(1.0).toString(), "1");
  EXPECT_TRUE(Variant(2).toBool());
  EXPECT_FALSE(Variant("0").toBool());
  EXPECT_EQ(Variant(1), Variant(1.0));
  EXPECT_FALSE(Variant(1) == Variant("1"));
}

TEST(Variant, MismatchedConversionsRaiseError13) {
  test::HostFixtureGuard guard;
  Form form("frmTest");
  EXPECT_EQ(errorOf([] { Variant("yes").toNumber(); }), errTypeMismatch);
  EXPECT_EQ(errorOf([] { Variant("").toNumber(); }), errTypeMismatch);
  EXPECT_EQ(errorOf([&] { Variant(form).toNumber(); }), errTypeMismatch);
  EXPECT_EQ(errorOf([] { Variant(5).toObject(); }), errTypeMismatch);
  EXPECT_EQ(errorOf([] { Variant(70000).toInteger(); }), errOverflow);
  EXPECT_EQ(&Variant(form).toObject(), &form);
}

class CallTarget : public Form {
 public:
  CallTarget() : Form("frmTarget") {
    label = &add<Label>("Label1");
    timer = &add<Timer>("Timer1");
    registerRoutine("Finished", [this](std::vector<Variant>& args) {
      received = args;
      return Variant(42);
    });
  }
  Label* label;
  Timer* timer;
  std::vector<Variant> received;
};

TEST(LateBinding, CallByNameReachesRegisteredRoutinesOnly) {
  test::HostFixtureGuard guard;
  CallTarget form;
  EXPECT_EQ(CallByName(form, "finished", VbCallType::Method, {Variant("x")}), Variant(42));
  ASSERT_EQ(form.received.size(), 1u);
  EXPECT_EQ(form.received[0], Variant("x"));
  try {
    CallByName(form, "Missing", VbCallType::Method);
    FAIL() << "no error";
  } catch (const RuntimeError& e) {
    EXPECT_EQ(e.Number(), errNoSuchMember);
    EXPECT_EQ(e.Description(), "Object doesn't support this property or method");
  }
}

TEST(LateBinding, MembersAClassLacksRaise438) {
  test::HostFixtureGuard guard;
  CallTarget form;
  Object& asObject = *form.timer;
  EXPECT_EQ(errorOf([&] { asObject.Caption(); }), errNoSuchMember);
  EXPECT_EQ(errorOf([&] { asObject.Refresh(); }), errNoSuchMember);
  EXPECT_EQ(errorOf([&] { asObject.x1(); }), errNoSuchMember);
  EXPECT_EQ(errorOf([&] { static_cast<Object&>(form).Parent(); }), errNoSuchMember);
  EXPECT_EQ(&static_cast<Object&>(*form.label).Parent(), &form);
  EXPECT_EQ(asLabel(form.label), form.label);
  EXPECT_EQ(asPictureBox(form.label), nullptr);
  EXPECT_EQ(asPictureBox(nullptr), nullptr);
}

}  // namespace
}  // namespace qv
