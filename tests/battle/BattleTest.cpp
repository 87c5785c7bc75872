/*
 * Plays written war reports through the battle engine on a fake owner and a hand-driven clock, and
 * checks where figures stand, when hurts land and how the battle ends. A fixture test shapes a
 * report with fight() and strike() and hands it to play(), which parses it, starts the engine and
 * notes the start time. The test then steps with frames() or until() and reads the display tree
 * through unit(), numbers(), effects() and texts(). What the engine asks of its window is read
 * from the owner. A test that plays again first stops and clears the running engine.
 */
#include "battle/Battle.h"

#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "FakeBattleOwner.h"
#include "WarReportFixture.h"
#include "WarResourcesFixture.h"
#include "battle/WarData.h"
#include "battle/WarType.h"
#include "battle/display/RoleBmd.h"
#include "battle/role/Role.h"
#include "character/RoleStunt.h"
#include "character/RoleType.h"
#include "launcher/Config.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "battle/display/BitmapFrameClip.h"
#include "platform/display/Stage.h"
#include "support/Frames.h"

namespace battle {
namespace {

using devserver::WarReportWriter;

using fixture::kBandit;
using fixture::kHero;
// Has to differ from the other units' GUIDs, because unit() returns the first role whose id
// matches.
constexpr const char* kThug = "00000000000dbf88";

// The engine on a fake owner over the built battle library and the stand-in role movies:
// the heroes are "RenLeiNan" (attack: 7 frames, hit on the 6th; hurt: 5 frames), the
// monsters "monster_1".
class BattleTest : public testing::WarResourcesFixture {
 protected:
  void SetUp() override {
    bindLibrary();
    configureStandIns();
    owner.sprites = standInSprites();
    // A sum of 2 means both figures were found. A fatal failure here skips the test body, but
    // TearDown still runs.
    ASSERT_EQ(owner.sprites.count("RenLeiNan") + owner.sprites.count("monster_1"), 2u);
    stage->addChild(owner.sprite);
  }

  // One hero at A1 against a bandit at B1 (and a thug at B3 when asked).
  static WarReportWriter::Fight fight(int actions, std::uint8_t kind = 1, bool thug = false) {
    WarReportWriter::Fight fight = fixture::fight();
    // Stations count from 0 in the report and from 1 in the grid names: 0 is A1 or B1, 2 is B3, 4
    // is B5.
    fight.attacker.units[0].station = 0;
    WarReportWriter::Unit& bandit = fight.defender.units[0];
    bandit.health = 1000;
    bandit.maxHealth = 1000;
    if (thug) {
      // Growing the list can move its elements, so the bandit reference is not used after this
      // line and the copy is reached by index.
      fight.defender.units.push_back(bandit);
      fight.defender.units[1].guid = kThug;
      fight.defender.units[1].station = 2;
    }
    // The fixture's own actions go, so fight(0) gives an empty list that a test fills itself.
    fight.actions.clear();
    // The 970 is the health left after the action, not a running total: 21 such strikes still
    // leave the bandit at 970.
    for (int i = 0; i < actions; ++i) fight.actions.push_back(strike(kind, {{30, 1, 0, 0}}, 970));
    return fight;
  }

  // Builds the hero's strike on the bandit; tests overwrite the actor, side or target for other
  // pairings. In a hurt, the first number is the amount, the second is 0 for a dodge and the
  // fourth is 1 for a critical. leftHp is the target's health afterwards, leftHealth the actor's.
  static WarReportWriter::Action strike(std::uint8_t kind, std::vector<WarReportWriter::Hurt> hurts,
                                        int leftHp, int leftHealth = 100) {
    WarReportWriter::Target target;
    target.guid = kBandit;
    target.leftHp = leftHp;
    target.hurts = std::move(hurts);
    WarReportWriter::Action action;
    action.team = fixture::kAttackerTeam;
    action.unit = kHero;
    action.leftHealth = leftHealth;
    action.targetSide = fixture::kDefenderTeam;
    action.attackKind = kind;
    action.targets = {target};
    return action;
  }

