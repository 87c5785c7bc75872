/*
 * Checks a drama's actors: how they take their look from the script or the player, which figure
 * strips they load, and how timed steps move and turn them. An actor gets its steps first, then
 * startLoad fetches the strips those steps need, and updateTimeLine(clock, elapsed) runs the steps
 * that are due. Script coordinates become scene points by x * 0.75 - 68 and y * 0.75, so the
 * expected positions here are worked out that way.
 */
#include <memory>
#include <string>
#include <vector>

#include "SceneFixture.h"
#include "mission/drama/DramaAvatar.h"
#include "mission/drama/DramaSteps.h"
#include "scene/FramePool.h"
#include "scene/MapStatic.h"

namespace mission {
namespace {

// Actors over the built figure strips and the "Map" library.
class DramaAvatarTest : public scene::testing::SceneFixture {
 protected:
  // The strips are cached in a static pool; dropping them keeps one test's figures out of the
  // next.
  ~DramaAvatarTest() override { scene::FramePool::destroyTempCache(); }

  static DramaAvatar::Actor actor(std::string name, bool player) {
    DramaAvatar::Actor made;
    made.name = std::move(name);
    made.sign = "RenLeiNan";
    made.player = player;
    made.x = 400;  // scene point (232, 225)
    made.y = 300;
    return made;
  }
  // A speed of 0 makes the step a jump, as the test of jumps shows.
  static DramaAvatar::Step walk(int t1, double x, double y, int speed) {
    return {DramaAvatar::MOVE, t1, x, y, speed, 0, ""};
  }
  static DramaAvatar::Step turn(int t1, const char* value) {
    return {DramaAvatar::DIR, t1, 0, 0, 0, 0, value};
  }
  std::shared_ptr<DramaAvatar> loaded(const DramaAvatar::Actor& made,
                                      const std::vector<DramaAvatar::Step>& steps) {
    auto avatar = std::make_shared<DramaAvatar>(made, DramaAvatar::User{"小明", "RenLeiNan"});
    // Steps go in before startLoad, because they decide which strips are fetched.
    for (const auto& step : steps) avatar->adddoXML(step);
    avatar->startLoad([this] { ++completes; }, [this](const std::string& text) { progress = text; });
    EXPECT_TRUE(waitFor([&] { return avatar->loadComplete; }));
    return avatar;
  }

