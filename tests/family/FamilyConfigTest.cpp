/*
 * Runs the family configuration tables and the permission check against a small document held in a
 * string. The constructor installs that document and then initialises the three tables, so lookups
 * in the tests meet these rows. Permissions also depend on the player's own member record, which
 * ownPost() supplies by passing a member list body to the model. The second test covers lookups by
 * key and the turns a family has left, which combine a level row with the player's used count.
 */
#include <string>

#include <gtest/gtest.h>

#include "FamilyFixture.h"
#include "character/PlayerData.h"
#include "core/CustomObject.h"
#include "core/mvc/connection/Data.h"
#include "family/Family.h"
#include "family/FamilyConfig.h"
#include "family/FamilyData.h"
#include "family/FamilyLevelConfig.h"
#include "family/FamilyPermissonConfig.h"
#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/formats/Xml.h"

namespace family {
namespace {

using testing::FamilyBody;
using testing::kFamilyA;
using testing::kOwn;

// Permissions are bit masks: 4 is bit 2 alone, 7168 is 1024 + 2048 + 4096 and so bits 10 to 12,
// and 131071 sets bits 0 to 16. The renamecost value carries literal quote characters inside the
// attribute.
constexpr const char* kConfig = R"(<Config>
  <FamilyPermissions>
    <FamilyPermission id="1" permission="4"/>
    <FamilyPermission id="2" permission="7168"/>
    <FamilyPermission id="3" permission="131071"/>
    <FamilyPermission id="-1" permission="131071"/>
  </FamilyPermissions>
  <FamilyLevelUps>
    <FamilyLevelUp level="3" cliffordnum="4" levelupexp="6000"/>
  </FamilyLevelUps>
  <FamilyConfigs>
    <FamilyConfig id="0" level="10" costgold="100" renamecost="&quot;50&quot;"/>
  </FamilyConfigs>
  <FamilyPrays><FamilyPray level="2" item0="12010001" num0="3"/></FamilyPrays>
  <Familybets><Familybet id="1" money="10000" gold="0"/><Familybet id="2" money="0" gold="10"/></Familybets>
</Config>)";

// The leading 0 turns a missing or empty field into 0 where stoi would throw, and leaves "50" at
// 50 because the base is ten. It suits non-negative values only: "-5" becomes "0-5" and reads as
// 0.
int number(const core::CustomObject::Record& row, const std::string& name) {
  return std::stoi("0" + core::CustomObject::field(row, name));
}

class FamilyConfigTest : public testing::FamilyFixture {
 protected:
  FamilyConfigTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    FamilyPermissonConfig::init();
    FamilyLevelConfig::init();
    FamilyConfig::init();
  }
  // Gives the player a post through the same handler a server reply reaches. The own slot comes
  // first and 29 unoccupied ones follow, thirty in all. Each call replaces the post set by the one
  // before.
  void ownPost(int post) {
    FamilyBody body;
    body.guid(kFamilyA).slot({.guid = kOwn, .name = "我", .post = post});
    for (int i = 1; i < 30; ++i) body.slot({});
    platform::ByteArray buffer = body.buffer();
    ASSERT_TRUE(FamilyData::onMemberlist(buffer));
  }
};

TEST_F(FamilyConfigTest, APostGrantsExactlyTheBitsOfItsMask) {
  const int tested[] = {Family::REMOVE_MEMBER,  Family::TRANSFER_LEADER,
                        Family::APPOINT_ELDER,  Family::REMOVE_ELDER,
                        Family::INVITE_JOIN,    Family::POST_PLACARD,
                        Family::RENAMED_FAMILY, Family::MODIFY_GROUP_NUMBER,
                        Family::REFUSE_APPLY,   Family::REFUSE_CHANGELOGO};
  // Runs before the first ownPost(), while the model has no member record to take a post from.
  for (const int bit : tested)
    EXPECT_FALSE(Family::HasPermissions(bit)) << "no own record, bit " << bit;

  ownPost(Family::ELDER);  // bits 10, 11 and 12
  for (const int bit : tested) {
    const bool granted =
        bit == Family::INVITE_JOIN || bit == Family::POST_PLACARD || bit == Family::RENAMED_FAMILY;
    EXPECT_EQ(Family::HasPermissions(bit), granted) << "bit " << bit;
  }
  ownPost(Family::MEMBER);
  EXPECT_TRUE(Family::HasPermissions(Family::EXIT));
  EXPECT_FALSE(Family::HasPermissions(Family::INVITE_JOIN));
  ownPost(Family::LEADER);
  for (int bit = 0; bit <= 16; ++bit) EXPECT_TRUE(Family::HasPermissions(bit));
  // Bit 40 is past the mask and past the width of a 32-bit integer, where a plain shift would be
  // undefined in C++, so the answer has to be false without relying on one.
  EXPECT_FALSE(Family::HasPermissions(40));
  ownPost(Family::PREPAREMEMBER);
  EXPECT_FALSE(Family::HasPermissions(Family::EXIT)) << "a post without a row grants nothing";
}

TEST_F(FamilyConfigTest, RowsAreFoundByKeyAndReadOnce) {
  const auto& level = FamilyLevelConfig::getFamilyLevelconfig(3);
  EXPECT_EQ(number(level, "levelupexp"), 6000);
  EXPECT_EQ(core::CustomObject::field(level, "saveexp"), "") << "a missing attribute is empty";
  // A change to the document after the first lookup does not reach the kept row.
  launcher::Config::section("FamilyLevelUps").first_child().attribute("levelupexp").set_value("1");
  // Comparing addresses shows that the second lookup returns the very row kept by the first, not
  // an equal copy.
  EXPECT_EQ(&FamilyLevelConfig::getFamilyLevelconfig(3), &level);
  EXPECT_EQ(number(FamilyLevelConfig::getFamilyLevelconfig(3), "levelupexp"), 6000);
  // An unknown level may give an empty record or one without the field; both are accepted.
  EXPECT_TRUE(
      FamilyLevelConfig::getFamilyLevelconfig(9).empty() ||
      core::CustomObject::field(FamilyLevelConfig::getFamilyLevelconfig(9), "levelupexp").empty());

  EXPECT_EQ(number(FamilyConfig::getFamilyconfig(), "costgold"), 100);
  // With the quotes still on, number() would see 0 followed by a quote and return 0, so 50 proves
  // they were removed.
  EXPECT_EQ(number(FamilyConfig::getFamilyconfig(), "renamecost"), 50) << "quotes are taken off";
  EXPECT_EQ(number(FamilyConfig::getFamilyPrays(2), "num0"), 3);
  ASSERT_NE(FamilyConfig::getFamilyBetByStep(2), nullptr);
  EXPECT_EQ(number(*FamilyConfig::getFamilyBetByStep(2), "gold"), 10);
  EXPECT_EQ(FamilyConfig::getFamilyBetByStep(3), nullptr);

  // The prayer-wheel turns of the family's level, never fewer than none left.
  const auto family = std::make_shared<Family>();
  family->Level = 3;
  // Level 3 allows 4 turns. With 9 used the difference is -5 and is held at 0; with 1 used, 3
  // remain.
  data.player()->roleInfo.cliffordNumUsed = 9;
  EXPECT_EQ(family->cliffordNumMax(), 4);
  EXPECT_EQ(family->cliffordNumLeft(), 0);
  data.player()->roleInfo.cliffordNumUsed = 1;
  EXPECT_EQ(family->cliffordNumLeft(), 3);
}

}  // namespace
}  // namespace family
