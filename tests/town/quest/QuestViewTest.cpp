#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QuestLogFixture.h"
#include "core/mvc/window/DelayType.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/ChooseMissionView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/TextEvent.h"
#include "platform/text/TextField.h"
#include "town/QuestFixture.h"
#include "town/quest/QuestLeaf.h"
#include "town/quest/QuestNode.h"
#include "town/quest/QuestPhoneView.h"
#include "town/quest/QuestTree.h"
#include "town/quest/QuestView.h"
#include "town/world/WorldView.h"
#include "ui/Image.h"
#include "ui/ScrollBar.h"
#include "ui/TxtComponent.h"

namespace town {
namespace {

using test::questRecord;
using test::questState;

// The quest log over the stand-in movie and its way finding, with the quest pushes and the
// give-up on a loopback connection to the scripted server.
class QuestViewTest : public testing::QuestLogFixture {
 protected:
  std::shared_ptr<QuestView> log() { return view->Quest(); }
  std::shared_ptr<Quest> window() { return log()->layoutObject(); }
  void open() { showWindow(*log()); }
  std::string text(const char* child) {
    const auto object = window()->getChild(child);
    if (const auto label = std::dynamic_pointer_cast<ui::TxtComponent>(object))
      return label->text();
    return std::dynamic_pointer_cast<platform::TextField>(object)->text();
  }
  bool shown(const char* child) { return window()->getChild(child)->visible(); }
  // The quest ids of the tree's rows, group by group.
  std::vector<int> rows() {
    std::vector<int> ids;
    for (const auto& node : window()->tree()->nodes()) {
      for (const auto& entry : node->dataProvider()->value) ids.push_back(entry.quest_id);
    }
    return ids;
  }
  void link(const char* child, const std::string& target) {
    platform::TextEvent event(platform::TextEvent::LINK, target, true);
    window()->getChild(child)->dispatchEvent(event);
  }
  std::shared_ptr<mission::ChooseMissionView> chooser() {
    return view->getView<mission::ChooseMissionView>();
  }
};

TEST_F(QuestViewTest, WithoutAcceptedQuestsTheLogShowsFourEmptyGroupsAndAnEmptyDetail) {
  quests(507, questState({}, {}, {}));
  open();
  ASSERT_EQ(window()->tree()->nodes().size(), 4u);
  EXPECT_TRUE(rows().empty());
  EXPECT_EQ(window()->currentLable(), "accepted");
  for (const char* child : {"_Title", "_Description", "_ConditionContent", "_AwardContent"}) {
    EXPECT_EQ(text(child), "") << child;
  }
  EXPECT_FALSE(shown("_AcceptBtn"));
  EXPECT_FALSE(shown("_AbortBtn"));
  const double heading = window()->tree()->nodes()[0]->heading()->height();
  EXPECT_DOUBLE_EQ(window()->tree()->nodes()[0]->Height(), 2 * heading + QuestLeaf::OffY);
  EXPECT_FALSE(window()->scrollBar()->visible());
}

TEST_F(QuestViewTest, TheFirstQuestsDetailShowsAndOnlyTheRequirementAnswersLinks) {
  quests(507, questState({questRecord(1, 1, 1)}, {}, {}));
  open();
  EXPECT_EQ(rows(), std::vector<int>{1});
  EXPECT_EQ(window()->questId(), 1);
  EXPECT_EQ(text("_Title"), "任务：初入江湖");
  EXPECT_EQ(text("_ConditionTitle"), "任务需求");
  EXPECT_EQ(text("_ConditionContent"), "发布任务NPC:村长 完成任务NPC:铁匠 \n送信给铁匠\n");
  const std::string condition =
      std::dynamic_pointer_cast<platform::TextField>(window()->getChild("_ConditionContent"))
          ->htmlText();
  EXPECT_NE(condition.find("<u>"), std::string::npos) << condition;  // the links' style
  EXPECT_EQ(text("_AwardContent"), "银币 50  ");                     // exp 0 shows nothing
  EXPECT_TRUE(shown("_AbortBtn"));
  EXPECT_FALSE(shown("_AcceptBtn"));
  // A mission link naming mission 0 tips; the same link in the description does nothing.
  link("_Description", "1,0");
  EXPECT_TRUE(tips.empty());
  link("_ConditionContent", "1,0");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("找不到副本"), std::string::npos);
}

TEST_F(QuestViewTest, TheAcceptableTabOffersAcceptForANewQuestAndANamelessQuestHasABareTitle) {
  quests(507, questState({}, {}, {}));
  open();
  tap(window()->getChild("_AcceptableBtn"));
  EXPECT_EQ(window()->currentLable(), "acceptable");
  const auto frame = [&](const char* tab) {
    return std::dynamic_pointer_cast<platform::MovieClip>(window()->getChild(tab))->currentFrame();
  };
  EXPECT_EQ(frame("_AcceptableBtn"), 2);
  EXPECT_EQ(frame("_AcceptedBtn"), 1);
  auto ids = rows();
  std::sort(ids.begin(), ids.end());
  EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 6, 10}));
  EXPECT_TRUE(shown("_AcceptBtn"));
  EXPECT_FALSE(shown("_AbortBtn"));
  // The side quest's row: no name, and its giver's name escaped into the text.
  const auto& side = *window()->tree()->nodes()[2];
  const auto& entries = side.dataProvider()->value;
  const auto nameless = std::find_if(entries.begin(), entries.end(),
                                     [](const auto& entry) { return entry.quest_id == 2; });
  ASSERT_NE(nameless, entries.end());
  tap(side.heading()->content());
  tap(side.leaves()[static_cast<std::size_t>(nameless - entries.begin())]->content());
  EXPECT_EQ(window()->questId(), 2);
  EXPECT_EQ(text("_Title"), "任务：");
  EXPECT_NE(text("_ConditionContent").find("<b>郎中"), std::string::npos);
  // The selected tab only confirms itself.
  tap(window()->getChild("_AcceptableBtn"));
  EXPECT_EQ(window()->questId(), 2);
}

