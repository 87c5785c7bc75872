/*
 * Builds a small war scene and drives it by hand through the loop's clock. load() lays the map,
 * names the two families, adds the own player and hands over a background; a test then changes the
 * shared player records and tells the map through addPlayer, updatePlayerState or
 * updatePlayerWarState, which differ in what they move, hide and gate. Engagements collect in wars
 * and the targets of the own player's walk in legEnds. Rules that run per tick need an even tick,
 * so tests go through evenTick() or pastPause() before checking them. Tests that load twice call
 * clear() in between.
 */
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FigureSceneFixture.h"
#include "character/PlayerInfo.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyWarMap.h"
#include "launcher/File.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/ColorMatrixFilter.h"
#include "platform/display/InputRouter.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "scene/FrameBitmapMovie.h"
#include "scene/MapClass.h"
#include "scene/MapInfo.h"
#include "scene/MapMonsterAvatar.h"
#include "scene/MapPlayerAvatar.h"
#include "scene/MapStatic.h"
#include "scene/MonsterInfo.h"
#include "ui/CustomMouseCursor.h"

namespace familywar {
namespace {

using scene::MapSprite;
using scene::MapStatic;

constexpr const char* kSign = "JingLingNan";
constexpr const char* kLeft = "00000000000000f1";
constexpr const char* kRight = "00000000000000f2";
constexpr const char* kMe = "00000000000000a1";

// Engagements reported: (GUID, kind).
using Wars = std::vector<std::pair<std::string, int>>;

// The war scene with the pointer's focus and the own walk target set by the test.
class TestMap : public FamilyWarMap {
 public:
  void focus(const std::shared_ptr<scene::AvatarBase>& figure) { updateFocusAvatar(figure); }
  void walkTo(int x, int y) { UserMoveTo(x, y, MOVE_PRESS); }
  // Walking bounds in pixels: 18 to 862 for the left family while the barrier stands, 18 to 1856
  // once it is down.
  int minX() const { return _minX; }
  int maxX() const { return _maxX; }
};

std::shared_ptr<character::PlayerInfo> record(const std::string& id, const std::string& family,
                                              int x, int y, bool mine = false) {
  auto info = std::make_shared<character::PlayerInfo>(mine);
  info->id = id;
  info->sign = kSign;
  info->factionId = family;
  // The setters take scaled units while x() gives pixels: a record made here at 1300 later reads
  // 1300 again.
  info->setX(std::ceil(x / MapStatic::Scale));
  info->setY(std::ceil(y / MapStatic::Scale));
  return info;
}

// Whether the figure's one filter is the given colour matrix.
bool hasFilter(const scene::AvatarBase& figure,
               const std::shared_ptr<platform::ColorMatrixFilter>& filter) {
  // Exactly one filter is required, so a highlight stacked on the grey look fails. The matrices
  // are compared, not the filter objects.
  if (figure.filters().size() != 1) return false;
  const auto* matrix = dynamic_cast<const platform::ColorMatrixFilter*>(figure.filters()[0].get());
  return matrix && matrix->matrix == filter->matrix;
}

// Tests pass position -1 for the left guardian and 1 for the right one. Unlike in record(), x and
// y are plain pixels and are not divided by the scale.
std::shared_ptr<scene::MonsterInfo> guardian(const std::string& id, int position, int x, int y) {
  auto info = std::make_shared<scene::MonsterInfo>();
  info->id = id;
  info->name = "守护神";
  info->sign = kSign;
  info->position = position;
  info->isBoss = true;
  info->x = x;
  info->y = y;
  return info;
}

// A 100 × 26 walkable war scene (1875 pixels wide, its bottom row blocked) over a blue
// background with a red top picture, the two families kLeft and kRight, the countdown's text
// in the language table, and the own player of kLeft, unless told otherwise, at (600, 300).
class FamilyWarMapTest : public scene::testing::FigureSceneFixture {
 protected:
  FamilyWarMapTest() {
    // Member initialisers run first, so the map already exists here. The classes and the language
    // table are in place for load(), not for the map's constructor.
    scene::FrameBitmapMovie::registerClasses(*launcher::File::globalApplicationDomain());
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="1935"><text><![CDATA[秒后复活]]></text></Lang>)"
        R"(</Langs></Language>)"));
    stage->addChild(map);
    map->onWar([this](const std::string& guid, int kind) { wars.emplace_back(guid, kind); });
    map->onMoveTo([this](int, int, double toX, double, bool end) {
      // Reports with the end flag are dropped, so legEnds.back() is the target of the latest leg
      // begun, after any clamping by the map.
      if (!end) legEnds.push_back(toX);
    });
  }
  // Runs before the base fixture is torn down, so the map lets go while the stage and the loop
  // still exist.
  ~FamilyWarMapTest() override { map->clear(); }

  void load(int x = 600, int y = 300, const std::string& family = kLeft) {
    scene::MapInfo info;
    info.mapW = 100;
    info.mapH = 26;
    info.url = "familywar/test";
    // 1 marks a walkable cell and 0 a blocked one. A hundred cells over 1875 pixels make each
    // 18.75 wide.
    info.barriers.assign(26, std::vector<std::uint8_t>(100, 1));
    info.barriers[25].assign(100, 0);
    map->initMapinfo(info);
    // The families are named before anyone is added, so that each player can be put on a side as
    // it joins.
    map->initFamilyList({Side{kLeft}, Side{kRight}});
    me = record(kMe, family, x, y, true);
    map->addPlayer(me);
    background();
    loop.advance(MapSprite::TICK_MS);
  }
  std::shared_ptr<scene::MapPlayerAvatar> add(const std::string& id, const std::string& family,
                                              int x, int y) {
    map->addPlayer(record(id, family, x, y));
    // Null tells the test that the map refused the player. Adding a known GUID again returns the
    // figure already standing.
    const auto found = map->players().find(id);
    return found == map->players().end() ? nullptr : found->second;
  }
  // Past the engagement pause, on a tick that runs the per-tick rules (an even one).
  void pastPause() {
    loop.advance(FamilyWarMap::WAR_PAUSE_MS);
    evenTick();
  }
  void evenTick() {
    // The loop moves on by at least one tick even when the current one is even: two ticks from an
    // even one, one tick from an odd one.
    do {
      loop.advance(MapSprite::TICK_MS);
    } while (MapSprite::tickCount() % 2 != 0);
  }
  void frames(int count) {
    // Each advance counts as one frame; the fade tests rely on this, since ten calls bring the
    // twenty-frame fade to about half.
    for (int i = 0; i < count; ++i) loop.advance(34);
  }
  std::uint32_t alphaAt(const platform::BitmapPtr& shadow, int column) const {
    // The top byte of an ARGB pixel is its alpha: 0xFF4D4D4D gives 255.
    return shadow->bitmapData()->getPixel32(column, 200) >> 24;
  }

  // A fresh background: the layers release the pixels of the one before.
  void background() {
    // The map gets only a raw pointer, so the fixture has to own the movie for as long as the map
    // may use it.
    movie = warBackdrop();
    map->backMovie(movie.get());
  }
  static std::shared_ptr<scene::MapClass> warBackdrop() {
    platform::PlacedInstance placed;
    for (const auto& [name, height, argb] :
         {std::tuple{"BMD_MIDDLE", 487, 0xFF0000FFu}, {"BMD_TOP", 100, 0xFFFF0000u}}) {
      auto bitmap = std::make_shared<platform::Bitmap>(
          std::make_shared<platform::BitmapData>(1875, height, true, argb));
      bitmap->setName(name);
      placed.children.push_back(bitmap);
    }
    return scene::MapClass::create(placed);
  }

  std::shared_ptr<scene::MapClass> movie;
  std::shared_ptr<TestMap> map = std::make_shared<TestMap>();
  std::shared_ptr<character::PlayerInfo> me;
  Wars wars;
  std::vector<double> legEnds;
};

