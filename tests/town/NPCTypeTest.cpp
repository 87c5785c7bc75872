/*
 * Loads a small configuration written in the test and checks the two ways to look up an NPC: by
 * its id and by its town. Both tables are set up again before each test from the same XML. Lookups
 * hand out references, and the tests compare addresses to show that a repeated call gives the same
 * record or list.
 */
#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "platform/formats/Xml.h"
#include "town/NPCType.h"
#include "town/TownType.h"

namespace town {
namespace {

class NPCTypeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The rows hold the edge cases: id 7 twice in different towns, a negative id, a quoted name
    // and a town missing from the town table.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <towns><town id="1" url="YueHeCun"/><town id="2" url="ChangAn"/></towns>
      <Npcs>
        <Npc id="7" townId="1" funcName="村长" visual="NpcCunZhang" x="560" z="380"/>
        <Npc id="-2" townId="1" funcName="不该读到"/>
        <Npc id="8" townId="2" funcName="商人"/>
        <Npc id="9" townId="1" funcName='"老""王"'/>
        <Npc id="7" townId="2" funcName="第二个七"/>
        <Npc id="30" townId="6" funcName="无城之人"/>
      </Npcs></Config>)");
    TownType::init();
    NPCType::init();
  }
};

TEST_F(NPCTypeTest, AnNpcIsTheFirstRowOfItsIdReadOnceAsTexts) {
  const NPCType::Npc& head = NPCType::getNpc(7);
  EXPECT_EQ(head.townId, 1);
  EXPECT_EQ(head.field("funcName"), "村长");
  EXPECT_EQ(head.field("z"), "380");
  EXPECT_EQ(head.field("Head"), "");  // every attribute of the row's format is there
  EXPECT_EQ(head.attributes.size(), NPCType::DATA_FORMAT.size());
  EXPECT_EQ(&NPCType::getNpc(7), &head);
  // The outer quotes are dropped and the doubled quote inside becomes a single one.
  EXPECT_EQ(NPCType::getName(9), "老\"王");
  EXPECT_EQ(NPCType::getTownIdByNpcId(8), 2);
}

TEST_F(NPCTypeTest, TheGuardianAndIdsWithoutARowGiveEmptyRecords) {
  for (const int id : {NPCType::FAMILY_GUARD, 404}) {
    SCOPED_TRACE(id);
    const NPCType::Npc& npc = NPCType::getNpc(id);
    EXPECT_TRUE(npc.attributes.empty());
    EXPECT_EQ(npc.field("funcName"), "");
    EXPECT_EQ(NPCType::getName(id), "");
    // An empty record is kept as well, so asking again gives the same object.
    EXPECT_EQ(&NPCType::getNpc(id), &npc);
  }
}

TEST_F(NPCTypeTest, ATownListsItsNpcsInConfigurationOrderOnce) {
  const auto& first = NPCType::getNpcList(1);
  std::vector<int> ids;
  for (const auto& npc : first) ids.push_back(npc.id);
  EXPECT_EQ(ids, (std::vector<int>{7, -2, 9}));
  EXPECT_EQ(&NPCType::getNpcList(1), &first);
  ASSERT_EQ(NPCType::getNpcList(2).size(), 2u);
  // Town lists keep rows with a repeated id, although getNpc(7) finds only the first.
  EXPECT_EQ(NPCType::getNpcList(2)[1].field("funcName"), "第二个七");
  // NPC 30 names town 6, which the town table does not hold.
  EXPECT_TRUE(NPCType::getNpcList(6).empty());
  EXPECT_TRUE(NPCType::getNpcList(3).empty());
}

}  // namespace
}  // namespace town
