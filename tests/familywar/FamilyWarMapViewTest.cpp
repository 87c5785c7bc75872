/*
 * Plays the server's part for the family war scene: entry, battles, reward, leaving and revival.
 * askEntry() carries the view up to its preparation request, and enterWar() goes on until the
 * scene stands and then drops the requests and tips gathered so far, so a test sees only what it
 * causes itself. Reading the sent bytes also empties them, so each check covers the time since the
 * last read. The loop's clock moves by hand; repeated actions need an advance of 201 ms to pass
 * the repeat guard.
 */
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "WarReportFixture.h"
#include "battle/MonsterType.h"
#include "battle/view/FamilyWarView.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/HtmlText.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarData.h"
#include "familywar/FamilyWarMap.h"
#include "familywar/FamilyWarMapView.h"
#include "familywar/FamilyWarMsg.h"
#include "familywar/Mod_FamilyWar.h"
#include "launcher/Config.h"
#include "launcher/InitLoadingView.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Xml.h"
#include "scene/MonsterInfo.h"
#include "support/ReplyFrame.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossMapController.h"
#include "town/NPCType.h"
#include "town/NpcController.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using support::Request;

// The same number stands in the chapter row of kConfig, in the map folder m9001 and in the
// template 9001.txt; they have to change together.
constexpr int kWarTown = 9001;
constexpr int kScene = 55;
// Must match a Monster row in kConfig, which supplies the guardian's name and its level 20.
constexpr int kGuardianTable = 901900;
constexpr const char* kFamilyA = "00000000000000f1";
constexpr const char* kFamilyB = "00000000000000f2";
constexpr const char* kBossA = "00000000000000b1";
constexpr const char* kBossB = "00000000000000b2";
constexpr const char* kEnemy = "p-0002";

// The war town's chapter and its guardian's monster row, besides the town fixture's towns.
constexpr const char* kConfig = R"(<Config><chapters>
<chapter id="9001" name="家族战场" url="m9001" type="0" mapid="1" sound="mission_1.mp3" item="-1" icon="-1"/>
</chapters><CopySceneMonsters/><Scores/>
<Monsters><Monster id="901900" name="守护神兽" model="NpcCunZhang" level="20" hp="5000"/>
<Monster id="901001" name="山贼" type="4" model="monster_1" skill="-1"/></Monsters>
<Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles><skills/><buffs/>
</Config>)";

