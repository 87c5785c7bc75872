/*
 * Runs the chooser through its whole exchange with a scripted server: show() asks for a mission
 * list, a test checks that request and answers it, and only then does the window open. The fixture
 * supplies the language texts, the town and mission tables, the player and the services for tips,
 * ingots and the town check. sent() reads exactly one request and clears it, nothingSent() proves
 * that none went out, and open() joins asking, answering and waiting. Requests must be read in
 * step with the taps that cause them, or the next check meets the wrong count.
 */
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "challenge/SaoDangData.h"
#include "challenge/SaoDangHeroView.h"
#include "character/Mod_Player.h"
#include "character/VIPType.h"
#include "commerce/VipView.h"
#include "core/protocols/DataUtils.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "mission/ChooseMission.h"
#include "mission/ChooseMissionView.h"
#include "mission/MissionController.h"
#include "mission/MissionData.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/formats/Xml.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/TownType.h"

namespace mission {
namespace {

// A mission list entry: id, status, grade, hero refreshes left.
struct Entry {
  // The fields stand in the order in which answer() writes them: the id as an int32, the rest as
  // one byte apiece.
  int id;
  // 1 when the mission can be fought, 0 when it is used up.
  int status;
  // 0 means never finished, which keeps a mission out of the sweep.
  int grade;
  int left;
};

// The chooser over the built stand-in movie and a loopback connection to the scripted server:
// town 1 holds two normal missions; the hero towns open to the level-45 player are 2 (lock 20,
// missions 2101 and 2102) and 5 (lock 40, mission 5101), so their ids are not neighbours.
class ChooseMissionViewTest : public shell::testing::WindowFixture {
 protected:
  ChooseMissionViewTest() {
    for (const char* stem : {"choose_mission", "saodang_hero"}) packMovie(stem);
    // Supplies the texts the tests compare against. In entries 1277 and 1278 the mark $<1> is
    // replaced by the price.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="1274"><text><![CDATA[任务副本]]></text></Lang>
      <Lang id="1275"><text><![CDATA[掉落副本]]></text></Lang>
      <Lang id="1277"><text><![CDATA[花费$<1>元宝刷新？]]></text></Lang>
      <Lang id="1278"><text><![CDATA[花费$<1>元宝重置？]]></text></Lang>
      <Lang id="1280"><text><![CDATA[次数已用完]]></text></Lang>
      <Lang id="1281"><text><![CDATA[没有可扫荡的副本]]></text></Lang>
      <Lang id="1282"><text><![CDATA[没有英雄城镇]]></text></Lang>
      <Lang id="1283"><text><![CDATA[太频繁]]></text></Lang>
      <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
    </Langs></Language>)"));
    // Town 3 is within the player's level but has no type 2 chapter, so it is not a hero town.
    // That leaves a gap between 2 and 5, which exposes any paging done by adding to or subtracting
    // from the id.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><towns>)"
        R"(<town id="1" name="月河村" url="YueHeCun" type="0" lock="-1"/>)"
        R"(<town id="2" name="长安城" url="ChangAn" type="0" lock="20"/>)"
        R"(<town id="3" name="大梁城" url="DaLiang" type="0" lock="15"/>)"
        R"(<town id="5" name="天外村" url="TianWaiCun" type="0" lock="40"/></towns>)"
        R"(<chapters>)"
        R"(<chapter id="1101" name="狼穴" url="m1101" type="1" mapid="1" item="-1"/>)"
        R"(<chapter id="1102" name="山寨" url="m1102" type="1" mapid="1" item="-1"/>)"
        R"(<chapter id="2101" name="英雄一" url="m2101" type="2" mapid="2" item="-1"/>)"
        R"(<chapter id="2102" name="英雄二" url="m2102" type="2" mapid="2" item="-1"/>)"
        R"(<chapter id="5101" name="英雄三" url="m5101" type="2" mapid="5" item="-1"/>)"
        R"(</chapters><CopySceneMonsters/><Scores/>)"
        R"(<Vips><Vip level="0" heroMissionTimesAddition="0"/>)"
        R"(<Vip level="3" heroMissionTimesAddition="3"/></Vips></Config>)");
    // The tables are built from the config and so come after it; the mission names and town locks
    // in the tests are the ones given there.
    town::TownType::init();
    character::VIPType::init();
    MissionType::init();
    auto services = core::View::Services{};
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    // Reads ingots at the time of the call, so a test can change the purse between two taps.
    services.playerAmounts = [this] { return core::View::PlayerAmounts{0, ingots, 0}; };
    view->setServices(std::move(services));
    core::PopUp::Services layer;
    // Lets a test take the town off the stage through townShown, also after the fixture is built.
    layer.townInStage = [this] { return townShown; };
    popup().setServices(std::move(layer));
    auto& player = *ctrl.playerCtrl()->ownData;
    player.townId = 1;
    player.vipLevel = 3;
    player.roleInfo.level = 45;
    player.roleInfo.actionPoint = 60;
    // The controller and the data layer share one mission object, so what a reply stores is what
    // the chooser reads.
    ctrl.missionCtrl()->ownData = data.mission();
    data.registerTables();
    // Connects last, when the tables and listeners are set up.
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~ChooseMissionViewTest() override {
    chooser()->close();
    // Lets go of the shared mission data before the base fixture is torn down.
    ctrl.missionCtrl()->ownData = nullptr;
  }

