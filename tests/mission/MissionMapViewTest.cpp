#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TownFixture.h"
#include "battle/MonsterType.h"
#include "battle/view/WarView.h"
#include "character/PlayerInfo.h"
#include "core/OperatorResult.h"
#include "core/Structure.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "launcher/InitLoadingView.h"
#include "mission/DramView.h"
#include "mission/MissionController.h"
#include "mission/MissionData.h"
#include "mission/MissionMap.h"
#include "mission/MissionMapView.h"
#include "mission/MissionType.h"
#include "mission/Mod_Mission.h"
#include "mission/drama/DramaLevelTenView.h"
#include "mission/reward/IMissionChest.h"
#include "mission/reward/IMissionGet.h"
#include "mission/reward/MCBox.h"
#include "mission/reward/MissionChest.h"
#include "mission/reward/MissionGet.h"
#include "mission/reward/MissionRewardView.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Matrix.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/render/DrawToBitmap.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapSprite.h"
#include "scene/MonsterInfo.h"

namespace mission {
namespace {

// Missions 1101 to 1103 of the first town with their scene folders and templates, and the
// two monsters of their templates.
constexpr const char* kConfig = R"(<Config><chapters>
<chapter id="1101" name="狼穴(一)1" url="m1101" type="1" mapid="1" sound="mission_1.mp3" item="-1" icon="-1"/>
<chapter id="1102" name="狼穴(二)2" url="m1102" type="1" mapid="1" sound="mission_1.mp3" item="-1" icon="-1"/>
<chapter id="1103" name="山寨(头目)3" url="m1103" type="1" mapid="1" sound="mission_1.mp3" item="-1" icon="-1"/>
<chapter id="1109" name="狼王" url="m1101" type="1" mapid="1" sound="mission_1.mp3" item="-1" icon="-1"/>
</chapters><CopySceneMonsters/><Scores/>
<Monsters><Monster id="1" name="野狼" model="monster_1"/><Monster id="2" name="山贼" model="monster_2"/></Monsters>
</Config>)";

// The scene figure whose pixels show on top at a stage point, or none.
platform::DisplayObjectPtr topFigureAt(const platform::DisplayObjectContainer& layer, double x,
                                       double y) {
  for (int i = layer.numChildren() - 1; i >= 0; --i) {
    const platform::DisplayObjectPtr figure = layer.getChildAt(i);
    platform::BitmapData pixel(1, 1, true, 0);
    platform::Matrix shift;
    const platform::Point local = figure->globalToLocal({x, y});
    shift.translate(-local.x, -local.y);
    platform::drawToBitmap(pixel, *figure, shift);
    if (pixel.getPixel32(0, 0) != 0) return figure;
  }
  return nullptr;
}

// The mission scene view over the scripted game server: the first town stands, the mission
// files are in the package.
class MissionMapViewTest : public town::testing::TownFixture {
 protected:
  MissionMapViewTest() {
    namespace fs = std::filesystem;
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(kConfig);
    battle::MonsterType::init();
    MissionType::init();
    std::vector<std::string> files = {"assets/mission_rank.vmv", "assets/mission_reward.vmv",
                                      "assets/war_resources.vmv"};
    for (const char* id : {"1101", "1102", "1103"}) {
      files.push_back(std::string("assets/template/mission/") + id + ".txt");
      for (const char* name : {"config.xml", "map", "miniJPG.jpg", "war_icon.png"}) {
        files.push_back(std::string("assets/map/mission/YueHeCun/m") + id + "/" + name);
      }
    }
    files.push_back("assets/drama_level_ten.vmv");
    for (const std::string& file : files) {
      const std::string bytes = readFile(fs::path(VORN_ASSET_DIR) / file);
      EXPECT_FALSE(bytes.empty()) << file;
      inPackage(file, bytes);
    }
    // Mission 1109 shares the scene and the template of 1101.
    inPackage("assets/template/mission/1109.txt",
              readFile(fs::path(VORN_ASSET_DIR) / "assets/template/mission/1101.txt"));
    player()->townId = 1;
    mission->init();
  }
  ~MissionMapViewTest() override {
    mission->clear();
    core::Layout::getInstance().delLayoutObject<launcher::InitLoading>();
  }

