/*
 * Runs a whole scene on a test stage with a hand-driven clock: camera, banner, shared panels,
 * walking, figures and hover. The plain fixture puts an empty scene on the stage; the walking
 * fixture's load() then gives it a grid, a background, a move callback and the own figure, in that
 * order. From there a test presses on the stage or calls the scene, advances the loop so that
 * ticks run, and reads the recorded reports or the layers. The stage pointer, the panels and the
 * screen size are static and shared by all scenes, which is why scenes are cleared before the next
 * one is loaded.
 */
#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "PlacedBitmap.h"
#include "character/PlayerInfo.h"
#include "core/structure/PopUp.h"
#include "launcher/Config.h"
#include "launcher/File.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/InputRouter.h"
#include "platform/display/MovieClip.h"
#include "platform/movie/MovieLoader.h"
#include "platform/movie/PlacedInstance.h"
#include "scene/AvatarBase.h"
#include "scene/ItemGetPanel.h"
#include "scene/LoseClip.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapNpcAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapPortalAvatar.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/Practice.h"
#include "scene/SceneClasses.h"

namespace scene {
namespace {

using testing::placedBitmap;

// A scene whose own figure stands where a test puts it.
class TestScene : public MapSprite {
 public:
  // Sets the position the camera follows without adding a figure, so the camera can be tested with
  // no grid, record or tick.
  void playerAt(int x, int y) {
    _playerX = x;
    _playerY = y;
    updateMapXY();
  }
  void walkTo(int x, int y) { UserMoveTo(x, y, MOVE_PRESS); }
  int moveType() const { return _moveType; }
  void pause(bool on) { _pause = on; }
  void focus(const std::shared_ptr<AvatarBase>& figure) { updateFocusAvatar(figure); }
};

// One call of the scene's move callback. A walk gives a report with end false as each leg starts
// and a single one with end true on arrival.
struct Report {
  int fromX, fromY;
  double toX, toY;
  bool end;
};

class MapSpriteTest : public testing::PanelFixture {
 protected:
  // The map member is built before this body runs, so the scene is created first and the shared
  // stage pointer and static parts are set afterwards. Both are ready before the scene joins the
  // stage.
  MapSpriteTest() {
    MapStatic::mapStage() = stage.get();
    MapSprite::initStatic();
    stage->addChild(map);
  }
  // The scene is cleared while the shared stage pointer is still set. The pointer is then reset
  // because it would outlive the stage it points to.
  ~MapSpriteTest() override {
    map->clear();
    MapStatic::mapStage() = nullptr;
  }

  // A background with a middle image, a red foreground and a name picture.
  std::shared_ptr<MapClass> background() {
    platform::PlacedInstance placed;
    placed.children.push_back(placedBitmap("BMD_MIDDLE", 1875, 487, 0xFF0000FF));
    placed.children.push_back(placedBitmap("BMD_TOP", 1875, 100, 0xFFFF0000));
    placed.children.push_back(placedBitmap("BMD_NAME", 100, 30, 0xFFFFFFFF));
    return MapClass::create(placed);
  }