  std::shared_ptr<ChooseMissionView> chooser() { return view->chooseMission(); }
  // The one request sent since the last clear, as number and int32 fields.
  std::vector<int> sent() {
    // Waits for 7 bytes ahead of the body and 8 of body, the two int32 fields that the requests
    // read here carry.
    EXPECT_TRUE(game.waitForBytes(loop, 7 + 8));
    const auto requests = support::splitRequests(game.received());
    game.clearReceived();
    EXPECT_EQ(requests.size(), 1u);
    // EXPECT does not stop the function, so this return keeps the next lines from indexing an
    // empty list.
    if (requests.size() != 1) return {};
    platform::ByteArray body = requests[0].body;
    body.setEndian(platform::Endian::Little);
    std::vector<int> fields{requests[0].number};
    while (body.bytesAvailable() >= 4) fields.push_back(body.readInt());
    return fields;
  }
  // Nothing went out before a marker request that this sends (one no code here sends).
  bool nothingSent() {
    // Requests travel in order on one connection. If the marker is the first to arrive, nothing
    // was sent before it, and no waiting time has to be guessed.
    return support::onlyMarkerSent(loop, data, game, character::Mod_Player::RequestActiveValue, {},
                                   core::FrameHeader::SIZE);
  }
  // Answers a list request and waits until its listeners ran.
  void answer(const std::vector<Entry>& entries) {
    platform::ByteArray body;
    body.setEndian(platform::Endian::Little);
    // The reply is little endian: an int32 count, then 7 bytes per entry, so two entries make 4 +
    // 14 = 18 bytes.
    body.writeInt(static_cast<int>(entries.size()));
    for (const Entry& e : entries) {
      body.writeInt(e.id);
      body.writeByte(e.status);
      body.writeByte(e.grade);
      body.writeByte(e.left);
    }
    int heard = 0;
    // A listener of the helper's own, which shows that the reply has arrived and been handed out.
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(Mod_Mission::Get_Mission_List, counted);
    game.send(support::replyFrame(Mod_Mission::Get_Mission_List.protocol_res, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    // The listener refers to the local counter, so it has to go before the function returns.
    // Removing it also keeps the listener counts in the closing test exact.
    data.cancelPatch(Mod_Mission::Get_Mission_List, counted);
  }
  // Opens the chooser of that kind and answers its list request with the entries.
  void open(int kind, int town, const std::vector<Entry>& entries) {
    // The kind must be set before show(), which reads it to build the request.
    chooser()->missionType = kind;
    chooser()->show();
    // The town is what the caller expects, not a setting: the chooser picks the town itself, and
    // this checks its choice.
    EXPECT_EQ(sent(), (std::vector<int>{128, kind, town}));
    answer(entries);
    ASSERT_TRUE(waitFor([&] { return chooser()->inStage(); }));
  }
  void tapBar(const char* button) { tap(chooser()->getControlByName(button)); }
  std::size_t listeners(const core::ActionRecord& record) {
    return data.listenerCount(record.module, record.action);
  }

  // The scripted server's end of the connection. It keeps the received bytes until
  // clearReceived(), which is why sent() clears after reading.
  support::FakeGameServer game;
  std::uint32_t ingots = 100;
  bool townShown = true;
};

TEST_F(ChooseMissionViewTest, TheNormalChooserOpensOnThePlayersTownOnceTheListAnswers) {
  // Marks a mission while the chooser is still closed; the mark has to survive until the window
  // opens.
  chooser()->autoMissionId(1102, "任务副本");
  chooser()->missionType = ChooseMissionView::NORMAL;
  chooser()->show();
  EXPECT_EQ(sent(), (std::vector<int>{128, 1, 1}));
  // The request alone opens nothing; the window waits for the list.
  EXPECT_FALSE(chooser()->inStage());
  answer({{1101, 1, 2, 0}, {1102, 1, 0, 0}});
  ASSERT_TRUE(waitFor([&] { return chooser()->inStage(); }));
  const auto window = chooser()->window();
  ASSERT_TRUE(window);
  EXPECT_EQ(window->openMissionType(), ChooseMissionView::NORMAL);
  EXPECT_EQ(window->missionBoxes().size(), 2u);
  ASSERT_TRUE(window->arrow());  // the preselection kept while closed
  EXPECT_EQ(chooser()->markedType(), ChooseMissionView::QUEST_PRESELECTION);
  EXPECT_TRUE(chooser()->getControlByName("_mcBuyPower"));
  // A later reply redraws the same window.
  answer({{1101, 1, 2, 0}});
  EXPECT_EQ(chooser()->window(), window);
  EXPECT_TRUE(chooser()->inStage());

  // A second show closes, drops the preselection and asks again.
  chooser()->show();
  EXPECT_EQ(sent(), (std::vector<int>{128, 1, 1}));
  EXPECT_EQ(chooser()->markedMission(), 0);
  answer({{1101, 1, 2, 0}});
  ASSERT_TRUE(waitFor([&] { return chooser()->inStage(); }));
  EXPECT_NE(chooser()->window(), window);
  EXPECT_FALSE(chooser()->window()->arrow());
}

TEST_F(ChooseMissionViewTest, ClosingRemovesItsListenersSoALaterListOpensNothing) {
  // Counts taken before opening serve as the baseline, so listeners that belong to other parts do
  // not matter.
  const auto details = listeners(character::Mod_Player::Get_Player_Detail);
  const auto lists = listeners(Mod_Mission::Get_Mission_List);
  open(ChooseMissionView::NORMAL, 1, {{1101, 1, 0, 0}});
  EXPECT_EQ(listeners(character::Mod_Player::Get_Player_Detail), details + 1);
  platform::Event close(platform::Event::CLOSE, true);
  // Closes through the event from the window's root instead of calling close(), so the chooser has
  // to be listening for it.
  chooser()->window()->Instance()->dispatchEvent(close);
  EXPECT_FALSE(chooser()->inStage());
  EXPECT_FALSE(chooser()->window());
  EXPECT_EQ(listeners(character::Mod_Player::Get_Player_Detail), details);
  EXPECT_EQ(listeners(Mod_Mission::Get_Mission_List), lists);
  // A list that arrives after closing must not bring the window back.
  answer({{1101, 1, 0, 0}});
  EXPECT_FALSE(chooser()->inStage());
}

TEST_F(ChooseMissionViewTest, InsideAMissionNothingIsAskedAndNothingOpens) {
  ctrl.missionCtrl()->ownData->isSelfInMission = true;
  chooser()->missionType = ChooseMissionView::NORMAL;
  chooser()->show();
  EXPECT_TRUE(nothingSent());
  EXPECT_FALSE(chooser()->inStage());
}

TEST_F(ChooseMissionViewTest, OutsideTheTownTheFirstOpeningIsRefused) {
  // The request still goes out below: being out of town is noticed only when the window is about
  // to open.
  townShown = false;
  chooser()->missionType = ChooseMissionView::NORMAL;
  chooser()->show();
  EXPECT_EQ(sent(), (std::vector<int>{128, 1, 1}));
  answer({{1101, 1, 0, 0}});
  // Gives a delayed opening the time to happen before its absence is checked.
  loop.advance(10);
  EXPECT_TRUE(nothingSent());
  EXPECT_FALSE(chooser()->inStage());
}

TEST_F(ChooseMissionViewTest, HeroTownsStartAtTheHighestAndPageByTheirPlaceInTheList) {
  // At level 45 both hero towns are open, and the start is the one with the higher lock, town 5.
  open(ChooseMissionView::HERO, 5, {{5101, 1, 1, 3}});
  ASSERT_EQ(chooser()->heroTownList().size(), 2u);
  tapBar("_BtnNext");  // the last town: nowhere further
  EXPECT_TRUE(nothingSent());
  tapBar("_BtnPerv");
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 2}));  // town 2, not 4
  // While a list is awaited the bar ignores both arrows, so the page cannot run ahead of the data
  // shown.
  tapBar("_BtnPerv");  // before the reply: ignored
  tapBar("_BtnNext");
  EXPECT_TRUE(nothingSent());
  answer({{2101, 1, 0, 3}, {2102, 1, 0, 3}});
  EXPECT_EQ(chooser()->currTownId(), 2);
  EXPECT_EQ(chooser()->window()->heroBoxes().size(), 2u);
  // The lower town is remembered for the next hero opening.
  chooser()->close();
  // Passing 2 makes open() check that the request names the remembered town and not the highest
  // one.
  open(ChooseMissionView::HERO, 2, {{2101, 1, 0, 3}});
  // A material hint shows another town without changing the remembered one; a quest's way
  // finding changes it.
  chooser()->directshow(5, 5101);
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 5}));
  EXPECT_EQ(chooser()->markedType(), ChooseMissionView::ITEM_PRESELECTION);
  chooser()->show();
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 2}));
  // Here the show() that follows asks for town 5, so this way of opening does replace the
  // remembered town.
  chooser()->showWithTownId(5, 5101);
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 5}));
  EXPECT_EQ(chooser()->markedText(), "任务副本");
  chooser()->show();
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 5}));
}