  // Builds the engine on the report and starts it as the window does, 20 frames after init.
  void play(const WarReportWriter::Fight& report, const std::string& kind = WarType::War) {
    auto body = fixture::war(report);
    data = std::make_shared<WarData>();
    data->parseWarData(body);
    battle = std::make_shared<Battle>(owner, loop);
    battle->setWarData(data);
    battle->setWarType(kind);
    owner.sprite->addChild(battle);
    battle->init();
    // The start time is taken in the same callback that starts the engine, so times given to
    // until() count from the first action. The frames() call below drives the clock to this
    // callback, and since() reads 0 when play() returns.
    owner.delay(Battle::START_DELAY, [this] {
      started = loop.getTimer();
      battle->start();
    });
    frames(Battle::START_DELAY);
  }

  void frames(int count) { support::advanceFrames(loop, count); }
  // Moves the clock to `ms` after the first action began.
  void until(std::int64_t ms) { loop.advance(started + ms - loop.getTimer()); }
  std::int64_t since() const { return loop.getTimer() - started; }

  // Searches three layers because a figure changes parent while it acts: a jumping hero is on
  // effectLayer in flight and on the defenders' layer after landing. Attackers are searched first,
  // which decides the result when two units share a GUID. Gives null when no role matches.
  RolePtr unit(const std::string& id) const {
    for (const char* layer : {"roleLayerAttacker", "roleLayerDefender", "effectLayer"}) {
      const auto holder =
          std::dynamic_pointer_cast<platform::DisplayObjectContainer>(battle->getChildByName(layer));
      for (const auto& child : holder->children())
        if (auto role = std::dynamic_pointer_cast<Role>(child); role && role->id == id) return role;
    }
    return nullptr;
  }
  // The frame counts of the number pop-ups on the effect layer (HPDown 21, BigHPDown 24).
  std::vector<int> numbers() const {
    // The child named _DownHp tells a number pop-up from other movie clips. The result keeps the
    // layer's child order.
    std::vector<int> found;
    const auto layer =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(battle->getChildByName("effectLayer"));
    for (const auto& child : layer->children())
      if (auto clip = std::dynamic_pointer_cast<platform::MovieClip>(child);
          clip && clip->getChildByName("_DownHp"))
        found.push_back(clip->totalFrames());
    return found;
  }

  // The bitmap effects on the effect layer.
  std::vector<std::shared_ptr<BitmapFrameClip>> effects() const {
    std::vector<std::shared_ptr<BitmapFrameClip>> found;
    for (const auto& child : effectLayer()->children())
      if (auto clip = std::dynamic_pointer_cast<BitmapFrameClip>(child)) found.push_back(clip);
    return found;
  }
  std::vector<std::string> texts() const {
    std::vector<std::string> found;
    for (const auto& child : effectLayer()->children())
      if (auto text = std::dynamic_pointer_cast<platform::TextField>(child)) found.push_back(text->text());
    return found;
  }
  platform::DisplayObjectContainerPtr effectLayer() const {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(battle->getChildByName("effectLayer"));
  }

