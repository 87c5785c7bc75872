/*
 * Checks how WarResources fills its class slots from a loaded battle library, and that the built
 * library holds the symbols the battle asks for. Each test loads a library through the fixture and
 * binds it, then compares snapshots of the slots taken before and after a further step: a second
 * bind, an emptying, a missing library or an incomplete one. The slots and the library pointer are
 * static, so they outlast a single call and a test has to bind before it can rely on them.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WarResourcesFixture.h"
#include "battle/WarResources.h"
#include "launcher/AssetsConfig.h"
#include "platform/display/BitmapData.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/MovieClip.h"

namespace battle {
namespace {

using WarResourcesTest = testing::WarResourcesFixture;

// What each slot holds now, by name.
std::map<std::string, platform::ClassDefinitionPtr> slots() {
  // Copies the definitions out, so a snapshot keeps its values when a later bind or empty changes
  // the slots. Dereferencing is fine for names from list(); a name outside it yields a null slot
  // pointer.
  std::map<std::string, platform::ClassDefinitionPtr> out;
  for (const char* name : WarResources::list()) out[name] = *WarResources::slot(name);
  return out;
}

TEST_F(WarResourcesTest, BindingFillsEverySlotOfTheListFromTheLibraryTheSameEachTime) {
  EXPECT_EQ(std::string("assets/") + launcher::AssetsConfig::fileOf("WarResources"), kLibrary);
  bindLibrary();
  const auto first = slots();
  for (const auto& [name, definition] : first) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(definition);
    EXPECT_EQ(definition, WarResources::Lib()->getClassByName(name));
  }
  EXPECT_EQ(WarResources::Block(), first.at("Block"));
  EXPECT_EQ(WarResources::Buff(), first.at("Buff"));
  EXPECT_EQ(WarResources::RoleTip(), first.at("RoleTip"));
  EXPECT_EQ(WarResources::BigRedDigit(), first.at("BigRedDigit"));

  EXPECT_EQ(WarResources::bind(), "");
  EXPECT_EQ(slots(), first);
  // These five have accessors but are not filled by bind(), so they stay null even after two
  // binds.
  for (auto* unbound : {&WarResources::FaShiMomentum(), &WarResources::BigHPDown(),
                        &WarResources::MonsterAttackedBmd(), &WarResources::PlayerAttackedBmd(),
                        &WarResources::MomentumBmd()}) {
    EXPECT_FALSE(*unbound);
  }
  // An unlisted name has no slot at all, although the accessor exists and the library does carry a
  // BigHPDown symbol.
  EXPECT_EQ(WarResources::slot("BigHPDown"), nullptr);
}

TEST_F(WarResourcesTest, EmptyingClearsTheSlotsAndLeavesTheLibraryToTheLauncher) {
  bindLibrary();
  const launcher::FilePtr lib = WarResources::Lib();
  WarResources::empty();
  for (const auto& [name, definition] : slots()) EXPECT_FALSE(definition) << name;
  EXPECT_EQ(WarResources::Lib(), lib);
}

// An empty message therefore does not prove that anything was bound: with a null library, bind()
// also returns "" and the old definitions remain.
TEST_F(WarResourcesTest, WithoutALibraryBindingLeavesTheSlotsAsTheyAre) {
  bindLibrary();
  const auto bound = slots();
  WarResources::Lib().reset();
  EXPECT_EQ(WarResources::bind(), "");
  EXPECT_EQ(slots(), bound);
}

// The full library is bound first so that old and new definitions can be told apart. RoleTip and
// Critical are taken from the partial library, Block is missing, and binding stops there without
// rolling back, which leaves a mix of both libraries.
TEST_F(WarResourcesTest, AMissingClassStopsBindingThereWithTheLookupsMessage) {
  bindLibrary();
  const auto full = slots();
  WarResources::Lib() = load(kPartial);
  ASSERT_TRUE(WarResources::Lib());
  const std::string message = WarResources::bind();
  // rfind with position 0 can match just at the start, so this is a prefix test; what follows the
  // line break is left open.
  EXPECT_EQ(message.rfind(std::string("Block not found in ") + kPartial + "\n", 0), 0u) << message;
  const auto after = slots();
  EXPECT_EQ(after.at("RoleTip"), WarResources::Lib()->getClassByName("RoleTip"));
  EXPECT_EQ(after.at("Critical"), WarResources::Lib()->getClassByName("Critical"));
  for (const char* name : WarResources::list()) {
    if (std::string(name) != "RoleTip" && std::string(name) != "Critical") {
      EXPECT_EQ(after.at(name), full.at(name)) << name;
    }
  }
}

// The child at a path of names ("_MoneyTip/_money/_txt"); null when one is missing.
platform::DisplayObjectPtr childAt(platform::DisplayObjectPtr object, const std::string& path) {
  std::size_t from = 0;
  while (object && from <= path.size()) {
    // Without another slash, find returns npos and min turns it into the path's end. For
    // "_money/_txt" the first pass takes 0 to 6 and the second 7 to 11; from then becomes 12, past
    // the size of 11, and the loop ends.
    const std::size_t to = std::min(path.find('/', from), path.size());
    const auto container = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(object);
    // An object that is not a container cannot hold the next name, so the walk ends in null
    // instead of failing on the cast.
    object = container ? container->getChildByName(path.substr(from, to - from)) : nullptr;
    from = to + 1;
  }
  return object;
}

TEST_F(WarResourcesTest, TheLibraryCarriesWhatTheBattleLooksUpByName) {
  bindLibrary();
  std::vector<std::string> cells;
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 8; ++column) {
      // Column comes before row: the first row runs from _G00 to _G70 and the last cell is _G72,
      // 24 in total.
      cells.push_back("_G" + std::to_string(column) + std::to_string(row));
    }
  }
  struct Case {
    const char* symbol;
    int frames;  // 0: not a clip
    std::vector<std::string> children;
  };
  const Case cases[] = {
      {"RoleTip", 0, {"_Name", "_Skill", "_Buff", "_Hp", "_Power", "_Health"}},
      {"Stations", 0, cells},
      {"RedDigit", 11, {}},
      {"GreenDigit", 11, {}},
      {"BigRedDigit", 11, {}},
      {"HPDown", 21, {"_DownHp"}},
      {"HPUp", 21, {"_UpHp"}},
      {"BigHPDown", 24, {"_DownHp"}},
      {"BackAttackRight", 10, {}},
      {"BackAttackLeft", 10, {}},
      {"WarReport",
       1,
       {"_MoneyTip/_playerExp/_txt", "_MoneyTip/_petExp/_txt", "_MoneyTip/_money/_txt",
        "_AwardItem/_Item0/_txt", "_AwardItem/_Item1/_txt", "_AwardItem/_Item2/_txt",
        "_rewardLabel", "_noItemTip", "_PackFullTip", "_Quit", "_Replay", "_Copy", "_SendChat"}},
      {"LoseReport",
       1,
       {"_Replay", "_Copy", "_SendChat", "_btnDeploy", "_btnStrengthen", "_btnMingPai",
        "_btnQishu"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.symbol);
    const auto object = WarResources::Lib()->getClassObject(c.symbol);
    ASSERT_TRUE(object);
    // A count of 0 skips the clip check, while a count of 1 still requires a MovieClip, as for the
    // two report panels.
    if (c.frames > 0) {
      const auto clip = std::dynamic_pointer_cast<platform::MovieClip>(object);
      ASSERT_TRUE(clip);
      EXPECT_EQ(clip->totalFrames(), c.frames);
    }
    for (const std::string& path : c.children) EXPECT_TRUE(childAt(object, path)) << path;
  }
  const auto job = std::dynamic_pointer_cast<platform::MovieClip>(
      WarResources::instance(WarResources::RoleJob()));
  ASSERT_TRUE(job);
  for (const char* label : {"MT", "DPS", "BOSS"}) {
    // Jumping to a label and reading it back shows that the label exists on a frame of the clip.
    job->gotoAndStop(label);
    EXPECT_EQ(job->currentFrameLabel(), label);
  }
  for (const auto* picture : {&WarResources::Shadow(), &WarResources::DefenseBmd(),
                              &WarResources::EdgeUp(), &WarResources::EdgeDown()}) {
    EXPECT_TRUE(WarResources::bitmapData(*picture));
  }
  const auto defense = WarResources::bitmapData(WarResources::DefenseBmd());
  EXPECT_EQ(defense->width(), 1476);
  EXPECT_EQ(defense->height(), 183);
  EXPECT_TRUE(WarResources::instance(WarResources::ViewResult()));
  // A null definition gives a null instance, so a caller can pass an unfilled slot and test the
  // result.
  EXPECT_FALSE(WarResources::instance(nullptr));
}

}  // namespace
}  // namespace battle