TEST_F(ChooseMissionViewTest, AHeroChooserWithoutOpenTownsTipsAndAsksNothing) {
  // Below the lowest hero lock of 20, so the town list is empty.
  ctrl.playerCtrl()->ownData->roleInfo.level = 10;
  chooser()->missionType = ChooseMissionView::HERO;
  chooser()->show();
  EXPECT_EQ(tipTexts(), std::vector<std::string>{"没有英雄城镇"});
  EXPECT_TRUE(nothingSent());
  EXPECT_FALSE(chooser()->inStage());
}

TEST_F(ChooseMissionViewTest, APreselectionLabelIsAQuestOneOnlyWhenItIsTheQuestText) {
  // The first label equals language text 1274 and counts as a quest; a different label is taken
  // for an item hint.
  for (const auto& [label, type] : {std::pair{"任务副本", ChooseMissionView::QUEST_PRESELECTION},
                                    {"当前任务", ChooseMissionView::ITEM_PRESELECTION}}) {
    chooser()->autoMissionId(1101, label);
    EXPECT_EQ(chooser()->markedType(), type) << label;
  }
}

TEST_F(ChooseMissionViewTest, RefreshingAHeroMissionAsksThenSendsTownAndMission) {
  // Used up but with two refreshes left, the case in which a refresh can be bought.
  open(ChooseMissionView::HERO, 5, {{5101, 0, 1, 2}});
  // Looks the box up at each call, so it does not hold on to one that a redraw may have replaced.
  const auto refresh = [&] { tap(chooser()->window()->heroBoxes()[0]->getChild("_Refresh")); };
  refresh();
  EXPECT_EQ(alertText(), "花费30元宝刷新？");
  answerAlert("_no");
  EXPECT_TRUE(nothingSent());
  refresh();
  answerAlert("_yes");
  // Request 144 carries the town first and the mission second.
  EXPECT_EQ(sent(), (std::vector<int>{144, 5, 5101}));

  // Too few ingots: a tip, no question.
  ingots = 29;
  refresh();
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_EQ(tipTexts(), std::vector<std::string>{"元宝不足"});
  EXPECT_TRUE(nothingSent());

  // Within the repeat guard of a saved report the refresh is dropped, and says so.
  ingots = 100;
  // Saving a report starts the guard that the refresh then runs into.
  ASSERT_EQ(data.call(Mod_Mission::SaveReport, {},
                      {core::DataUtils::transStrToByteArray("r", 128),
                       core::DataUtils::transStrToByteArray("d", 260)}),
            core::CallResult::Sent);
  // The two texts have fixed widths of 128 and 260 bytes, together 388, whatever their real
  // length.
  ASSERT_TRUE(game.waitForBytes(loop, 7 + 388));
  game.clearReceived();
  // The question still appears and is paid for in the purse check; the guard acts only when the
  // confirmed request is about to be sent.
  refresh();
  answerAlert("_yes");
  EXPECT_EQ(tipTexts().back(), "太频繁");
  EXPECT_TRUE(nothingSent());
}