// The war scene view over the scripted game server: the first town stands, the war town's
// template, scene folder, battle files and HUD movie are in the package.
class FamilyWarMapViewTest : public town::testing::TownFixture {
 protected:
  FamilyWarMapViewTest() {
    namespace fs = std::filesystem;
    // The tables below read this document, so it has to be replaced before their init() calls.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    battle::MonsterType::init();
    character::RoleType::init();
    character::RoleStunt::init();
    mission::MissionType::init();
    town::NPCType::init();  // its rows lay in the document replaced
    // The placeholder in text 3972 takes the price of the revival, shown as 10元宝.
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="2"><text><![CDATA[元宝]]></text></Lang>
      <Lang id="39"><text><![CDATA[元宝不足]]></text></Lang>
      <Lang id="3972"><text><![CDATA[复活需要$<1>]]></text></Lang>
      <Lang id="3975"><text><![CDATA[复活成功]]></text></Lang>
      <Lang id="4490"><text><![CDATA[离开吗？]]></text></Lang>
      <Lang id="4493"><text><![CDATA[进入失败]]></text></Lang>
    </Langs></Language>)"));
    // The battle files of a one-strike fight of the hero against the bandit.
    std::vector<std::string> files = {
        "assets/war_resources.vmv",        "assets/roles/war/RenLeiNan.vmv",
        "assets/roles/war/monster_1.vmv",  "assets/map/sport/war_icon.png",
        "assets/map/sport/1.vmv",          std::string("assets/") + FamilyWarMsg::FILE + ".vmv",
        "assets/template/mission/9001.txt"};
    for (const char* name : {"config.xml", "map", "miniJPG.jpg", "war_icon.png"}) {
      files.push_back(std::string("assets/map/mission/YueHeCun/m9001/") + name);
    }
    for (const std::string& file : files) {
      const std::string bytes = readFile(fs::path(VORN_ASSET_DIR) / file);
      // A missing asset is reported by name here, before it turns into a scene that does not
      // finish loading.
      EXPECT_FALSE(bytes.empty()) << file;
      inPackage(file, bytes);
    }
    // In the binding order: the world boss's 118 before the guardians'.
    core::Mod::Modules().at(timedevent::Mod_Boss::MODULE).bind(data);
    core::Mod::Modules().at(Mod_FamilyWar::MODULE).bind(data);
    // Both controllers are pointed at the fixture's data here and detached again in the
    // destructor.
    ctrl.familyWarCtrl()->ownData = data.familyWar();
    ctrl.worldBossMapCtrl()->ownData = data.worldBoss();
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    services.sceneEntering = [this](int kind) { scenes.push_back(kind); };
    view->setServices(std::move(services));
    war->init();
    // The first town has to stand before any war entry, since a refused admission leads back to
    // it.
    enter(1);
  }
  ~FamilyWarMapViewTest() override {
    // The scene is cleared first, while its controllers still have their data.
    war->clear();
    ctrl.familyWarCtrl()->ownData = nullptr;
    ctrl.worldBossMapCtrl()->ownData = nullptr;
  }

  static platform::ByteArray ints(const std::vector<int>& values) {
    platform::ByteArray body = littleEndian();
    for (const int value : values) body.writeInt(value);
    return body;
  }
  static platform::ByteArray families() {
    platform::ByteArray body = littleEndian();
    guid(body, kFamilyA);
    guid(body, kFamilyB);
    return body;
  }
  // Fields in wire order: the guardian's GUID, its table row, current health, full health of 1000,
  // and the family's GUID. Health 0 reports its death.
  static platform::ByteArray boss(const char* id, const char* family, int hp) {
    platform::ByteArray body = littleEndian();
    guid(body, id);
    body.writeInt(kGuardianTable);
    body.writeInt(hp);
    body.writeInt(1000);
    guid(body, family);
    return body;
  }
  static platform::ByteArray reward(const std::string& text) {
    platform::ByteArray body = littleEndian();
    std::string field = text;
    // The text sits in a field of fixed size: its bytes are filled up with zeros to 256, and
    // longer text would be cut.
    field.resize(256, '\0');
    body.writeUTFBytes(field);
    return body;
  }
  // A frame pushed by the server, waited for until that record's listeners have run.
  void pushHeard(const core::ActionRecord& record, const platform::ByteArray& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(record, counted);
    push(record.protocol_res, body, [&] { return heard > 0; });
    // The listener captures the local counter by reference, so it must be cancelled before this
    // method returns.
    data.cancelPatch(record, counted);
  }
  std::vector<Request> sent() { return support::splitRequests(sentSoFar()); }
  static std::vector<int> numbers(const std::vector<Request>& requests) {
    std::vector<int> found;
    for (const Request& request : requests) found.push_back(request.number);
    return found;
  }
  // Takes the request by value, because reading moves the position in the body and callers hold
  // const lists.
  static std::vector<int> readInts(Request request, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(request.body.readInt());
    return values;
  }

  // The NPC's war event, answered with the war town: the scene view's preparation follows.
  void askEntry() {
    loop.advance(201);  // past the repeat guard
    town::NpcData::Event event;
    event.Id = 6;
    event.EventType = town::NpcData::EVENT_FAMILY_WAR_SCENE;
    ASSERT_TRUE(ctrl.npcCtrl()->familyOperate(7, event, [this] { war->create(); }));
    // Drops what the NPC operation itself sent, so the next read begins with the preparation that
    // follows the answer.
    sentSoFar();
    push(147, ints({kWarTown}), [&] { return war->entering(); });
  }
  // The whole entry up to the scene standing, both guardians known first.
  void enterWar() {
    // The order matters: guardians and clock arrive before the scene exists and must be kept until
    // it is built, then come the preparation, the admission, the own player's attributes and the
    // family list.
    askEntry();
    pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossA, kFamilyA, 800));
    pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossB, kFamilyB, 1000));
    pushHeard(Mod_FamilyWar::WAR_TIME, ints({30, 600}));
    pushHeard(Mod_FamilyWar::PREPARE_ENTER_SCENE, ints({mission::Mod_Mission::SUCCESS, kScene}));
    push(103, enterReply(0, kScene), [&] { return game.receivedSize() > 0; });
    push(104, baseAttr(kPlayerId), [&] { return ctrl.mapCtrl()->showList().count(kPlayerId); });
    pushHeard(Mod_FamilyWar::FAMILY_LIST, families());
    // The map reports itself loaded only after this delay, and the clock does not move unless the
    // test advances it.
    loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
    ASSERT_TRUE(waitFor([&] { return war->familyInited(); })) << alertText();
    // The loading view is closed by hand so that it does not stay over the scene when tests tap on
    // it.
    view->getView<launcher::InitLoadingView>()->close();
    sentSoFar();
    tips.clear();
  }
  // A one-strike fight of the hero's plain attack.
  static platform::ByteArray report() {
    auto fight = battle::fixture::fight();
    // The fixture's fight is altered so that its first action is the plain attack; kConfig defines
    // no skills to look up.
    fight.actions[0].skillId = 0;
    fight.actions[0].attackKind = 1;
    return battle::fixture::war(fight);
  }
  // An engagement with the enemy player, answered with a battle report.
  void fight() {
    // The engagement has to come before the report, because a report that was not asked for is
    // ignored.
    war->onWar(kEnemy, 1);
    pushHeard(mission::Mod_Mission::Fight_Monster, report());
  }
  // The pop-up tip as the view root styles it.
  static std::string tip(const std::string& text) {
    return core::HtmlText::format(text, 14, 0x00AEEF, "", true);
  }
  void clickLeave() {
    const auto hud = std::dynamic_pointer_cast<FamilyWarMsg>(war->familyMapMsg());
    ASSERT_TRUE(hud);
    // Tapping only brings up the question; the caller has to answer it before the leave request
    // goes out.
    tap(ui::requirePart(*hud, "_BtnOut"));
  }

  std::shared_ptr<FamilyWarMapView> war = view->familyWarMap();
  std::vector<int> scenes;  // the kinds of the scenes entered, in order
};

