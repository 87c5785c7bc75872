/*
 * Plays whole visits to the boss scene against a scripted game server, from the entry to the
 * return to town. The constructor loads the tables and files and enters the first town;
 * enterBoss() then answers the entry requests, waits for the scene and pushes the timing that
 * decides whether the boss has started. From there the tests push life, death and battle replies
 * or tap buttons, and check the map, the panel and the requests sent. Those requests are read by
 * draining, so each check sees just what was sent since the last one.
 */
#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "WarReportFixture.h"
#include "battle/MonsterType.h"
#include "battle/view/WorldBossWarView.h"
#include "character/Mod_Player.h"
#include "character/PlayerController.h"
#include "character/PlayerInfo.h"
#include "character/PlayerRoleInfo.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapSprite.h"
#include "support/ReplyFrame.h"
#include "timedevent/BossInfo.h"
#include "timedevent/Mod_Boss.h"
#include "timedevent/WorldBossData.h"
#include "timedevent/WorldBossMap.h"
#include "timedevent/WorldBossMapController.h"
#include "timedevent/WorldBossMapUI.h"
#include "timedevent/WorldBossMapView.h"
#include "town/NPCType.h"
#include "ui/SymbolParts.h"

namespace timedevent {
namespace {

using support::Request;

constexpr int kBossTown = 11;

// The boss town's chapter, monster group and monsters, besides the town fixture's towns.
constexpr const char* kConfig = R"(<Config><chapters>
<chapter id="11" name="世界首领" monst1="1001" type="0" mapid="11"/>
</chapters><CopySceneMonsters><CopySceneMonster id="11" monsters="901001"/></CopySceneMonsters>
<Scores/><Monsters><Monster id="901001" name="半兽人" model="monster_1" level="40" hp="9000"/>
<Monster id="1001" sound="-1"/></Monsters>
<Roles><Role index="1" model="1" type="0" name="人类男" sign="RenLeiNan"/></Roles><skills/><buffs/>
</Config>)";

// The boss scene view over the scripted game server: the first town stands, the boss town
// (type 2) is drawn from the first town's folder, the battle files and the panel movie are in
// the package.
class WorldBossMapViewTest : public town::testing::TownFixture {
 protected:
  WorldBossMapViewTest() {
    namespace fs = std::filesystem;
    // The config has to be in place before the init calls, which build the monster, role, mission
    // and npc tables.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    battle::MonsterType::init();
    character::RoleType::init();
    character::RoleStunt::init();
    mission::MissionType::init();
    town::NPCType::init();
    town::TownType::towns()[kBossTown] = {
        {"id", "11"}, {"name", "首领之地"}, {"url", "YueHeCun"}, {"sound", ""}, {"type", "2"}};
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="39"><text><![CDATA[元宝不足，无法复活]]></text></Lang>
      <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
      <Lang id="3648"><text><![CDATA[剩余]]></text></Lang>
      <Lang id="3957"><text><![CDATA[$<1> $<2>级]]></text></Lang>
      <Lang id="3979"><text><![CDATA[即将开始]]></text></Lang>
      <Lang id="3980"><text><![CDATA[人数]]></text></Lang>
      <Lang id="3987"><text><![CDATA[首领已死]]></text></Lang>
      <Lang id="3991"><text><![CDATA[无法进入]]></text></Lang>
    </Langs></Language>)"));
    // The files are put into the package under the same paths the scene and the battle ask for. An
    // empty read is reported here by name, since it would otherwise show up later as a scene that
    // does not finish loading.
    for (const std::string& file :
         {std::string("assets/war_resources.vmv"), std::string("assets/roles/war/RenLeiNan.vmv"),
          std::string("assets/map/world_boss/war_icon.png"),
          std::string("assets/") + WorldBossMapUI::FILE + ".vmv"}) {
      const std::string bytes = readFile(fs::path(VORN_ASSET_DIR) / file);
      EXPECT_FALSE(bytes.empty()) << file;
      inPackage(file, bytes);
    }
    // The boss pushes and requests need their table bound to this connection before the view is
    // set up and adds its listeners.
    core::Mod::Modules().at(Mod_Boss::MODULE).bind(data);
    ctrl.worldBossMapCtrl()->ownData = data.worldBoss();
    boss->init();
    // Entering the first town gives the visit a town to come back to, which the leave test checks.
    enter(1);
  }
  ~WorldBossMapViewTest() override {
    // The view is cleared while the controller still holds the model, and the model is taken away
    // after that.
    boss->clear();
    ctrl.worldBossMapCtrl()->ownData = nullptr;
  }

