#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FigureSceneFixture.h"
#include "character/PlayerInfo.h"
#include "launcher/Config.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "scene/FrameSprite.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapKey.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapStatic.h"
#include "scene/NPCInfo.h"
#include "scene/PortalInfo.h"
#include "town/NPCType.h"
#include "town/TownType.h"
#include "town/map/TownMap.h"
#include "ui/Image.h"

namespace town {
namespace {

using scene::MapStatic;

// A town scene whose aim around targets is fixed, so walks end where a test expects.
class TestTown : public TownMap {
 public:
  TestTown() {
    random = [] { return 0.5; };
  }
  void walkTo(int x, int y) { UserMoveTo(x, y, MOVE_PRESS); }
  int moveType() const { return _moveType; }
  void spaceKey() {
    platform::Event event(scene::MapKey::EVENT_SPACE);
    keySpaceDown(event);
  }
};

std::shared_ptr<character::PlayerInfo> playerRecord(const std::string& guid, int x, int y,
                                                    bool mine = false) {
  auto record = std::make_shared<character::PlayerInfo>(mine);
  record->setX(std::ceil(x / MapStatic::Scale));
  record->setY(std::ceil(y / MapStatic::Scale));
  record->id = guid;
  record->sign = "JingLingNan";
  return record;
}

std::string guidOf(int n) {
  std::string digits = std::to_string(n);
  return std::string(16 - digits.size(), '0') + digits;
}

// The built "Map" library and figure strips, and a 100 × 26 walkable town with the own figure.
class TownMapTest : public scene::testing::FigureSceneFixture {
 protected:
  TownMapTest() {
    stage->addChild(map);
    map->onNpcSpeak(
        [this](const std::shared_ptr<scene::NPCInfo>& npc) { spoken.push_back(npc->id); });
    map->onPortal(
        [this](const std::shared_ptr<scene::PortalInfo>& p) { portals.push_back(p->type); });
    map->onNpcRange([this](const std::shared_ptr<scene::NPCInfo>& npc) {
      ranges.push_back(npc ? npc->id : 0);
    });
    map->onMapClick([this](const std::shared_ptr<character::PlayerInfo>& player, double, double) {
      clicks.push_back(player ? player->id : "ground");
    });
  }
  ~TownMapTest() override { map->clear(); }

  static scene::MapInfo openTown() {
    scene::MapInfo info;
    info.mapW = 100;
    info.mapH = 26;
    info.url = "town/test";
    info.barriers.assign(26, std::vector<std::uint8_t>(100, 1));
    info.barriers[25].assign(100, 0);
    return info;
  }
  void load(int x, int y, const scene::MapInfo& info = openTown()) {
    map->initMapinfo(info);
    map->backMovie(movie.get());
    map->addPlayer(playerRecord("00000000000000a1", x, y, true));
    loop.advance(scene::MapSprite::TICK_MS);
  }
  std::shared_ptr<scene::MapNpcAvatar> addNpc(int id, int x, int y) {
    auto record = std::make_shared<scene::NPCInfo>();
    record->id = id;
    record->name = "村长";
    record->sign = "NpcCunZhang";
    record->topIcon = "-1";
    record->x = x;
    record->y = y;
    map->addNPC(record);
    return map->npcs().at(id);
  }
  std::shared_ptr<scene::MapPortalAvatar> addPortal(int type, int x, int y) {
    auto record = std::make_shared<scene::PortalInfo>();
    record->type = type;
    record->x = x;
    record->y = y;
    map->addPortal(record);
    return map->portals().at(type);
  }
  // The own figure at (x, y) by the mission portal at (600, 300), both pictures shown and in
  // depth order.
  std::shared_ptr<scene::MapPortalAvatar> standByPortal(int x, int y) {
    load(x, y);
    const auto portal = addPortal(scene::PortalInfo::TypeMission, 600, 300);
    EXPECT_TRUE(waitFor([&] { return portal->width() > 0 && map->player()->width() > 0; }));
    // The gate's picture fades in on the frames of the view root, which this scene runs alone.
    loop.advance(200);
    ui::Image::enterFrameImage();
    loop.advance(scene::MapSprite::TICK_MS * 8);
    return portal;
  }
  // A tap on a scene point through the stage's input.
  void tapAt(double x, double y) {
    stage->input().pointerMove(x - map->cameraX(), y - map->cameraY());
    stage->input().pointerDown(x - map->cameraX(), y - map->cameraY());
    stage->input().pointerUp(x - map->cameraX(), y - map->cameraY());
  }
  // A tap on the figure's drawn body, once its strip has arrived.
  void tapOn(const scene::AvatarBase& figure) {
    ASSERT_TRUE(waitFor([&] { return figure.width() > 0; }));
    const platform::Rectangle box = figure.getBounds(map->avatarLayer().get());
    tapAt(box.x + box.width / 2, box.y + box.height * 0.75);
  }
  void walkOut() { loop.advance(20000); }
  // Whether the player's figure is on the display.
  bool shown(const std::string& guid) const { return map->players().at(guid)->parent() != nullptr; }