TEST_F(FamilyWarMapViewTest, TheEntryRunsFromTheFamilyOperationToTheSceneWithOneFamilyList) {
  askEntry();
  std::vector<Request> requests = sent();
  ASSERT_EQ(numbers(requests), std::vector<int>{125});
  EXPECT_EQ(readInts(requests[0], 2), (std::vector<int>{kWarTown, kWarTown}));
  // The first request still waits for its answer, so a second create must send nothing.
  war->create();
  EXPECT_TRUE(sent().empty()) << "a second create while one waits";

  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossA, kFamilyA, 500));
  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossB, kFamilyB, 1000));
  pushHeard(Mod_FamilyWar::PREPARE_ENTER_SCENE, ints({mission::Mod_Mission::SUCCESS, kScene}));
  const auto own = player()->avatarInfo;
  EXPECT_EQ(sentSoFar(), enterRequest(kScene, own->x(), own->y()));
  // Entering the war changes the limit on shown players, which is held by the map controller's
  // class and not by one scene.
  EXPECT_EQ(town::MapController::maxCount(), FamilyWarMapView::SHOWN_PLAYERS);

  push(103, enterReply(0, kScene), [&] { return game.receivedSize() > 0; });
  EXPECT_EQ(sentSoFar(), baseAttrRequest());
  // Three players arrive before the family list is answered; the request must follow the first one
  // and not be repeated.
  for (const char* who : {kPlayerId, kEnemy, "p-0003"}) {
    push(104, baseAttr(who), [&] { return ctrl.mapCtrl()->showList().count(who) != 0; });
  }
  requests = sent();
  ASSERT_EQ(numbers(requests), std::vector<int>{153}) << "one family list for several pushes";
  EXPECT_EQ(readInts(requests[0], 1), std::vector<int>{kScene});

  pushHeard(Mod_FamilyWar::FAMILY_LIST, families());
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  ASSERT_TRUE(waitFor([&] { return war->familyInited(); })) << alertText();
  EXPECT_EQ(scenes, (std::vector<int>{town::MapViewBase::TOWN, town::MapViewBase::FACTION_WAR}));
  EXPECT_EQ(player()->townId, kWarTown);
  EXPECT_FALSE(war->entering());
  ASSERT_EQ(war->monsterList().size(), 2u);
  EXPECT_EQ(war->monsterList()[0]->id, kBossA);
  // The name joins the Monster row's name with its level.
  EXPECT_EQ(war->monsterList()[0]->name, "守护神兽 等级 20");
  EXPECT_EQ(war->monsterList()[1]->id, kBossB);
  EXPECT_LT(war->monsterList()[0]->x, war->monsterList()[1]->x);
  const auto hud = std::dynamic_pointer_cast<FamilyWarMsg>(war->familyMapMsg());
  ASSERT_TRUE(hud);
  EXPECT_EQ(ui::requirePart<platform::TextField>(
                *ui::requirePart<platform::DisplayObjectContainer>(*hud, "_MCHead0"), "TFHealth")
                ->text(),
            "500/1000");
  EXPECT_TRUE(hud->content()->parent() != nullptr);
}

