/*
 * Runs the mission scene on a manual clock and checks its rules for contact, chasing, wandering,
 * talking, the walking limit, the arrow and the panel. A test loads a scene with the player at a
 * chosen point, adds monsters, then moves the clock by ticks or drives the pointer. The scene's
 * rules run only on multiples of certain tick counts, and that counter is shared by all scenes, so
 * tests first align to a multiple instead of assuming a start at zero. Random draws are replaced
 * by a fixed value, and a contact is counted and pauses the scene as a real battle would.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "FigureSceneFixture.h"
#include "character/PlayerInfo.h"
#include "core/Structure.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "mission/MissionMap.h"
#include "platform/display/InputRouter.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/FramePool.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "ui/CustomMouseCursor.h"

namespace mission {
namespace {

using scene::MapSprite;
using scene::MapStatic;

// The player and the monsters use the same sign, so one set of strips serves both.
constexpr const char* kSign = "JingLingNan";

// The id is the key under which the scene keeps the monster, so it must differ within one scene.
// The position given is also the home that it wanders around and returns to.
std::shared_ptr<scene::MonsterInfo> monster(const std::string& id, int x, int y,
                                            const std::string& words = "") {
  auto record = std::make_shared<scene::MonsterInfo>();
  record->id = id;
  record->name = "山贼";
  record->sign = kSign;
  record->sayMsg = words;
  record->x = x;
  record->y = y;
  return record;
}

// The built "Map" library and figure strips, a 100 × 26 walkable mission scene whose bottom
// row is blocked, and the own figure where a mission starts it, at (200, 420).
class MissionMapTest : public scene::testing::FigureSceneFixture {
 protected:
  MissionMapTest() {
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    stage->addChild(map);
    // Counts each draw and returns the test's fixed value, which makes the wander target and the
    // talking gap predictable.
    map->random = [this] {
      ++draws;
      return draw;
    };
    // Pausing from within the callback stops the contact rule, so one meeting is counted once
    // however long the clock runs on.
    map->onWar([this] {
      ++wars;
      map->warStart();
    });
    // Rows come first, then columns; 1 is walkable and 0 blocked. A cell is 1875 / 100 = 18.75 px
    // wide.
    barriers.assign(26, std::vector<std::uint8_t>(100, 1));
    barriers[25].assign(100, 0);
  }
  ~MissionMapTest() override { map->clear(); }

  void load(int x = 200, int y = 420) {
    scene::MapInfo info;
    info.mapW = 100;
    info.mapH = 26;
    // The walk grid is kept by name: each load is a scene of its own.
    info.url = "mission/test" + std::to_string(++loads);
    info.barriers = barriers;
    map->initMapinfo(info);
    map->backMovie(movie.get());
    auto record = std::make_shared<character::PlayerInfo>(true);
    // The record counts in units of Scale. Rounding up keeps the position from falling short of
    // the requested pixel when it is multiplied back.
    record->setX(std::ceil(x / MapStatic::Scale));
    record->setY(std::ceil(y / MapStatic::Scale));
    record->id = "00000000000000a1";
    record->sign = kSign;
    map->addPlayer(record);
    loop.advance(MapSprite::TICK_MS);
  }
  // The run strip the chase waits for, loaded before the monsters come.
  void runStripLoaded() {
    const auto pool = scene::FramePool::getInstance(MapStatic::RUN, kSign, false);
    ASSERT_TRUE(waitFor([&] { return pool->loadComplete; }));
    ASSERT_GT(pool->frames.size(), 1u) << "the strip itself, not the placeholder";
  }
  // Until the tick count is the next multiple of `every` (a tick that runs those rules).
  void toTickMultiple(int every) {
    // At least one tick passes even if the count is already a multiple, so a second call moves on
    // by a full period.
    do {
      loop.advance(MapSprite::TICK_MS);
    } while (MapSprite::tickCount() % every != 0);
  }
  void placePlayer(int x, int y) {
    map->player()->move(x, y);
    loop.advance(MapSprite::TICK_MS);
  }
  // Valid only while a monster is left, as nearMonster is null after the last win.
  const scene::MapMonsterAvatar& current() const { return *map->nearMonster(); }
  void tapOn(const scene::AvatarBase& figure) {
    // The strips load in the background, and without a size the figure has no bounds to aim at.
    // The move comes first so that the pointer is over the figure when the button goes down.
    ASSERT_TRUE(waitFor([&] { return figure.width() > 0; }));
    const platform::Rectangle box = figure.getBounds(stage.get());
    const double x = box.x + box.width / 2, y = box.y + box.height * 0.75;
    stage->input().pointerMove(x, y);
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }

  std::shared_ptr<MissionMap> map = std::make_shared<MissionMap>();
  std::vector<std::vector<std::uint8_t>> barriers;
  const std::shared_ptr<scene::MapClass> movie = backdrop();
  // What every random draw returns; 0 picks the lower end of a range.
  double draw = 0.5;
  int draws = 0;
  int wars = 0;
  int loads = 0;
};

// The limit itself does not count: 50² and 30² + 40² both give 2500 and miss, while 49² = 2401 and
// 35² + 35² = 2450 touch.
TEST_F(MissionMapTest, ContactNeedsASquaredDistanceBelowTwentyFiveHundredOnAnEvenTick) {
  for (const auto& [dx, dy, contact] :
       {std::tuple{50, 0, false}, {30, 40, false}, {49, 0, true}, {35, 35, true}}) {
    SCOPED_TRACE(testing::Message() << dx << ", " << dy);
    wars = 0;
    load(562 - dx, 337 - dy);
    // Placing the monster right after an even tick makes the next tick odd, so the first advance
    // must find nothing and the second must decide.
    toTickMultiple(2);
    map->addMonsters({monster("m1", 562, 337)});
    loop.advance(MapSprite::TICK_MS);
    EXPECT_EQ(wars, 0) << "only every second tick looks";
    loop.advance(MapSprite::TICK_MS);
    EXPECT_EQ(wars, contact ? 1 : 0);
    EXPECT_EQ(map->paused(), contact);
    map->clear();
  }
}

TEST_F(MissionMapTest, TheCurrentMonsterChasesAPlayerInsideTheBoxAroundItsHomeUntilContact) {
  runStripLoaded();
  load(300, 337);
  map->addMonsters({monster("m1", 562, 337)});
  // The second call adds two full ticks after the first look at the player, enough for the run to
  // show in the position.
  toTickMultiple(2);
  toTickMultiple(2);
  EXPECT_FALSE(current().isStand()) << "runs toward the player, 262 px left of home";
  EXPECT_LT(current().x(), 562);
  loop.advance(3000);
  EXPECT_EQ(wars, 1) << "the scene pauses from the callback: no second contact";
  EXPECT_TRUE(map->paused());
}

TEST_F(MissionMapTest, APlayerWhoLeavesTheBoxAroundTheHomeEndsTheChaseAfterTheLastLeg) {
  runStripLoaded();
  load(312, 337);
  map->addMonsters({monster("m1", 562, 337)});
  toTickMultiple(2);
  toTickMultiple(2);
  ASSERT_FALSE(current().isStand());
  // Now 322 px left of the home and outside the box. The monster still finishes its leg to 312,
  // but stops 72 px short of the player, beyond contact.
  placePlayer(240, 337);
  loop.advance(3000);
  EXPECT_TRUE(current().isStand());
  EXPECT_NEAR(current().x(), 312, 1) << "stands where the player was last seen in the box";
  EXPECT_EQ(wars, 0);
}

TEST_F(MissionMapTest, APlayerOutsideTheBoxIsNeverChasedAndTheMonsterWandersNearHome) {
  runStripLoaded();
  load(200, 420);
  map->addMonsters({monster("m1", 562, 337)});
  // With draws of 0 the target is 100 px left of and above the home: (562 - 100, 337 - 100) =
  // (462, 237). One draw goes to each coordinate.
  draw = 0;
  toTickMultiple(256);
  EXPECT_EQ(draws, 2) << "one walkable draw";
  EXPECT_FALSE(current().isStand());
  loop.advance(3000);
  EXPECT_EQ(current().x(), 462);
  EXPECT_EQ(current().y(), 237);
  EXPECT_TRUE(current().isStand());
  EXPECT_EQ(wars, 0);
}

TEST_F(MissionMapTest, AWanderAroundAHomeWithoutWalkableCellsGivesUpAfterTwentyDraws) {
  for (auto& row : barriers) row.assign(100, 0);
  // Leaves only the player's own cell walkable: 200 / 18.75 lies in column 10, and 420 in row 22.
  barriers[22][10] = 1;
  load(200, 420);
  map->addMonsters({monster("m1", 1200, 200)});
  toTickMultiple(256);
  // Each attempt draws an x and a y, hence twice the number of attempts.
  EXPECT_EQ(draws, 2 * MissionMap::WANDER_DRAWS);
  EXPECT_TRUE(current().isStand());
  EXPECT_EQ(current().x(), 1200);
}

TEST_F(MissionMapTest, TheMonsterTalksOnA256thTickOnceASecondHasPassedAndThenAfterItsGap) {
  load(200, 420);
  map->addMonsters({monster("m1", 1200, 300, "站住")});
  // Ticks 256 apart are 3840 ms apart; the first talk waits 1000 ms after the placing.
  const std::int64_t placed = loop.getTimer();
  toTickMultiple(256);
  // The shared counter may reach a multiple at any moment after the placing, so the first one can
  // come too early for a talk and the test then waits for the next.
  if (loop.getTimer() - placed <= 1000) {
    EXPECT_FALSE(current().paopao()) << "not within the first second";
    toTickMultiple(256);
  }
  ASSERT_TRUE(current().paopao());
  const std::int64_t shownUntil = current().paopao()->time;
  EXPECT_EQ(shownUntil, loop.getTimer() + 3500 + 150 * 2) << "two characters";
  // The next talk comes 3800 + 5000 × 0.5 ms later: after the 256th tick that follows.
  toTickMultiple(256);
  // The gap is 3800 + 2500 = 6300 ms. After 3840 ms the old bubble's time must stand; after 7680
  // ms a new one has been set.
  EXPECT_EQ(current().paopao()->time, shownUntil);
  toTickMultiple(256);
  EXPECT_GT(current().paopao()->time, shownUntil);
}

TEST_F(MissionMapTest, TheWalkingLimitAndTheViewFollowTheCurrentMonsterAndOpenAfterTheLast) {
  load();
  const double scale = launcher::Config::MapScaleX();
  map->addMonsters({monster("m1", 562, 337), monster("m2", 1462, 337)});
  // The walking limit lies 200 px right of the current monster: 562 + 200 = 762, later 1462 + 200
  // = 1662. The view ends 30 px beyond that, at 1692 for m2, but for m1 792 would be too little
  // and 1000 is used.
  EXPECT_EQ(map->maxX(), static_cast<int>(762 * scale));
  EXPECT_EQ(map->mapW(), static_cast<int>(1000 * scale));
  map->warStart();
  map->warClose(true);
  EXPECT_EQ(map->nearMonster()->info->id, "m2");
  EXPECT_EQ(map->maxX(), static_cast<int>(1662 * scale));
  EXPECT_EQ(map->mapW(), static_cast<int>(1692 * scale));
  map->warClose(true);
  EXPECT_EQ(map->nearMonster(), nullptr);
  // With no monster left the whole 1875 px open up, and the player may go to one cell before the
  // edge: 1875 - 18.75 = 1856.25.
  EXPECT_EQ(map->maxX(), static_cast<int>(1856.25 * scale));
  EXPECT_EQ(map->mapW(), static_cast<int>(1875 * scale));
  EXPECT_TRUE(map->monsters().empty());
}

TEST_F(MissionMapTest, AWinRemovesTheMonsterAndShowsTheArrowAgainUntilTheLast) {
  load();
  map->addMonsters({monster("m1", 1000, 300), monster("m2", 1500, 300)});
  const platform::MovieClipPtr& arrow = MapSprite::mcGoR();
  EXPECT_EQ(arrow->parent(), map->topLayer());
  // Kept so that the figure can still be examined after the scene has dropped it.
  const auto first = map->nearMonster();
  map->warStart();
  map->warClose(true);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(map->fightOrder().size(), 1u);
  EXPECT_EQ(map->monsters().count("m1"), 0u);
  EXPECT_EQ(arrow->parent(), map->topLayer());
  EXPECT_FALSE(map->goStopped());
  EXPECT_FALSE(map->paused());
  map->warClose(true);
  EXPECT_EQ(arrow->parent(), nullptr);
}

TEST_F(MissionMapTest, TheArrowStopsOnlyAfterThePlayerWentMoreThanAHundredPixelsRight) {
  load();
  map->addMonsters({monster("m1", 1500, 300)});
  const platform::MovieClipPtr& arrow = MapSprite::mcGoR();
  EXPECT_TRUE(arrow->isPlaying());
  // Loaded at x 200, the player stands exactly on the 100 px mark here and one pixel past it at
  // 301.
  placePlayer(300, 420);
  loop.advance(1000);
  EXPECT_FALSE(map->goStopped()) << "100 px is not beyond the mark";
  placePlayer(301, 420);
  loop.advance(500);
  EXPECT_TRUE(map->goStopped());
  loop.advance(200);
  EXPECT_FALSE(arrow->isPlaying()) << "its last frame ends its showing";
  EXPECT_FALSE(arrow->visible());
  // The stopped arrow is only hidden, not taken off its layer.
  EXPECT_EQ(arrow->parent(), map->topLayer());
}

TEST_F(MissionMapTest, ALostFightSendsTheMonsterHomeAndThePlayerToTheFirstFreeCellLeftOfIt) {
  // With row 17 free the player lands in column 12 at the middle of that row, y 328. With the cell
  // blocked, the next row down is taken, y 347.
  for (const auto& [blocked, x, y] : {std::tuple{false, 235, 328}, {true, 235, 347}}) {
    SCOPED_TRACE(blocked);
    // Must be set before load, which copies the grid into the scene.
    barriers[17][12] = blocked ? 0 : 1;
    load(400, 337);
    map->addMonsters({monster("m1", 562, 337)});
    // Moves the monster off its home, so that its return after the defeat can be seen.
    map->nearMonster()->move(500, 360);
    map->warStart();
    map->warClose(false);
    EXPECT_EQ(current().x(), 562);
    EXPECT_EQ(current().y(), 337);
    EXPECT_TRUE(current().isStand());
    EXPECT_EQ(map->player()->x(), x);
    EXPECT_EQ(map->player()->y(), y);
    EXPECT_FALSE(map->paused());
    EXPECT_EQ(map->fightOrder().size(), 1u);
    loop.advance(300);
    // At x 235 the player is 327 px from the monster's home, so the same fight does not start
    // again at once.
    EXPECT_EQ(wars, 0) << "outside the chase box";
    map->clear();
  }
}

TEST_F(MissionMapTest, APausedSceneRunsNoRulesAndIgnoresTaps) {
  // Only 32 px from the monster, so an unpaused scene would report a contact on the next even
  // tick.
  load(530, 337);
  map->addMonsters({monster("m1", 562, 337)});
  // Called directly and not through the callback, so the count of wars stays at 0 unless a rule or
  // the tap gets through.
  map->warStart();
  loop.advance(300);
  tapOn(current());
  EXPECT_EQ(wars, 0);
  map->warClose(false);
  map->gotoNearMonster();
  EXPECT_TRUE(map->inMove());
  EXPECT_EQ(map->autoFindWay()->parent(), map->topLayer()) << "way finding shows its banner";
}

TEST_F(MissionMapTest, ATapOnAnyMonsterInReachFightsAndOneFurtherWalksThere) {
  load(800, 337);
  // The first monster added is the current one, so m2, 30 px from the player, can only be fought
  // by a tap.
  map->addMonsters({monster("m1", 1300, 337), monster("m2", 830, 337)});
  const auto& other = *map->monsters().at("m2");
  tapOn(other);
  EXPECT_EQ(wars, 1) << "not the current monster, yet within 50 px";
  map->warClose(false);
  // Puts 430 px between the player and m2, so the same tap now starts a walk and no battle.
  placePlayer(400, 337);
  tapOn(other);
  EXPECT_EQ(wars, 1);
  EXPECT_TRUE(map->inMove());
  EXPECT_EQ(map->autoFindWay()->parent(), nullptr) << "a tap walk shows no banner";
}

TEST_F(MissionMapTest, TheBattleCursorFollowsThePointerOverAMonster) {
  load();
  map->addMonsters({monster("m1", 600, 300)});
  const auto& figure = current();
  ASSERT_TRUE(waitFor([&] { return figure.width() > 0; }));
  const platform::Rectangle box = figure.getBounds(stage.get());
  stage->input().pointerMove(box.x + box.width / 2, box.y + box.height * 0.75);
  // The cursor is looked at on every eighth tick, so a pointer move alone does not change it yet.
  toTickMultiple(8);
  EXPECT_EQ(ui::CustomMouseCursor::current(), MapSprite::mouseWar());
  loop.advance(100);
  stage->input().pointerMove(20, 460);
  toTickMultiple(8);
  EXPECT_NE(ui::CustomMouseCursor::current(), MapSprite::mouseWar());
}

TEST_F(MissionMapTest, ThePanelMovesBetweenLayersLeavesOnItsButtonAndGoesWithTheScene) {
  bool cancelled = false;
  map->onCancel([&] { cancelled = true; });
  load();
  const auto panel = map->progressUI().content();
  EXPECT_EQ(panel->parent(), map->topLayer());
  // Dividing by the map scale gives the stage's right edge in the layer's own units; the panel
  // starts 215 of them to its left.
  EXPECT_DOUBLE_EQ(panel->x(), MapStatic::stageW() / launcher::Config::MapScaleX() - 215);
  map->showProgressUI();
  EXPECT_EQ(panel->parent(), view->structure()->tipLayer());
  map->hideProgressUI();
  EXPECT_EQ(panel->parent(), map->topLayer());
  platform::MouseEvent click(platform::MouseEvent::CLICK);
  panel->getChildByName("BtnCancel")->dispatchEvent(click);
  EXPECT_TRUE(cancelled);
  map->clear();
  EXPECT_EQ(panel->parent(), nullptr);
}

TEST_F(MissionMapTest, TheSceneNameFadesInOverASecondThirtyPixelsFromTheTop) {
  load();
  // Setting the backdrop again restarts the fade, so the times below count from here and not from
  // load.
  map->backMovie(movie.get());
  const auto& name = map->nameLayer();
  EXPECT_EQ(name->y(), MissionMap::NAME_Y);
  EXPECT_DOUBLE_EQ(name->alpha(), 0);
  loop.advance(500);
  EXPECT_NEAR(name->alpha(), 0.5, 0.001);
  // 1100 ms in total, past the end of the fade, where alpha must stop at exactly 1.
  loop.advance(600);
  EXPECT_DOUBLE_EQ(name->alpha(), 1);
  EXPECT_EQ(name->x(), static_cast<int>((MapStatic::stageW() - name->width()) / 2));
}

}  // namespace
}  // namespace mission