TEST_F(FamilyWarMapTest, PlayersJoinTheirFamilysSideEnemiesInRedStrangersNotAtAll) {
  load();
  ASSERT_TRUE(map->sides());
  // mySide() points into the list of sides, where index 0 is the left family and index 1 the
  // right.
  EXPECT_EQ(map->mySide(), &(*map->sides())[0]);
  EXPECT_EQ(map->minX(), 18);
  EXPECT_EQ(map->maxX(), 862);
  const auto friendly = add("p1", kLeft, 500, 300);
  const auto enemy = add("p2", kRight, 1300, 300);
  EXPECT_EQ(friendly->info->nameColor, character::PlayerInfo::NAME_COLOR);
  EXPECT_EQ(enemy->info->nameColor, FamilyWarMap::ENEMY_NAME_COLOR);
  EXPECT_FALSE(add("p3", "00000000000000f9", 500, 300)) << "a family of neither side";
  // Moves and removals for a GUID that the map refused must pass without effect.
  map->movePlayer("p3", 400, 300);
  map->removePlayer("p3");
  // A repeated push for p1 updates its figure; counting it twice would make the left side 3.
  add("p1", kLeft, 520, 300);
  EXPECT_EQ(map->leftNum(), 2) << "the own player and p1, each once";
  EXPECT_EQ(map->rightNum(), 1);
  EXPECT_EQ((*map->sides())[1].list, std::vector<std::string>{"p2"});

  map->removePlayer("p2");
  map->removePlayer(kMe);
  EXPECT_EQ(map->rightNum(), 0);
  EXPECT_EQ(map->leftNum(), 2) << "the own figure never leaves";
  EXPECT_TRUE(map->players().count(kMe));
}

