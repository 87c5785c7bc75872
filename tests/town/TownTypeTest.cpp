/*
 * Checks the town table: configuration text is parsed into the global GAME_CONFIG, init turns its
 * town rows into records, and the static lookups by id, sign, type and level read those. Three
 * tests run on a small table made to hold awkward rows; the last loads the development
 * configuration and checks that its towns and NPCs fit together. The configuration has to be in
 * place before either init runs.
 */
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "town/NPCType.h"
#include "town/TownType.h"

namespace town {
namespace {

std::vector<std::string> signs(const std::vector<const TownType::Record*>& towns) {
  std::vector<std::string> out;
  for (const TownType::Record* town : towns) out.push_back(town->at("url"));
  return out;
}

class TownTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Parsed afresh for each test because init leaves the towns section empty. The rows hold the
    // odd cases: town 1 has a negative lock, town 3 no type, and id 5 stands twice, the later row
    // with an empty lock.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><towns>
      <town id="1" name="月河村" url="YueHeCun" type="0" lock="-1"/>
      <town id="2" name="长安" url="ChangAn" type="0" lock="20"/>
      <town id="3" name="大梁" url="DaLiang" lock="10"/>
      <town id="4" name="魔窟" url="MoKu" type="2" lock="21"/>
      <town id="5" name="旧名" url="Old" type="0" lock="5"/>
      <town id="5" name='"新""名"' url="KunLun" type="0" lock=""/>
    </towns></Config>)");
    TownType::init();
  }
};

// The order is by lock, not by id: at level 20 town 3 (lock 10) comes before town 2 (lock 20), and
// town 2 is already open because a level equal to the lock is enough.
TEST_F(TownTypeTest, OpenTownsAreThoseUpToTheLevelAlwaysOpenOnesFirst) {
  const struct {
    int level;
    std::vector<std::string> open;
  } cases[] = {
      {-5, {"YueHeCun"}},
      {0, {"YueHeCun", "KunLun"}},  // an empty lock reads as 0
      {10, {"YueHeCun", "KunLun", "DaLiang"}},
      {20, {"YueHeCun", "KunLun", "DaLiang", "ChangAn"}},
      {99, {"YueHeCun", "KunLun", "DaLiang", "ChangAn", "MoKu"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(signs(TownType::getOpenTownList(c.level)), c.open);
  }
}

TEST_F(TownTypeTest, LookupsOfTownsWithoutARowAnswerEmpty) {
  EXPECT_EQ(TownType::getName(2), "长安");
  EXPECT_EQ(TownType::getName(5), "新\"名");  // the later row of an id wins, unquoted
  EXPECT_EQ(TownType::getSign(3), "DaLiang");
  EXPECT_EQ(TownType::getIdBySign("MoKu"), 4);
  EXPECT_EQ(TownType::getNameBySign("ChangAn"), "长安");
  EXPECT_FALSE(TownType::getTown(9));
  EXPECT_EQ(TownType::getName(9), "");
  EXPECT_EQ(TownType::getSign(9), "");
  EXPECT_EQ(TownType::getIdBySign("Nowhere"), 0);
  EXPECT_EQ(TownType::getIdBySign(""), 0);
  EXPECT_EQ(TownType::getIdByType(2), std::vector<int>{4});
  EXPECT_EQ(TownType::getIdByType(0), (std::vector<int>{1, 2, 3, 5}));  // no type reads as 0
}

// The rows are gone from the configuration by now, so a repeated init must keep the table it has.
// Six rows gave five towns, as two share id 5.
TEST_F(TownTypeTest, ASecondInitLeavesEveryLookupAsItWas) {
  TownType::init();
  EXPECT_TRUE(platform::Xml::rows(launcher::Config::section("towns")).empty());
  EXPECT_EQ(TownType::towns().size(), 5u);
  EXPECT_EQ(TownType::getSign(1), TownType::YueHeCun);
  EXPECT_EQ(signs(TownType::getOpenTownList(10)).size(), 3u);
}

// The stand-in configuration: every world-map town has a row, the first town among them, and
// every NPC stands in a town of the table.
TEST(StandInTowns, WorldMapTownsAndNpcsHaveTheirRows) {
  std::ifstream file(VORN_DEV_CONFIG, std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(file), {}};
  // A file that cannot be opened gives an empty text, which ends the test here before anything is
  // parsed.
  ASSERT_FALSE(text.empty());
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(text);
  TownType::init();
  NPCType::init();
  EXPECT_EQ(TownType::TOWN_LIST.front(), std::string(TownType::YueHeCun));
  std::size_t npcs = 0;
  for (const char* sign : TownType::TOWN_LIST) {
    SCOPED_TRACE(sign);
    const int id = TownType::getIdBySign(sign);
    ASSERT_NE(id, 0);
    npcs += NPCType::getNpcList(id).size();
  }
  // The sum covers only the listed towns, so an NPC whose town is not in TOWN_LIST makes it fall
  // short.
  EXPECT_EQ(npcs, platform::Xml::rows(launcher::Config::section("Npcs"), "Npc").size());
  EXPECT_EQ(TownType::getIdByType(TownType::TYPE_WORLD_BOSS).size(), 1u);
  const auto& first = NPCType::getNpcList(TownType::getIdBySign(TownType::YueHeCun));
  ASSERT_FALSE(first.empty());
  EXPECT_FALSE(first.front().field("visual").empty());
}

}  // namespace
}  // namespace town