  std::shared_ptr<TestScene> map = std::make_shared<TestScene>();
};

TEST_F(MapSpriteTest, StageWidthPicksTheCameraAnchor) {
  // The anchor is the figure's distance from the left edge of the stage. It changes between 740
  // and 750, and 750 itself already takes the wide stage's 361.
  for (const auto& [width, anchor] : {std::pair{800, 361}, {740, 375}, {750, 361}}) {
    stage->setStageSize(width, 480);
    map->reposition();
    EXPECT_EQ(MapStatic::stageW(), width);
    EXPECT_DOUBLE_EQ(MapStatic::offX(), anchor) << width;
  }
  // A stage below the smallest scene size counts as 600 × 400, each side held on its own minimum.
  stage->setStageSize(500, 300);
  map->reposition();
  EXPECT_EQ(MapStatic::stageW(), 600);
  EXPECT_EQ(MapStatic::stageH(), 400);
}

TEST_F(MapSpriteTest, CameraKeepsTheFigureAtTheOffsetsWhereTheEdgesAllow) {
  map->reposition();
  std::vector<std::pair<int, int>> reported;
  map->onUpdateXY([&](int left, int top) { reported.emplace_back(left, top); });
  map->playerAt(1000, 300);
  // 1000 - 361 = 639 lies inside the scene, while the top stops at the lower edge: 487 - 480 = 7.
  // For the figure at 100, 100 - 361 is negative, so the left is held at 0.
  EXPECT_EQ(reported, (std::vector<std::pair<int, int>>{{639, 7}}));
  EXPECT_EQ(map->bgLayer()->x(), -639);
  map->playerAt(100, 100);
  EXPECT_EQ(reported.back(), (std::pair{0, 0}));
}

TEST_F(MapSpriteTest, TheNameBannerStandsOnThePopUpLayer) {
  const auto movie = background();
  map->backMovie(movie.get());
  const auto& layer = map->nameLayer();
  EXPECT_EQ(layer->parent(), view->structure()->popupLayer());
  ASSERT_EQ(layer->numChildren(), 2);
  EXPECT_EQ(layer->getChildAt(0), MapSprite::nameBack());
  EXPECT_EQ(movie->mapName()->y(), 1);
  // The band is 240 wide: the name is centred in the band and the band on the stage, which gives
  // 70 and 280.
  EXPECT_EQ(movie->mapName()->x(), (240 - 100) / 2);
  EXPECT_EQ(layer->x(), (800 - 240) / 2);

  map->clear();
  EXPECT_EQ(layer->numChildren(), 0);
  // The band is static and used again by the next background, so clear() may release just the name
  // picture, which belongs to the movie.
  EXPECT_TRUE(MapSprite::nameBack()->bitmapData()) << "the band keeps its pixels";
  EXPECT_FALSE(movie->mapName()->bitmapData());
  map->backMovie(background().get());
  EXPECT_EQ(layer->numChildren(), 2);
}

TEST_F(MapSpriteTest, SnapshotsShowTheBackgroundWithoutForegroundAndStayIntact) {
  const auto movie = background();
  map->backMovie(movie.get());
  map->mapX(300);
  const auto first = map->getMapScreenBG();
  const auto second = map->getMapScreenBG();
  EXPECT_NE(first, second);
  // Each snapshot is a bitmap of its own, so taking the second must not dispose the first, which a
  // caller may still show.
  EXPECT_FALSE(first->disposed());
  EXPECT_EQ(first->width(), 937);
  EXPECT_EQ(first->height(), 487);
  // The foreground is 100 high and stands on the scene's bottom, so row 480 would show its red if
  // it were drawn. The movie's own foreground must still be visible after the snapshot.
  EXPECT_EQ(first->getPixel32(10, 480), 0xFF0000FFu) << "no foreground in the snapshot";
  EXPECT_TRUE(movie->mapTopback()->visible());
}

TEST_F(MapSpriteTest, TheSharedClockTicksEvery15MsWithTheMeasuredTime) {
  std::vector<std::pair<int, int>> ticks;
  MapSprite::tickReceiver() = [&](int elapsed, int tick) { ticks.emplace_back(elapsed, tick); };
  loop.advance(45);
  // 45 ms hold three ticks of 15 ms. The first number is the time since the tick before, the
  // second a running count from 1.
  EXPECT_EQ(ticks, (std::vector<std::pair<int, int>>{{15, 1}, {15, 2}, {15, 3}}));
  map->clear();
  loop.advance(30);
  EXPECT_EQ(ticks.size(), 3u) << "a cleared scene takes no ticks";
  EXPECT_TRUE(map->paused());
}

TEST_F(MapSpriteTest, ScenesHandTheirCallbacksToTheSharedPanels) {
  const auto other = std::make_shared<TestScene>();
  int closedFirst = 0;
  int closedSecond = 0;
  map->onCancelPractice([&] { ++closedFirst; });
  other->onCancelPractice([&] { ++closedSecond; });
  // There is one practice panel for all scenes, so the callback set by the second scene replaces
  // the first one's, and the buttons read through either scene are the same objects.
  tap(MapSprite::practice()->content()->getChildByName("BtnClose"));
  EXPECT_EQ(closedFirst, 0) << "the scene that set the callback last owns it";
  EXPECT_EQ(closedSecond, 1);
  EXPECT_EQ(map->practiceBtnSpeed1(), other->practiceBtnSpeed1());
  EXPECT_EQ(map->practiceBtnSpeed24()->name(), "BtnSpeed24");

  std::deque<ItemGetPanel::Entry> list{{"甲", "icons/goods/a.jpg"}};
  map->updateItemGetList(list);
  // The list is passed by reference and drained: its entries move to the panel and the caller's
  // queue is left empty.
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(MapSprite::itemGetPanel()->picture(0));
}

TEST_F(MapSpriteTest, TheStandInTownBackgroundIsTheGamesMapClass) {
  SceneClasses::registerAll(*launcher::File::globalApplicationDomain());
  const std::string path = "assets/map/town/YueHeCun/map";
  inPackage(path, readFile(std::filesystem::path(VORN_ASSET_DIR) / path));
  const auto file = launcher::File::create();
  file->load(path);
  ASSERT_TRUE(waitFor([&] { return file->complete(); }));
  IMapMovie* movie = IMapMovie::of(file->loader()->content());
  ASSERT_TRUE(movie);
  EXPECT_EQ(movie->mapMiddleBack()->width(), 1875);
  map->backMovie(movie);
  // The same numbers as for a movie built in code: an offset of 562 for the far layer, one
  // foreground copy over the figures, and the band with the name.
  EXPECT_EQ(map->lowOff(), 562);
  EXPECT_EQ(map->proLayer()->numChildren(), 1);
  EXPECT_EQ(map->nameLayer()->numChildren(), 2);
}

// A scene of 100 × 26 cells, walkable but for the bottom row and the given walls (column,
// first row, last row), with a background to press on and the own figure at (x, y).
class WalkTest : public MapSpriteTest {
 protected:
  struct Wall {
    int column, fromRow, toRow;
  };
  // Fills the grid with 1 for walkable and 0 for blocked. The move callback is set before the
  // figure is added, and the single tick at the end makes the scene report the standing figure
  // once. Tests that count reports clear the list after load(). A scene loaded twice in one test
  // has to be cleared in between.
  void load(int x, int y, const std::vector<Wall>& walls = {}) {
    MapInfo info;
    info.mapW = 100;
    info.mapH = 26;
    info.url = "walk/" + std::to_string(walls.size());
    info.barriers.assign(26, std::vector<std::uint8_t>(100, 1));
    info.barriers[25].assign(100, 0);
    for (const Wall& wall : walls)
      for (int row = wall.fromRow; row <= wall.toRow; ++row) info.barriers[row][wall.column] = 0;
    map->initMapinfo(info);
    movie = background();
    map->backMovie(movie.get());
    map->onMoveTo([this](int fx, int fy, double tx, double ty, bool end) {
      reports.push_back({fx, fy, tx, ty, end});
    });
    auto me = std::make_shared<character::PlayerInfo>(true);
    // The record keeps its position in units of Scale. Rounding up makes the way back to scene
    // pixels land on the wanted point: 500 is reported as 500 again.
    me->setX(std::ceil(x / MapStatic::Scale));
    me->setY(std::ceil(y / MapStatic::Scale));
    me->id = "00000000000000a1";
    me->sign = "JingLingNan";
    map->addPlayer(me);
    loop.advance(MapSprite::TICK_MS);
  }
  // A press at a scene point through the stage's input, and the release that the scene hears
  // on the stage.
  void press(double x, double y) {
    // The stage wants screen positions, so the camera's offset is taken off the scene point. The
    // camera is read at the moment of the press, since it moves with the walking figure.
    stage->input().pointerDown(x - map->cameraX(), y - map->cameraY());
  }
  void release() { stage->input().pointerUp(0, 0); }
  std::size_t legs() const {
    return std::count_if(reports.begin(), reports.end(), [](const Report& r) { return !r.end; });
  }