  static platform::ByteArray ints(const std::vector<int>& values) {
    platform::ByteArray body = littleEndian();
    for (const int value : values) body.writeInt(value);
    return body;
  }
  // Waits until a listener for the record has run, so the effects can be checked right after the
  // call. It suits only bodies that the reader accepts, since a refused one would not raise the
  // count. The listener refers to a local and is cancelled before the return.
  void pushHeard(const core::ActionRecord& record, const platform::ByteArray& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(record, counted);
    push(record.protocol_res, body, [&] { return heard > 0; });
    data.cancelPatch(record, counted);
  }
  // Reading takes the bytes away: a second call returns just the requests sent since the first.
  std::vector<int> numbers() {
    std::vector<int> found;
    for (const Request& request : support::splitRequests(sentSoFar())) {
      found.push_back(request.number);
    }
    return found;
  }
  // The entry up to the scene standing, the timing push with the given start.
  void enterBoss(int cd, int left = 3600) {
    // The constructor has just entered a town; 201 ms take this entry past the repeat guard.
    loop.advance(201);
    boss->gotoBossTown(kBossTown);
    push(103, enterReply(0, kBossTown), [&] { return game.receivedSize() > 0; });
    // The own player's attributes must arrive before the scene can show its figure, so this waits
    // until the player is in the show list.
    push(104, baseAttr(kPlayerId), [&] { return ctrl.mapCtrl()->showList().count(kPlayerId); });
    // The map reports itself loaded after a delay on the manual clock, so the clock has to be
    // moved before waiting for the scene.
    loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
    ASSERT_TRUE(waitFor([&] { return boss->inMap(); })) << alertText();
    // The timing goes out after the scene stands, since it acts on the boss made current by the
    // entry. The fields are start, time left, life, full life, level and award.
    pushHeard(Mod_Boss::GET_BOSS_CD_TIME, ints({cd, left, 9000, 9000, 40, 0}));
    view->getView<launcher::InitLoadingView>()->close();
    // The requests of the entry itself are thrown away, so later counts start from nothing.
    sentSoFar();
  }
  std::string panelText(const char* parent, const char* field) {
    // Without a parent name the field is looked up on the panel's own content.
    const auto holder = parent == nullptr ? boss->bossUI()->content()
                                          : ui::requirePart<platform::DisplayObjectContainer>(
                                                *boss->bossUI()->content(), parent);
    return ui::requirePart<platform::TextField>(*holder, field)->text();
  }
  // Puts the own figure next to the boss and runs the scene clock for that long.
  void touchBoss(std::int64_t ms) {
    const auto& map = boss->bossMap();
    // 100 pixels at the same height lie within the contact distance of 150.
    map->player()->move(static_cast<int>(map->boss()->x()) - 100,
                        static_cast<int>(map->boss()->y()));
    loop.advance(ms);
  }
  // Counts the fight requests since the last read. It drains the other requests too, so a test
  // that needs those must use numbers() instead.
  int fights() {
    int count = 0;
    for (const int number : numbers()) count += number == 400 ? 1 : 0;
    return count;
  }

  std::shared_ptr<WorldBossMapView> boss = view->bossMap();
};

TEST_F(WorldBossMapViewTest, TheEntryBuildsTheSceneWithTheBossAndItsPanelBehindTheBarrier) {
  enterBoss(65);
  ASSERT_TRUE(boss->bossUI());
  const auto& map = boss->bossMap();
  ASSERT_TRUE(map->boss());
  EXPECT_EQ(map->boss()->info->id, "3e9");
  EXPECT_EQ(ctrl.worldBossMapCtrl()->worldboss()->nowBoss(), boss->bossInfo());
  EXPECT_TRUE(map->barrierUp());
  EXPECT_NE(panelText("_MCHead", "TFName").find("半兽人 40级"), std::string::npos);
  // 65 seconds until the start are shown as 01:05, and the barrier stays up as long as that
  // countdown runs.
  EXPECT_NE(panelText(nullptr, "_TFTime").find("01:05"), std::string::npos)
      << panelText(nullptr, "_TFTime");
  // The own player is the only one in the scene, hence the 1.
  EXPECT_EQ(panelText("_MCTFMSG", "_TFMSG"), "人数1");
  EXPECT_LT(map->player()->x(), WorldBossMap::XPOS) << "the start lies left of the barrier";
}