  int completes = 0;
  std::string progress;
};

TEST_F(DramaAvatarTest, KindAndUserDecideColourFacingNameAndStart) {
  const auto user = std::make_shared<DramaAvatar>(actor("user", true), DramaAvatar::User{"小明", "XiuLuoNv"});
  EXPECT_TRUE(user->isUser);
  EXPECT_EQ(user->pName, "小明");
  // The sign comes from the player's data, not from the actor, which was given RenLeiNan.
  EXPECT_EQ(user->pSign, "XiuLuoNv");
  EXPECT_EQ(user->color, DramaAvatar::PLAYER_COLOR);
  EXPECT_EQ(user->direction(), 1);
  EXPECT_EQ(user->x(), 232);
  EXPECT_EQ(user->y(), 225);
  EXPECT_EQ(user->te, drama::NEVER);
  const auto monster = std::make_shared<DramaAvatar>(actor("狼王", false), DramaAvatar::User{});
  EXPECT_FALSE(monster->isUser);
  EXPECT_EQ(monster->color, DramaAvatar::MONSTER_COLOR);
  EXPECT_EQ(monster->direction(), -1);
}

TEST_F(DramaAvatarTest, LoadsEveryStripItWillShowBeforeItCompletes) {
  const auto avatar = loaded(actor("狼王", false),
                             {walk(0, 500, 300, 100), walk(10, 600, 300, 100),
                              {DramaAvatar::ACTION, 20, 0, 0, 0, 1, "attack"},
                              {"say", 30, 0, 0, 0, 0, "ignored"}});
  // Standing comes first although no step asks for it, two walks add the run strip once, and the
  // unknown step type adds nothing.
  EXPECT_EQ(avatar->strips(), (std::vector<std::string>{"stand", "run", "attack"}));
  EXPECT_EQ(completes, 1);
  EXPECT_NE(progress.find("(狼王)"), std::string::npos);
  EXPECT_EQ(avatar->action, scene::MapStatic::STAND);
}

TEST_F(DramaAvatarTest, StripsDroppedByASceneSwitchWhileLoadingAreLoadedAgain) {
  const auto avatar = std::make_shared<DramaAvatar>(actor("狼王", false), DramaAvatar::User{});
  avatar->adddoXML(walk(0, 500, 300, 100));
  avatar->startLoad([this] { ++completes; }, nullptr);
  // Fetches the shared strip that the avatar is still waiting for, so the test can watch what the
  // cache clearing does to it.
  const auto dropped = scene::FramePool::getInstance(scene::MapStatic::STAND, "RenLeiNan", false);
  ASSERT_FALSE(dropped->loadComplete);
  scene::FramePool::destroyTempCache();
  // The dropped strip reports itself complete without its real cells, so completion alone does not
  // tell the avatar that it can be shown.
  EXPECT_TRUE(dropped->loadComplete);
  ASSERT_TRUE(waitFor([&] { return avatar->loadComplete; }));
  EXPECT_EQ(completes, 1);
  for (const char* strip : {scene::MapStatic::STAND, scene::MapStatic::RUN}) {
    const auto again = scene::FramePool::getInstance(strip, "RenLeiNan", false);
    // The pool must hand out a new object; the dropped one would keep the placeholder.
    EXPECT_NE(again, dropped);
    EXPECT_TRUE(again->loadComplete) << strip;
    EXPECT_GT(again->frames.size(), 1u) << strip << " has its own cells, not the placeholder";
  }
}

TEST_F(DramaAvatarTest, AWalkRunsAtItsSpeedAndStandsOnArrival) {
  // From (232, 225) to (307, 225): 75 px at 150 px/s.
  const auto avatar = loaded(actor("狼王", false), {walk(100, 500, 300, 150)});
  avatar->updateTimeLine(99, 20);
  EXPECT_EQ(avatar->leftTime, -1);
  // With no time elapsed the walk starts but does not move yet: 75 px at 150 px/s leave 500 ms.
  avatar->updateTimeLine(100, 0);
  EXPECT_EQ(avatar->leftTime, 500);
  EXPECT_EQ(avatar->action, scene::MapStatic::RUN);
  EXPECT_EQ(avatar->direction(), 1);
  avatar->updateTimeLine(120, 20);
  EXPECT_EQ(avatar->x(), 235);
  // The exact position is 232 + 30 ms * 150 px/s = 236.5. Keeping that fraction apart from the
  // shown 236 stops short ticks from losing distance.
  avatar->updateTimeLine(130, 10);
  EXPECT_EQ(avatar->x(), 236) << "the shown position is the whole part of the exact one";
  // The remaining 470 ms bring the total to 500, which is the arrival.
  avatar->updateTimeLine(600, 470);
  EXPECT_EQ(avatar->x(), 307);
  EXPECT_EQ(avatar->action, scene::MapStatic::STAND);
  EXPECT_EQ(avatar->leftTime, -1);
}

TEST_F(DramaAvatarTest, JumpsAndShortWalksArriveAtOnce) {
  const auto jump = loaded(actor("狼王", false), {walk(0, 600, 400, 0)});
  jump->updateTimeLine(0, 20);
  EXPECT_EQ(jump->x(), 382);
  EXPECT_EQ(jump->y(), 300);
  EXPECT_EQ(jump->action, scene::MapStatic::STAND) << "a jump keeps the strip";

  const auto shortWalk = loaded(actor("狼王", false), {walk(0, 401, 300, 100)});
  shortWalk->updateTimeLine(0, 20);
  // The distance is 0.75 px, or 7.5 ms at 100 px/s, less than one tick. The actor is set on the
  // exact target, fraction included.
  EXPECT_EQ(shortWalk->x(), 232.75);
  EXPECT_EQ(shortWalk->action, scene::MapStatic::RUN) << "the run strip stays";
  shortWalk->updateTimeLine(500, 20);
  EXPECT_EQ(shortWalk->action, scene::MapStatic::RUN);
}

TEST_F(DramaAvatarTest, LateEntryRunsEveryPastStepInOrderAndATurnWinsOverAWalk) {
  const auto avatar = loaded(actor("user", true),
                             {turn(300, "1"), walk(200, 300, 300, 100), walk(100, 800, 300, 100),
                              turn(200, "-1")});
  // One update at 1000 has to catch up on four steps that were added out of order. By time they
  // are the walk to 532, then at 200 the walk to 157 and a turn to -1, and last the turn to 1 at
  // 300.
  avatar->updateTimeLine(1000, 20);
  EXPECT_EQ(avatar->toX, 157) << "the later walk wins";
  EXPECT_EQ(avatar->direction(), 1) << "the last turn, after the walk's facing";
  // Walk and turn share the time 100. The walk to the right would face 1, but the turn is applied
  // after it, and its value "0" counts as left.
  const auto turned = loaded(actor("user", true), {walk(100, 800, 300, 100), turn(100, "0")});
  turned->updateTimeLine(100, 0);
  EXPECT_EQ(turned->direction(), -1);
}

}  // namespace
}  // namespace mission