TEST_F(FamilyWarMapTest, TheBarrierStandsUntilTheWarAndThenFadesOverTwentyFrames) {
  load();
  const auto& barrier = map->barrier();
  EXPECT_EQ(barrier->parent(), map->proLayer());
  EXPECT_EQ(barrier->x(), FamilyWarMap::BARRIER_X);
  EXPECT_EQ(barrier->y(), FamilyWarMap::BARRIER_Y);
  EXPECT_EQ(barrier->numChildren(), 1) << "the barrier movie, loaded once";
  EXPECT_FALSE(barrier->mouseEnabled());

  map->startFamilyWar();
  EXPECT_FALSE(map->barrierUp());
  EXPECT_EQ(map->minX(), 18);
  EXPECT_EQ(map->maxX(), 1856);
  frames(10);
  EXPECT_NEAR(barrier->alpha(), 0.5, 0.06);
  // A second start must not restart the fade: 10 + 12 frames exceed the twenty of the first start,
  // but a fade begun here would still be running.
  map->startFamilyWar();
  frames(12);
  EXPECT_EQ(barrier->parent(), nullptr);
  // Alpha returns to 1 once the barrier has left the scene, so it is not left invisible for a
  // later use.
  EXPECT_EQ(barrier->alpha(), 1);

  background();
  EXPECT_EQ(barrier->parent(), nullptr) << "a later background keeps it down";
}

TEST_F(FamilyWarMapTest, BeforeTheWarMovesAcrossTheBarrierAreDroppedAndOwnTapsStopAtTheBand) {
  load();
  const auto enemy = add("p2", kRight, 1300, 300);
  // Before the war the right family may stand from 1013 to 1856. Around the middle of 937.5 this
  // mirrors the left family's limit of 862, about 75 pixels to either side.
  for (const auto& [x, moves] : {std::pair{1012, false}, {1013, true}, {1857, false}}) {
    SCOPED_TRACE(x);
    map->movePlayer("p2", x, 300);
    EXPECT_EQ(enemy->toX, moves ? x : 1300);
    // Puts both the target and the figure back to 1300, so that each case starts alike.
    map->movePlayer("p2", 1300, 300);
    enemy->move(1300, 300);
  }
  map->walkTo(1500, 300);
  ASSERT_FALSE(legEnds.empty());
  EXPECT_EQ(legEnds.back(), 862) << "the band's edge";

  map->startFamilyWar();
  // Five of twenty frames: the flag has fallen, so other players' moves count, but the own walk is
  // still held while the barrier picture is in the scene.
  frames(5);
  map->movePlayer("p2", 700, 300);
  EXPECT_EQ(enemy->toX, 700) << "the barrier flag is down";
  map->walkTo(1500, 300);
  EXPECT_EQ(legEnds.back(), 862) << "the barrier still fades in the scene";
  frames(20);
  map->walkTo(1500, 300);
  EXPECT_EQ(legEnds.back(), 1500);
}