TEST_F(WorldBossMapViewTest, ContactAsksForAFightAtMostEveryFourSecondsOnceTheBossStarted) {
  enterBoss(5);
  touchBoss(1000);
  EXPECT_EQ(fights(), 0) << "before the start";
  // The figure steps away before the start, so that contact at the moment the barrier falls does
  // not use up the request timed below. With the 1000 ms before, 6000 ms have then passed of a
  // countdown of 5000.
  boss->bossMap()->player()->move(100, 400);
  loop.advance(5000);
  EXPECT_FALSE(boss->bossMap()->barrierUp()) << "the barrier falls after the countdown";
  EXPECT_NE(panelText("_MCTFMSG", "_TFMSG").find("剩余"), std::string::npos);

  // Taken before the contact, so the request falls at this moment or a little later. Stopping at
  // first + 3999 is therefore within 4000 ms of it in any case, and the 100 ms after that are
  // enough to pass the limit.
  const std::int64_t first = loop.getTimer();
  touchBoss(100);
  ASSERT_EQ(fights(), 1);
  // The launcher waits for the report: nothing more is asked until it is answered.
  view->worldBossWar()->opened(false);
  touchBoss(3999 - (loop.getTimer() - first));
  EXPECT_EQ(fights(), 0) << "within 4000 ms of the last request";
  touchBoss(100);
  EXPECT_EQ(fights(), 1);
}

TEST_F(WorldBossMapViewTest, ALifeOfZeroEndsTheVisitWithTheKillPromptAndTheBossGone) {
  enterBoss(0);
  // In wire order: a guid, the monster id, the life, the full life and a second guid. The life of
  // 0 is what ends the visit.
  platform::ByteArray life = littleEndian();
  guid(life, "b1");
  life.writeInt(901001);
  life.writeInt(0);
  life.writeInt(9000);
  guid(life, core::DataUtils::GUID_INVALID);
  pushHeard(Mod_Boss::get_world_boss_data, life);
  loop.advance(1000);
  EXPECT_EQ(boss->bossMap()->boss(), nullptr);
  EXPECT_TRUE(boss->alertShown());
  EXPECT_NE(alertText().find("首领已死"), std::string::npos) << alertText();
}

TEST_F(WorldBossMapViewTest, TheLeaveButtonLandsInTheLastTownAndDropsTheBossListeners) {
  enterBoss(0);
  const auto before = data.listenerCount(Mod_Boss::MODULE, Mod_Boss::GET_BOSS_CD_TIME.action);
  loop.advance(201);  // past the repeat guard of the entry
  tap(boss->bossUI()->btnCancel());
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  ASSERT_TRUE(waitFor([&] { return !boss->inStage(); }));
  EXPECT_EQ(boss->bossUI(), nullptr);
  // The count is compared with the one before and not with zero, because listeners outside the
  // scene may stay on the same push.
  EXPECT_LT(data.listenerCount(Mod_Boss::MODULE, Mod_Boss::GET_BOSS_CD_TIME.action), before);
  std::vector<int> entries;
  for (Request& request : support::splitRequests(sentSoFar())) {
    // The byte order is set before the read; otherwise town 1 would come out as 16777216.
    request.body.setEndian(platform::Endian::Little);
    if (request.number == character::Mod_Player::Prepare_Enter_TOWN.protocol_req)
      entries.push_back(request.body.readInt());
  }
  EXPECT_EQ(entries, std::vector<int>{1}) << "the entry of the last town";
}