  std::shared_ptr<MapClass> movie;
  std::vector<Report> reports;
};

TEST_F(WalkTest, TheFirstTickReportsAStandingEndAndNoMove) {
  load(500, 300);
  // A standing figure's report has the same point as start and goal, and end is set. This is the
  // report that load() leaves in the list.
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_TRUE(reports[0].end);
  EXPECT_EQ(reports[0].fromX, 500);
  EXPECT_EQ(reports[0].toX, 500);
  EXPECT_FALSE(map->inMove());
}

TEST_F(WalkTest, APressWalksFromThirtyPixelsOn) {
  load(500, 300);
  reports.clear();
  // The distance is 529 - 500 = 29 here and 530 - 500 = 30 below, so 30 is the first distance that
  // walks.
  press(529, 300);
  release();
  EXPECT_TRUE(reports.empty()) << "29 pixels away walks nowhere";
  press(530, 300);
  release();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_FALSE(reports[0].end);
  EXPECT_EQ(reports[0].toX, 530);
  EXPECT_EQ(reports[0].toY, 300);
  EXPECT_TRUE(map->inMove());
}

// The walking bounds are scene pixels on every screen.
TEST_F(WalkTest, APointOutsideTheBoundsWalksToTheNearestBound) {
  for (const auto& [width, height] : {std::pair{800, 480}, {1280, 720}}) {
    SCOPED_TRACE(width);
    launcher::Config::ScreenRX() = width;
    launcher::Config::ScreenRY() = height;
    reports.clear();
    load(500, 300);
    map->walkTo(2000, 600);
    ASSERT_FALSE(reports.empty());
    // The goal stays off the outer cells. With cells of 1875 / 100 = 18.75 pixels, 468 / 18.75 =
    // 24.96 is in row 24, the last walkable row above the blocked row 25. The same result on 1280
    // × 720 shows that the bounds are not scaled by the screen.
    EXPECT_EQ(reports.back().toX, 1856);
    EXPECT_EQ(reports.back().toY, 468);
    map->clear();
  }
  launcher::Config::ScreenRX() = 800;
  launcher::Config::ScreenRY() = 480;
}

TEST_F(WalkTest, EachLegIsReportedAsItStartsAndTheArrivalOnce) {
  // The wall blocks column 30 from row 3 to 24, and row 25 is blocked everywhere, so the way right
  // leads up through rows 0 to 2, over the wall and down again. That detour is what gives several
  // legs; a free line would need no turn.
  load(190, 380, {{30, 3, 24}});
  reports.clear();
  map->walkTo(900, 380);
  EXPECT_EQ(map->moveType(), MapSprite::MOVE_PRESS);
  EXPECT_EQ(MapSprite::leadMC()->parent(), map->proLayer());
  loop.advance(8000);
  EXPECT_EQ(legs(), 3u);
  ASSERT_FALSE(reports.empty());
  EXPECT_TRUE(reports.back().end);
  EXPECT_EQ(std::count_if(reports.begin(), reports.end(), [](const Report& r) { return r.end; }),
            1);
  EXPECT_EQ(map->moveType(), 0) << "the walk-end tick ends the walk";
  EXPECT_FALSE(MapSprite::leadMC()->parent());
  EXPECT_EQ(map->player()->x(), 900);
}

TEST_F(WalkTest, APressHeldFor300MsStopsTheWalkAtItsRelease) {
  // The walk starts at the press, whatever follows. The release then decides: after 400 ms the
  // press counts as held and its end stops the figure, after 200 ms it was a tap and the walk goes
  // on to the pressed point.
  for (const auto& [held, walking] : {std::pair{400, false}, {200, true}}) {
    SCOPED_TRACE(held);
    reports.clear();
    load(200, 300);
    press(1500, 300);
    ASSERT_TRUE(map->inMove());
    loop.advance(held);
    release();
    loop.advance(MapSprite::TICK_MS * 2);
    EXPECT_EQ(map->inMove(), walking);
    map->clear();
  }
}

TEST_F(WalkTest, AFigureThatMovesBelowAnotherIsDrawnInFrontWithinEightTicks) {
  load(500, 300);
  auto other = std::make_shared<character::PlayerInfo>();
  other->setX(std::ceil(520 / MapStatic::Scale));
  other->setY(std::ceil(320 / MapStatic::Scale));
  other->id = "00000000000000b2";
  other->sign = "JingLingNan";
  map->addPlayer(other);
  // Draw order follows y, but it is not renewed on each tick, so the test waits eight ticks, or
  // 120 ms, before it looks. The other figure at 320 is then in front of the own one at 300.
  loop.advance(MapSprite::TICK_MS * 8);
  const auto& layer = map->avatarLayer();
  const auto below = map->player();
  ASSERT_EQ(layer->numChildren(), 2);
  const auto front = std::dynamic_pointer_cast<AvatarBase>(layer->getChildAt(1));
  EXPECT_NE(front, below) << "the own figure stands higher, so behind";

  map->walkTo(500, 400);
  // Sixteen ticks leave time to walk past y 320 and then for the order to be renewed.
  loop.advance(MapSprite::TICK_MS * 16);
  EXPECT_EQ(layer->getChildAt(1), below);
}

TEST_F(WalkTest, APausedOrClearedSceneLeavesItsFiguresWhereTheyAre) {
  load(200, 300);
  map->walkTo(1500, 300);
  loop.advance(100);
  map->pause(true);
  const double x = map->player()->x();
  loop.advance(500);
  EXPECT_EQ(map->player()->x(), x);
  press(1000, 300);
  // The old goal of 1500 still stands: a pause freezes the walk and keeps it, and the press at
  // 1000 does not replace it.
  EXPECT_EQ(map->player()->toX, 1500) << "a paused scene ignores presses";

  map->pause(false);
  map->stop();
  EXPECT_FALSE(MapSprite::leadMC()->parent());
  // Held here because clear() drops the scene's own reference, and the test still has to see that
  // the figure left its layer.
  const auto figure = map->player();
  map->clear();
  reports.clear();
  loop.advance(500);
  EXPECT_TRUE(reports.empty());
  EXPECT_FALSE(map->player());
  EXPECT_FALSE(figure->parent());
}

// Another player's record at a scene point.
std::shared_ptr<character::PlayerInfo> otherPlayer(const std::string& guid, int x, int y,
                                                   const std::string& family = "ffffffffffffffff") {
  auto record = std::make_shared<character::PlayerInfo>();
  record->setX(std::ceil(x / MapStatic::Scale));
  record->setY(std::ceil(y / MapStatic::Scale));
  record->id = guid;
  record->sign = "JingLingNan";
  record->factionId = family;
  return record;
}

TEST_F(WalkTest, PortalsWalkToTheNearestOpenCellLeftOfThem) {
  // A row blocked from the scene's left edge to the second portal's column.
  std::vector<Wall> walls;
  for (int column = 0; column <= 27; ++column) walls.push_back({column, 10, 10});
  load(200, 300, walls);
  struct Case {
    int type, x, y;
    double toX, toY;
  };
  // A portal's x and y are not in the units of toX and toY, so a goal to the left of x = 500 can
  // read 606.25. The second portal finds no open cell in blocked row 10 and gets one in the row
  // below: 217.5 / 18.75 = 11.6, which is row 11.
  for (const Case& c : {Case{1, 500, 300, 606.25, 330}, Case{2, 500, 180, 268.75, 217.5}}) {
    auto record = std::make_shared<PortalInfo>();
    record->type = c.type;
    record->x = c.x;
    record->y = c.y;
    map->addPortal(record);
    EXPECT_DOUBLE_EQ(record->toX, c.toX) << c.type;
    EXPECT_DOUBLE_EQ(record->toY, c.toY) << c.type;
  }
  // Portals are kept by type, so a second record of type 1 is dropped before a goal is worked out
  // for it, and its toX keeps the initial 0.
  auto again = std::make_shared<PortalInfo>();
  again->type = 1;
  map->addPortal(again);
  EXPECT_EQ(map->portals().size(), 2u);
  EXPECT_EQ(again->toX, 0) << "a known type changes nothing";
}

TEST_F(WalkTest, KnownNpcsAreUpdatedOnlyForANewSignAndComeBackOnTop) {
  load(200, 300);
  auto first = std::make_shared<NPCInfo>();
  first->id = 7;
  first->sign = "NpcA";
  first->x = 600;
  first->y = 300;
  map->addNPC(first);
  const auto figure = map->npcs().at(7);
  // A copy with equal contents but another address, so comparing the pointers shows which record
  // the figure holds.
  const auto same = std::make_shared<NPCInfo>(*first);
  map->addNPC(same);
  EXPECT_EQ(figure->info, first) << "the same sign updates nothing";
  // Taking the figure off the layer by hand shows that an update with a new sign also puts it
  // back, as the last child and so in front.
  map->avatarLayer()->removeChild(figure);
  const auto other = std::make_shared<NPCInfo>(*first);
  other->sign = "NpcB";
  map->addNPC(other);
  EXPECT_EQ(map->npcs().size(), 1u);
  EXPECT_EQ(figure->info, other);
  EXPECT_EQ(figure->parent(), map->avatarLayer());
  EXPECT_EQ(map->avatarLayer()->getChildIndex(figure), map->avatarLayer()->numChildren() - 1);
}

TEST_F(WalkTest, MonstersAreAddedOnceAndLeaveDisposed) {
  load(200, 300);
  auto record = std::make_shared<MonsterInfo>();
  record->id = "00000000000000c3";
  record->x = 600;
  record->y = 300;
  map->addMonster(record);
  // The same id again: the first figure and its record stay, and the copy is ignored.
  map->addMonster(std::make_shared<MonsterInfo>(*record));
  ASSERT_EQ(map->monsters().size(), 1u);
  const auto figure = map->monsters().begin()->second;
  EXPECT_EQ(figure->info, record);
  // An unknown id must leave the focus alone, while removing the focused monster must drop it, or
  // the scene would go on holding a disposed figure.
  map->focus(figure);
  map->removeMonster("unknown");
  EXPECT_EQ(map->focusAvatar(), figure);
  map->removeMonster(record->id);
  EXPECT_TRUE(map->monsters().empty());
  EXPECT_FALSE(figure->parent());
  EXPECT_FALSE(map->focusAvatar()) << "a figure that left is no longer under the pointer";
}

TEST_F(WalkTest, OtherPlayersLeaveWithTheAppearEffectAndWalkStraight) {
  // This wall starts at row 0 and so, with the blocked row 25, cuts the scene in two. The other
  // player's goal beyond it can be taken only because such moves use no path search.
  load(190, 380, {{30, 0, 24}});
  const auto own = map->player();
  // Neither call has an effect for the own id: the figure stays on its layer and keeps its goal.
  map->removePlayer(own->info->id);
  map->movePlayer(own->info->id, 300, 300);
  EXPECT_EQ(own->parent(), map->avatarLayer());
  EXPECT_NE(own->toX, 300) << "the own figure moves only by the scene's walking";

  map->addPlayer(otherPlayer("00000000000000b2", 400, 300));
  const auto other = map->players().at("00000000000000b2");
  map->movePlayer("00000000000000b2", 900, 300);
  EXPECT_EQ(other->toX, 900) << "straight across the wall";
  EXPECT_EQ(other->toY, 300);
  map->movePlayer("00000000000000b2", 400, 480);
  // 480 / 18.75 = 25.6 lies in blocked row 25, so the goal is moved to another row instead of the
  // move being refused.
  EXPECT_NE(other->toY, 480) << "the bottom row is blocked";
  EXPECT_TRUE(other->leftTime > 0);
  map->movePlayer("unknown", 500, 300);

  // Puts the figure at a place that neither its record nor its last goal names, so the effect's
  // position must come from the figure itself.
  other->move(420, 310);
  map->removePlayer("00000000000000b2");
  EXPECT_FALSE(other->parent());
  EXPECT_EQ(map->players().count("00000000000000b2"), 0u);
  const auto& layer = map->avatarLayer();
  const auto effect =
      std::dynamic_pointer_cast<LoseClip>(layer->getChildAt(layer->numChildren() - 1));
  ASSERT_TRUE(effect);
  EXPECT_EQ(effect->x(), 420);
  EXPECT_EQ(effect->y(), 310);
}

TEST_F(WalkTest, FamilyLinesAreGreenForTheOwnFamilyAndRecolouredOnARefresh) {
  MapInfo info;
  info.mapW = 100;
  info.mapH = 26;
  info.barriers.assign(26, std::vector<std::uint8_t>(100, 1));
  map->initMapinfo(info);
  auto me = otherPlayer("00000000000000a1", 200, 300, "00000000000000f1");
  me->isMine = true;
  map->addPlayer(me);
  const auto kin = otherPlayer("00000000000000b2", 300, 300, "00000000000000f1");
  const auto stranger = otherPlayer("00000000000000b3", 400, 300, "00000000000000f2");
  map->addPlayer(kin);
  map->addPlayer(stranger);
  EXPECT_EQ(me->factionColor, 0x00CC00u);
  EXPECT_EQ(kin->factionColor, 0x00CC00u);
  EXPECT_EQ(stranger->factionColor, 0xEEEEEEu);

  // The figure holds this very record, so the change reaches it at once, but the colour is worked
  // out only when addPlayer runs. The copy has a known id: it adds no fourth figure, and the three
  // counted are the own player, the kin and the stranger.
  stranger->factionId = me->factionId;
  map->addPlayer(std::make_shared<character::PlayerInfo>(*stranger));
  EXPECT_EQ(stranger->factionColor, 0x00CC00u) << "the figure's own record is refreshed";
  EXPECT_EQ(map->players().size(), 3u);
}

TEST_F(WalkTest, ExtraSpritesReplaceTheirKeyAndLeaveUndisposed) {
  load(200, 300);
  const auto first = placedBitmap("first", 10, 10, 0xFF00FF00);
  const auto second = placedBitmap("second", 10, 10, 0xFF00FF00);
  map->addOtherFlash("chest", first, 600, 300);
  map->addOtherFlash("chest", second, 640, 320);
  // The scene wraps each extra sprite in a holder that stands at the given point among the
  // figures. The key belongs to the holder, so a second add under it takes the first sprite away.
  const auto holder = second->parent();
  ASSERT_TRUE(holder);
  EXPECT_FALSE(first->parent()) << "only the second sprite shows";
  EXPECT_EQ(holder->parent(), map->avatarLayer());
  EXPECT_EQ(holder->x(), 640);
  EXPECT_EQ(holder->y(), 320);
  map->removeOtherFlash("chest");
  // Removing a key that is already gone does nothing.
  map->removeOtherFlash("chest");
  EXPECT_FALSE(holder->parent());
  EXPECT_EQ(second->parent(), holder) << "a removed holder keeps its sprite";
}

TEST_F(WalkTest, EffectsGoToTheOwnFigureOnly) {
  // No figure exists yet, so these calls have to pass without one and leave nothing behind for
  // later: after load() exactly one text is counted.
  map->showLevelUp();
  map->showTextEffect("+10", 0xFFFFFF);
  map->updatePracticePanel();
  load(200, 300);
  map->showQuestOk();
  map->showScienceLevelUp();
  map->showBuildLevelUp();
  EXPECT_TRUE(map->player()->effectBusy());
  // Effects play one at a time: of the three, the first is playing and two wait. Texts are kept
  // apart from that queue and start at once.
  EXPECT_EQ(map->player()->queuedEffects(), 2u);
  map->showTextEffect("+10", 0xFFFFFF);
  EXPECT_EQ(map->player()->textStarts().size(), 1u);
}

TEST_F(WalkTest, ThePracticePanelParksBelowTheSceneOrShowsAboveTheStageBottom) {
  load(200, 300);
  const auto& panel = MapSprite::practice();
  // A reference to the figure's live record, so the changes below are what the next
  // updatePracticePanel reads.
  auto& record = *map->player()->info;
  record.practice = character::PlayerInfo::OFF_PRACTICE;
  map->updatePracticePanel();
  EXPECT_EQ(panel->toY(), 487) << "below the 480 visible rows";
  EXPECT_EQ(panel->y(), 487);
  map->reposition();
  EXPECT_EQ(panel->y(), 487) << "a parked panel stays";

  record.practice = character::PlayerInfo::ON_PRACTICE;
  record.practiceTime = loop.getTimer() + 90'000;
  map->updatePracticePanel();
  EXPECT_EQ(panel->toY(), 235);
  EXPECT_EQ(panel->parent(), map->topLayer());
  EXPECT_TRUE(panel->refreshing());
  map->reposition();
  // For a shown panel reposition sets the place directly, while for the parked one above it left y
  // at 487.
  EXPECT_EQ(panel->x(), 250);
  EXPECT_EQ(panel->y(), 175);
}

TEST_F(WalkTest, HoverHighlightsTheFigureDrawnUnderThePointer) {
  load(200, 300);
  const auto opaque = placedBitmap("opaque", 40, 40, 0xFF00FF00);
  const auto clear = placedBitmap("clear", 40, 40, 0x00000000);
  map->addOtherFlash("behind", opaque, 600, 300);
  map->addOtherFlash("front", clear, 610, 310);
  const auto behind = opaque->parent();
  // Lets 60 ms pass before each move, so that the moves do not follow each other at the same
  // moment, and turns the scene point into a screen point with the current camera.
  const auto at = [&](double x, double y) {
    loop.advance(60);
    stage->input().pointerMove(x - map->cameraX(), y - map->cameraY());
  };
  // The opaque sprite covers 600 to 640 by 300 to 340 and the clear one 610 to 650 by 310 to 350.
  // (620, 320) is inside both and falls through to the opaque one; (645, 345) is inside the clear
  // one alone and finds nothing.
  at(620, 320);
  EXPECT_EQ(map->focusAvatar().get(), behind.get()) << "the see-through front sprite is passed";
  ASSERT_EQ(behind->filters().size(), 1u);
  at(645, 345);
  EXPECT_FALSE(map->focusAvatar()) << "only see-through pixels under the pointer";
  EXPECT_TRUE(behind->filters().empty());
  at(620, 320);
  ASSERT_TRUE(map->focusAvatar());
  // Sent without the 60 ms wait of the other moves: away from all figures the highlight has to go
  // at once.
  stage->input().pointerMove(620 - map->cameraX(), 100 - map->cameraY());
  EXPECT_FALSE(map->focusAvatar()) << "leaving the figures drops the highlight at once";
}

}  // namespace
}  // namespace scene
