/*
 * Checks lookups of monster records by id and by name against a small configuration built in the
 * fixture. Its three rows cover a complete monster, one whose fields are "-1" or empty, and one
 * with a quoted name and most attributes left out, so a lookup gives either the row's own value or
 * a default. The configuration and the records are static state that outlives a test, and the
 * fixture's constructor sets them up again for each of its tests.
 */
#include <gtest/gtest.h>

#include "battle/MonsterType.h"
#include "character/RoleStunt.h"
#include "launcher/Config.h"

namespace battle {
namespace {

class MonsterTypeTest : public ::testing::Test {
 protected:
  MonsterTypeTest() {
    // The document has to be in place before the two init calls. Row 901001 holds just the skill
    // id 3001; the name 裂地 comes from the skill row.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><skills><skill id="3001" name="裂地"/></skills><buffs/><Monsters>)"
        R"(<Monster id="901001" name="山贼" type="4" bubble="站住！" model="N_shanzei")"
        R"( sound="bandit.mp3" hp="999" level="12" attack="30" defense="20" y="-8" skill="3001"/>)"
        R"(<Monster id="901002" name="-1" type="1" bubble="-1" model="-1" sound="" skill="-1"/>)"
        R"(<Monster id="901003" name='"狼"' type="2" level="5"/>)"
        R"(</Monsters></Config>)");
    character::RoleStunt::init();
    MonsterType::init();
  }
};

// A report read before the configuration (or without its section) still finds every monster.
TEST(MonsterTypeUnreadTest, BeforeTheConfigurationIsReadLookupsGiveTheirDefaults) {
  // Plain TEST skips the fixture's constructor. Within one process GoogleTest runs suites in the
  // order they are defined unless told to shuffle, so this one must stay ahead of the tests that
  // fill the static configuration.
  EXPECT_EQ(MonsterType::getMonsterSign("901001"), "");
  EXPECT_EQ(MonsterType::getMonsterNameById("901001"), "未知目标");
  EXPECT_EQ(MonsterType::getMonsterSound("901001"), "default.mp3");
  EXPECT_EQ(MonsterType::getMonsterSkillName("901001"), "无");
}

TEST_F(MonsterTypeTest, LookupsByIdWithTheirDefaults) {
  EXPECT_EQ(MonsterType::getMonsterSign("901001"), "N_shanzei");
  EXPECT_EQ(MonsterType::getMonsterSkillName("901001"), "裂地");
  EXPECT_EQ(MonsterType::getMonsterNameById("901001"), "山贼");
  EXPECT_EQ(MonsterType::words("901001"), "站住！");
  EXPECT_EQ(MonsterType::getMonsterSound("901001"), "bandit.mp3");
  EXPECT_EQ(MonsterType::getMonsterY("901001"), -8);
  EXPECT_EQ(MonsterType::getMonsterLevelById("901001"), 12);
  EXPECT_EQ(MonsterType::getMonsterStrength("901001"), 49);    // (30 + 20) × 999 / 1000
  EXPECT_EQ(MonsterType::getMonsterNameById("901003"), "狼");  // quotes removed

  // "-1" and empty values, and an id without a row, give the defaults.
  for (const char* id : {"901002", "5"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(MonsterType::getMonsterSign(id), "");
    EXPECT_EQ(MonsterType::getMonsterSkillName(id), "无");
    EXPECT_EQ(MonsterType::getMonsterNameById(id), "未知目标");
    EXPECT_EQ(MonsterType::words(id), "放马过来吧，小子！");
    EXPECT_EQ(MonsterType::getMonsterSound(id), "default.mp3");
    EXPECT_EQ(MonsterType::getMonsterStrength(id), 0);
  }
  // Ids without a row share one default record, so the two references have the same address.
  EXPECT_EQ(&MonsterType::getMonsterById("5"), &MonsterType::getMonsterById("6"));
  EXPECT_EQ(MonsterType::sameResource("N_shanzei"), "N_shanzei");
}

TEST_F(MonsterTypeTest, JobSignsByType) {
  // Id "0" gives no sign, while "5", which has no row either, gives MT like type 2; types 4 and 1
  // give BOSS and DPS.
  EXPECT_EQ(MonsterType::getMonsterJobSignById("0"), "");
  EXPECT_EQ(MonsterType::getMonsterJobSignById("901001"), "BOSS");
  EXPECT_EQ(MonsterType::getMonsterJobSignById("901002"), "DPS");
  EXPECT_EQ(MonsterType::getMonsterJobSignById("901003"), "MT");
  EXPECT_EQ(MonsterType::getMonsterJobSignById("5"), "MT");
}

TEST_F(MonsterTypeTest, RecordsAreCachedWholeHoweverTheyWereFound) {
  EXPECT_EQ(MonsterType::getMonsterIdByName("山贼"), 901001);
  EXPECT_EQ(MonsterType::getMonsterIdByName("无名"), 0);
  // The configuration is read once: later lookups come from the cache, every attribute there.
  launcher::Config::section("Monsters").first_child().attribute("level").set_value("99");
  // The document now says 99, so a result of 12 shows that the row was not read again.
  EXPECT_EQ(MonsterType::getMonsterLevelById("901001"), 12);
  EXPECT_EQ(MonsterType::getMonsterSkillName("901001"), "裂地");
  EXPECT_EQ(MonsterType::getMonsterIdByName("山贼"), 901001);
  EXPECT_EQ(&MonsterType::getMonsterById("901001"), &MonsterType::getMonsterById("901001"));
}

}  // namespace
}  // namespace battle
