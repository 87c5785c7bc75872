/*
 * Exercises the registry behind the Controller and Data roots: an object is made on first request,
 * stored under a key cut from its class name, settled, and returned again until it is destroyed.
 * The fixture joins a Controller to a Data root, which lets a sub-controller take its ownData from
 * the data root under the same key. Later tests run the frame and timer lists by direct calls and
 * show that destroying an object also drops the callbacks added under its sign.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/ClassDef.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/registry/SubController.h"
#include "core/mvc/registry/SubData.h"
#include "core/utils/TimeData.h"
#include "platform/core/ByteArray.h"
#include "platform/core/Loop.h"

namespace core::registry_test {

// Counts its settle calls, so a test can tell a returned object from one that was settled again.
class PlayerController : public SubController {
 public:
  void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
              SuperBase* base) override {
    ++settles;
    SubController::settle(className, view, ctrl, data, base);
  }
  int settles = 0;
};

// Its key "time" names a getter of the data root, so its ownData is that model.
class TimeController : public SubControllerWithOwnData<TimeData> {};
// No data getter is named "pet": ownData stays empty.
class PetController : public SubControllerWithOwnData<TimeData> {};
// Stateless models; just their class names matter, which give the keys "item" and "mingPai".
class ItemData : public SubData {};
class MingPaiData : public SubData {};

// Reaches back into its registry while being settled.
class EchoController : public SubController {
 public:
  // className is the registry key here, so the lookup finds this object only if it was stored
  // before settle ran; otherwise foundSelf stays false.
  void settle(const std::string& className, View* view, Controller* ctrl, Data* data,
              SuperBase* base) override {
    SubController::settle(className, view, ctrl, data, base);
    foundSelf = base->objectAt(className).get() == this;
  }
  bool foundSelf = false;
};

}  // namespace core::registry_test

namespace core::registry_plain {
// Same key as the one above, but declares no ownData: the data model is not created.
class TimeController : public SubController {};
}  // namespace core::registry_plain

namespace core {
namespace {

using namespace registry_test;

// The declaration order matters: data holds on to the loop and ctrl is given data, and destruction
// runs in reverse, ctrl first and the loop last.
class RegistryTest : public ::testing::Test {
 protected:
  RegistryTest() { ctrl.init(&data); }

  platform::Loop loop{platform::Loop::Clock::Manual};
  Data data{loop};
  Controller ctrl;
};

// The key drops the namespace and the suffix and lowers the first letter alone:
// "a::b::EventQueueData" with "Data" becomes "EventQueue", then "eventQueue", with the inner
// capital kept.
TEST(RegistryKeyTest, ClassNameWithoutPackageAndSuffixFirstLetterLowered) {
  const struct {
    const char* name;
    const char* suffix;
    const char* key;
  } cases[] = {
      {"core::PlayerController", "Controller", "player"},
      {"a::b::EventQueueData", "Data", "eventQueue"},
      {"PetRecuitController", "Controller", "petRecuit"},
      {"shell::AlertView", "View", "alert"},
      {"items::ItemData", "Data", "item"},
      {"cards::MingPaiData", "Data", "mingPai"},
      {"core::TakeBibleController", "Controller", "takeBible"},
  };
  for (const auto& c : cases) {
    const ClassDef def(c.name, {});
    EXPECT_EQ(SuperBase::registryKey(SuperBase::classDescription(def, c.suffix)), c.key) << c.name;
  }
}

// The sign keeps the namespace that the key drops. The two TimeController classes above therefore
// differ in sign but share the key "time".
TEST(RegistryKeyTest, SignIsTheQualifiedClassName) {
  EXPECT_EQ(ClassDef::of<PlayerController>().name(), "core::registry_test::PlayerController");
  EXPECT_EQ(std::make_shared<ItemData>()->sign(), "core::registry_test::ItemData");
  Controller ctrl;
  EXPECT_EQ(ctrl.sign(), "core::Controller");
}

TEST_F(RegistryTest, GetterReturnsOneInstancePerKeySettledOnce) {
  const auto first = ctrl.createObject<PlayerController>();
  const auto second = ctrl.createObject<PlayerController>();
  ASSERT_TRUE(first);
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->settles, 1);
  EXPECT_EQ(first->instanceName(), "player");
  EXPECT_EQ(first->ctrl(), &ctrl);
  EXPECT_EQ(first->data(), &data);
  EXPECT_EQ(ctrl.objectAt("player"), first);
}

TEST_F(RegistryTest, ObjectIsStoredBeforeItIsSettled) {
  EXPECT_TRUE(ctrl.createObject<EchoController>()->foundSelf);
}

TEST_F(RegistryTest, OwnDataIsTheModelOfTheDataGetterNamedLikeTheKey) {
  const auto time = ctrl.createObject<TimeController>();
  ASSERT_TRUE(time->ownData);
  EXPECT_EQ(time->ownData, data.time());
  EXPECT_EQ(data.objectAt("time"), time->ownData);

  // The key selects the model, not the template argument: PetController also declares TimeData,
  // yet gets null.
  EXPECT_EQ(ctrl.createObject<PetController>()->ownData, nullptr);
}

// objectAt looks up without creating, so null proves that settling this controller never asked the
// data root for its time model.
TEST_F(RegistryTest, NoOwnDataDeclaredCreatesNoModel) {
  ctrl.createObject<registry_plain::TimeController>();
  EXPECT_EQ(data.objectAt("time"), nullptr);
}

TEST_F(RegistryTest, DataRegistryKeysModels) {
  const auto item = data.createObject<ItemData>();
  const auto mingPai = data.createObject<MingPaiData>();
  EXPECT_EQ(data.objectAt("item"), item);
  EXPECT_EQ(data.objectAt("mingPai"), mingPai);
  EXPECT_EQ(item->instanceName(), "item");
  EXPECT_EQ(item->data(), &data);
  EXPECT_FALSE(item->loaded());
}

// A root accepts only its own kind of object: asking the data root for a sub-controller throws,
// and the message carries the class's sign.
TEST_F(RegistryTest, SubControllerFromAnotherRegistryRaisesTheInheritError) {
  try {
    data.createObject<PlayerController>();
    FAIL() << "no error";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "请检查 core::registry_test::PlayerController 是否继承了正确的基类！");
  }
}

// Holding first keeps the destroyed object alive, so the fresh one cannot reuse its address and
// the inequality is meaningful.
TEST_F(RegistryTest, DestroyForgetsAndTheNextGetterMakesAFreshOne) {
  const auto first = ctrl.createObject<PlayerController>();
  first->destroy();
  EXPECT_EQ(ctrl.objectAt("player"), nullptr);
  const auto fresh = ctrl.createObject<PlayerController>();
  EXPECT_NE(fresh, first);
  EXPECT_EQ(fresh->settles, 1);

  const auto item = data.createObject<ItemData>();
  item->destroy();
  EXPECT_EQ(data.objectAt("item"), nullptr);
  // Destroying a key that was never stored must do nothing.
  ctrl.destroyObject("missing");
}

// The list names what survives. Of three objects "pet" remains, and "unknown" matches nothing, so
// the count is 1.
TEST_F(RegistryTest, DestroyAllObjectKeepsOnlyTheKeysGiven) {
  ctrl.createObject<PlayerController>();
  ctrl.createObject<PetController>();
  ctrl.createObject<EchoController>();
  ctrl.destroyAllObject({"pet", "unknown"});
  EXPECT_EQ(ctrl.objectCount(), 1u);
  EXPECT_NE(ctrl.objectAt("pet"), nullptr);
}

// Player belongs to ctrl, yet its callback in the data root's timer list must go too. Of the three
// callbacks only "other" runs, hence one run.
TEST_F(RegistryTest, DestroyedObjectLeavesNoCallbackInAnyRootsLists) {
  const auto player = ctrl.createObject<PlayerController>();
  int runs = 0;
  ctrl.addToFrameProcessList(player->sign(), [&] { ++runs; });
  data.addToTimerProcessList(player->sign(), [&] { ++runs; });
  ctrl.addToFrameProcessList("other", [&] { ++runs; });
  player->destroy();
  ctrl.frameProcess();
  data.timerProcess();
  EXPECT_EQ(runs, 1);
  EXPECT_TRUE(ctrl.hasFrameProcess("other"));
}

TEST(ProcessListTest, SameKeyReplacesAndRemovedEntryNoLongerRuns) {
  Controller root;
  std::vector<std::string> calls;
  root.addToFrameProcessList("a", [&] { calls.push_back("first"); });
  root.addToFrameProcessList("a", [&] { calls.push_back("second"); });
  root.frameProcess();
  EXPECT_EQ(calls, std::vector<std::string>{"second"});
  root.removeFromFrameProcessList("a");
  // Removing a key that is already gone is harmless.
  root.removeFromFrameProcessList("a");
  root.frameProcess();
  EXPECT_EQ(calls.size(), 1u);
}

// An entry removed before its turn is skipped, and one added during a pass waits for the next. The
// first pass runs "self" and one rival; the second runs "late" and the surviving rival, which
// brings rivals to 2.
TEST(ProcessListTest, ChangesDuringAPass) {
  Controller root;
  int self = 0;
  int added = 0;
  int rivals = 0;
  root.addToTimerProcessList("self", [&] {
    ++self;
    // The callback removes itself while running and then still uses its captures, so the pass has
    // to keep it alive until it returns.
    root.removeFromTimerProcessList("self");
    root.addToTimerProcessList("late", [&] { ++added; });
  });
  // Whichever of the two runs first removes the other before its turn.
  root.addToTimerProcessList("a", [&] {
    ++rivals;
    root.removeFromTimerProcessList("b");
  });
  root.addToTimerProcessList("b", [&] {
    ++rivals;
    root.removeFromTimerProcessList("a");
  });
  root.timerProcess();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(rivals, 1);
  EXPECT_EQ(added, 0);
  root.timerProcess();
  EXPECT_EQ(self, 1);
  EXPECT_EQ(rivals, 2);  // the survivor alone
  EXPECT_EQ(added, 1);
}

// The field is a fixed 20 bytes: three letters and 17 zeros. The text ends at the first zero, but
// the position still moves past the whole field, leaving the 7 unread.
TEST(SubDataTest, ReadGuidReadsTwentyBytesUpToTheFirstZero) {
  platform::ByteArray buffer;
  const std::string guid = "abc";
  buffer.writeUTFBytes(guid);
  for (int i = 0; i < 17; ++i) buffer.writeByte(0);
  buffer.writeByte(7);
  buffer.setPosition(0);
  EXPECT_EQ(ItemData().readGuid(buffer), "abc");
  EXPECT_EQ(buffer.position(), 20u);
}

}  // namespace
}  // namespace core