TEST_F(FamilyWarMapTest, TheDeadOwnPlayerWalksNoFurtherThanItsReviveZone) {
  // The limits mirror each other, 300 and 1875 - 300 = 1575, and are also where the shadows begin
  // to fade. Both taps lie beyond them.
  for (const auto& [family, tap, end] : {std::tuple{kLeft, 1000, 300}, {kRight, 900, 1575}}) {
    SCOPED_TRACE(family);
    load(family == std::string(kLeft) ? 200 : 1700, 300, family);
    map->startFamilyWar();
    // Lets the barrier fade out fully, so that only the revive zone can limit the walk.
    frames(25);
    me->deadState = 1;
    map->walkTo(tap, 300);
    ASSERT_FALSE(legEnds.empty());
    EXPECT_EQ(legEnds.back(), end);
    map->clear();
    legEnds.clear();
  }
}

TEST_F(FamilyWarMapTest, AnEnemyStrictlyWithinReachIsEngagedOnAnEvenTickAfterThePause) {
  // Squared distances 4996 (30² + 64²) and 5000 (50² + 50²); guardians 12497 and 12500.
  for (const auto& [dx, dy, fires] : {std::tuple{30, 64, true}, {50, 50, false}}) {
    SCOPED_TRACE(dx * dx + dy * dy);
    load(500, 300);
    map->startFamilyWar();
    const auto enemy = add("p2", kRight, 500 + dx, 300 + dy);
    map->focus(enemy);
    // Stops 60 ms short of the pause; evenTick() adds at most two ticks, 30 ms, so the check still
    // falls inside it.
    loop.advance(FamilyWarMap::WAR_PAUSE_MS - 60);
    evenTick();
    EXPECT_TRUE(wars.empty()) << "the pause after the war starts";
    pastPause();
    // Kind 1 reports a player and kind 0, further down, a guardian. The distance must be below the
    // limit: 4996 engages, 5000 does not.
    EXPECT_EQ(wars, (fires ? Wars{{"p2", 1}} : Wars{}));
    map->clear();
    wars.clear();
  }
  for (const auto& [dx, dy, fires] : {std::tuple{41, 104, true}, {50, 100, false}}) {
    SCOPED_TRACE(dx * dx + dy * dy);
    load(500, 300);
    // The war is not started in this half: a guardian in reach is engaged even so.
    map->addRightBoss(guardian("g2", 1, 500 + dx, 300 + dy));
    map->focus(map->monsters().at("g2"));
    pastPause();
    EXPECT_EQ(wars, (fires ? Wars{{"g2", 0}} : Wars{}));
    map->clear();
    wars.clear();
  }
}

TEST_F(FamilyWarMapTest, EnemiesInReachAreTakenInListOrderAndBusyOnesAreSkipped) {
  load(500, 300);
  map->startFamilyWar();
  const auto first = add("p2", kRight, 520, 300);
  add("p3", kRight, 480, 300);
  add("p4", kRight, 1500, 300);
  map->focus(first);
  for (int i = 0; i < 3; ++i) pastPause();
  // One engagement per pause. The turn passes from p2 to p3 and then back to p2, because p4 at
  // 1500 is out of reach.
  EXPECT_EQ(wars, (Wars{{"p2", 1}, {"p3", 1}, {"p2", 1}}));

  wars.clear();
  // A busy p2 loses its turn, so p3 is taken twice in a row.
  first->info->warState = 1;
  me->warState = 0;
  pastPause();
  pastPause();
  EXPECT_EQ(wars, (Wars{{"p3", 1}, {"p3", 1}}));
  wars.clear();
  me->warState = 1;
  pastPause();
  EXPECT_TRUE(wars.empty()) << "the own player is in a battle";
}