TEST_F(QuestViewTest, PushesLeaveTheOpenLogAndAConfirmedGiveUpRedrawsIt) {
  quests(507, questState({questRecord(1, 1, 1), questRecord(3, 1, 1)}, {}, {}));
  open();
  EXPECT_EQ(rows(), (std::vector<int>{1, 3}));
  quests(511, questRecord(2, 3, 1));
  EXPECT_EQ(rows(), (std::vector<int>{1, 3}));
  game.clearReceived();
  tap(window()->getChild("_AbortBtn"));
  platform::ByteArray body = littleEndian();
  body.writeInt(1);
  const Bytes canceled = request(510, body);
  ASSERT_TRUE(game.waitForBytes(loop, canceled.size()));
  EXPECT_EQ(game.received(), canceled);
  EXPECT_EQ(rows(), (std::vector<int>{1, 3}));  // nothing changes before the server answers
  givenUp(1);
  EXPECT_EQ(rows(), (std::vector<int>{3, 2}));
  EXPECT_EQ(window()->questId(), 3);
  EXPECT_EQ(text("_Title"), "任务：狼穴");
  // Closing keeps the window for the next opening.
  const auto kept = window();
  tap(kept->getChild("_AcceptedBtn"));
  log()->close();
  EXPECT_FALSE(log()->inStage());
  open();
  EXPECT_EQ(window(), kept);
}

TEST_F(QuestViewTest, WayFindingWalksInTownTravelsForOtherTownsAndOpensWindowsByName) {
  quests(507, questState({}, {}, {}));
  // Outside any scene nothing moves and nothing waits.
  log()->WayFinding("0,7");
  EXPECT_FALSE(town->npcTarget());
  enterTown();
  log()->WayFinding("0,7");
  EXPECT_EQ(town->npcTarget(), 7);
  // Another town's NPC: the walk waits for the town, and the world map travels there.
  log()->WayFinding("0,9");
  EXPECT_TRUE(view->hasDelayed(core::DelayType::WayFinding));
  EXPECT_TRUE(waitFor([&] { return view->world()->inStage(); }));
  // A travel that ends in another town than the target walks nowhere.
  view->triggerDelayed({core::DelayType::WayFinding});
  EXPECT_EQ(town->npcTarget(), 7);
  // A window by its getter name; an unknown name tips.
  log()->WayFinding("2,Quest");
  EXPECT_TRUE(waitFor([&] { return log()->inStage(); }));
  log()->WayFinding("2,nowhere");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("提示"), std::string::npos);
  // An NPC that the table lacks leads nowhere.
  log()->WayFinding("0,404");
  EXPECT_EQ(town->npcTarget(), 7);
}