TEST_F(FamilyWarMapViewTest, ARefusedPreparationStopsWithItsTipAndTheNextCreateSendsAgain) {
  askEntry();
  sentSoFar();
  // Any result other than SUCCESS counts as a refusal; 0 stands for one here.
  pushHeard(Mod_FamilyWar::PREPARE_ENTER_SCENE, ints({0, kScene}));
  EXPECT_TRUE(sent().empty()) << "no town entry after a refusal";
  EXPECT_EQ(tips, std::vector<std::string>{tip("进入失败")});
  EXPECT_FALSE(war->entering());
  EXPECT_TRUE(view->townMap()->inStage()) << "the town stays";

  // Without this the repeat guard would swallow the new create, and the test could not tell that
  // from a view still waiting.
  loop.advance(201);
  war->create();
  EXPECT_EQ(numbers(sent()), std::vector<int>{125});
}

TEST_F(FamilyWarMapViewTest, ARefusedAdmissionReturnsToTheTownLeft) {
  askEntry();
  pushHeard(Mod_FamilyWar::PREPARE_ENTER_SCENE, ints({mission::Mod_Mission::SUCCESS, kScene}));
  sentSoFar();
  // Result 2 in the admission reply means that the scene is full, where 0 admits.
  push(103, enterReply(2, kScene), [&] { return view->alert()->boxVisible(); });
  EXPECT_EQ(alertText(), "该场景人数已满，请稍候再试");
  loop.advance(201);
  answerAlert("_yes");
  const auto own = player()->avatarInfo;
  // The entry was already under way, so the way back is a new entry request for town 1 at the
  // avatar's position.
  EXPECT_EQ(sentSoFar(), enterRequest(1, own->x(), own->y())) << "the town the entry left";
  EXPECT_FALSE(war->entering());
}

TEST_F(FamilyWarMapViewTest, OnlyAReportAskedForOutsideABattleOpensOne) {
  enterWar();
  const auto launcher = view->familyWar();
  // Emptied so that anything found in it later must come from a report that was accepted.
  launcher->warData = nullptr;
  pushHeard(mission::Mod_Mission::Fight_Monster, report());
  EXPECT_FALSE(war->inWar()) << "a report unasked";
  EXPECT_EQ(launcher->warData, nullptr);

  fight();
  const std::vector<Request> requests = sent();
  ASSERT_EQ(numbers(requests), std::vector<int>{400});
  Request fightRequest = requests[0];
  // The frame opens with the kind passed to onWar in fight(), 1 for a player.
  EXPECT_EQ(fightRequest.body.readByte(), 1);
  EXPECT_TRUE(war->inWar());
  const auto first = launcher->warData;
  ASSERT_TRUE(first);

  loop.advance(201);  // past the repeat guard, the battle still playing
  ASSERT_TRUE(war->inWar());
  // The request still goes out while a battle shows. Its report is used up without opening
  // anything, so warDataRequested() must be false again, or a later unasked report would be taken.
  fight();
  EXPECT_EQ(numbers(sent()), std::vector<int>{400});
  EXPECT_EQ(launcher->warData, first) << "a report while the battle shows opens nothing";
  EXPECT_FALSE(war->warDataRequested());
}