TEST_F(FamilyWarMapTest, TheOwnGuardianInReachStartsNoFightButThePause) {
  load(500, 300);
  map->addLeftBoss(guardian("g1", -1, 520, 300));
  map->addRightBoss(guardian("g2", 1, 1400, 300));
  EXPECT_EQ(map->monsters().at("g1")->info->nameColor, FamilyWarMap::OWN_GUARDIAN_COLOR);
  EXPECT_EQ(map->monsters().at("g2")->info->nameColor, FamilyWarMap::ENEMY_GUARDIAN_COLOR);
  map->focus(map->monsters().at("g1"));
  pastPause();
  EXPECT_TRUE(wars.empty());
  // The next request time moves ahead although nothing was reported, so an own guardian in reach
  // uses up a turn.
  EXPECT_GT(map->warReqTime(), loop.getTimer());
}

TEST_F(FamilyWarMapTest, AGuardianKillRemovesItOnceAndAKillBeforeTheSidesDoesNothing) {
  // No families are known yet, so there is no side to take a guardian from and the call must
  // simply return.
  map->leftBossKill();
  load();
  map->addLeftBoss(guardian("g1", -1, 300, 300));
  map->addRightBoss(guardian("g2", 1, 1500, 300));
  map->rightBossKill();
  EXPECT_EQ(map->monsters().count("g2"), 0u);
  EXPECT_FALSE((*map->sides())[1].boss);
  // The side has already lost its guardian; a repeated kill must leave the left one alone.
  map->rightBossKill();
  EXPECT_EQ(map->monsters().size(), 1u);
  EXPECT_TRUE((*map->sides())[0].boss);
}

// A guardian that falls while the pointer rests on it is engaged no more: its fight was the
// last one asked for.
TEST_F(FamilyWarMapTest, AFallenGuardianUnderThePointerIsEngagedNoMore) {
  load(500, 300);
  map->addRightBoss(guardian("g2", 1, 520, 300));
  map->focus(map->monsters().at("g2"));
  pastPause();
  ASSERT_EQ(wars, (Wars{{"g2", 0}}));
  map->rightBossKill();
  // The focus is not moved off the fallen figure, so the map itself has to stop engaging it,
  // however many pauses pass.
  for (int i = 0; i < 3; ++i) pastPause();
  EXPECT_EQ(wars, (Wars{{"g2", 0}}));
}

TEST_F(FamilyWarMapTest, TheWarCursorShowsOverEnemiesOutOfBattleAndTheEnemyGuardian) {
  load();
  const auto friendly = add("p1", kLeft, 500, 300);
  const auto enemy = add("p2", kRight, 1300, 300);
  map->addLeftBoss(guardian("g1", -1, 300, 300));
  map->addRightBoss(guardian("g2", 1, 1500, 300));
  const auto busy = add("p3", kRight, 1350, 300);
  busy->info->warState = 1;
  // Each case that shows the cursor is followed by one that must take it away again, so a cursor
  // that merely stays on fails.
  const std::vector<std::pair<std::shared_ptr<scene::AvatarBase>, bool>> cases{
      {enemy, true},
      {busy, false},
      {friendly, false},
      {nullptr, false},
      {map->monsters().at("g2"), true},
      {map->monsters().at("g1"), false}};
  for (const auto& [figure, shown] : cases) {
    map->focus(figure);
    evenTick();
    EXPECT_EQ(ui::CustomMouseCursor::current() == MapSprite::mouseWar(), shown)
        << (figure ? figure->id : "none");
  }
  map->focus(enemy);
  evenTick();
  map->clear();
  EXPECT_NE(ui::CustomMouseCursor::current(), MapSprite::mouseWar()) << "the scene took it along";
}