  static platform::ByteArray created(int result, int serverId) {
    platform::ByteArray body = littleEndian();
    body.writeInt(result);
    body.writeInt(serverId);
    return body;
  }
  static platform::ByteArray entered(int result, int serverId, int passed = 0) {
    platform::ByteArray body = littleEndian();
    body.writeByte(result);
    body.writeInt(serverId);
    body.writeByte(passed);
    body.writeFloat(900);
    body.writeFloat(600);
    guid(body, kPlayerId);
    return body;
  }
  static platform::ByteArray operation(int code) {
    platform::ByteArray body = littleEndian();
    body.writeInt(code);
    body.writeInt(0);
    return body;
  }
  static Bytes createRequest(int missionId, int townId) {
    platform::ByteArray body = littleEndian();
    body.writeInt(missionId);
    body.writeInt(townId);
    return request(125, body);
  }
  static Bytes chooseRequest(int boxId) {
    platform::ByteArray body = littleEndian();
    body.writeInt(boxId);
    body.writeByte(1);
    return request(234, body);
  }
  static Bytes leaveRequest() { return request(126, littleEndian()); }
  // The frames of that request number among the sent bytes (number, key byte, length, body).
  static std::vector<Bytes> framesOf(const Bytes& sent, int number) {
    std::vector<Bytes> found;
    for (std::size_t at = 0; at + 7 <= sent.size();) {
      const int got = sent[at] | (sent[at + 1] << 8);
      const std::size_t length = sent[at + 3] | (sent[at + 4] << 8) | (sent[at + 5] << 16) |
                                 (static_cast<std::size_t>(sent[at + 6]) << 24);
      const std::size_t end = std::min(sent.size(), at + 7 + length);
      if (got == number) found.emplace_back(sent.begin() + at, sent.begin() + end);
      at = end;
    }
    return found;
  }

  bool loadingShown() { return view->getView<launcher::InitLoadingView>()->inStage(); }
  // Starts the mission and answers its create and enter requests until the scene stands.
  void enterMission(int missionId = 1101, int passed = 0) {
    loop.advance(201);  // past the repeat guard
    mission->gotoMissionAtId(missionId);
    sentSoFar();
    push(120, created(Mod_Mission::SUCCESS, 77),
         [&] { return data.mission()->enterOutstanding(); });
    push(103, entered(0, 77, passed), [&] { return !data.mission()->enterOutstanding(); });
    loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
    ASSERT_TRUE(waitFor([&] { return scene()->player() != nullptr; }));
    // The scene switch that takes the loading window away is the view root's.
    view->getView<launcher::InitLoadingView>()->close();
    sentSoFar();
  }
  const std::shared_ptr<MissionMap>& scene() { return mission->missionScene(); }
  // Runs the scene's clock until done holds.
  bool tickUntil(const std::function<bool()>& done) {
    for (int step = 0; step < 3000 && !done(); ++step) loop.advance(scene::MapSprite::TICK_MS);
    return done();
  }
  // Walks to the current monster until the contact.
  void contact() {
    mission->gotoNearMonster();
    ASSERT_TRUE(tickUntil([&] { return mission->warRequested(); }));
    sentSoFar();
  }
  // Beats every monster and closes the result window; the chest then waits on its frame.
  void reachChest() {
    while (!mission->monsterList().empty()) {
      contact();
      mission->warClose(true);
    }
    const auto result = view->missionReward();
    ASSERT_TRUE(waitFor([&] { return result->inStage(); })) << alertText();
    result->close();
    ASSERT_TRUE(waitFor([&] { return mission->chest() != nullptr; }));
    const auto clip = mission->chest()->content();
    ASSERT_TRUE(clip);
    while (clip->currentFrame() < MissionChest::WAIT_FRAME) loop.advance(1);
  }
  void pressChest() {
    platform::MouseEvent press(platform::MouseEvent::MOUSE_DOWN, true);
    mission->chest()->content()->dispatchEvent(press);
  }