  std::shared_ptr<TestTown> map = std::make_shared<TestTown>();
  // A background to tap on, with a name picture.
  const std::shared_ptr<scene::MapClass> movie = backdrop();
  std::vector<int> spoken, portals, ranges;
  std::vector<std::string> clicks;
};

TEST_F(TownMapTest, AnNpcWithinEightyPixelsTalksAtOnceAndOneFurtherIsWalkedToFirst) {
  load(500, 300);
  const auto near = addNpc(1, 579, 300);
  EXPECT_EQ(map->speakNpc(), nullptr) << "the range check waits for the walk";
  tapOn(*near);
  EXPECT_EQ(spoken, std::vector<int>{1});
  EXPECT_FALSE(map->inMove());

  map->clear();
  spoken.clear();
  load(500, 300);
  const auto far = addNpc(2, 580, 300);
  tapOn(*far);
  EXPECT_TRUE(spoken.empty());
  EXPECT_TRUE(map->inMove());
  EXPECT_EQ(map->autoObj(), far);
  walkOut();
  EXPECT_EQ(spoken, std::vector<int>{2}) << "talks on arrival";
  EXPECT_EQ(map->speakNpc(), far);
  EXPECT_EQ(ranges.back(), 2);
  EXPECT_EQ(map->autoObj(), nullptr);
}

// The stand-in first town's walk grid and NPCs: wherever a tap on an NPC aims the walk (the
// corners and the middle of the box around it), coming from the road on its right, the walk
// ends in talking range and the NPC talks. A fence or pond cell in that box would end the
// walk short of the NPC, out of range, without a word.
TEST_F(TownMapTest, EveryNpcOfTheStandInFirstTownTalksWhereverTheWalkToItAims) {
  launcher::Config::GAME_CONFIG() = platform::Xml::parse(readFile(VORN_DEV_CONFIG));
  TownType::init();
  NPCType::init();
  scene::MapInfo town;
  const std::string grid =
      readFile(std::string(VORN_ASSET_DIR) + "/assets/map/town/YueHeCun/config.xml");
  ASSERT_EQ(town.read(grid.data(), grid.size()), "");
  const auto scenePixels = [](const NPCType::Npc& row, const char* name) {
    return static_cast<int>(std::stod(row.field(name)) * MapStatic::Scale);
  };
  const std::vector<NPCType::Npc>& npcs = NPCType::getNpcList(1);
  ASSERT_FALSE(npcs.empty());
  for (const NPCType::Npc& row : npcs) {
    for (const auto& [aimX, aimY] :
         {std::pair{0.0, 0.0}, {0.0, 0.999}, {0.999, 0.0}, {0.999, 0.999}, {0.5, 0.5}}) {
      SCOPED_TRACE(row.field("funcName") + " aimed at " + std::to_string(aimX) + ", " +
                   std::to_string(aimY));
      spoken.clear();
      const int x = scenePixels(row, "x");
      const int y = scenePixels(row, "z");
      load(x + 250, 320, town);
      const auto npc = addNpc(row.id, x, y);
      // The walk's aim takes two numbers, x's then y's.
      map->random = [aims = std::vector<double>{aimY, aimX}]() mutable {
        const double next = aims.empty() ? 0.5 : aims.back();
        if (!aims.empty()) aims.pop_back();
        return next;
      };
      walkOut();  // the placement's own walk end passes before the tap
      tapOn(*npc);
      walkOut();
      const auto& own = map->players().at("00000000000000a1");
      EXPECT_EQ(spoken, std::vector<int>{row.id}) << "stopped at " << own->x() << ", " << own->y();
      map->clear();
    }
  }
  launcher::Config::GAME_CONFIG() = platform::Xml::parse("<Config/>");
}

TEST_F(TownMapTest, APortalWithinAHundredPixelsOpensAtOnce) {
  for (const auto& [distance, atOnce] : {std::pair{99, true}, {100, false}}) {
    SCOPED_TRACE(distance);
    portals.clear();
    load(600, 300);
    const auto portal = addPortal(scene::PortalInfo::TypeMission, 600, 300);
    map->walkTo(600 + distance, 300);
    walkOut();
    map->moveToPortal(false);
    EXPECT_EQ(portals.size(), atOnce ? 1u : 0u);
    if (!atOnce) {
      EXPECT_EQ(map->autoObj(), portal);
      walkOut();
      EXPECT_EQ(portals, std::vector<int>{1}) << "opens on arrival";
    }
    map->clear();
  }
}

// The own figure standing in front of the portal, as a walk to it leaves it: a tap on the
// gate beside the figure opens it, and one on open ground beside both walks there.
TEST_F(TownMapTest, BesideTheOwnFigureInFrontOfThePortalTapsActOnWhatShows) {
  const auto portal = standByPortal(630, 310);
  const platform::Rectangle gate = portal->getBounds(map->avatarLayer().get());
  ASSERT_LT(gate.x + 12, map->player()->getBounds(map->avatarLayer().get()).x);
  tapAt(gate.x + 12, gate.y + gate.height / 2);
  EXPECT_EQ(portals, std::vector<int>{scene::PortalInfo::TypeMission});
  EXPECT_FALSE(map->inMove());
  tapAt(gate.x + gate.width + 40, gate.y + gate.height - 10);
  EXPECT_EQ(clicks.back(), "ground");
  EXPECT_TRUE(map->inMove());
}

// Standing on the portal, the own figure covers the gate's middle: a tap on the figure where it
// stands over the gate is one on the gate, which opens at once.
TEST_F(TownMapTest, ATapOnTheOwnFigureStandingOnThePortalOpensIt) {
  const auto portal = standByPortal(610, 330);
  const platform::Rectangle gate = portal->getBounds(map->avatarLayer().get());
  const platform::Rectangle body = map->player()->getBounds(map->avatarLayer().get());
  for (const double part : {0.35, 0.6}) {
    SCOPED_TRACE(part);
    portals.clear();
    const double x = body.x + body.width / 2;
    const double y = body.y + body.height * part;
    ASSERT_TRUE(gate.contains(x, y));
    tapAt(x, y);
    EXPECT_EQ(portals, std::vector<int>{scene::PortalInfo::TypeMission});
    EXPECT_FALSE(map->inMove());
  }
}

TEST_F(TownMapTest, AGroundTapBeforeArrivalForgetsTheNpc) {
  load(300, 300);
  addNpc(3, 900, 300);
  map->moveToNPCAtId(3);
  EXPECT_EQ(map->moveType(), scene::MapSprite::MOVE_AUTO);
  ASSERT_TRUE(map->autoObj());
  map->walkTo(350, 400);
  EXPECT_EQ(map->autoObj(), nullptr);
  walkOut();
  EXPECT_TRUE(spoken.empty());
  map->moveToNPCAtId(99);
  EXPECT_FALSE(map->inMove()) << "an unknown NPC walks nowhere";
}

TEST_F(TownMapTest, WayFindingToTheHeroPortalFallsBackToTheMissionPortal) {
  load(300, 300);
  const auto portal = addPortal(scene::PortalInfo::TypeMission, 1200, 300);
  map->moveToPortal(true);
  EXPECT_EQ(map->autoObj(), portal);
  ASSERT_FALSE(map->npcs().count(1));
}

TEST_F(TownMapTest, TapsOnOtherPlayersAndTheGroundAreReported) {
  load(300, 300);
  map->addPlayer(playerRecord("00000000000000b2", 700, 300));
  tapOn(*map->players().at("00000000000000b2"));
  EXPECT_EQ(clicks, std::vector<std::string>{"00000000000000b2"});
  EXPECT_FALSE(map->inMove()) << "a tap on a player walks nowhere";
  tapAt(200, 450);
  EXPECT_EQ(clicks.back(), "ground");
  EXPECT_TRUE(map->inMove());
}

TEST_F(TownMapTest, TheSpaceKeyTalksToTheNpcInRange) {
  load(500, 300);
  map->spaceKey();
  EXPECT_TRUE(spoken.empty());
  addNpc(4, 540, 300);
  map->walkTo(520, 300);
  walkOut();
  ASSERT_TRUE(map->speakNpc());
  map->spaceKey();
  EXPECT_EQ(spoken, std::vector<int>{4});
}

TEST_F(TownMapTest, TheTwoHundredthOtherPlayerIsHiddenUntilARecount) {
  load(300, 300);
  for (int n = 1; n <= 201; ++n) map->addPlayer(playerRecord(guidOf(n), 400, 300));
  EXPECT_TRUE(shown(guidOf(199)));
  EXPECT_FALSE(shown(guidOf(200)));
  map->addPlayer(playerRecord(guidOf(5), 400, 300));
  EXPECT_EQ(map->nowCount(), 201) << "a refresh is no arrival";

  loop.advance(2001);
  map->removePlayer(guidOf(1));
  EXPECT_TRUE(shown(guidOf(200))) << "the first 200 figures, the own one first";
  EXPECT_FALSE(shown(guidOf(201)));
  EXPECT_EQ(map->nowCount(), 200);
  map->removePlayer(guidOf(2));
  map->removePlayer("ffffffffffffffff");
  EXPECT_EQ(map->nowCount(), 199) << "no recount within 2 s; an unknown GUID is no removal";
  EXPECT_FALSE(shown(guidOf(201)));
}

TEST_F(TownMapTest, HideOthersHoldsForArrivalsUntilSwitchedOff) {
  load(300, 300);
  map->otherVisible(false);
  map->addPlayer(playerRecord(guidOf(1), 400, 300));
  EXPECT_FALSE(shown(guidOf(1)));
  EXPECT_TRUE(map->player()->parent());
  map->otherVisible(true);
  EXPECT_TRUE(shown(guidOf(1)));
  map->otherCount(1);
  EXPECT_FALSE(shown(guidOf(1))) << "the own figure takes the one place";
}

TEST_F(TownMapTest, HeadMarksComeFromTheMapAndDefaultToAcceptable) {
  load(300, 300);
  addNpc(5, 600, 300);
  addNpc(6, 700, 300);
  map->resetNPCHead({{5, 2}});
  EXPECT_EQ(map->setNPCHead(7, 1), nullptr);
  EXPECT_EQ(map->setNPCHead(6, 1)->id, 6);
  EXPECT_EQ(map->getNPCHeadIcon(5), map->npcs().at(5)->_npcHeadLayer);
  EXPECT_EQ(map->getNPCHeadIcon(7), nullptr);
}

TEST_F(TownMapTest, TheTownNameFadesInHoldsAndFadesOut) {
  load(300, 300);
  map->backMovie(movie.get());
  const auto& layer = map->nameLayer();
  EXPECT_EQ(layer->y(), TownMap::NAME_Y);
  EXPECT_DOUBLE_EQ(layer->alpha(), 0);
  loop.advance(500);
  EXPECT_NEAR(layer->alpha(), 0.5, 0.001);
  loop.advance(1500);
  const double held = layer->alpha();
  EXPECT_NEAR(held, 1.0, 0.001);
  loop.advance(1000);
  EXPECT_DOUBLE_EQ(layer->alpha(), held);
  loop.advance(1500);
  EXPECT_NEAR(layer->alpha(), 0.5, 0.001);
  EXPECT_TRUE(layer->visible());
  loop.advance(600);
  EXPECT_FALSE(layer->visible());
}

}  // namespace
}  // namespace town
