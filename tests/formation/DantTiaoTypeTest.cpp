/*
 * Loads small monster and wave tables into the global config and checks the wave ids and the
 * monster and reward lists built from them, including that repeated lookups return the same kept
 * object.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/MonsterType.h"
#include "formation/DantTiaoType.h"
#include "launcher/Config.h"
#include "launcher/URI.h"
#include "platform/formats/Xml.h"

namespace formation {
namespace {

// Replaces the whole config, then fills the monsters before the waves that name them by id.
void configure(const std::string& waves) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      "<Config><Monsters>"
      R"(<Monster id="7" name="狼" model="wolf" level="12"/>)"
      R"(<Monster id="8" name="熊" model="-1" level="20"/>)"
      "</Monsters><DanTiaos>" +
      waves + "</DanTiaos></Config>");
  battle::MonsterType::init();
  DantTiaoType::init();
}

TEST(DantTiaoTypeTest, WaveIdsJoinTheActivityThePanelAZeroAndTheLevel) {
  struct Case {
    int activity, type, level, id;
  };
  // The level is appended without padding: 18, 1, 0 and 35 give 181035, while level 9 gives 18009
  // and level 100 gives 2310100.
  for (const Case& c : {Case{18, 1, 35, 181035}, {18, 0, 9, 18009}, {23, 1, 100, 2310100}}) {
    EXPECT_EQ(DantTiaoType::waveId(c.activity, c.type, c.level), c.id);
  }
}

TEST(DantTiaoTypeTest, PanelAndSpriteListsComeFromTheWaveRowAndAreKept) {
  configure(R"(<DanTiao id="181035" monsters="7,8" battlemonsters="8,7" combatpower="900" )"
            R"(money="500" tulingzhu="3" gold="2" growpoint="4"/>)"
            R"(<DanTiao id="18009" monsters="7"/>)");
  EXPECT_EQ(DantTiaoType::SIZE, 2u);
  const auto& panel = DantTiaoType::getMonsterSignListByHuoDongId(18, 1, 35);
  EXPECT_EQ(panel.combatpower, 900);
  EXPECT_EQ(panel.money, 500);
  EXPECT_EQ(panel.tulingzhu, 3);
  EXPECT_EQ(panel.gold, 2);
  const std::string icons = launcher::URI::monsterIconUrl();
  EXPECT_EQ(panel.monsters, (std::vector<DantTiaoType::MonsterEntry>{
                                {icons + "wolf.png", "狼Lv.12"}, {icons + "-1.png", "熊Lv.20"}}));
  EXPECT_EQ(&DantTiaoType::getMonsterSignList(181035), &panel);
  // The sprite list follows battlemonsters, so 8 comes first here. Its model of -1 turns into an
  // empty name, whereas the panel list keeps it as a picture name.
  EXPECT_EQ(DantTiaoType::getWarMonsterSignList(181035), (std::vector<std::string>{"", "wolf"}));

  EXPECT_EQ(DantTiaoType::getMonsterSignList(18009).monsters.size(), 1u);
  // Ids without a row share one empty entry, which is why 5 and 6 give the same address.
  const auto& missing = DantTiaoType::getMonsterSignList(5);
  EXPECT_EQ(missing.combatpower + missing.money + missing.tulingzhu + missing.gold, 0);
  EXPECT_TRUE(missing.monsters.empty());
  EXPECT_TRUE(DantTiaoType::getMonsterList(5).empty());
  EXPECT_EQ(&DantTiaoType::getMonsterList(5), &DantTiaoType::getMonsterList(6));
  EXPECT_EQ(&DantTiaoType::getMonsterSignList(6), &missing);

  configure(R"(<DanTiao id="181035" combatpower="1"/>)");
  EXPECT_EQ(DantTiaoType::getMonsterSignList(181035).combatpower, 1) << "init rebuilds";
}

}  // namespace
}  // namespace formation