TEST_F(ChooseMissionViewTest, AHeroMissionWithoutRefreshesLeftOffersTheVipWindowInstead) {
  // Level 0 adds no refreshes in the Vips table, and the entry has none left either.
  ctrl.playerCtrl()->ownData->vipLevel = 0;
  open(ChooseMissionView::HERO, 5, {{5101, 0, 1, 0}});
  tap(chooser()->window()->heroBoxes()[0]->getChild("_Refresh"));
  EXPECT_EQ(alertText(), "次数已用完");
  answerAlert("_yes");
  // The yes leads to the VIP window and must not send a refresh.
  EXPECT_TRUE(nothingSent());
  EXPECT_TRUE(waitFor([&] { return view->vip()->inStage(); }));
}

TEST_F(ChooseMissionViewTest, ResetAllCostsThirtyForEachUsedUpMissionWithRefreshesLeft) {
  // Both missions are used up and have refreshes left, so the price is 2 x 30 = 60. The number
  // left does not count: 2 + 1 refreshes would make 90.
  const std::vector<Entry> entries{{2101, 0, 1, 2}, {2102, 0, 1, 1}};
  open(ChooseMissionView::HERO, 5, {{5101, 1, 1, 3}});
  tapBar("_BtnPerv");
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 2}));
  answer(entries);
  // One ingot short of 60, so the tip comes without a question.
  ingots = 59;
  tapBar("_BtnReset");
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_EQ(tipTexts(), std::vector<std::string>{"元宝不足"});
  EXPECT_TRUE(nothingSent());
  ingots = 60;
  tapBar("_BtnReset");
  EXPECT_EQ(alertText(), "花费60元宝重置？");
  answerAlert("_yes");
  // -1 in place of a mission id stands for all of the town's missions, so a single request covers
  // both.
  EXPECT_EQ(sent(), (std::vector<int>{144, 2, -1}));
  EXPECT_TRUE(nothingSent());
}

