/*
 * Checks the clamp, sizes and offsets that MapStatic keeps as static state shared by the whole
 * process. Sizes flow in from two sides: maxW() and maxH() answer to the screen set in
 * launcher::Config, while stageW(), stageH() and the offsets change when reposition() reads the
 * stage assigned to mapStage(). The test of starting values therefore holds only if no earlier
 * test in the process has repositioned.
 */
#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "platform/core/Loop.h"
#include "platform/display/Stage.h"
#include "scene/MapStatic.h"

namespace {

using scene::MapStatic;

// Sets the screen before the hub is first used, as the game does at start.
struct Screen {
  Screen(int width, int height) {
    launcher::Config::ScreenRX() = width;
    launcher::Config::ScreenRY() = height;
  }
  // Writes the Target constants back, not the values found at construction, so a nested Screen
  // would not restore the outer one.
  ~Screen() {
    launcher::Config::ScreenRX() = launcher::Config::TargetScreenRX;
    launcher::Config::ScreenRY() = launcher::Config::TargetScreenRY;
  }
};

// With value 5, maximum 3 and minimum 7 the bounds cross; 5 exceeds 3, so 3 is returned before the
// minimum counts.
TEST(MapStaticTest, GetRangeTestsTheMaximumFirst) {
  struct Case {
    int value, maximum, minimum, expected;
  };
  for (const Case& c :
       {Case{5, 3, 7, 3}, Case{-1, 10, 0, 0}, Case{4, 10, 0, 4}, Case{11, 10, 0, 10}}) {
    EXPECT_EQ(MapStatic::getRange(c.value, c.maximum, c.minimum), c.expected) << c.value;
  }
}

TEST(MapStaticTest, StartsWithTheDesignStageAndOffsets) {
  EXPECT_EQ(MapStatic::stageW(), 800);
  EXPECT_EQ(MapStatic::stageH(), 480);
  EXPECT_DOUBLE_EQ(MapStatic::offX(), 375);
  EXPECT_DOUBLE_EQ(MapStatic::offY(), 277.5);
  EXPECT_DOUBLE_EQ(MapStatic::maxW(), 937.5);
  EXPECT_EQ(MapStatic::FolderScreen(), "assets/roles/screen/");
  EXPECT_EQ(MapStatic::getVersion()("assets/map/x"), "");
  EXPECT_FALSE(MapStatic::removeNickNameSuffix());
}

TEST(MapStaticTest, RepositionFollowsTheStageOnALargeScreen) {
  Screen screen(1280, 720);
  // Read before reposition(), so no stage is involved: 1500 is the starting 937.5 times 1280/800.
  EXPECT_DOUBLE_EQ(MapStatic::maxW(), 1500);
  EXPECT_DOUBLE_EQ(MapStatic::maxH(), 731.25);
  MapStatic::reposition();
  EXPECT_EQ(MapStatic::stageW(), 800) << "nothing before the stage is set";

  platform::Loop loop(platform::Loop::Clock::Manual);
  platform::Stage stage(loop, 1280, 720);
  MapStatic::mapStage() = &stage;
  MapStatic::reposition();
  EXPECT_EQ(MapStatic::stageW(), 1280);
  EXPECT_EQ(MapStatic::stageH(), 720);
  EXPECT_DOUBLE_EQ(MapStatic::offX(), 1024);
  EXPECT_DOUBLE_EQ(MapStatic::offY(), 555);
}

TEST(MapStaticTest, RepositionKeepsTheSmallestStage) {
  platform::Loop loop(platform::Loop::Clock::Manual);
  platform::Stage stage(loop, 500, 300);
  MapStatic::mapStage() = &stage;
  MapStatic::reposition();
  // Each side is raised on its own: 500 becomes 600 and 300 becomes 400.
  EXPECT_EQ(MapStatic::stageW(), 600);
  EXPECT_EQ(MapStatic::stageH(), 400);
  EXPECT_DOUBLE_EQ(MapStatic::offX(), 300);
  EXPECT_DOUBLE_EQ(MapStatic::offY(), 270);
}

}  // namespace
