/*
 * Checks the table that joins each guardian level with its monster, and the picture address built
 * from the monster's model. The fixture loads a small config into the monster table and then the
 * guardian table, after which tests look rows up by level. The config holds a missing monster, a
 * level written as a decimal and a repeated level, to fix what each of them yields.
 */
#include <string>

#include <gtest/gtest.h>

#include "battle/MonsterType.h"
#include "familywar/FamilyGuardType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace familywar {
namespace {

// Level 1's monster is missing from the monster table; level 2 is keyed "2.0"; level 7 has
// two rows.
constexpr const char* kConfig = R"(<Config>
  <Monsters>
    <Monster id="10" name="山魈" model="Guard-10" hp="500" attack="50" defense="5"/>
    <Monster id="11" name="狐妖" model="Fox" hp="700" attack="70" defense="7"/>
  </Monsters>
  <FamilyBosses>
    <FamilyBoss level="1" monstid="99" familylevel="2" exp="100"/>
    <FamilyBoss level="2.0" monstid="10" familylevel="3" exp="200"/>
    <FamilyBoss level="7" monstid="11" familylevel="8" exp="700"/>
    <FamilyBoss level="7" monstid="10" familylevel="9" exp="900"/>
  </FamilyBosses>
</Config>)";

class FamilyGuardTypeTest : public ::testing::Test {
 protected:
  // The config must be in place before either init, and the monsters are loaded ahead of the
  // guardian rows that refer to them by id.
  FamilyGuardTypeTest() {
    launcher::URI::analyze();
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    battle::MonsterType::init();
    FamilyGuardType::init();
  }
};

TEST_F(FamilyGuardTypeTest, ARowTakesItsMonsterAndTheFirstRowOfALevelWins) {
  // Level 7 has rows for monsters 11 and 10. The first one supplies everything, so the experience
  // needed is 700 and not 900.
  const FamilyGuardInfo* guard = FamilyGuardType::getFamilyGuardByLevel(7);
  ASSERT_NE(guard, nullptr);
  EXPECT_EQ(guard->monsterId, "11");
  EXPECT_EQ(guard->name, "狐妖");
  EXPECT_EQ(guard->sign, "Fox");
  EXPECT_EQ(guard->level, "7");
  EXPECT_EQ(guard->familyLevelNeed, "8");
  EXPECT_EQ(guard->expNeed, "700");
  EXPECT_EQ(guard->hp, "700");
  EXPECT_EQ(guard->attack, "70");
  EXPECT_EQ(guard->defense, "7");
  EXPECT_EQ(FamilyGuardType::getFamilyGuardByLevel(7), guard) << "kept by level";

  // The row's level is written "2.0" yet is found by the integer 2, so levels match by numeric
  // value and not by their text.
  const FamilyGuardInfo* numbered = FamilyGuardType::getFamilyGuardByLevel(2);
  ASSERT_NE(numbered, nullptr);
  EXPECT_EQ(numbered->name, "山魈");

  // A monster missing from its table leaves the monster's fields empty, the row's stand.
  const FamilyGuardInfo* unknown = FamilyGuardType::getFamilyGuardByLevel(1);
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->name, "");
  EXPECT_EQ(unknown->sign, "");
  EXPECT_EQ(unknown->expNeed, "100");
  EXPECT_EQ(unknown->pictureUrl(), "");

  // A level without a row gives null, zero and negative levels included, so callers have to test
  // the pointer.
  for (const int level : {0, 3, -1})
    EXPECT_EQ(FamilyGuardType::getFamilyGuardByLevel(level), nullptr);
}

// Letters, digits, "_" and "-" are accepted. One other character anywhere, even an encoded dot
// such as "%2e", makes the whole address empty; it is not stripped or escaped.
TEST_F(FamilyGuardTypeTest, OnlyAPlainSignMakesAPictureAddress) {
  const struct {
    const char* sign;
    bool picture;
  } cases[] = {
      {"Guard_Tiger-2", true}, {"a", true},     {"", false},     {"../x", false},
      {"a.b", false},          {"a/b", false},  {"a b", false},  {"a\\b", false},
      {"虎", false},           {"a%2e", false}, {"a\nb", false},
  };
  for (const auto& c : cases) {
    FamilyGuardInfo guard;
    guard.sign = c.sign;
    EXPECT_EQ(guard.pictureUrl(),
              c.picture ? launcher::URI::assetsUrl() + "icons/defender/" + c.sign + ".jpg" : "")
        << c.sign;
  }
}

}  // namespace
}  // namespace familywar