  void TearDown() override {
    // There is no engine yet when SetUp failed or the test never called play().
    if (battle) {
      battle->stop();
      battle->clear();
    }
  }

  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  testing::FakeBattleOwner owner;
  std::shared_ptr<WarData> data;
  std::shared_ptr<Battle> battle;
  // Clock reading at the first action. until() advances by the difference from it, so the times
  // within one replay have to rise.
  std::int64_t started = 0;
};

TEST(BattleGridTest, StationsFaceEachOtherAcrossTheMiddleColumns) {
  const auto& map = Battle::GridsMap();
  EXPECT_EQ(map.at("A1"), (Battle::Cell{0, 0}));
  EXPECT_EQ(map.at("A3"), (Battle::Cell{2, 0}));
  EXPECT_EQ(map.at("A7"), (Battle::Cell{0, 2}));
  // Side B is mirrored: its first station is in the outermost column 7 and its third in column 5,
  // while A1 to A3 run from column 0 to 2.
  EXPECT_EQ(map.at("B1"), (Battle::Cell{7, 0}));
  EXPECT_EQ(map.at("B3"), (Battle::Cell{5, 0}));
  EXPECT_EQ(map.at("B9"), (Battle::Cell{5, 2}));
  // Index 9 is column 1 of row 1, which fits rows of eight cells: 1 * 8 + 1.
  EXPECT_EQ(Battle::Grids()[9], (Battle::Cell{1, 1}));
  EXPECT_EQ(Battle::getStationsWeight(6, true), 12);
  EXPECT_EQ(Battle::getStationsWeight(4), 17);
  EXPECT_EQ(Battle::getStationsWeight0({3, 2}), 23);
  EXPECT_TRUE(Battle::getRoleClass("Defense"));
  try {
    // Reaching the next line means nothing was thrown. The try block is used so that the message
    // can be compared as well as the type.
    Battle::getRoleClass("N_boss_x");
    ADD_FAILURE();
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "N_boss_x不存在！");
  }
}

TEST_F(BattleTest, UnitsStandOnTheirStationsInDepthOrderFromTheirStartingHealth) {
  // The thug is listed second in the report but is expected first among the children, so the order
  // has to come from the row and not from the list.
  auto report = fight(1, 1, true);
  report.defender.units[0].station = 4;  // B5, row 1
  play(report);
  ASSERT_EQ(battle->width(), 720);
  EXPECT_EQ(battle->height(), 260);
  const auto defenders =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(battle->getChildByName("roleLayerDefender"));
  ASSERT_EQ(defenders->numChildren(), 2);
  // B3 (row 0) is drawn behind B5 (row 1).
  EXPECT_EQ(std::dynamic_pointer_cast<Role>(defenders->children()[0])->id, kThug);
  const auto hero = unit(kHero);
  EXPECT_EQ(hero->x(), 30);
  EXPECT_EQ(hero->y(), 100);
  // Columns are 94 apart from x = 30: B3 is in column 5, so 30 + 5 * 94 = 500.
  EXPECT_EQ(unit(kThug)->x(), 500);
  EXPECT_EQ(hero->face(), Role::RIGHT);
  EXPECT_EQ(unit(kBandit)->face(), Role::LEFT);
  const auto hot =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(battle->getChildByName("hotAreaLayer"));
  EXPECT_EQ(hot->numChildren(), 3);

  // A replay starts from the report's starting health whatever the last showing left.
  data->defenderSoldiers.at(kBandit).health = 5;
  battle->stop();
  battle->clear();
  battle = std::make_shared<Battle>(owner, loop);
  battle->setWarData(data);
  battle->setWarType(WarType::War);
  owner.sprite->addChild(battle);
  // init() alone has to restore the health, both in the role and in the shared data; this second
  // engine is never started.
  battle->init();
  EXPECT_EQ(unit(kBandit)->leftHealth, 1000);
  EXPECT_EQ(data->defenderSoldiers.at(kBandit).health, 1000);
}

TEST_F(BattleTest, AShortAttackKeepsThePaceOfItsMotions) {
  play(fight(1, 0));
  const auto hero = unit(kHero);
  // Jump: the curve from A1 (30, 100) over (105, 0) to the cell left of B1, [6, 0] at (594, 100).
  EXPECT_EQ(since(), 0);
  EXPECT_EQ(hero->x(), 30);
  frames(1);
  // A quadratic curve at t = 0.8 has the weights 0.04, 0.32 and 0.64. The middle x, 312, is
  // halfway between 30 and 594, giving 481.2. The middle y is 0, so its term drops out below and y
  // is 68.
  EXPECT_NEAR(hero->x(), 0.04 * 30 + 0.32 * 312 + 0.64 * 594, 1e-9);
  EXPECT_NEAR(hero->y(), 0.04 * 100 + 0.64 * 100, 1e-9);
  EXPECT_EQ(hero->parent()->name(), "effectLayer");
  frames(1);
  EXPECT_EQ(hero->x(), 594);
  frames(1);
  EXPECT_EQ(hero->parent()->name(), "roleLayerDefender");
  // Three frames at 30 a second are 100 ms, the time the jump adds before the attack motion.
  EXPECT_EQ(since(), 100);

  const auto bandit = unit(kBandit);
  until(516);
  EXPECT_EQ(bandit->leftHealth, 1000);
  // A strike in place lands at 417 ms, about five steps of 83 ms to the sixth attack frame. The
  // 100 ms jump moves it to 517.
  until(517);
  EXPECT_EQ(bandit->leftHealth, 970);
  EXPECT_EQ(numbers(), std::vector<int>{21});
  until(995);
  EXPECT_EQ(owner.finished, 0);
  until(1001);
  EXPECT_EQ(owner.finished, 1);
  EXPECT_EQ(hero->x(), 30);
  EXPECT_EQ(hero->parent()->name(), "roleLayerAttacker");
  EXPECT_TRUE(battle->win());
}

TEST_F(BattleTest, ABurstShowsEachHurtItCarriesAndBigOnesFromAFifthOfTheMaximum) {
  auto report = fight(0);
  // The maximum is 1000, so 200 is exactly a fifth and gets the big pop-up, while 199 gets the
  // small one. The entry of 0 shows no number. The health left is 1000 - 30 - 200 - 199 = 571.
  report.actions = {strike(1, {{30, 1, 0, 0}, {0, 1, 0, 0}, {200, 1, 0, 0}, {199, 1, 0, 0}}, 571)};
  play(report);
  until(417);
  EXPECT_EQ(numbers(), std::vector<int>{21});
  until(566);
  EXPECT_EQ(numbers().size(), 1u);
  until(567);
  EXPECT_EQ(numbers(), (std::vector<int>{21, 24}));
  until(717);
  EXPECT_EQ(numbers(), (std::vector<int>{21, 24, 21}));
}

TEST_F(BattleTest, EarlyEndsHandOverAfterFifteenFramesAndContinuedKindsPlay) {
  struct Case {
    std::uint8_t kind;
    int leftHealth;  // the actor's after the action
    // Latest end of the first action in ms. Fifteen frames are 500 ms; for the actor left with 0
    // health they count from the strike at 417, giving 917.
    std::int64_t endsBy;
  };
  for (const Case& c : {Case{5, 100, 15 * 1000 / 30}, Case{1, 0, 417 + 15 * 1000 / 30},
                        Case{6, 100, 1000}, Case{7, 100, 800}}) {
    SCOPED_TRACE(int(c.kind));
    auto report = fight(0);
    report.actions = {strike(c.kind, {{30, 1, 0, 0}}, 970, c.leftHealth), strike(1, {{30, 1, 0, 0}}, 940)};
    owner.finished = 0;
    play(report);
    until(c.endsBy + 40);
    // The second action has begun by now: its strike comes 417 ms after its start.
    until(c.endsBy + 40 + 450);
    // A value of 970 here would mean that the second action had not struck yet.
    EXPECT_EQ(unit(kBandit)->leftHealth, 940);
    until(c.endsBy + 3000);
    EXPECT_EQ(owner.finished, 1);
    battle->stop();
    battle->clear();
  }
}

TEST_F(BattleTest, TheResultButtonIsAskedForAsTheTwentySecondActionBegins) {
  for (const int actions : {21, 22}) {
    owner.resultButtonAsks.clear();
    owner.finished = 0;
    play(fight(actions, 5));
    // Kind 5 takes 15 frames, so after 305 frames the 21st action is running. The 22nd begins at
    // frame 315, inside the next 35 frames; with 21 actions the battle ends there instead, without
    // asking.
    frames(15 * 20 + 5);
    EXPECT_TRUE(owner.resultButtonAsks.empty());
    frames(15 * 2 + 5);
    EXPECT_EQ(owner.resultButtonAsks, actions == 22 ? std::vector<bool>{true} : std::vector<bool>{});
    frames(15 * 2);
    EXPECT_EQ(owner.finished, 1);
    battle->stop();
    battle->clear();
  }
}

TEST_F(BattleTest, ADodgeStepsAwayAndBackAndCriticalsShakeTheWindowOutsideMultiWar) {
  auto report = fight(0);
  report.actions = {strike(1, {{30, 0, 0, 0}}, 1000)};
  play(report);
  const auto bandit = unit(kBandit);
  until(417);
  // The second number of the hurt is 0, so the bandit dodges: 36 pixels outwards in six frames,
  // and back in six.
  EXPECT_EQ(bandit->x(), 688);
  frames(6);
  EXPECT_EQ(bandit->x(), 724);
  frames(6);
  EXPECT_EQ(bandit->x(), 688);
  battle->stop();
  battle->clear();

  for (const char* kind : {WarType::War, WarType::MultiWar}) {
    SCOPED_TRACE(kind);
    report.actions = {strike(1, {{30, 1, 0, 1}}, 970)};
    play(report, kind);
    until(417);
    // This compares pointers, which works because kind was copied from these same constants.
    const bool shakes = kind == WarType::War;
    EXPECT_EQ(owner.sprite->x(), shakes ? 2 : 0);
    EXPECT_EQ(owner.sprite->y(), shakes ? 4 : 0);
    frames(1);
    EXPECT_EQ(owner.sprite->y(), shakes ? -8 : 0);
    frames(1);
    EXPECT_EQ(owner.sprite->x(), 0);
    EXPECT_EQ(owner.sprite->y(), 0);
    battle->stop();
    battle->clear();
  }
}

TEST_F(BattleTest, TheDeadFadeAndAreClearedOnTheTwelfthFrame) {
  auto report = fight(0);
  report.actions = {strike(1, {{1000, 1, 0, 0}}, 0)};
  play(report);
  const auto bandit = unit(kBandit);
  // The hurt motion has five frames of about 83 ms, rounded up to 84, so the fade is awaited from
  // about 837 ms.
  until(417 + 5 * 84);
  while (bandit->alpha() == 1) frames(1);
  // Ten steps of 0.1 leave a trace above 0, so the eleventh still fades.
  frames(10);
  // The loop above stops after the first fade step, so these ten frames make eleven steps and
  // alpha ends near -0.1. The hot area has to last until the next frame clears it.
  EXPECT_TRUE(bandit->hotArea());
  EXPECT_LT(bandit->alpha(), 0);
  frames(1);
  EXPECT_FALSE(bandit->hotArea());
}

// Reports a server may send whose actions once never reported done. Each now plays to its
// end well within the stall limit, as the report says.
TEST_F(BattleTest, ReportsWithRepeatedSharedOrDeadUnitsPlayToTheirEnd) {
  struct Case {
    const char* name;
    WarReportWriter::Fight report;
    const char* id;  // a unit's health after the replay
    int health;
  };
  std::vector<Case> cases;
  {
    auto report = fight(0);
    auto action = strike(1, {{30, 1, 0, 0}}, 970);
    action.targets.push_back(action.targets[0]);
    // The same target's second entry decides the final health, 940 and not 970.
    action.targets[1].leftHp = 940;
    report.actions = {action};
    cases.push_back({"a unit listed twice among the targets", report, kBandit, 940});
  }
  {
    // The hero shares the bandit's GUID: its strike on that GUID is on itself.
    auto report = fight(0);
    report.attacker.units[0].guid = kBandit;
    auto action = strike(1, {{10, 1, 0, 0}}, 90);
    action.unit = kBandit;
    report.actions = {action};
    cases.push_back({"two units sharing a GUID", report, kBandit, 90});
  }
  // The second action claims -30, but the expected health stays at the value of the killing blow.
  // The smallest 32-bit integer checks this at the end of the range too.
  for (const int dead : {0, std::numeric_limits<std::int32_t>::min()}) {
    auto report = fight(0);
    report.actions = {strike(1, {{1000, 1, 0, 0}}, dead), strike(0, {{30, 1, 0, 0}}, -30)};
    cases.push_back({"a strike on a dead unit", report, kBandit, dead});
  }
  {
    auto report = fight(0);
    auto answer = strike(1, {{50, 1, 0, 0}}, 50);
    answer.team = fixture::kDefenderTeam;
    answer.unit = kBandit;
    answer.targetSide = fixture::kAttackerTeam;
    answer.targets[0].guid = kHero;
    report.actions = {strike(1, {{1000, 1, 0, 0}}, 0), answer};
    // The hero keeps 100 and not the 50 in the answer, so an action by a unit that has already
    // died does no harm.
    cases.push_back({"a dead unit's action", report, kHero, 100});
  }
  {
    auto report = fight(0);
    report.attacker.units.push_back(report.attacker.units[0]);
    report.attacker.units[1].guid = kThug;
    report.attacker.units[1].station = 2;
    auto action = strike(0, {{30, 1, 0, 0}}, 70);
    // targetSide still names the defenders while this GUID belongs to an attacker, so the target
    // has to be found on the actor's own side.
    action.targets[0].guid = kThug;
    report.actions = {action};
    cases.push_back({"a short attack on the actor's own side", report, kThug, 70});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner.finished = 0;
    owner.confirms.clear();
    play(c.report);
    // Four seconds is below the ten-second stall limit, so the finish has to come from the actions
    // reporting done.
    until(4000);
    EXPECT_EQ(owner.finished, 1);
    EXPECT_TRUE(owner.confirms.empty());
    EXPECT_TRUE(battle->win());
    EXPECT_EQ(unit(c.id)->leftHealth, c.health);
    battle->stop();
    battle->clear();
  }
}

// A target whose reaction never ends holds the replay still; ten seconds after the last
// report the battle ends as the report says.
TEST_F(BattleTest, AReplayWithoutProgressForTenSecondsEndsAsItsReportSays) {
  play(fight(1));
  until(417);
  // Removed at the moment of the strike, while the hurt motion is still to end, so that its end is
  // not reported to the engine.
  unit(kBandit)->setStopHandler(nullptr);
  until(10500);
  EXPECT_EQ(owner.finished, 0);
  until(12000);
  EXPECT_EQ(owner.finished, 1);
  EXPECT_TRUE(battle->win());
  // Running on for a long time shows that the finish is not announced twice.
  until(30000);
  EXPECT_EQ(owner.finished, 1);
}

TEST_F(BattleTest, AUnitWithoutSpriteDataEndsTheBattleAsLostWithAMessage) {
  // Has to happen before play(), which builds the roles. The failure shows as soon as play()
  // returns, with no further clock steps.
  owner.sprites.erase("monster_1");
  play(fight(1));
  EXPECT_EQ(owner.confirms, std::vector<std::string>{Role::HOT_AREA_ERROR});
  EXPECT_EQ(owner.finished, 1);
  EXPECT_FALSE(battle->win());
}

TEST_F(BattleTest, ABattleBetweenPlayersIsWonByTheViewingPlayer) {
  owner.players = true;
  owner.ownId = fixture::kDefenderTeam;
  play(fight(1));
  EXPECT_FALSE(battle->win());
  // Changing the viewer alone turns the answer round without a new replay, so win() has to look at
  // the owner when it is called.
  owner.ownId = fixture::kAttackerTeam;
  EXPECT_TRUE(battle->win());
}

TEST_F(BattleTest, ASkillEffectIsPlacedByItsKindAndMirroredForSideB) {
  struct Case {
    int skill;
    int targetStation;  // 0..8 of side B
    double x, y;
  };
  // B7 → B4 (row), B7 → B8 (column), any → B5; a single target's effect point.
  for (const Case& c : {Case{2001, 6, 688, 170}, Case{2002, 6, 594, 240}, Case{2003, 2, 594, 170},
                        Case{2004, 6, 688, 180}}) {
    SCOPED_TRACE(c.skill);
    auto report = fight(0);
    // Station 6 is B7, at x 688 and y 240, since rows are 70 apart from 100. Skill 2001 moves to
    // the middle row (170), 2002 to the middle column (594) and 2003 to the centre cell whatever
    // the target. Skill 2004 stays on its target, 60 above its position.
    report.defender.units[0].station = static_cast<std::int8_t>(c.targetStation);
    auto action = strike(4, {{30, 1, 0, 0}}, 970);
    action.skillId = c.skill;
    report.actions = {action};
    owner.finished = 0;
    play(report);
    until(417);
    const auto shown = effects();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->x(), c.x);
    EXPECT_EQ(shown[0]->y(), c.y);
    EXPECT_EQ(shown[0]->scaleX(), 1);
    EXPECT_EQ(unit(kBandit)->leftHealth, 970);
    until(3000);
    EXPECT_EQ(owner.finished, 1);
    // An effect left on the layer would be counted in a later look at effects().
    EXPECT_TRUE(effects().empty());
    battle->stop();
    battle->clear();
  }