TEST_F(FamilyWarMapTest, FocusHighlightsOthersAndNeverClearsTheOwnGreyLook) {
  load();
  const auto enemy = add("p2", kRight, 1300, 300);
  me->deadState = 1;
  // Applies the grey look for the death set in the record; changing the field alone tells the map
  // nothing.
  map->updatePlayerWarState(kMe);
  ASSERT_TRUE(hasFilter(*map->player(), MapStatic::cf1()));
  map->focus(enemy);
  EXPECT_TRUE(hasFilter(*enemy, MapStatic::cf2()));
  map->focus(map->player());
  EXPECT_TRUE(enemy->filters().empty());
  EXPECT_TRUE(hasFilter(*map->player(), MapStatic::cf1())) << "no highlight on the own figure";
  map->focus(nullptr);
  // Dropping the focus removes a highlight from others, but here it would wipe the dead look if it
  // cleared the own figure's filters.
  EXPECT_TRUE(hasFilter(*map->player(), MapStatic::cf1()));
}

TEST_F(FamilyWarMapTest, TheDeadOwnPlayerGoesToItsRevivePointGreyWithTheShadowAndTheClip) {
  load(600, 300);
  map->startFamilyWar();
  me->deadState = 1;
  // An absolute time of the loop in milliseconds, not a duration.
  me->fuhuoCdTime = loop.getTimer() + 10000;
  // Adding a known player again works as an update, and this path also moves a dead one to its
  // revive point.
  map->addPlayer(me);
  const auto& figure = map->player();
  EXPECT_EQ(figure->x(), 225);
  EXPECT_EQ(figure->y(), 322);
  EXPECT_EQ(me->x(), 225) << "the record takes the point";
  // While dead no request time can be reached; the revival below sets a fresh pause from the
  // current time.
  EXPECT_EQ(map->warReqTime(), FamilyWarMap::NEVER);
  EXPECT_TRUE(hasFilter(*figure, MapStatic::cf1()));
  ASSERT_TRUE(map->fuhuoClip());
  EXPECT_TRUE(map->fuhuoClip()->stage());
  EXPECT_EQ(map->backShadow(0)->parent(), map->bgLayer());
  EXPECT_EQ(map->frontShadow(0)->parent(), map->proLayer());
  EXPECT_EQ(map->backShadow(1)->parent(), nullptr);

  int asked = 0;
  map->onFuHuo([&] { ++asked; });
  // The click goes through the stage at the clip's centre, so the clip has to be placed and
  // hittable, not just present.
  const platform::Rectangle box = map->fuhuoClip()->getBounds(stage.get());
  stage->input().pointerDown(box.x + box.width / 2, box.y + box.height / 2);
  stage->input().pointerUp(box.x + box.width / 2, box.y + box.height / 2);
  EXPECT_EQ(asked, 1);

  const auto text =
      std::dynamic_pointer_cast<platform::TextField>(map->fuhuoClip()->getChildByName("TFTime"));
  // Ten seconds from an even tick; the later even ticks come every 30 ms.
  evenTick();
  me->fuhuoCdTime = loop.getTimer() + 10000;
  evenTick();
  // 9.97 s remain. The text rounds to the nearest second: 10 here, and 0 further down with about
  // 0.3 s left.
  EXPECT_EQ(text->text(), "10秒后复活");
  // 322 more even ticks make 323 in all, or 9690 ms, which leaves 310 ms.
  for (int tick = 1; tick < 323; ++tick) evenTick();
  EXPECT_EQ(map->backShadow(0)->alpha(), 1) << "opaque until about 0.3 s remain";
  EXPECT_EQ(text->text(), "0秒后复活");
  for (int tick = 323; tick < 328; ++tick) evenTick();
  // The fade takes the last 300 ms, so alpha is the time left over 300: 160 ms gives 0.53 and 175
  // ms gives 0.58.
  EXPECT_NEAR(map->frontShadow(0)->alpha(), 0.57, 0.04) << "160 to 175 ms left";
  // Ends at 340 even ticks, 10200 ms, past the end of the countdown: alpha must stop at 0.
  for (int tick = 328; tick < 340; ++tick) evenTick();
  EXPECT_EQ(map->backShadow(0)->alpha(), 0);

  me->deadState = 0;
  map->addPlayer(me);
  EXPECT_TRUE(figure->filters().empty());
  EXPECT_EQ(map->backShadow(0)->parent(), nullptr);
  EXPECT_EQ(map->fuhuoClip()->parent(), nullptr);
  EXPECT_EQ(map->warReqTime(), loop.getTimer() + FamilyWarMap::WAR_PAUSE_MS);
}