TEST_F(WorldBossMapViewTest, TheOwnDeathShowsTheCountdownAndPullsTheFigureBackThreeSecondsLater) {
  enterBoss(0);
  const auto& map = boss->bossMap();
  // 800 lies right of the barrier, so the pull back to DEAD_X is visible as a change of place.
  map->player()->move(800, 400);
  pushHeard(Mod_Boss::PLAYER_DEATH_REBIRTH, ints({30}));
  const auto revive =
      ui::requirePart<platform::DisplayObjectContainer>(*boss->bossUI()->content(), "_mcFuHuo");
  EXPECT_TRUE(revive->visible());
  EXPECT_EQ(map->player()->x(), 800) << "not yet";
  // The countdown panel opens with the push, but the figure moves only after the delay, so the two
  // are checked at different times.
  loop.advance(WorldBossMapView::DEATH_DELAY_MS);
  EXPECT_EQ(map->player()->x(), WorldBossMap::DEAD_X);
  // Zero seconds end the death at once: the panel hides and the player's revive moment goes back
  // to 0.
  pushHeard(Mod_Boss::PLAYER_DEATH_REBIRTH, ints({0}));
  EXPECT_FALSE(revive->visible());
  EXPECT_EQ(player()->avatarInfo->warState_boss, 0);
}

TEST_F(WorldBossMapViewTest, AReviveWithTooFewIngotsShowsItsOwnTipAndSendsNothing) {
  character::PlayerRoleInfo& own = *ctrl.playerCtrl()->roleInfo();
  // One ingot short of the price, set on the live role record that the revive reads.
  own.gold = WorldBossMapView::REVIVE_COST - 1;
  enterBoss(0);
  pushHeard(Mod_Boss::PLAYER_DEATH_REBIRTH, ints({30}));
  const auto revive = [&] {
    const auto panel =
        ui::requirePart<platform::DisplayObjectContainer>(*boss->bossUI()->content(), "_mcFuHuo");
    tap(ui::requirePart(*panel, "_btn"));
    // The button first asks for confirmation, so the request or the tip comes after the yes.
    answerAlert("_yes");
  };
  revive();
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("元宝不足，无法复活"), std::string::npos) << tips.back();
  const std::vector<int> refused = numbers();
  EXPECT_EQ(std::count(refused.begin(), refused.end(), 905), 0);

  // Exactly the price is enough: no new tip appears and one revive request, number 905, goes out.
  own.gold = WorldBossMapView::REVIVE_COST;
  const std::size_t tipsBefore = tips.size();
  revive();
  EXPECT_EQ(tips.size(), tipsBefore);
  const std::vector<int> sent = numbers();
  EXPECT_EQ(std::count(sent.begin(), sent.end(), 905), 1);
}

TEST_F(WorldBossMapViewTest, ATownWithoutABossIsRefusedAndTheTownStays) {
  // Town 1 is not a boss town, so the refusal comes before anything is asked of the server or the
  // standing town is left.
  boss->gotoBossTown(1);
  EXPECT_EQ(alertText(), "无法进入");
  EXPECT_TRUE(town->inStage());
  EXPECT_TRUE(numbers().empty());
}

TEST_F(WorldBossMapViewTest, LeavingWhileTheBattleLoadsOpensNoBattleLater) {
  enterBoss(0);
  touchBoss(100);
  ASSERT_EQ(fights(), 1);
  const auto launcher = view->worldBossWar();
  // The loads already running before the report are the baseline; falling back to it later means
  // that the battle's own files have all landed.
  const std::size_t idle = launcher::File::inFlight();
  game.send(support::replyFrame(mission::Mod_Mission::Fight_Monster.protocol_res,
                                battle::fixture::war().bytes()));
  // Once the launcher holds the report the battle is still fetching its files, which is the moment
  // at which the scene has to be left.
  ASSERT_TRUE(waitFor([&] { return launcher->warData != nullptr; }));
  loop.advance(201);
  tap(boss->bossUI()->btnCancel());
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  ASSERT_TRUE(waitFor([&] { return !boss->inStage(); }));
  // Whatever the battle had asked for lands after the scene is gone and opens nothing.
  ASSERT_TRUE(waitFor([idle] { return launcher::File::inFlight() <= idle; }));
  // One more second gives a late callback the chance to open the battle, so that the checks below
  // mean something.
  loop.advance(1000);
  EXPECT_FALSE(launcher->inStage());
  EXPECT_FALSE(launcher->opened()) << "the next visit may fight again";
}

}  // namespace
}  // namespace timedevent