TEST_F(FamilyWarMapViewTest, TheRewardWaitsForTheBattleToCloseThenLeavesToTheTown) {
  enterWar();
  fight();
  sentSoFar();
  // A reward that arrives during a battle is held back; warOver() keeps note of it until the
  // battle closes.
  pushHeard(Mod_FamilyWar::FAMILY_WAR_REWARD, reward("获得<b>奖励</b>"));
  EXPECT_EQ(alertText(), "(no box)") << "the battle shows";
  EXPECT_TRUE(war->warOver());

  // Closing the battle is what brings up the held reward, and accepting that sends the leave
  // request 126.
  view->familyWar()->onCloseHandler(true);
  EXPECT_EQ(alertText(), "获得<b>奖励</b>") << "the server's text, escaped";
  answerAlert("_yes");
  EXPECT_EQ(numbers(sent()), std::vector<int>{126});
}

TEST_F(FamilyWarMapViewTest, LeavingDropsTheScenesListenersAndKeepsAnotherFeatures) {
  int others = 0;
  const core::DataListener other([&others] { ++others; });
  // Another feature listens to the same record, so leaving may remove only the scene's own
  // listeners and not clear the whole list.
  data.patch(mission::Mod_Mission::Fight_Monster, other);
  enterWar();

  clickLeave();
  answerAlert("_yes");
  EXPECT_EQ(numbers(sent()), std::vector<int>{126});
  // The answer names the town to return to, then the position in it as two floats.
  platform::ByteArray back = littleEndian();
  back.writeInt(1);
  back.writeFloat(300);
  back.writeFloat(420);
  pushHeard(mission::Mod_Mission::Leave_Mission, back);
  EXPECT_FALSE(war->familyInited());
  EXPECT_EQ(ctrl.familyWarCtrl()->getFamilyBossInfo(-1), nullptr) << "the guardians go";

  const auto launcher = view->familyWar();
  launcher->warData = nullptr;
  war->onWar(kEnemy, 1);  // a late engagement report of the scene left
  pushHeard(mission::Mod_Mission::Fight_Monster, report());
  // Exactly one report was pushed, so the other listener is still there and was called once.
  EXPECT_EQ(others, 1);
  EXPECT_EQ(launcher->warData, nullptr);
  data.cancelPatch(mission::Mod_Mission::Fight_Monster, other);
}

TEST_F(FamilyWarMapViewTest, GuardianDeathsAndTheWarClockReachTheMapAndBothPanels) {
  enterWar();
  const auto hud = std::dynamic_pointer_cast<FamilyWarMsg>(war->familyMapMsg());
  ASSERT_TRUE(hud);
  const auto health = [&](const char* head) {
    return ui::requirePart<platform::TextField>(
               *ui::requirePart<platform::DisplayObjectContainer>(*hud, head), "TFHealth")
        ->text();
  };
  const auto& sides = war->familyWarMap()->sides();
  ASSERT_TRUE(sides);
  ASSERT_TRUE((*sides)[0].boss);

  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossB, kFamilyB, 400));
  // Sent after the other guardian's record, so each panel must find its own by family and not take
  // the latest one.
  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossA, kFamilyA, 0));
  EXPECT_EQ(health("_MCHead0"), "0/1000");
  EXPECT_EQ(health("_MCHead1"), "400/1000") << "the other panel follows its own record";
  EXPECT_FALSE((*sides)[0].boss) << "the left guardian leaves the scene";
  EXPECT_TRUE((*sides)[1].boss);
  // A fallen guardian alone does not set the flag for the end of the war here, because no battle
  // was open.
  EXPECT_FALSE(war->warOver()) << "no battle showed";

  // The clock was pushed in enterWar() before the scene stood, so the panel has to pick up the
  // stored record.
  EXPECT_TRUE(war->familyWarMap()->barrierUp()) << "the clock known at the entry";
  EXPECT_FALSE(hud->ready());
  EXPECT_TRUE(hud->ticking());
  // Both counters at zero take the barrier down and finish the clock in one step.
  pushHeard(Mod_FamilyWar::WAR_TIME, ints({0, 0}));
  EXPECT_FALSE(war->familyWarMap()->barrierUp());
  EXPECT_TRUE(hud->finished());
  EXPECT_FALSE(hud->ticking());
}