TEST_F(FamilyWarMapTest, DeadPlayersGoToTheirSidesRevivePointOnlyFromTowardTheMiddle) {
  load(200, 300);
  map->startFamilyWar();
  // The count without a battle icon, taken from a living player, as the base for the cases below.
  const int plainNameLayer = add("alive", kLeft, 300, 300)->nameLayer()->numChildren();
  // (family, standing x, x after death, in a battle)
  for (const auto& [family, x, placed, fighting] : {std::tuple{kLeft, 382, 382, true},
                                                    {kLeft, 383, 225, false},
                                                    {kRight, 1493, 1493, false},
                                                    {kRight, 1492, 1650, true}}) {
    const auto info = record("p" + std::to_string(x), family, x, 300);
    info->deadState = 1;
    info->warState = fighting ? 1 : 0;
    map->addPlayer(info);
    const auto& figure = map->players().at(info->id);
    EXPECT_EQ(figure->x(), placed) << x;
    EXPECT_EQ(info->x(), placed) << x;
    EXPECT_TRUE(figure->stage()) << "a push of the war state keeps the dead shown";
    EXPECT_EQ(figure->nameLayer()->numChildren(), plainNameLayer + (fighting ? 1 : 0))
        << "the battle icon by the war state";
  }
}

TEST_F(FamilyWarMapTest, ARevivePushHidesDeadOthersAndKeepsTheEngagementGate) {
  load(600, 300);
  const auto enemy = add("p2", kRight, 1300, 300);
  enemy->info->deadState = 1;
  // Unlike addPlayer, this push moves only the figure and takes it off the stage while dead.
  map->updatePlayerState("p2");
  EXPECT_EQ(enemy->x(), 1650);
  EXPECT_EQ(enemy->info->x(), 1300) << "the record keeps its position";
  EXPECT_FALSE(enemy->stage());
  enemy->info->deadState = 0;
  map->updatePlayerState("p2");
  EXPECT_TRUE(enemy->stage());

  const std::int64_t gate = map->warReqTime();
  me->deadState = 1;
  map->updatePlayerState(kMe);
  EXPECT_EQ(map->player()->x(), 225);
  EXPECT_EQ(map->backShadow(0)->parent(), map->bgLayer());
  me->deadState = 0;
  map->updatePlayerState(kMe);
  EXPECT_EQ(map->backShadow(0)->parent(), nullptr);
  // Neither death nor revival by this path touches the request time, whereas addPlayer sets it in
  // both cases.
  EXPECT_EQ(map->warReqTime(), gate);
  // Unknown GUIDs have to be ignored by both pushes.
  map->updatePlayerState("nobody");
  map->updatePlayerWarState("nobody");
}

