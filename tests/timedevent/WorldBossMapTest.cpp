/*
 * Checks the rules of the boss scene on a manual clock: the barrier that stops walks, the place
 * and lock of dead players, the overlays of the revive countdown and the contact that starts a
 * fight. load() builds the scene in a fixed order of map, own player, background and one tick. A
 * death is staged by writing the revive moment into the player's record and then calling
 * updatePlayerState(), after which the ticks carry the countdown to its end.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "FigureSceneFixture.h"
#include "character/PlayerInfo.h"
#include "core/utils/LangManager.h"
#include "launcher/File.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "timedevent/WorldBossMap.h"

namespace timedevent {
namespace {

using scene::MapSprite;
using scene::MapStatic;

constexpr const char* kSign = "JingLingNan";
constexpr const char* kMe = "00000000000000a1";

// Lets a test start a walk of the own player directly; other players are moved through
// movePlayer().
class TestMap : public WorldBossMap {
 public:
  void walkTo(int x, int y) { UserMoveTo(x, y, MOVE_PRESS); }
};

std::shared_ptr<character::PlayerInfo> record(const std::string& id, int x, int y,
                                              bool mine = false) {
  auto info = std::make_shared<character::PlayerInfo>(mine);
  info->id = id;
  info->sign = kSign;
  // A player's record counts in units of Scale, so the pixels are divided and rounded up. The
  // figure can therefore stand slightly off the place asked for, which is why the contact test
  // reads its position back.
  info->setX(std::ceil(x / MapStatic::Scale));
  info->setY(std::ceil(y / MapStatic::Scale));
  return info;
}

// A 100 × 40 walkable boss scene over a blue background, the boss at its record's place and
// the own player at (600, 400) unless told otherwise, on the scene's manual clock.
class WorldBossMapTest : public scene::testing::FigureSceneFixture {
 protected:
  WorldBossMapTest() {
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1935"><text><![CDATA[秒后复活]]></text></Lang>)"
        R"(</Langs></Language>)"));
    stage->addChild(map);
    map->onWar([this] { ++wars; });
    // A fixed value keeps whatever the map draws from it the same in each run.
    map->random = [] { return 0.5; };
  }
  // The map is cleared here because the base fixture, with the stage and the clock, is destroyed
  // after this body.
  ~WorldBossMapTest() override { map->clear(); }

  void load(int x = 600, int y = 400) {
    scene::MapInfo info;
    info.mapW = 100;
    info.mapH = 40;
    info.url = "world_boss/test";
    // The grid is indexed by row first: 40 rows of 100 cells, each of them 1 for walkable.
    info.barriers.assign(40, std::vector<std::uint8_t>(100, 1));
    map->initMapinfo(info);
    me = record(kMe, x, y, true);
    map->addPlayer(me);
    setBackground();
    loop.advance(MapSprite::TICK_MS);
  }
  // A new blue background: the scene releases the pictures of the one before.
  void setBackground() {
    movie = backdrop();
    map->backMovie(movie.get());
  }
  void addBoss(int x, int y) {
    auto boss = std::make_shared<scene::MonsterInfo>();
    boss->id = "3e9";
    boss->sign = kSign;
    // Unlike a player's record, the boss record takes pixels as they are; the contact test depends
    // on this to place it at exactly 149 or 150.
    boss->x = x;
    boss->y = y;
    map->addMonster(boss);
  }
  std::shared_ptr<scene::MapPlayerAvatar> add(const std::string& id, int x, int y) {
    map->addPlayer(record(id, x, y));
    return map->players().at(id);
  }
  // On to the next tick whose number is a multiple of four.
  void contactTick() {
    // At least one tick runs even if the count is already a multiple of four, so a state set just
    // before is seen. At most four are needed.
    do {
      loop.advance(MapSprite::TICK_MS);
    } while (MapSprite::tickCount() % 4 != 0);
  }

  std::shared_ptr<scene::MapClass> movie;
  std::shared_ptr<TestMap> map = std::make_shared<TestMap>();
  std::shared_ptr<character::PlayerInfo> me;
  int wars = 0;
};

TEST_F(WorldBossMapTest, TheBarrierHoldsEveryWalkAtThreeHundred) {
  load(100, 400);
  map->zhangAiVisible(true);
  EXPECT_TRUE(map->barrierUp());
  // The second figure shares the start and the target, so both ways of walking, movePlayer() and
  // the own walk, are held to the same limit.
  const auto other = add("p2", 100, 400);
  map->movePlayer("p2", 900, 400);
  map->walkTo(900, 400);
  loop.advance(5000);
  EXPECT_LE(other->x(), WorldBossMap::XPOS + 1);
  EXPECT_LE(map->player()->x(), WorldBossMap::XPOS + 1);
  EXPECT_GT(map->player()->x(), 250) << "the walk went as far as the barrier";

  map->zhangAiVisible(false);
  // The same walk in the same 5000 ms now passes 800, so it was the barrier and not a lack of time
  // that stopped it above.
  map->walkTo(900, 400);
  loop.advance(5000);
  EXPECT_GT(map->player()->x(), 800);
}

TEST_F(WorldBossMapTest, ADeadPlayerRightOfTheBarrierStandsBehindItUntilItsMoment) {
  load(700, 400);
  const auto other = add("p2", 800, 400);
  // warState_boss is an absolute moment on the scene clock, not a duration, and 0 means that the
  // player is not waiting to revive.
  other->info->warState_boss = loop.getTimer() + 1000;
  map->updatePlayerState("p2");
  EXPECT_EQ(other->x(), WorldBossMap::DEAD_X);
  EXPECT_EQ(other->y(), WorldBossMap::DEAD_Y);
  map->movePlayer("p2", 900, 430);
  // The 3000 ms run well past the moment at 1000, so the place and the cleared field are both
  // checked after the lock has ended.
  loop.advance(3000);
  EXPECT_LE(other->x(), WorldBossMap::XPOS + 1) << "locked until its moment";
  EXPECT_EQ(other->info->warState_boss, 0) << "the lock ends at the player's own moment";

  me->warState_boss = loop.getTimer() + 2500;
  map->updatePlayerState(kMe);
  EXPECT_EQ(map->player()->x(), WorldBossMap::DEAD_X);
  EXPECT_EQ(map->overlay1()->parent(), map->bgLayer());
  EXPECT_EQ(map->overlay2()->parent(), map->proLayer());
}

TEST_F(WorldBossMapTest, TheOverlaysAreGreyAndFadeOutOverTheirLastTwoHundredColumns) {
  load();
  const platform::BitmapData& pixels = *map->overlay1()->bitmapData();
  // Opacity falls in a line to zero at column 700: 255 * (700 - column) / 200, rounded down.
  // Column 600 gives 127.5 and so 127, and column 699 gives 1.275 and so 1.
  const std::pair<int, std::uint32_t> cases[] = {{500, 255}, {600, 127}, {699, 1}};
  for (const auto& [column, alpha] : cases) {
    EXPECT_EQ(pixels.getPixel32(column, 100) >> 24, alpha) << column;
  }
  // The background is blue, so an overlay copied without the grey step would have more blue than
  // red.
  const std::uint32_t rgb = pixels.getPixel32(100, 100) & 0xFFFFFF;
  EXPECT_EQ(rgb & 0xFF, (rgb >> 16) & 0xFF) << "grey: red and blue alike";
}

TEST_F(WorldBossMapTest, TheOwnReviveCountdownFadesTheOverlaysAndEndsAtItsMoment) {
  load(200, 400);
  auto clip = std::make_shared<platform::Sprite>();
  auto field = std::make_shared<platform::TextField>();
  // The map writes the countdown into the field of this name inside the clip it is given.
  field->setName("TFTime");
  clip->addChild(field);
  map->fuhuoMC(clip);
  me->warState_boss = loop.getTimer() + 7000;
  map->updatePlayerState(kMe);
  contactTick();
  EXPECT_DOUBLE_EQ(map->overlay1()->alpha(), 1.0) << "more than 5000 ms left";
  loop.advance(4500 - (loop.getTimer() % 4));
  contactTick();
  const std::int64_t left = me->warState_boss - loop.getTimer();
  // The overlays fade over the last 5000 ms by 0.0002 per millisecond. With 2400 ms left the
  // opacity is 0.48, and the text rounds 2.4 to 2 seconds. The tolerance of 0.01 stands for 50 ms.
  EXPECT_NEAR(map->overlay1()->alpha(), left * 0.0002, 0.01);
  EXPECT_EQ(field->text(), std::to_string(std::llround(left / 1000.0)) + "秒后复活");
  loop.advance(3000);
  EXPECT_EQ(me->warState_boss, 0);
  EXPECT_EQ(map->overlay1()->parent(), nullptr);
  EXPECT_TRUE(map->player()->filters().empty());
}

TEST_F(WorldBossMapTest, ANewBackgroundWhileRevivingRedrawsTheOverlaysItKeeps) {
  load(200, 400);
  me->warState_boss = loop.getTimer() + 60000;
  map->updatePlayerState(kMe);
  ASSERT_NE(map->overlay1()->parent(), nullptr);
  setBackground();
  ASSERT_TRUE(map->overlay1()->bitmapData()) << "the old background's release spares them";
  EXPECT_NE(map->overlay1()->parent(), nullptr);
  // Column 500 is the last one at full opacity, so this shows that the picture was drawn again and
  // not merely kept as an empty bitmap.
  EXPECT_EQ(map->overlay1()->bitmapData()->getPixel32(500, 100) >> 24, 0xFFu);
}

TEST_F(WorldBossMapTest, ContactIsCloserThanOneHundredFiftyPixels) {
  const std::pair<int, bool> cases[] = {{149, true}, {150, false}};
  for (const auto& [distance, fights] : cases) {
    SCOPED_TRACE(distance);
    load(400, 400);
    wars = 0;
    // The boss stands at the figure's own height, so the distance is purely horizontal and the
    // limit can be hit to the pixel.
    addBoss(static_cast<int>(map->player()->x()) + distance, static_cast<int>(map->player()->y()));
    contactTick();
    EXPECT_EQ(wars > 0, fights);
    map->bossKill();
    wars = 0;
    contactTick();
    EXPECT_EQ(wars, 0) << "no contact without the boss";
    // Clearing the map lets load() build the scene afresh for the next distance.
    map->clear();
  }
}

}  // namespace
}  // namespace timedevent