  std::shared_ptr<MissionMapView> mission = view->missionMap();
};

TEST_F(MissionMapViewTest, ARunCreatesEntersAndPlacesTheTemplateMonstersInAscendingX) {
  loop.advance(201);
  mission->gotoMissionAtId(1101);
  EXPECT_TRUE(loadingShown());
  EXPECT_EQ(sentSoFar(), createRequest(1101, 1)) << "-1 is the player's town";
  EXPECT_EQ(ctrl.missionCtrl()->missionId(), 1101);

  push(120, created(Mod_Mission::SUCCESS, 77), [&] { return data.mission()->enterOutstanding(); });
  const auto own = player()->avatarInfo;
  EXPECT_EQ(sentSoFar(), enterRequest(77, own->x(), own->y()));

  push(103, entered(0, 77), [&] { return ctrl.missionCtrl()->serverMissionId() == 77; });
  loop.advance(scene::MapInfo::LoadedCallbackDelayMs);
  ASSERT_TRUE(waitFor([&] { return scene()->player() != nullptr; }));
  EXPECT_EQ(view->screen()->currentMap(), mission);
  EXPECT_TRUE(mission->inStage());
  EXPECT_FALSE(town->inStage()) << "the town is cleared";

  // The template lists x 1950 before 750: the one at 750 is met first.
  const auto& list = mission->monsterList();
  ASSERT_EQ(list.size(), 2U);
  EXPECT_EQ(list[0]->id, "1");
  EXPECT_EQ(list[0]->x, 562);
  EXPECT_EQ(list[0]->y, 337);
  EXPECT_EQ(list[0]->name, "野狼");
  EXPECT_EQ(list[1]->x, 1462);
  EXPECT_EQ(mission->monsterInfo(), list[0]);
  ASSERT_TRUE(scene()->nearMonster());
  EXPECT_EQ(scene()->nearMonster()->info->id, "1");
  EXPECT_EQ(scene()->maxX(), 762) << "home 562 + 200";
  // The enter reply said (900, 600) in design units; the run starts at (200, 420).
  EXPECT_EQ(own->x(), 200);
  EXPECT_EQ(own->y(), 420);
  EXPECT_EQ(scene()->player()->x(), 200);
  EXPECT_EQ(scene()->player()->y(), 420);

  // Another player's base attributes put nobody into the scene.
  push(104, baseAttr("0000000000other1"),
       [&] { return ctrl.mapCtrl()->showList().count("0000000000other1") != 0; });
  EXPECT_EQ(scene()->players().size(), 1U);

  // 0 repeats the last mission.
  loop.advance(201);
  mission->gotoMissionAtId();
  EXPECT_EQ(sentSoFar(), createRequest(1101, 1));
}

TEST_F(MissionMapViewTest, EveryRefusalEndsTheLoadingWithItsMessageAndSendsNoFurther) {
  // Ids below 1 are not sent.
  loop.advance(201);
  player()->townId = 0;
  mission->gotoMissionAtId(1101);
  EXPECT_EQ(alertText(), std::string(MissionMapView::BAD_IDS) + "1101,townId=0");
  EXPECT_FALSE(loadingShown());
  EXPECT_TRUE(sentSoFar().empty());
  answerAlert("_yes");
  player()->townId = 1;

  // A refused create shows its alert; nothing is entered.
  loop.advance(201);
  mission->gotoMissionAtId(1102);
  push(120, created(5, 0), [&] { return view->alert()->boxVisible(); });
  EXPECT_EQ(alertText(), MissionMapView::CANNOT_ENTER);
  EXPECT_FALSE(loadingShown());
  EXPECT_EQ(sentSoFar(), createRequest(1102, 1));
  answerAlert("_yes");

  // A refused enter shows its tip.
  loop.advance(201);
  mission->gotoMissionAtId(1102);
  sentSoFar();
  push(120, created(Mod_Mission::SUCCESS, 78), [&] { return data.mission()->enterOutstanding(); });
  sentSoFar();
  push(103, entered(5, 78), [&] { return !tips.empty(); });
  EXPECT_NE(tips.back().find(MissionMapView::NO_POWER), std::string::npos) << tips.back();
  EXPECT_FALSE(loadingShown());
  EXPECT_NE(view->screen()->currentMap(), mission) << "the town stays";

  // Operation result -505 closes the loading screen once.
  loop.advance(201);
  mission->gotoMissionAtId(1102);
  ASSERT_TRUE(loadingShown());
  push(130, operation(core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT),
       [&] { return !loadingShown(); });
  EXPECT_EQ(
      core::OperatorResult::callbackCount(core::OperatorResult::SCENE_OPERATOR_FAIL_ACTIONPOINT),
      0U);
}

TEST_F(MissionMapViewTest, AnUnreadableTemplateOrAMissingBattleFileEndsTheRunAndLeavesOnConfirm) {
  inPackage("assets/template/mission/1103.txt", "{not json");
  inPackage("assets/map/mission/YueHeCun/m1102/war_icon.png", "");
  struct Case {
    int missionId;
    const char* message;
  };
  for (const Case& c :
       {Case{1103, MissionMapView::CANNOT_ENTER}, Case{1102, MissionMapView::NO_ICON}}) {
    SCOPED_TRACE(c.missionId);
    loop.advance(201);
    mission->gotoMissionAtId(c.missionId);
    EXPECT_EQ(sentSoFar(), createRequest(c.missionId, 1));
    push(120, created(Mod_Mission::SUCCESS, 79),
         [&] { return data.mission()->enterOutstanding(); });
    sentSoFar();
    push(103, entered(0, 79), [&] { return !data.mission()->enterOutstanding(); });
    // A file that fails is tried again after a delay of the clock.
    for (int step = 0; step < 50 && !view->alert()->boxVisible(); ++step) {
      loop.advance(launcher::File::RETRY_DELAY_MS);
      loop.runUntil([&] { return view->alert()->boxVisible(); }, std::chrono::milliseconds(50));
    }
    EXPECT_EQ(alertText(), c.message);
    EXPECT_FALSE(loadingShown());
    EXPECT_FALSE(scene()->player()) << "the scene is not built";
    loop.advance(201);
    answerAlert("_yes");
    EXPECT_EQ(sentSoFar(), leaveRequest());
  }
}

TEST_F(MissionMapViewTest, DramasOfANewMissionPlayAtTheStartAndAfterTheirMonster) {
  const auto drama = view->drama();
  enterMission(1101, 1);
  EXPECT_EQ(drama->id(), 0) << "a mission passed before plays none";
  enterMission(1101, 0);
  EXPECT_EQ(drama->id(), 1) << "the opening drama";
  contact();
  mission->warClose(true);
  contact();
  mission->warClose(true);
  EXPECT_EQ(drama->id(), 2) << "the end drama of monster 2";
  // The package holds no drama scripts, so the drama ends at once and lets the advance run.
  EXPECT_TRUE(waitFor([&] { return mission->monsterList().empty(); }))
      << "the advance follows the drama's end";
}

TEST_F(MissionMapViewTest, ContactPausesTheSceneAndHoldsTheLeaveButtonUntilTheBattleCloses) {
  enterMission(1101, 1);
  contact();
  EXPECT_TRUE(scene()->paused());
  EXPECT_EQ(view->war()->monsterTeamId, "1");
  EXPECT_FALSE(view->war()->isLastMonster);
  const auto near = scene()->nearMonster();
  const int playerX = scene()->player()->x();
  // No second contact while the battle is pending, and the leave button does nothing.
  ASSERT_TRUE(scene()->progressUI().onCancel);
  scene()->progressUI().onCancel();
  for (int tick = 0; tick < 20; ++tick) loop.advance(scene::MapSprite::TICK_MS);
  EXPECT_TRUE(sentSoFar().empty());

  // A loss keeps the monster and sends the player back left of its home.
  mission->warClose(false);
  EXPECT_FALSE(mission->warRequested());
  EXPECT_FALSE(scene()->paused());
  EXPECT_EQ(scene()->nearMonster(), near);
  EXPECT_EQ(mission->monsterList().size(), 2U);
  EXPECT_LT(scene()->player()->x(), playerX);

  // A win moves on to the next monster; the last win opens the result window.
  contact();
  mission->warClose(true);
  ASSERT_EQ(mission->monsterList().size(), 1U);
  EXPECT_EQ(mission->monsterInfo()->id, "2");
  EXPECT_EQ(scene()->nearMonster()->info->id, "2");
  contact();
  EXPECT_TRUE(view->war()->isLastMonster);
  mission->warClose(true);
  EXPECT_TRUE(mission->monsterList().empty());
  EXPECT_EQ(mission->monsterInfo()->id, "2") << "the chest stands at the last home";
  EXPECT_TRUE(waitFor([&] { return view->missionReward()->inStage(); }));
}

TEST_F(MissionMapViewTest, OneBoxRequestUntilTheBoxOrABagRefusalThenPickingUpReturnsToTown) {
  enterMission(1101, 1);
  data.mission()->giftId = 7;
  reachChest();
  const auto clip = mission->chest()->content();
  ASSERT_TRUE(clip->parent());
  EXPECT_EQ(clip->parent()->x(), 1462) << "at the last monster's home";
  EXPECT_EQ(clip->parent()->y(), 337);
  EXPECT_TRUE(mission->canClick());

  // A press the chest does not take goes on to the scene, which walks.
  pressChest();
  pressChest();
  EXPECT_EQ(framesOf(sentSoFar(), 234), std::vector<Bytes>{chooseRequest(7)})
      << "one request until an answer";
  EXPECT_FALSE(mission->canClick());
  push(130, operation(core::OperatorResult::PACK_FULL), [&] { return mission->canClick(); });
  pressChest();
  EXPECT_EQ(framesOf(sentSoFar(), 234), std::vector<Bytes>{chooseRequest(7)})
      << "the bag refusal lets the chest be clicked again";

  // The box's two entries fill two cells; the other two hide.
  platform::ByteArray box = littleEndian();
  box.writeInt(7);
  box.writeByte(2);
  for (int id : {1, 12010001}) {
    box.writeInt(id);
    box.writeInt(3);
  }
  const auto panel = mission->award()->content();
  push(235, box, [&] { return panel->parent() != nullptr; });
  EXPECT_EQ(panel->parent(), view->structure()->popupLayer());
  EXPECT_LE(panel->x(), MissionMapView::AWARD_MAX_X);
  const auto& cells = mission->award()->boxList();
  ASSERT_EQ(cells.size(), 4U);
  EXPECT_TRUE(cells[0]->visible());
  EXPECT_TRUE(cells[1]->visible());
  EXPECT_FALSE(cells[2]->visible());
  EXPECT_FALSE(cells[3]->visible());
  EXPECT_EQ(clip->currentFrame(), MissionChest::OPEN_FRAME) << "the chest opens";
  EXPECT_EQ(core::OperatorResult::callbackCount(core::OperatorResult::PACK_FULL), 0U)
      << "a later bag refusal is another operation's";
  pressChest();
  EXPECT_TRUE(framesOf(sentSoFar(), 234).empty()) << "an opened box asks nothing more";

  // Picking up leaves; the leave reply enters the town it names.
  loop.advance(201);
  tap(std::dynamic_pointer_cast<MissionGet>(mission->award())->getChild("_ok"));
  EXPECT_EQ(panel->parent(), nullptr);
  EXPECT_EQ(sentSoFar(), leaveRequest());
  platform::ByteArray left = littleEndian();
  left.writeInt(1);
  left.writeFloat(300);
  left.writeFloat(400);
  push(127, left, [&] { return view->screen()->currentMap() == town; });
  EXPECT_FALSE(data.mission()->isSelfInMission);
  EXPECT_EQ(sentSoFar(), enterRequest(1, player()->avatarInfo->x(), player()->avatarInfo->y()));
}

// Wherever the player stands round the waiting chest, in front of it or behind, a tap through
// the stage on any point where the chest shows on top asks for the box once; the own figure's
// see-through box over the chest does not take the tap as a walk. A tap while it drops in asks
// nothing.
TEST_F(MissionMapViewTest, ATapOnAnyVisiblePartOfTheWaitingChestAsksForTheBoxOnce) {
  enterMission();
  data.mission()->giftId = 7;
  reachChest();
  const auto clip = mission->chest()->content();
  const auto chest = clip->parent();
  const auto layer = scene()->avatarLayer();
  const auto tapAt = [&](double x, double y) {
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  };
  struct Stand {
    int dx;
    int dy;
  };
  for (const Stand stand : {Stand{-40, 0}, Stand{0, 30}, Stand{-30, 60}, Stand{30, -20},
                            Stand{45, 15}, Stand{60, 40}}) {
    SCOPED_TRACE(std::to_string(stand.dx) + ", " + std::to_string(stand.dy));
    scene()->player()->move(static_cast<int>(chest->x()) + stand.dx,
                            static_cast<int>(chest->y()) + stand.dy);
    loop.advance(scene::MapSprite::TICK_MS * 8);  // the depth order
    const platform::Rectangle box = clip->getBounds(stage.get());
    int taps = 0;
    for (double y = box.y + 1; y < box.y + box.height; y += 6) {
      for (double x = box.x + 1; x < box.x + box.width; x += 6) {
        if (topFigureAt(*layer, x, y) != chest) continue;
        ++taps;
        tapAt(x, y);
        ASSERT_EQ(framesOf(sentSoFar(), 234), std::vector<Bytes>{chooseRequest(7)})
            << "at " << x - box.x << ", " << y - box.y << " of the chest";
        tapAt(x, y);
        ASSERT_TRUE(framesOf(sentSoFar(), 234).empty()) << "one request until an answer";
        push(130, operation(core::OperatorResult::PACK_FULL), [&] { return mission->canClick(); });
      }
    }
    EXPECT_GT(taps, 100) << "most of the chest shows";
  }

  mission->chest()->initChest();
  const platform::Rectangle box = clip->getBounds(stage.get());
  tapAt(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_TRUE(framesOf(sentSoFar(), 234).empty()) << "the chest that drops in is not open yet";
}

TEST_F(MissionMapViewTest, TheFirstPassOfMission1109OpensTheStoryPanelBeforeTheAdvance) {
  const auto story = view->dramaLevelTen();
  enterMission(1109, 1);
  contact();
  mission->warClose(true);
  EXPECT_FALSE(story->inStage()) << "a mission passed before goes on at once";
  EXPECT_EQ(mission->monsterList().size(), 1U);

  enterMission(1109, 0);
  contact();
  mission->warClose(true);
  EXPECT_TRUE(waitFor([&] { return story->inStage(); }));
  EXPECT_EQ(mission->monsterList().size(), 2U) << "the advance waits for the story's finish";
}

}  // namespace
}  // namespace mission