TEST_F(FamilyWarMapViewTest, ASecondEntryMakesANewHudAndAsksForTheFamiliesAgain) {
  enterWar();
  // Holding the old HUD also keeps its address taken, so the comparison further down cannot match
  // by chance.
  const auto firstHud = war->familyMapMsg();
  clickLeave();
  answerAlert("_yes");
  platform::ByteArray back = littleEndian();
  back.writeInt(1);
  back.writeFloat(300);
  back.writeFloat(420);
  pushHeard(mission::Mod_Mission::Leave_Mission, back);
  EXPECT_EQ(war->familyMapMsg(), nullptr) << "the HUD goes with the scene";
  push(103, enterReply(0, 1), [&] { return game.receivedSize() > 0; });
  push(104, baseAttr(kPlayerId), [&] { return ctrl.mapCtrl()->showList().count(kPlayerId); });
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  // The town has to stand again before the NPC can be asked for a second entry.
  ASSERT_TRUE(waitFor([&] { return view->townMap()->inMap(); }));
  sentSoFar();

  askEntry();
  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossA, kFamilyA, 300));
  pushHeard(Mod_FamilyWar::BOSS_INFO, boss(kBossB, kFamilyB, 900));
  pushHeard(Mod_FamilyWar::PREPARE_ENTER_SCENE, ints({mission::Mod_Mission::SUCCESS, kScene}));
  push(103, enterReply(0, kScene), [&] { return game.receivedSize() > 0; });
  push(104, baseAttr(kPlayerId), [&] { return ctrl.mapCtrl()->showList().count(kPlayerId); });
  // The whole entry in order: preparation, scene entry, player attributes, family list. A 153
  // missing here would mean that the first entry's list was reused.
  EXPECT_EQ(numbers(sent()), (std::vector<int>{125, 102, 106, 153}));
  pushHeard(Mod_FamilyWar::FAMILY_LIST, families());
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  ASSERT_TRUE(waitFor([&] { return war->familyInited(); })) << alertText();
  ASSERT_TRUE(war->familyMapMsg());
  EXPECT_NE(war->familyMapMsg(), firstHud);
  ASSERT_EQ(war->monsterList().size(), 2u);
  EXPECT_EQ(war->monsterList()[0]->id, kBossA) << "the guardians built from the new records";
}

TEST_F(FamilyWarMapViewTest, TheReviveAsksOnceRemembersAndNeedsTenIngots) {
  enterWar();
  player()->roleInfo.gold = 9;
  // Resets the remembered answer, which is kept per role name; a value left from elsewhere would
  // skip the question.
  view->setCookie(std::string(FamilyWarMapView::REVIVE_KEY) + player()->roleInfo.name, 0);
  war->onFuHuo();
  EXPECT_NE(alertText().find("10元宝"), std::string::npos) << alertText();
  // Ticks the box that remembers the answer. It is kept although this first revival fails for want
  // of ingots.
  tap(view->alert()->alert()->getChild("_checked"));
  answerAlert("_yes");
  EXPECT_EQ(tips, std::vector<std::string>{tip("元宝不足")});
  EXPECT_TRUE(sent().empty()) << "no revive with 9 ingots";

  player()->roleInfo.gold = 10;
  war->onFuHuo();
  EXPECT_EQ(alertText(), "(no box)") << "the tick remembered the answer";
  EXPECT_EQ(numbers(sent()), std::vector<int>{905});

  const auto own = player()->avatarInfo;
  own->deadState = 1;
  // The server sends seconds; the record takes the loop's time plus 10 × 1000 ms.
  pushHeard(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, ints({10}));
  EXPECT_EQ(own->fuhuoCdTime, loop.getTimer() + 10000);
  // Zero seconds left is the revival itself: the dead state ends and the tip appears.
  pushHeard(timedevent::Mod_Boss::PLAYER_DEATH_REBIRTH, ints({0}));
  EXPECT_EQ(own->deadState, 0);
  EXPECT_EQ(tips.back(), tip("复活成功"));
}

}  // namespace
}  // namespace familywar
