/*
 * Checks the condition texts, NPC lines, rewards and trace records that TaskData builds for a
 * quest id. The fixture replaces the shared configuration and binds the quest, NPC and mission
 * tables before each test, and the tests then call TaskData's static functions. The tests share
 * the same few rows, so a changed attribute can shift expectations in more than one of them. Link
 * targets tie the results together: the 1,101 in a condition text comes back from getTargetByStr
 * and as the label of the trace record.
 */
#include <map>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "mission/MissionType.h"
#include "platform/formats/Xml.h"
#include "town/NPCType.h"
#include "town/QuestFixture.h"
#include "town/QuestType.h"
#include "town/TaskData.h"

namespace town {
namespace {

using T = TaskData;

// Quests of every condition kind; unused conditions hold -1, as the rows must.
class QuestTextsTest : public ::testing::Test {
 protected:
  QuestTextsTest() {
    // Builds one Quest element from the attributes that matter to a case. Values are pasted in
    // without escaping, so they must not contain quotes, ampersands or angle brackets.
    const auto row = [](std::map<std::string, std::string> attributes) {
      for (const char* name : {"monsterName", "copySceneId", "needItemId", "guideid", "pet",
                               "skill", "pata", "matrixid", "commitTaskNpcId"}) {
        // try_emplace leaves a value the caller gave untouched, so -1 fills only the gaps. Without
        // it the attribute would read as an empty string, which counts as set, and the quest would
        // be taken for a monster quest.
        attributes.try_emplace(name, "-1");
      }
      std::string xml = "<Quest";
      for (const auto& [name, value] : attributes) xml += " " + name + "=\"" + value + "\"";
      return xml + "/>";
    };
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        "<Config><Quests>" +
        row({{"id", "2"},
             {"type", "1"},
             {"accpetTaskNpcId", "3"},
             {"sceneID", "101"},
             {"monsterId", "40"},
             {"monsterName", "野狼,狼王"},
             {"monsterNum", "0,3"},
             {"exp", "120"},
             {"money", "50"},
             {"gold", "0"}}) +
        row({{"id", "4"},
             {"type", "3"},
             {"guideid", "1"},
             {"taskTracking", "打开背包"},
             {"commitTaskNpcId", "2"}}) +
        row({{"id", "6"}, {"type", "2"}, {"pata", "12"}, {"Activity", "5"}}) +
        row({{"id", "7"},
             {"type", "4"},
             {"commitTaskNpcId", "3"},
             {"encourageItemId", "1,2,3"},
             {"encourageItemNum", "2"}}) +
        row({{"id", "9"}, {"type", "9"}}) +
        R"(<Quest id="10" type="3"/>)"
        R"(</Quests><Npcs>)"
        R"(<Npc id="2" townId="1" funcName="铁匠" Head="tiejiang"/>)"
        R"(<Npc id="3" townId="2" funcName="&lt;b&gt;信使" Head="xinshi"/>)"
        R"(</Npcs><chapters><chapter id="101" name="狼穴"/></chapters><Scores/></Config>)");
    // The tables are bound only after the new document is in place. The mission table is needed as
    // well, since the link text for scene 101 is the chapter's name.
    QuestType::init();
    NPCType::init();
    mission::MissionType::init();
  }
};

TEST_F(QuestTextsTest, ConditionTextsFollowTheFirstKindThatIsSet) {
  // Counts below 1 show the monster bare; the progress is 0 while the quest is not accepted.
  EXPECT_EQ(T::ConditionHTMLTextById(2),
            R"(去<a href="event:1,101">狼穴</a>击败<a href="event:1,101">野狼</a>)"
            R"(<a href="event:1,101">狼王</a> <a href="event:1,101">0/3</a> <br>)");
  // The guide quest's text is taken as it is, although a hand-in NPC is set.
  EXPECT_EQ(T::ConditionHTMLTextById(4), "打开背包<br>");
  // The tower text takes its floor from pata, here 12, while its link carries a fixed word instead
  // of an id.
  EXPECT_EQ(T::ConditionHTMLTextById(6), R"(<a href="event:2,towerExt">爬塔到达12层</a><br>)");
  // NPC names enter escaped.
  EXPECT_EQ(T::ConditionHTMLTextById(7), R"(送信给<a href="event:0,3">&lt;b&gt;信使</a><br>)");
  // Quest 9 has a row but no condition set, and id 404 below has no row at all; both give an empty
  // text.
  EXPECT_EQ(T::ConditionHTMLTextById(9), "");
  // A row without monsterName counts as a monster quest: its name reads "", not -1.
  EXPECT_EQ(T::ConditionHTMLTextById(10), R"(去<a href="event:1,"></a>击败<br>)");
  EXPECT_EQ(T::ConditionHTMLTextById(404), "");
  // getTargetByStr returns what follows "event:" in a link, here 1,101. The text of quest 4 holds
  // no link, so its target is empty.
  EXPECT_EQ(T::getTargetByStr(T::ConditionHTMLTextById(2)), "1,101");
  EXPECT_EQ(T::getTargetByStr(T::ConditionHTMLTextById(4)), "");
}

TEST_F(QuestTextsTest, PrefixesNpcLinesAndRewards) {
  const struct {
    int id;
    const char* prefix;
  } prefixes[] = {{2, "[主]"}, {6, "[活动]"}, {4, "[支]"}, {7, "[精]"}, {9, ""}, {404, ""}};
  // The prefix follows the type attribute: 1, 2, 3 and 4 have one each, while the unknown type 9
  // and the missing quest get an empty string.
  for (const auto& c : prefixes) EXPECT_EQ(T::getTypeDesById(c.id), c.prefix) << c.id;

  EXPECT_EQ(T::accpetNpcHTMLTextById(2), R"(发布任务NPC:<a href="event:0,3">&lt;b&gt;信使</a> )");
  EXPECT_EQ(T::commitNpcHTMLTextById(4), R"(完成任务NPC:<a href="event:0,2">铁匠</a> )");
  EXPECT_NE(T::getNpcIconById(2).find("icons/npc_dialog/tiejiang"), std::string::npos);

  // The row also sets gold to 0, and a reward of 0 leaves no entry in the line.
  EXPECT_EQ(T::getQuestAwardById(2), R"(经验 <font color="#00FF00">120</font>  )"
                                     R"(银币 <font color="#00FF00">50</font>  )");
  EXPECT_EQ(T::getQuestAwardById(6), R"(活力 <font color="#00FF00">5</font>  )");
  // Only items: "物品" once, the first encourageItemNum names run together (none known here).
  EXPECT_EQ(T::getQuestAwardById(7), R"(物品 <font color="#00FF00"></font>  )");
  EXPECT_EQ(T::getQuestAwardById(404), "");
}

// The number before the comma in a label tells the kind of target: 1,101 fills missionId with 101,
// and 0,3 fills npcId with 3. The tower label fills neither id but sets a text.
TEST_F(QuestTextsTest, TraceRecordsLeadByTheConditionKind) {
  const struct {
    int id;
    std::string label;
    std::string icon;
    std::optional<int> npc;
    std::optional<int> mission;
    std::string text;
  } cases[] = {
      {2, "1,101", "-1", std::nullopt, 101, ""},  // a mission without icon
      {4, "", "", std::nullopt, std::nullopt, ""},
      {6, "2,towerExt", "icons/task/pata.png", std::nullopt, std::nullopt, "昊天塔"},
      {7, "0,3", "icons/npc_dialog/xinshi", 3, std::nullopt, ""},
      {404, "", "", std::nullopt, std::nullopt, ""},
  };
  for (const auto& c : cases) {
    const T::TraceInfo info = T::getOneTaskInfo(c.id);
    // The id asked for is kept even for 404, which has no row, so a filled questid does not prove
    // that the quest exists.
    EXPECT_EQ(info.questid, c.id);
    EXPECT_EQ(info.label, c.label) << c.id;
    // The icon is compared as a substring, so the path may carry more around the expected part.
    EXPECT_NE(info.icon.find(c.icon), std::string::npos) << c.id << " " << info.icon;
    EXPECT_EQ(info.npcId, c.npc) << c.id;
    EXPECT_EQ(info.missionId, c.mission) << c.id;
    EXPECT_EQ(info.text, c.text) << c.id;
  }
}

}  // namespace
}  // namespace town