TEST_F(ChooseMissionViewTest, HeroSweepTakesTheFinishedMissionsThatCanBeFoughtInTableOrder) {
  open(ChooseMissionView::HERO, 5, {{5101, 1, 1, 3}});
  tapBar("_BtnPerv");
  EXPECT_EQ(sent(), (std::vector<int>{128, 2, 2}));
  // Each entry fails one of the two conditions: 2101 cannot be fought, and 2102 has grade 0.
  answer({{2101, 0, 1, 3}, {2102, 1, 0, 3}});  // used up; never finished
  tapBar("_BtnSaodang");
  EXPECT_EQ(tipTexts(), std::vector<std::string>{"没有可扫荡的副本"});
  EXPECT_TRUE(chooser()->inStage());

  // The reply names 2102 first, while the sweep list below starts with 2101, so the order comes
  // from the table and not from the server.
  answer({{2102, 1, 2, 3}, {2101, 1, 1, 3}});
  tapBar("_BtnSaodang");
  std::vector<std::pair<int, std::string>> list;
  for (const auto& mission : data.saoDang()->missionList) list.emplace_back(mission.id, mission.name);
  EXPECT_EQ(list, (std::vector<std::pair<int, std::string>>{{2101, "英雄一"}, {2102, "英雄二"}}));
  EXPECT_TRUE(waitFor([&] { return view->getView<challenge::SaoDangHeroView>()->inStage(); }));
  EXPECT_FALSE(chooser()->inStage()) << "the sweep window closes the chooser";
  // The fixture closes only the chooser, so the sweep window is closed here.
  view->getView<challenge::SaoDangHeroView>()->close();
}

}  // namespace
}  // namespace mission