TEST_F(FamilyWarMapTest, TheShadowsAreGreyAndFadeTowardTheMiddle) {
  load();
  const auto& left = map->backShadow(0);
  const auto& right = map->backShadow(1);
  ASSERT_EQ(left->bitmapData()->width(), FamilyWarMap::SHADOW_WIDTH);
  ASSERT_EQ(left->bitmapData()->height(), FamilyWarMap::SHADOW_HEIGHT);
  EXPECT_EQ(left->x(), 0);
  // The right shadow ends at the scene's edge: 1425 + 450 = 1875.
  EXPECT_EQ(right->x(), 1425);
  // Blue 255 greys to 0.3 × 255 in each channel.
  EXPECT_EQ(left->bitmapData()->getPixel32(100, 200), 0xFF4D4D4Du);
  // The last 150 of 450 columns fade: column 449 keeps 255 × 1 / 150, rounded to 2. The right
  // shadow mirrors it, with 255 × 149 / 150 = 253 at column 149.
  for (const auto& [column, alpha] : {std::pair{299, 255u}, {300, 255u}, {449, 2u}})
    EXPECT_EQ(alphaAt(left, column), alpha) << column;
  for (const auto& [column, alpha] : {std::pair{0, 0u}, {149, 253u}, {150, 255u}})
    EXPECT_EQ(alphaAt(right, column), alpha) << column;
  // Red 255 greys to the same 0x4D as blue. Row 450 falls in the top picture; row 300 lies above
  // it and stays empty.
  EXPECT_EQ(map->frontShadow(0)->bitmapData()->getPixel32(100, 450), 0xFF4D4D4Du)
      << "the top picture greyed, at its place";
  EXPECT_EQ(map->frontShadow(0)->bitmapData()->getPixel32(100, 300), 0u);
}

TEST_F(FamilyWarMapTest, ShadowsReleasedByTheLayersAreMadeAgainAtTheNextBackground) {
  load();
  me->deadState = 1;
  map->updatePlayerWarState(kMe);
  // The own player is still dead, so the new background has to rebuild the shadows and also put
  // them back into their layers.
  background();
  ASSERT_TRUE(map->backShadow(0)->bitmapData());
  EXPECT_EQ(alphaAt(map->backShadow(0), 100), 255u);
  EXPECT_EQ(map->backShadow(0)->parent(), map->bgLayer()) << "placed again for the dead";

  map->clear();
  EXPECT_FALSE(map->sides());
  EXPECT_EQ(map->mySide(), nullptr);
  EXPECT_EQ(map->warReqTime(), FamilyWarMap::NEVER);
  // clear() leaves the bitmap readable but empty, and the next load() must draw it again.
  EXPECT_EQ(alphaAt(map->backShadow(1), 100), 0u);
  load();
  EXPECT_EQ(alphaAt(map->backShadow(0), 100), 255u);
}

TEST_F(FamilyWarMapTest, AnOwnPlayerOfNeitherFamilyWalksFreelyAndEngagesNoOne) {
  load(500, 300, "00000000000000f9");
  // The own player is added even when its family is on neither side, whereas others like it are
  // refused.
  ASSERT_TRUE(map->player());
  EXPECT_EQ(map->mySide(), nullptr);
  EXPECT_EQ(map->leftNum() + map->rightNum(), 0);
  // Without a side the barrier band does not apply, although the war has not started yet.
  EXPECT_EQ(map->maxX(), 1856) << "the scene's own bounds";
  const auto enemy = add("p2", kRight, 510, 300);
  EXPECT_EQ(enemy->info->nameColor, character::PlayerInfo::NAME_COLOR);
  map->addLeftBoss(guardian("g1", -1, 520, 300));
  map->startFamilyWar();
  // p2 is 10 pixels away, well in reach; the missing side alone must prevent the engagement.
  map->focus(enemy);
  pastPause();
  map->focus(map->monsters().at("g1"));
  pastPause();
  EXPECT_TRUE(wars.empty());
  me->deadState = 1;
  map->updatePlayerWarState(kMe);
  // Dead but without a revive zone, so the walk is not cut short.
  map->walkTo(1500, 300);
  evenTick();
  EXPECT_EQ(legEnds.back(), 1500);
  EXPECT_EQ(map->backShadow(0)->parent(), nullptr);
}

}  // namespace
}  // namespace familywar