  // A bandit's skill on the hero is mirrored.
  auto report = fight(0);
  auto action = strike(4, {{30, 1, 0, 0}}, 70);
  // Actor, target side and target GUID change together, because strike() fills them in for the
  // hero hitting the bandit.
  action.team = fixture::kDefenderTeam;
  action.unit = kBandit;
  action.targetSide = fixture::kAttackerTeam;
  action.targets[0].guid = kHero;
  action.skillId = 2004;
  report.actions = {action};
  play(report);
  until(417);
  ASSERT_EQ(effects().size(), 1u);
  EXPECT_EQ(effects()[0]->scaleX(), -1);
  EXPECT_EQ(unit(kHero)->leftHealth, 70);
}

TEST_F(BattleTest, ASingleTargetSkillCopiesItsEffectOnFurtherTargetsUncounted) {
  auto report = fight(0, 1, true);
  auto action = strike(4, {{30, 1, 0, 0}}, 970);
  action.skillId = 2004;
  action.targets.push_back(action.targets[0]);
  action.targets[1].guid = kThug;
  report.actions = {action};
  play(report);
  until(417);
  EXPECT_EQ(effects().size(), 2u);
  // The second target carries an entry under the effect's name while its copy plays, and it has to
  // be gone once the battle is over.
  EXPECT_EQ(unit(kThug)->firstStunt.count("skill_one"), 1u);
  until(3000);
  EXPECT_EQ(owner.finished, 1);
  EXPECT_TRUE(unit(kThug)->firstStunt.empty());
}

