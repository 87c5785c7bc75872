#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "TownFixture.h"
#include "core/mvc/window/Layout.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "launcher/InitLoadingView.h"
#include "mission/MissionType.h"
#include "platform/formats/Xml.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Task.h"
#include "town/NPCType.h"
#include "town/QuestType.h"
#include "town/quest/Quest.h"
#include "town/quest/QuestPhone.h"

namespace town::testing {

// The town fixture with the quest windows' stand-in movies in the package, the quest module
// bound and a small quest table: main quests 1, 3 and 4 (each after the one before, 4 at level
// 10) given by NPC 7 of town 1, the nameless side quest 2 given by NPC 9 of town 2, side
// quests 5, 6 and 10 given by NPC 8, and missions 101 (town 1), 102 (a hero mission of town
// 1) and 201 (town 2).
class QuestLogFixture : public TownFixture {
 protected:
  QuestLogFixture() {
    for (const char* stem : {"quest", "quest_phone", "world"}) packMovie(stem);
    Mod_Task::registerHandlers(data);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    QuestType::init();
    NPCType::init();
    mission::MissionType::init();
    core::LangManager::init(platform::Xml::parse(kLang));
    player()->level = 1;
    // The paged lists' page buttons come from the toolbar's movie, which the game holds.
    EXPECT_TRUE(loadResources({"ToolBar"}));
  }
  ~QuestLogFixture() override {
    core::Layout::getInstance().delLayoutObject<Quest>();
    core::Layout::getInstance().delLayoutObject<QuestPhone>();
  }

  // Enters town 1 and takes the loading window away, as the scene switch does.
  void enterTown() {
    enter(1);
    view->getView<launcher::InitLoadingView>()->close();
  }
  // Sends a reply of module 5 and waits until its parser has run.
  void quests(int number, const Bytes& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    const core::ActionRecord& record = number == 507   ? Mod_Task::UpdateTask
                                       : number == 511 ? Mod_Task::AcceptTask
                                                       : Mod_Task::UpdateTaskStatus;
    data.patch(record, counted);
    game.send(support::replyFrame(number, body));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    data.cancelPatch(record, counted);
  }
  // Operation result 20 for the quest, as the server confirms a give-up.
  void givenUp(std::int32_t questId) {
    platform::ByteArray body = littleEndian();
    body.writeInt(20);
    body.writeInt(questId);
    const std::size_t tipsBefore = tips.size();
    game.send(support::replyFrame(130, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return tips.size() > tipsBefore; }));
  }

  static constexpr const char* kConfig =
      R"(<Config><Quests>)"
      R"(<Quest id="1" type="1" level="1" preTaskId="-1" name="初入江湖" desc="&lt;a href=&quot;event:1,0&quot;&gt;村长&lt;/a&gt;的嘱托" accpetTaskNpcId="7" commitTaskNpcId="8" money="50" exp="0" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="2" type="3" level="1" preTaskId="-1" accpetTaskNpcId="9" commitTaskNpcId="9" exp="30" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="3" type="1" level="1" preTaskId="1" name="狼穴" accpetTaskNpcId="7" commitTaskNpcId="7" sceneID="101" monsterId="40" monsterName="野狼" monsterNum="3" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="4" type="1" level="10" preTaskId="3" name="出村" accpetTaskNpcId="7" commitTaskNpcId="7" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="5" type="3" level="1" preTaskId="-1" name="砍柴" accpetTaskNpcId="8" commitTaskNpcId="8" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="6" type="3" level="1" preTaskId="-1" name="挑水" accpetTaskNpcId="8" commitTaskNpcId="8" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(<Quest id="10" type="3" level="1" preTaskId="-1" name="采药" accpetTaskNpcId="8" commitTaskNpcId="8" monsterName="-1" copySceneId="-1" needItemId="-1" guideid="-1" pet="-1" skill="-1" pata="-1" matrixid="-1"/>)"
      R"(</Quests><Npcs>)"
      R"(<Npc id="7" townId="1" funcName="村长" Head="cunzhang" visual="NpcCunZhang" topicon="-1" x="501" z="401" quest="1,3"/>)"
      R"(<Npc id="8" townId="1" funcName="铁匠" Head="tiejiang" visual="NpcTieJiang" x="1000.7" z="300"/>)"
      R"(<Npc id="9" townId="2" funcName="&lt;b&gt;郎中" Head="langzhong" visual="NpcLangZhong" x="100" z="100" quest="2"/>)"
      R"(</Npcs><chapters>)"
      R"(<chapter id="101" name="狼穴" type="1" mapid="1"/>)"
      R"(<chapter id="102" name="英雄狼穴" type="2" mapid="1"/>)"
      R"(<chapter id="201" name="大梁城外" type="1" mapid="2"/>)"
      R"(</chapters><Scores/></Config>)";
  static constexpr const char* kLang =
      R"(<Language><Langs>)"
      R"(<Lang id="26"><text><![CDATA[提示]]></text></Lang>)"
      R"(<Lang id="1274"><text><![CDATA[英雄任务]]></text></Lang>)"
      R"(<Lang id="2368"><text><![CDATA[放弃任务成功]]></text></Lang>)"
      R"(<Lang id="3281"><text><![CDATA[加载任务]]></text></Lang>)"
      R"(<Lang id="3286"><text><![CDATA[当前任务]]></text></Lang>)"
      R"(<Lang id="3288"><text><![CDATA[找不到副本]]></text></Lang>)"
      R"(<Lang id="3774"><text><![CDATA[找不到界面：]]></text></Lang>)"
      R"(</Langs></Language>)";
};

}  // namespace town::testing
