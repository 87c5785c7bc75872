/*
 * Checks the HUD's view: how player data, server messages, chat links and clicks turn into scene
 * effects, requests, questions and tips. Tests either write the local player data and call
 * updatePlayerData() themselves, or send a message from the scripted server and wait for it.
 * Outgoing requests are read back from that server, and between repeated ones the clock moves past
 * the repeat guard. Configuration has to be parsed before the init() call that reads it. Several
 * tables are static and outlast a test, so a test sets up those it needs.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "QueueFixture.h"
#include "ToolbarFixture.h"
#include "activity/ActivitiesView.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerData.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "character/VIPType.h"
#include "chat/ChatFormat.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "core/mvc/window/Layout.h"
#include "core/protocols/DataUtils.h"
#include "formation/Mod_Deploy.h"
#include "hud/EventQueueData.h"
#include "hud/FcuntionOpenType.h"
#include "hud/FunctionType.h"
#include "hud/QueueType.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/HeLuoMini.h"
#include "hud/toolbar/ToolBar.h"
#include "launcher/Config.h"
#include "launcher/SoundManager.h"
#include "mission/drama/DramaLevelTenView.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/system/Application.h"
#include "platform/system/Clipboard.h"
#include "platform/text/TextField.h"
#include "progress/HeLuoData.h"
#include "scene/Map.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "shell/tip/Tip.h"
#include "support/ReplyFrame.h"
#include "town/TownType.h"
#include "town/world/WorldView.h"
#include "ui/Menu.h"

namespace hud {
namespace {

using character::Mod_Player;
using Attr = character::PlayerDetailAttrEnum;
using Shown = testing::RecordingMap::Shown;

// Adds two ways to change the player, locally or through the server, and short access to the alert
// and to the player menu.
class ToolbarViewTest : public testing::ToolbarFixture {
 protected:
  // Writes into the local player data without any server message. Tests that use it to provoke a
  // gain call updatePlayerData() afterwards.
  void set(int attr, std::int64_t value) { data.player()->updateDetailAttr(attr, value); }
  // The player detail delta as the server pushes it, once its listeners ran.
  void push(const std::vector<character::PlayerDetailDelta::Attr>& attrs) {
    // The byte order is set before anything is written, because it applies to the numbers written
    // after it.
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    character::PlayerDetailDelta::write(body, kOwnGuid, attrs);
    int routed = 0;
    const core::DataListener counted([&routed] { ++routed; });
    data.patch(Mod_Player::Get_Player_Detail, counted);
    server.send(support::replyFrame(Mod_Player::Get_Player_Detail.protocol_res, body.bytes()));
    EXPECT_TRUE(waitFor([&routed] { return routed > 0; }));
    // The listener holds a reference to the local counter, so it has to be cancelled before this
    // method returns.
    data.cancelPatch(Mod_Player::Get_Player_Detail, counted);
  }
  // Gives an empty string when the alert has no text field of that name, so a comparison fails
  // instead of dereferencing null.
  std::string alertText() {
    const auto text = std::dynamic_pointer_cast<platform::TextField>(
        view->alert()->alert()->getChild("_content"));
    return text ? text->text() : std::string();
  }
  // Dispatches the click on the button itself, without the pointer, so the alert's place on the
  // stage does not matter.
  void answerYes() {
    view->alert()->alert()->getChild("_yes")->dispatchEvent(
        platform::Event(platform::MouseEvent::CLICK, true));
  }
  // The link texts of the last player menu.
  std::vector<std::string> menuLinks(const ToolbarView& toolbar) {
    std::vector<std::string> links;
    if (!toolbar.playerMenu()) return links;
    for (const auto& link : toolbar.playerMenu()->dataList) {
      links.push_back(std::any_cast<std::string>(link));
    }
    return links;
  }
};

// The rise is the difference between the old and the new amount: 350 - 100 = 250. The following
// drop to 300 adds no entry.
TEST_F(ToolbarViewTest, ACoinGainRisesOverTheSceneFromTheServersDetail) {
  const auto toolbar = hud();
  const auto map = enterScene();
  set(Attr::HUMAN_DETAIL_ATTR_MONEY, 100);
  // Setting the starting amount counted as a gain of its own, which is cleared here so that only
  // the pushed one shows.
  data.player()->moneyAdded = 0;
  push({{Attr::HUMAN_DETAIL_ATTR_MONEY, std::int64_t{350}}});
  EXPECT_EQ(map->shown, (std::vector<Shown>{{"铜钱+250", 0xFFFF00}}));
  EXPECT_EQ(data.player()->moneyAdded, 0) << "shown once";
  push({{Attr::HUMAN_DETAIL_ATTR_MONEY, std::int64_t{300}}});
  EXPECT_EQ(map->shown.size(), 1u) << "a fall shows nothing";
}

// A scene that hides item tips makes the gains collect in a cache of ten. Eleven rises of 10 are
// made, so the last finds the cache full.
TEST_F(ToolbarViewTest, GainsWaitWhileTheSceneHidesThemAndTheEleventhIsDropped) {
  const auto toolbar = hud();
  const auto map = enterScene();
  map->showItemTip(false);
  for (int i = 1; i <= 11; ++i) {
    set(Attr::HUMAN_DETAIL_ATTR_MONEY, i * 10);
    toolbar->updatePlayerData();
  }
  EXPECT_TRUE(map->shown.empty());
  EXPECT_EQ(toolbar->gainCache().size(), ToolbarView::GAIN_CACHE_SIZE);
  map->showItemTip(true);
  // One call empties the whole cache into the scene, oldest first, once the scene shows tips
  // again.
  toolbar->playNextRoleAttrTip();
  ASSERT_EQ(map->shown.size(), 10u);
  EXPECT_EQ(map->shown.front().text, "铜钱+10");
  EXPECT_EQ(map->shown.back().text, "铜钱+10") << "each rise is 10; the order holds";
  EXPECT_TRUE(toolbar->gainCache().empty());
}

// Without a current scene view a gain takes the same way through the cache as with a scene that
// hides it, and it comes out after the scene is entered.
TEST_F(ToolbarViewTest, AGainBeforeAnySceneViewIsCached) {
  const auto toolbar = hud();
  set(Attr::EXP, 40);
  toolbar->updatePlayerData();
  ASSERT_EQ(toolbar->gainCache().size(), 1u);
  const auto map = enterScene();
  toolbar->playNextRoleAttrTip();
  EXPECT_EQ(map->shown, (std::vector<Shown>{{"经验+40", 0x00FF00}}));
}

// The first refresh with a level runs the login unlock pass; the formation skill list is asked
// for once, at the first refresh that knows the role's model.
TEST_F(ToolbarViewTest, TheFirstRefreshRunsTheUnlockPassAndAsksForTheSkillListOnce) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><FunctionOpens><FunctionOpen id="1" icon="friend" level="10"/></FunctionOpens>)"
      R"(</Config>)");
  FcuntionOpenType::init();
  const auto toolbar = hud();
  auto& role = data.player()->roleInfo;
  // Level 12 is above the level 10 that the configuration asks for, so the unlock pass opens the
  // friend function.
  role.level = 12;
  const int skillList = formation::Mod_Deploy::GET_SKILL_LIST.protocol_req;
  // The requests up to a formation list request sent after them, by number.
  const auto sentBefore = [&] {
    // The marker request below is sent once for every use of this lambda. Moving past the repeat
    // guard keeps the second one from being dropped as a repeat.
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
    data.call(formation::Mod_Deploy::Deploy_List);
    std::vector<int> numbers;
    const auto listed = [&] {
      numbers.clear();
      for (const auto& request : requests()) numbers.push_back(request.number);
      return !numbers.empty() && numbers.back() == formation::Mod_Deploy::Deploy_List.protocol_req;
    };
    // The server reads on its own thread: the loop is woken in short steps.
    for (int i = 0; i < 500 && !listed(); ++i) loop.runUntil(listed, std::chrono::milliseconds(10));
    EXPECT_TRUE(listed());
    // Forgets what was read, so the next use reports only newer requests, and then takes the
    // marker itself off the list.
    server.clearReceived();
    numbers.pop_back();
    return numbers;
  };

  toolbar->updatePlayerData();
  EXPECT_TRUE(FunctionType::isOpened(FunctionType::Friend));
  EXPECT_EQ(sentBefore(), std::vector<int>{}) << "no model yet";
  role.modelId = 3;
  toolbar->updatePlayerData();
  // A second refresh with the model known must not ask again: the expected list holds the request
  // once.
  toolbar->updatePlayerData();
  EXPECT_EQ(sentBefore(), std::vector<int>{skillList});
}

// The unread count is kept even when the bubble may not show. The 2 given while the function is
// closed takes effect at a later relayout, without another switchBubble() call.
TEST_F(ToolbarViewTest, TheFriendBubbleStandsOverTheFriendButtonWhileTheFunctionIsOpen) {
  const auto toolbar = hud();
  const auto bubble = layout()->friendBubble();
  std::vector<std::string> opened;
  // The opened list is shared through static calls, so the test sets it empty instead of relying
  // on what stood there.
  FunctionType::updateOpenedList(opened);
  toolbar->switchBubble(2);
  EXPECT_FALSE(bubble->parent()) << "not while the friend function is closed";
  opened.push_back(FunctionType::Friend);
  FunctionType::updateOpenedList(opened);
  toolbar->newFunctionBar({"Body", "Pack", "Friend", "Practice", "QuestBtn"}, {});
  loop.advance(2000);
  toolbar->reposition();
  const auto friendButton = toolbar->functionBar()->getChild("_Friend");
  ASSERT_TRUE(friendButton && friendButton->visible());
  EXPECT_EQ(bubble->parent(), toolbar->functionBar()->content());
  // The bubble overlaps the button's right edge by 14.
  EXPECT_EQ(bubble->x(), friendButton->x() + friendButton->width() - 14);
  toolbar->switchBubble(0);
  EXPECT_FALSE(bubble->parent());
  toolbar->reposition();
  EXPECT_FALSE(bubble->parent()) << "a relayout applies the kept count";
}

// Unlike the friend bubble, this one is switched by a flag. It stands 7 left of and 6 above the
// button's corner and stays through a relayout until the flag is cleared.
TEST_F(ToolbarViewTest, TheFamilyBubbleStandsOverTheFamilyButtonWhileApplicantsWait) {
  const auto toolbar = hud();
  const auto bubble = layout()->factionBubble();
  toolbar->newFunctionBar({"Body", "Pack", "Faction", "Friend", "QuestBtn"}, {});
  loop.advance(2000);
  toolbar->reposition();
  const auto button = toolbar->functionBar()->getChild("_Faction");
  ASSERT_TRUE(button);
  toolbar->switchFactionBubble(true);
  EXPECT_EQ(bubble->parent(), toolbar->functionBar()->content());
  EXPECT_TRUE(bubble->visible());
  EXPECT_EQ(bubble->x(), button->x() - 7);
  EXPECT_EQ(bubble->y(), button->y() - 6);
  toolbar->reposition();
  EXPECT_TRUE(bubble->parent()) << "a relayout keeps it";
  toolbar->switchFactionBubble(false);
  EXPECT_FALSE(bubble->parent());
}

// The text names the value before the change and then the signed difference: 1000 to 950 gives
// "1000 -50", and back again gives "950 +50".
TEST_F(ToolbarViewTest, BattleStrengthIsShownBothWaysFromTheOldValue) {
  const auto toolbar = hud();
  const auto map = enterScene();
  set(Attr::BATTLE_STRENGTH, 1000);
  // Drops the change left by the first value, which would otherwise show as a gain.
  data.player()->allBattleStrengthAdded = 0;
  set(Attr::BATTLE_STRENGTH, 950);
  toolbar->updatePlayerData();
  set(Attr::BATTLE_STRENGTH, 1000);
  toolbar->updatePlayerData();
  EXPECT_EQ(map->shown,
            (std::vector<Shown>{{"战力:1000 -50", 0x00FFFF}, {"战力:950 +50", 0x00FFFF}}));
}

// Going from no level to 19 is the first knowledge of the level and plays nothing. The step from
// 19 to 20 plays once, and a refresh without a new level does not repeat it.
TEST_F(ToolbarViewTest, LevelUpPlaysOverTheScene) {
  const auto toolbar = hud();
  const auto map = enterScene();
  set(Attr::LEVEL, 19);
  toolbar->updatePlayerData();
  EXPECT_EQ(map->levelUps, 0) << "the first level is no level-up";
  set(Attr::LEVEL, 20);
  toolbar->updatePlayerData();
  EXPECT_EQ(map->levelUps, 1);
  EXPECT_TRUE(view->activities()->hasActivity("FamilyWar"));
  toolbar->updatePlayerData();
  EXPECT_EQ(map->levelUps, 1);
}

// The panel opens at level 3, and only when the dialog has allowed it, the step to that level has
// just been made and the chain is not finished. Each expectation takes one of these conditions
// away.
TEST_F(ToolbarViewTest, TheGoalChainPanelShowsFromItsOpeningLevelByItsRules) {
  const auto toolbar = hud();
  const auto layout = std::dynamic_pointer_cast<ToolBar>(toolbar->layout());
  ASSERT_NE(layout, nullptr);
  toolbar->functionBarVisible(false);  // the panel shows only beside the folded bar
  const auto panel = layout->heLuo()->content();
  // Sets two levels in a row, so that updateHeLuo() sees a step from one to the other and not just
  // a level.
  const auto shown = [&](int from, int to) {
    set(Attr::LEVEL, from);
    set(Attr::LEVEL, to);
    toolbar->updateHeLuo();
    return panel->visible();
  };
  EXPECT_FALSE(shown(1, 2)) << "below the opening level";
  EXPECT_FALSE(shown(2, 3)) << "reached before the dialog allowed it";
  data.heLuo()->canShow = true;
  EXPECT_TRUE(shown(2, 3));
  EXPECT_FALSE(shown(3, 4)) << "later only while the town is shown";
  platform::ByteArray done;
  done.setEndian(platform::Endian::Little);
  for (const std::int32_t value : {2, -1, 0}) done.writeInt(value);
  // Writing left the position at the end. The reader starts from the current position, so it is
  // put back to the beginning.
  done.setPosition(0);
  data.heLuo()->updateHeLuo(done);
  EXPECT_FALSE(shown(2, 3)) << "the whole chain is claimed";
}

// The wait is measured by a check that runs at intervals. At 179 s nothing has happened, and by
// 185 s one check past the limit has started the meditation.
TEST_F(ToolbarViewTest, IdleMeditationStartsOnlyAfterThreeMinutesFromLevelTwenty) {
  set(Attr::LEVEL, 20);
  const auto toolbar = hud();
  const auto map = enterScene();
  loop.advance(179000);
  EXPECT_EQ(map->practiceStarts, 0);
  loop.advance(6000);
  EXPECT_EQ(map->practiceStarts, 1) << "the first check after 180 s";
  // The movement restarts the wait. The steps below reach 6 + 174 = 180 s after it, still without
  // a start, and then 192 s, when another has happened.
  stage->input().pointerMove(5, 5);
  loop.advance(6000);
  EXPECT_EQ(map->practiceStarts, 1) << "a movement waits another 180 s";
  loop.advance(174000);
  EXPECT_EQ(map->practiceStarts, 1);
  loop.advance(12000);
  EXPECT_GE(map->practiceStarts, 2);
}

// Ten minutes hold more than three full waits, so the level alone keeps the meditation from
// starting.
TEST_F(ToolbarViewTest, IdleMeditationNeverStartsBelowLevelTwenty) {
  set(Attr::LEVEL, 19);
  const auto toolbar = hud();
  const auto map = enterScene();
  loop.advance(600000);
  EXPECT_EQ(map->practiceStarts, 0);
}

TEST_F(ToolbarViewTest, ThePracticeActionMeditatesThenPlaysTheStoryPanelWithoutAnAction) {
  const auto toolbar = hud();
  const auto map = enterScene();
  toolbar->onPractice();
  EXPECT_EQ(map->practiceStarts, 1);
  const auto panel = view->dramaLevelTen();
  // The panel's movie loads in the background, so its layout is null until the loop has run for a
  // while.
  ASSERT_TRUE(waitFor([&panel] { return panel->layout() != nullptr; }));
  EXPECT_TRUE(panel->inStage());
  // Plays the clip to its end at 30 frames a second, with 100 ms to spare. A clip of 60 frames
  // would take 2000 + 100 ms. The panel then leaves the stage by itself.
  loop.advance(panel->layout()->clip()->totalFrames() * 1000 / 30 + 100);
  EXPECT_FALSE(panel->inStage());
  EXPECT_EQ(map->practiceStarts, 1);
}

// The button acts as a switch: the first tap puts the world view on the stage, the second takes it
// off. Both are waited for, as neither has to be finished when the tap returns.
TEST_F(ToolbarViewTest, TheWorldButtonOpensTheWorldMapAndATapAgainClosesIt) {
  for (const char* stem : {"world", "map"}) {
    const std::string file = std::string("assets/") + stem + launcher::URI::MOVIE_SUFFIX;
    inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
  }
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><towns><town id="1" url="YueHeCun" type="0" lock="-1"/></towns></Config>)");
  // The town table is filled from the configuration set just before, so the order of the two
  // matters.
  town::TownType::init();
  bool loaded = false;
  view->loadResources({"World", "Map"},
                      std::make_shared<core::LoadResponder>([&] { loaded = true; }));
  ASSERT_TRUE(waitFor([&] { return loaded; }));
  scene::Map::install();
  ctrl.playerCtrl()->ownData = data.player();
  data.player()->townId = 1;
  const auto bar = layout();
  enterScene();
  const auto tapWorld = [&bar] {
    bar->otherBar()
        ->getChildByName("_WorldBtn")
        ->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  };
  const auto world = view->world();
  tapWorld();
  EXPECT_TRUE(waitFor([&world] { return world->inStage(); }));
  tapWorld();
  EXPECT_TRUE(waitFor([&world] { return !world->inStage(); }));
  // The scene map was registered with the Layout instance that all tests share, so it is taken out
  // again at the end.
  core::Layout::getInstance().delLayoutObject<scene::Map>();
}

// With a limit of 3 a day, three purchases lead to the question and no request, while two still
// send the request at once.
TEST_F(ToolbarViewTest, BuyingActionPointsAsksAboutVipOnlyPastTheDaysLimit) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(
      R"(<Config><Vips><Vip level="0" buyActionPointTimes="3"/></Vips></Config>)");
  character::VIPType::init();
  const auto toolbar = hud();
  data.player()->roleInfo.actionPointBuyTimes = 3;
  toolbar->buyPower();
  EXPECT_TRUE(view->alert()->boxVisible());
  EXPECT_EQ(alertText(), "次数已用完，查看VIP？");
  // Expecting none makes requestsOf() wait a short while, so a request still on its way would be
  // noticed.
  EXPECT_TRUE(requestsOf(Mod_Player::BUY_POWER.protocol_req, 0).empty());
  view->alert()->close();
  data.player()->roleInfo.actionPointBuyTimes = 2;
  toolbar->buyPower();
  EXPECT_EQ(requestsOf(Mod_Player::BUY_POWER.protocol_req, 1).size(), 1u);
}

// The remaining time is rounded up to whole minutes: 61000 ms is a little over one minute and
// costs 2, and 500 ms still costs 1. Only no time at all is free.
TEST_F(ToolbarViewTest, SpeedUpCostsAWholeIngotForEveryStartedMinute) {
  const std::pair<std::int64_t, std::int64_t> cases[] = {
      {61000, 2}, {60000, 1}, {59500, 1}, {500, 1}, {0, 0}};
  for (const auto& [left, cost] : cases) {
    EXPECT_EQ(ToolbarView::speedUpCost(left), cost) << left << " ms";
  }
}

TEST_F(ToolbarViewTest, AFreeSpeedUpIsSentAtOnceAndAPaidOneAfterTheQuestion) {
  const auto toolbar = hud();
  toolbar->speedUpQueue(7, 0);
  auto sent = requestsOf(Mod_Player::QueueAccelerate.protocol_req, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.readInt(), 7);
  EXPECT_FALSE(view->alert()->boxVisible());
  server.clearReceived();
  // Moves past the repeat guard, as the same request is sent a second time below.
  loop.advance(300);
  data.player()->roleInfo.gold = 5;
  toolbar->speedUpQueue(8, 61000);
  EXPECT_EQ(alertText(), "花费2元宝加速？");
  // Until the question is answered nothing has been sent. The queue's id goes out only after yes.
  EXPECT_TRUE(requestsOf(Mod_Player::QueueAccelerate.protocol_req, 0).empty());
  answerYes();
  sent = requestsOf(Mod_Player::QueueAccelerate.protocol_req, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.readInt(), 8);
}

// Sets up three queues: one with a target window, one that costs 50 to open and one without a
// condition. They are read by QueueType::init(), which therefore follows the configuration.
class ToolbarQueueTest : public ToolbarViewTest {
 protected:
  using Q = EventQueueData;
  ToolbarQueueTest() {
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config><Queues>
      <Queue id="1" type="0" bshow="1" targetui="nowhere" freeLinkName="建筑空闲"/>
      <Queue id="2" type="1" bshow="1" opentype="1" openvalue="50"/>
      <Queue id="3" type="0" bshow="1"/>
    </Queues><Vips><Vip level="0" queue="0"/></Vips></Config>)");
    QueueType::init();
    character::VIPType::init();
    // The open conditions read the player through its controller.
    ctrl.playerCtrl()->ownData = data.player();
  }
  // Whether the last tip shows the text.
  bool lastTip(const std::string& text) const {
    return !tips.empty() && tips.back().find(text) != std::string::npos;
  }
  // Finds the label by its queue's id and not by its place, since labels stand in sorted order.
  // Null when no label belongs to that id.
  std::shared_ptr<FunctionLinkLabel> label(int queueId) {
    for (const auto& made : layout()->queueLabels()) {
      if (made->EventId() == queueId) return made;
    }
    return nullptr;
  }
  void tap(const std::shared_ptr<FunctionLinkLabel>& target) {
    target->content()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  }
  // Returns the id in the one request of that kind, or -1 when there is none or more than one. It
  // also clears the server's record and passes the repeat guard, so calls can follow one another
  // directly.
  std::int32_t sentQueueId(const core::ActionRecord& request) {
    auto sent = requestsOf(request.protocol_req, 1);
    server.clearReceived();
    loop.advance(300);  // past the repeat guard
    return sent.size() == 1 ? sent[0].body.readInt() : -1;
  }
};

// Follows one server push through the row, the countdown and the speed-up price. Three labels are
// made, but only queue 1 is free, so the row holds one.
TEST_F(ToolbarQueueTest, APushFillsTheRowAndTheSecondTickCountsABusyQueueDownToItsSpeedUp) {
  const auto toolbar = hud();
  server.send(support::replyFrame(
      Mod_Player::QueueUpdate.protocol_res,
      testing::queueBody({{.id = 1, .type = 0, .status = Q::EM_QUEUE_FREE},
                          {.id = 2, .type = 1, .ms = 61000, .status = Q::EM_QUEUE_BUSY},
                          {.id = 3, .type = 0, .status = Q::EM_QUEUE_UNOPEND}})));
  ASSERT_TRUE(waitFor([&] { return layout()->queueLabels().size() == 3; }));
  EXPECT_EQ(toolbar->functionLinkLayer()->numChildren(), 1);

  // A second passes on the clock, and the tick then takes 61000 ms down to 60000. That is exactly
  // one minute, so the price asked below is 1 and no longer 2.
  loop.advance(1000);
  view->timerProcess();
  EXPECT_EQ(Q::getQueue(2)->LifeTime, 60000u) << "the tick writes the time back";
  data.player()->roleInfo.gold = 5;
  tap(label(2));
  EXPECT_EQ(alertText(), "花费1元宝加速？");
  answerYes();
  EXPECT_EQ(sentQueueId(Mod_Player::QueueAccelerate), 2);

  toolbar->onQueueBtnClick(404);  // no such queue: nothing
  EXPECT_FALSE(view->alert()->boxVisible());
  tap(label(1));  // a free queue's window the view lacks
  EXPECT_EQ(tips.size(), 1u);
}

// A queue without a condition is opened by a request at once. One with a price is asked about
// first.
TEST_F(ToolbarQueueTest, AnUnopenedQueueOpensAtOnceWithoutAConditionAndOnlyWhenMetWithOne) {
  const auto toolbar = hud();
  toolbar->onQueueOpenClick(3);
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_EQ(sentQueueId(Mod_Player::QueueOpen), 3);

  data.player()->roleInfo.gold = 5;
  toolbar->onQueueOpenClick(2);
  EXPECT_EQ(alertText(), "花费50元宝开启科技队列?");
  // The amount is checked after the answer and not before the question: with 5 against a price of
  // 50, yes leads to a tip and no request.
  answerYes();
  EXPECT_TRUE(lastTip("元宝不足"));
  EXPECT_TRUE(requestsOf(Mod_Player::QueueOpen.protocol_req, 0).empty());
  view->alert()->close();

  data.player()->roleInfo.gold = 60;
  toolbar->onQueueOpenClick(2);
  answerYes();
  EXPECT_EQ(sentQueueId(Mod_Player::QueueOpen), 2);
}

// The count of used answers equals the daily maximum, which is already enough for the refusal.
TEST_F(ToolbarQueueTest, TheQuizLinkIsRefusedOnceTodaysAnswersAreUsedUp) {
  const auto toolbar = hud();
  data.player()->roleInfo.answerNumUsed = character::PlayerData::Answer_Max_One_Day;
  toolbar->ShowQueueTargetUI("answer");
  EXPECT_TRUE(lastTip("今天答题次数已用完"));
}

// Three entries are there in any case; the friend function and private chat bring the menu to
// five.
TEST_F(ToolbarViewTest, APlayerLinkOpensItsMenuFiftyMillisecondsLater) {
  struct Case {
    bool friendOpen;
    bool privateChat;
    std::size_t entries;
  };
  const auto toolbar = hud();
  // The plain case has to come first, because private chat is enabled through a static call and
  // nothing here turns it off again.
  for (const Case& c : {Case{false, false, 3}, Case{true, true, 5}}) {
    std::vector<std::string> opened;
    if (c.friendOpen) opened.push_back(FunctionType::Friend);
    FunctionType::updateOpenedList(opened);
    if (c.privateChat) FunctionType::enable(FunctionType::PrivateSpeakEnabled);
    // Remembered to tell a new menu from the previous round's, which is still held while the delay
    // runs.
    const auto before = toolbar->playerMenu();
    toolbar->onTextLink("Player_0000000100000002_Name");
    loop.advance(49);
    EXPECT_EQ(toolbar->playerMenu(), before) << "not before 50 ms";
    loop.advance(1);
    ASSERT_NE(toolbar->playerMenu(), before);
    const auto links = menuLinks(*toolbar);
    ASSERT_EQ(links.size(), c.entries);
    EXPECT_EQ(links.front(), "SeeMsg_0000000100000002_2");
    EXPECT_EQ(links.back(), "CopyName_0000000100000002_Name");
    EXPECT_TRUE(shell::Tip::getInstance().hasOpened());
  }
}

// The first link waits out its 50 ms; a second one arriving after 20 ms neither replaces it nor
// opens later.
TEST_F(ToolbarViewTest, PlayerLinksOpenOneMenuForOthersOnly) {
  const auto toolbar = hud();
  toolbar->onTextLink(std::string("Player_") + kOwnGuid + "_Me");
  loop.advance(100);
  EXPECT_EQ(toolbar->playerMenu(), nullptr) << "the own name opens nothing";
  toolbar->onTextLink("Player_0000000100000002_First");
  loop.advance(20);
  toolbar->onTextLink("Player_0000000100000003_Second");
  loop.advance(30);
  const auto first = toolbar->playerMenu();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(menuLinks(*toolbar).front(), "SeeMsg_0000000100000002_2");
  loop.advance(100);
  EXPECT_EQ(toolbar->playerMenu(), first) << "the second tap is dropped";
  // This kind of link has a number after the name. The name's own underscore is kept, the 7 does
  // not become part of it, and the lookup link ends in 0 instead of 2.
  toolbar->onTextLink("PlayerSuperSport_0000000100000004_Arena_Name_7");
  loop.advance(50);
  const auto links = menuLinks(*toolbar);
  EXPECT_EQ(links.front(), "SeeMsg_0000000100000004_0");
  EXPECT_EQ(links.back(), "CopyName_0000000100000004_Arena_Name")
      << "a name holding the separator is joined back";
}

// The link names the item or pet first and its owner second, but the request carries the owner
// first. The number at the end tells them apart: 0 for an item, 1 for a pet.
TEST_F(ToolbarViewTest, ItemAndPetLinksAskForTheOwnersRecord) {
  const auto toolbar = hud();
  toolbar->onTextLink("Item_00000000000000aa_0000000100000002");
  loop.advance(50);
  auto asked = requestsOf(chat::Mod_Chat::GET_LINK_INFO.protocol_req, 1);
  ASSERT_EQ(asked.size(), 1u);
  using core::DataUtils;
  // Each read moves the position on, so the fields have to be read in the order in which they were
  // written.
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, asked[0].body).asText(), "0000000100000002");
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, asked[0].body).asText(), "00000000000000aa");
  EXPECT_EQ(asked[0].body.readInt(), 0);
  server.clearReceived();
  loop.advance(300);
  toolbar->onTextLink("Pet_00000000000000bb_0000000100000002");
  loop.advance(50);
  asked = requestsOf(chat::Mod_Chat::GET_LINK_INFO.protocol_req, 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, asked[0].body).asText(), "0000000100000002");
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, asked[0].body).asText(), "00000000000000bb");
  EXPECT_EQ(asked[0].body.readInt(), 1);
}

// Runs three menu links in turn. Looking up and adding send their request directly, while muting
// waits for an answer.
TEST_F(ToolbarViewTest, MenuLinksLookThePlayerUpAskHimAsAFriendAndMuteHimOnYes) {
  using core::DataUtils;
  const auto toolbar = hud();
  toolbar->onTextLink("SeeMsg_0000000100000002_0");
  auto asked = requestsOf(Mod_Player::Get_OtherPlayer_Detail.protocol_req, 1);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, asked[0].body).asText(), "0000000100000002");
  EXPECT_EQ(asked[0].body.readInt(), 0) << "the link's purpose";
  server.clearReceived();

  toolbar->onTextLink("AddFocus_0000000100000002_A_B");
  auto added = requestsOf(chat::Mod_Friend::FRINED_ACTION.protocol_req, 1);
  ASSERT_EQ(added.size(), 1u);
  // Skips the leading identifier, so that the reads below meet the action, the player and the
  // name.
  DataUtils::read(DataUtils::GuidUtil, added[0].body);
  EXPECT_EQ(added[0].body.readInt(), 0) << "an add to the friends";
  EXPECT_EQ(DataUtils::read(DataUtils::GuidUtil, added[0].body).asText(), "0000000100000002");
  // The name is sent in a field of fixed size and holds its underscore again after the link was
  // split at each one.
  EXPECT_EQ(added[0].body.readUTFBytes(DataUtils::SIZE32), "A_B");

  toolbar->onTextLink("Shield_0000000100000002_<b>N</b>");
  EXPECT_EQ(alertText(), "确定屏蔽<b>N</b>吗？") << "the name shows as typed";
  EXPECT_FALSE(chat::ChatFormat::isShield("0000000100000002"));
  answerYes();
  EXPECT_TRUE(chat::ChatFormat::isShield("0000000100000002"));
}

// A link opens only if its parts are plain and its last word names a known kind of battle. The
// rejected rows each break one rule: an ampersand, a slash, two dots, an unknown kind, or no kind
// at all.
TEST_F(ToolbarViewTest, ReportLinksOpenOnlyPlainAddressesOfAKnownBattleKind) {
  platform::Application app(loop);
  std::vector<std::string> opened;
  // Takes the place of starting a browser: it records the address, which is the last argument, and
  // reports success.
  app.setLauncher([&opened](const std::vector<std::string>& argv) {
    opened.push_back(argv.back());
    return true;
  });
  const auto toolbar = hud();
  toolbar->setApplication(&app);
  const std::string base = launcher::URI::clientUrl();
  const std::pair<const char*, bool> cases[] = {
      {"PlayReport_1_dom_a_b_War", true},    {"PlayReport_1_d&m_a_b_War", false},
      {"PlayReport_1_dom_a/x_b_War", false}, {"PlayReport_1_dom_.._b_War", false},
      {"PlayReport_1_dom_a_b_Evil", false},  {"PlayReport_1_dom_a_b", false},
  };
  for (const auto& [link, opens] : cases) {
    opened.clear();
    toolbar->onTextLink(link);
    EXPECT_EQ(opened.size(), opens ? 1u : 0u) << link;
  }
  toolbar->onTextLink("PlayReport_1_dom_a_b_War");
  ASSERT_EQ(opened.size(), 1u);
  // The parts go to different places: the kind and the domain into the query, and the two path
  // parts, joined by an underscore, behind the report folder.
  EXPECT_EQ(opened[0], base + "client/war.php?w=War&s=dom" + launcher::URI::reportDir() + "a_b");
}

// The clipboard gets the name exactly as it is in the link, underscore included. The tip shows the
// same name with its angle brackets turned into entities, so they appear as text.
TEST_F(ToolbarViewTest, CopyingANameCopiesItWholeAndNamesItEscaped) {
  platform::Application app(loop);
  const auto toolbar = hud();
  toolbar->setApplication(&app);
  toolbar->onTextLink("CopyName_0000000100000002_<b>A_B</b>");
  EXPECT_EQ(app.clipboard().text(), "<b>A_B</b>");
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_NE(tips[0].find("已复制：&lt;b&gt;A_B&lt;/b&gt;"), std::string::npos) << tips[0];
  EXPECT_EQ(tips[0].find("<b>A_B"), std::string::npos) << "the tip is HTML";
}

// The flag goes to the server as a number, true as 1, and the sound manager is checked after the
// server's detail has come back.
TEST_F(ToolbarViewTest, SoundSettingIsSentAndAppliedFromTheServersEcho) {
  const auto toolbar = hud();
  toolbar->soundMute(true);
  auto sent = requestsOf(Mod_Player::System_Setting.protocol_req, 1);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].body.readInt(), 1);
  push({{Attr::SOUND_MUTE, std::int64_t{1}}});
  EXPECT_EQ(launcher::SoundManager::mute(), 0);
  push({{Attr::SOUND_MUTE, std::int64_t{0}}});
  EXPECT_EQ(launcher::SoundManager::mute(), 1);
}

// The server's ripe and unripe results show and hide the badge beside the farm button.
TEST_F(ToolbarViewTest, TheRipeCropBadgeFollowsTheFarmResults) {
  const auto toolbar = hud();
  toolbar->newFunctionBar({"Body", "Pack", "Farm", "QuestBtn"}, {});
  // Gives the new bar time to settle before the badge is looked at.
  loop.advance(2000);
  const auto badge = toolbar->functionBar()->cropMatureMark();
  ASSERT_TRUE(badge);
  toolbar->cropMature(true);
  // Shown and hidden mean attached to and detached from the bar's content, so the parent is
  // checked and not the visible flag.
  EXPECT_EQ(badge->parent(), toolbar->functionBar()->content());
  EXPECT_TRUE(toolbar->cropMature());
  toolbar->cropMature(false);
  EXPECT_FALSE(badge->parent());
}

}  // namespace
}  // namespace hud
