/*
 * Checks how QuestType turns the configuration into records: lookup by id, selection by level and
 * the reset by init. The fixture loads the shared quest chain before each test, so a test may
 * replace the document without disturbing the next one. Several checks compare addresses, because
 * callers are handed references and pointers to the table's own records, not copies.
 */
#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "town/QuestFixture.h"
#include "town/QuestType.h"

namespace town {
namespace {

class QuestTypeTest : public ::testing::Test {
 protected:
  QuestTypeTest() { test::loadQuestConfig(); }
};

TEST_F(QuestTypeTest, RowsAreReadOnceAndAMissingIdGivesOneEmptyRecord) {
  const QuestType::Record& quest = QuestType::getQuest(2);
  EXPECT_EQ(quest.at("name"), "小试身手");
  EXPECT_EQ(quest.at("preTaskId"), "1");
  // The row of quest 2 leaves out some attributes, yet its record has an entry for every field of
  // the format, so at() does not throw for those.
  EXPECT_EQ(quest.size(), QuestType::Quest_DATA_FORMAT.size());
  // A missing attribute reads as "", so a quest without monsterName counts as a monster quest.
  EXPECT_EQ(quest.at("monsterName"), "");
  EXPECT_FALSE(QuestType::unset(quest, "monsterName"));
  EXPECT_EQ(QuestType::number(quest, "preTaskId"), 1);
  // Quest 1 holds -1 here, which is what unset looks for; an empty string is not unset.
  EXPECT_TRUE(QuestType::unset(QuestType::getQuest(1), "preTaskId"));
  EXPECT_EQ(&QuestType::getQuest(2), &quest);

  const QuestType::Record& none = QuestType::getQuest(99);
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(&QuestType::getQuest(98), &none);
  // number gives 0 for a field the record lacks, where at() would throw on the empty record.
  EXPECT_EQ(QuestType::number(none, "level"), 0);

  EXPECT_EQ(QuestType::getQuestDialog(1).at("answer1"), "好的");
  EXPECT_EQ(QuestType::getQuestDialog(1).size(), QuestType::QuestDialog_DATA_FORMAT.size());
  EXPECT_TRUE(QuestType::getQuestDialog(2).empty());
}

TEST_F(QuestTypeTest, LevelListsGoUpToTheLevelOrTheIntervalHighestIdFirst) {
  const auto ids = [](const std::vector<const QuestType::Record*>& list) {
    std::vector<int> out;
    for (const QuestType::Record* quest : list) out.push_back(QuestType::number(*quest, "id"));
    return out;
  };
  EXPECT_EQ(ids(QuestType::getQuestListByLevel(0)), (std::vector<int>{}));
  EXPECT_EQ(ids(QuestType::getQuestListByLevel(2)), (std::vector<int>{5, 3, 2, 1}));
  EXPECT_EQ(ids(QuestType::getQuestListByLevel(7)), (std::vector<int>{116, 12, 5, 3, 2, 1}));
  // The second argument widens the limit: 7 + 3 = 10 lets in quest 8 of level 10. Predecessors
  // play no part, as quest 2 is listed although it follows quest 1.
  EXPECT_EQ(ids(QuestType::getQuestListByLevel(7, 3)), (std::vector<int>{116, 12, 8, 5, 3, 2, 1}));
  // The list hands out the records of getQuest.
  EXPECT_EQ(QuestType::getQuestListByLevel(1).back(), &QuestType::getQuest(1));
}

TEST_F(QuestTypeTest, ANewDocumentForgetsTheRecordsReadBefore) {
  // This first read matters: it makes the table hold a record of quest 1 that init then has to
  // drop.
  EXPECT_EQ(QuestType::getQuest(1).at("name"), "初入江湖");
  launcher::Config::GAME_CONFIG() =
      platform::Xml::parse(R"(<Config><Quests><Quest id="1" name="新"/></Quests></Config>)");
  QuestType::init();
  EXPECT_EQ(QuestType::getQuest(1).at("name"), "新");
  EXPECT_TRUE(QuestType::getQuestDialog(1).empty());
}

}  // namespace
}  // namespace town
