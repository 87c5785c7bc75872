/*
 * Checks the stage's frame pulse, its resize notice and its link to the loop's frame rate. Each
 * test gets a fresh stage on a manually clocked loop.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"

namespace platform {
namespace {

class StageTest : public ::testing::Test {
 protected:
  Loop loop{Loop::Clock::Manual};
  StagePtr stage = std::make_shared<Stage>(loop);
};

TEST_F(StageTest, EnterFrameReachesListenersOffStageAfterClipsAdvanced) {
  auto clip = std::make_shared<MovieClip>();
  clip->setTimeline(std::vector<TimelineFrame>(5));
  // Enter-frame is sent to every listening object, not passed down the display tree, so this shape
  // hears it without a parent.
  auto listener = std::make_shared<Shape>();  // never on the stage
  std::vector<int> framesSeen;
  listener->addEventListener(Event::ENTER_FRAME,
                             [&](Event&) { framesSeen.push_back(clip->currentFrame()); });
  int stageHeard = 0;
  stage->addEventListener(Event::ENTER_FRAME, [&](Event&) { ++stageHeard; });
  stage->pulse();
  stage->pulse();
  // The listener sees 2 on the first pulse, not 1: clips advance before the event goes out.
  EXPECT_EQ(framesSeen, (std::vector<int>{2, 3}));
  EXPECT_EQ(stageHeard, 2);
}

TEST_F(StageTest, ResizeAndFrameRate) {
  int resized = 0;
  stage->addEventListener(Event::RESIZE, [&](Event&) { ++resized; });
  stage->setStageSize(1024, 768);
  // The same size again changes nothing and sends no event.
  stage->setStageSize(1024, 768);
  EXPECT_EQ(resized, 1);
  EXPECT_EQ(stage->stageWidth(), 1024);
  stage->setFrameRate(24);
  EXPECT_DOUBLE_EQ(loop.frameRate(), 24);
}

}  // namespace
}  // namespace platform
