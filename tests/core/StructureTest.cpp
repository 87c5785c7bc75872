/*
 * Tests how the layers of the view are sized, stacked and placed on the stage. The usable area
 * follows the stage between a lower and an upper bound, and reposition moves the layers to the
 * resulting offset. The window layer lays its windows out again a little later, on the loop's
 * timer. Taps must still reach the content through the layers above it.
 */
#include <gtest/gtest.h>

#include "core/Structure.h"
#include "core/ViewTestSupport.h"
#include "platform/display/MouseEvent.h"

namespace core::testing {
namespace {

// A stage size and the area expected from it. At 1920x1080 the area stops at 1280x720 and the
// offset is half the rest, 320 and 180. Clip is what the usable area lacks of 800x480: a 400x300
// stage counts as 500x400, which gives 300 and 80.
struct AreaCase {
  int width, height;
  double usableWidth, usableHeight;
  platform::Point offset, clip;
};

class StructureTest : public ViewFixture {};

TEST_F(StructureTest, UsableAreaFollowsTheStageWithinItsBounds) {
  makeView();
  const AreaCase cases[] = {
      {1920, 1080, 1280, 720, {320, 180}, {0, 0}}, {1281, 721, 1280, 720, {0, 0}, {0, 0}},
      {1024, 600, 1024, 600, {0, 0}, {0, 0}},      {800, 480, 800, 480, {0, 0}, {0, 0}},
      {700, 450, 700, 450, {0, 0}, {100, 30}},     {400, 300, 500, 400, {0, 0}, {300, 80}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    stage->setStageSize(c.width, c.height);
    EXPECT_EQ(Structure::stageWidth(), c.usableWidth);
    EXPECT_EQ(Structure::stageHeight(), c.usableHeight);
    EXPECT_EQ(Structure::stageOffset(), c.offset);
    EXPECT_EQ(Structure::stageClip(), c.clip);
  }
}

TEST_F(StructureTest, LayersStackAboveTheLauncherMovieAndMoveOnReposition) {
  auto launcherMovie = std::make_shared<platform::Sprite>();
  stage->addChild(launcherMovie);
  makeView();
  auto& layers = *view->structure();
  const platform::DisplayObjectPtr order[] = {
      launcherMovie,       layers.bgLayer(),  layers.content(), layers.popupLayer(),
      layers.alertLayer(), layers.tipLayer(), layers.mouse()};
  ASSERT_EQ(stage->numChildren(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(stage->getChildAt(i), order[i]) << i;

  stage->setStageSize(1920, 1080);
  layers.reposition();
  // Starts at 1 because the launcher movie at 0 is not one of the layers.
  for (int i = 1; i < 7; ++i) {
    EXPECT_EQ(order[i]->x(), 320);
    EXPECT_EQ(order[i]->y(), 180);
  }
  // With an instance in place, the null arguments are not used and the same object comes back.
  EXPECT_EQ(&Structure::getInstance(nullptr, nullptr), &layers);
}

TEST_F(StructureTest, WindowLayerLaysOutAgainTenMillisecondsAfterReposition) {
  makeView();
  struct Shop : TestWindow {
    Shop() : TestWindow(300, 200) {}
  };
  auto shop = view->getView<Shop>();
  shop->show();
  // Centred: (800 - 300) / 2 = 250. On the new stage it becomes (1024 - 300) / 2 = 362, and (600 -
  // 200) / 2 = 200 down.
  EXPECT_EQ(shop->m_content->x(), 250);
  stage->setStageSize(1024, 600);
  view->structure()->reposition();
  loop.advance(9);
  EXPECT_EQ(shop->m_content->x(), 250);
  loop.advance(1);
  EXPECT_EQ(shop->m_content->x(), 362);
  EXPECT_EQ(shop->m_content->y(), 200);
}

TEST_F(StructureTest, TapsPassTheCursorMarginsAndEmptyWindowLayer) {
  stage->setStageSize(1920, 1080);
  makeView();
  auto& layers = *view->structure();
  auto target = filledSprite(1920, 1080);
  layers.content()->addChild(target);
  // Cancels the offset of the content layer, so that the target covers the stage from its corner
  // and lies under both taps.
  target->setX(-320);
  target->setY(-180);
  // Stands in for a cursor that covers the first tap point and must let it through.
  layers.mouse()->addChild(filledSprite(1920, 1080));
  layers.drawMark();
  layers.reposition();
  int taps = 0;
  target->addEventListener(platform::MouseEvent::CLICK, [&](platform::Event&) { ++taps; });
  // On the cursor, then on the left margin (tip layer at x 320: margin covers 0..320).
  for (const platform::Point at : {platform::Point{900, 500}, platform::Point{100, 500}}) {
    stage->input().pointerDown(at.x, at.y);
    stage->input().pointerUp(at.x, at.y);
  }
  EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace core::testing