TEST_F(QuestViewTest, MissionLinksMarkTheChooserAndHeroMissionsOnlyOpenIt) {
  enterTown();
  // A normal mission of this town, a trailing empty part ignored: the chooser is told the
  // mission and the player walks to the portal.
  log()->WayFinding("1,101,");
  EXPECT_EQ(chooser()->markedMission(), 101);
  EXPECT_EQ(chooser()->markedText(), "当前任务");
  // A hero mission opens the chooser on hero missions of its town, marked.
  log()->WayFinding("1,102");
  EXPECT_EQ(chooser()->missionType, mission::ChooseMissionView::HERO);
  EXPECT_EQ(chooser()->currTownId(), 1);
  EXPECT_EQ(chooser()->markedMission(), 102);
  EXPECT_EQ(chooser()->markedText(), "英雄任务");
  ASSERT_TRUE(waitFor([&] { return missionListAsked(); }));
  answerMissionList();
  EXPECT_TRUE(waitFor([&] { return chooser()->inStage(); }));
  // While the chooser is open a normal mission of this town changes nothing.
  log()->WayFinding("1,101");
  EXPECT_EQ(chooser()->markedMission(), 102);
  // Another town's mission waits for that town.
  log()->WayFinding("1,201");
  EXPECT_TRUE(view->hasDelayed(core::DelayType::MoveToPortal));
  // Mission 0 tips and moves nothing.
  log()->WayFinding("1,0");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("找不到副本"), std::string::npos);
}

TEST_F(QuestViewTest, AcceptWalksToTheGiverAndTheLogStaysOpen) {
  quests(507, questState({}, {}, {}));
  enterTown();
  open();
  tap(window()->getChild("_AcceptableBtn"));
  tap(window()->tree()->nodes()[0]->leaves()[0]->content());  // main quest 1, NPC 7's
  tap(window()->getChild("_AcceptBtn"));
  EXPECT_EQ(town->npcTarget(), 7);
  EXPECT_TRUE(log()->inStage());
}

TEST_F(QuestViewTest, TheHudsTraceButtonFollowsTheQuestToFollowOrTips) {
  enterTown();
  const auto trace = [this] {
    tips.clear();
    view->toolbar()->onQuestTraceBtn();
  };
  // An acceptable main quest leads to its giver.
  quests(507, questState({}, {}, {}));
  trace();
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(town->npcTarget(), 7);
  // Only the next main quest, at level 10: the level is too low.
  quests(507, questState({}, {}, {1, 2, 3, 5, 6, 10}));
  trace();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("您的等级不足!"), std::string::npos);
  // Nothing at all.
  player()->level = 70;
  quests(507, questState({}, {}, {1, 2, 3, 4, 5, 6, 10}));
  trace();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("目前没有任务"), std::string::npos);
}

TEST_F(QuestViewTest, QuestPushesGiveTheShownTownsNpcsTheirMarks) {
  enterTown();
  view->toolbar()->init();
  // The mark picture over an NPC, named after the mark; none for no mark.
  const auto mark = [this](int npc) {
    const auto layer = town->getNPCHeadIcon(npc);
    for (int i = layer->numChildren() - 1; i >= 0; --i) {
      const auto image = std::dynamic_pointer_cast<ui::Image>(layer->getChildAt(i));
      if (image && image->url) return image->url->substr(image->url->rfind('/') + 1);
    }
    return std::string();
  };
  const std::string suffix = launcher::URI::MOVIE_SUFFIX;
  // Quest 1, given by NPC 7 and handed in to NPC 8: to take, in progress, given up.
  quests(507, questState({}, {}, {}));
  EXPECT_EQ(mark(7), "0" + suffix);
  quests(511, questRecord(1, 1, 1));
  EXPECT_EQ(mark(7), "");
  EXPECT_EQ(mark(8), "1" + suffix);
  givenUp(1);
  EXPECT_EQ(mark(7), "0" + suffix);
  EXPECT_EQ(mark(8), "");
}

}  // namespace
}  // namespace town