TEST_F(BattleTest, TheSkillNameFadesAfterTheActorsEndExceptInMultiWar) {
  for (const char* kind : {WarType::War, WarType::MultiWar}) {
    SCOPED_TRACE(kind);
    auto report = fight(0);
    auto action = strike(4, {{30, 1, 0, 0}}, 970);
    action.skillId = 2004;
    report.actions = {action};
    play(report, kind);
    frames(1);
    EXPECT_EQ(texts(), std::vector<std::string>{"火球"});
    until(3000);
    // By now the battle is long over: the label is gone in an ordinary war and still on the layer
    // in a MultiWar.
    EXPECT_EQ(texts().size(), kind == WarType::MultiWar ? 1u : 0u);
    battle->stop();
    battle->clear();
  }
}

TEST_F(BattleTest, AMissingSkillEffectStrikesAtOnceAndIsReportedToTesters) {
  owner.sprites.erase("skill_one");
  owner.tester = true;
  auto report = fight(0);
  auto action = strike(4, {{30, 1, 0, 0}}, 970);
  action.skillId = 2004;
  report.actions = {action};
  play(report);
  until(417);
  // The hurt lands at the usual 417 ms, so the strike does not wait for an effect that cannot be
  // shown.
  EXPECT_EQ(unit(kBandit)->leftHealth, 970);
  EXPECT_EQ(owner.confirms, std::vector<std::string>{"没有 {skill_one:skill_one} 资源！"});
  until(3000);
  EXPECT_EQ(owner.finished, 1);
}

}  // namespace
}  // namespace battle
