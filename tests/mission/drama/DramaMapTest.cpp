/*
 * Moves the drama camera by hand and checks where it stands, how it blurs and when a move ends.
 * Moves come straight from a test or from the script timeline, and time is fed in as 20 ms ticks.
 * The last test checks how a backdrop path is built from the shared map folder.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mission/drama/DramaMap.h"
#include "scene/MapStatic.h"

namespace mission {
namespace {

// A backdrop of 4000 × 2000 screen pixels, so the camera is never held at an edge.
std::shared_ptr<DramaMap> wideMap() {
  auto map = std::make_shared<DramaMap>("assets/map/drama1", 0, 0);
  map->setMapSize(4000, 2000);
  map->moveMap(100, 100, 0, false);
  return map;
}

TEST(DramaMapCamera, ABlurredMoveAtSpeedThousandOverEightyPixelsLastsEightyMilliseconds) {
  const auto map = wideMap();
  // 80 pixels at 1000 pixels a second take 80 ms, which is four ticks of 20 ms.
  map->moveMap(180, 100, 1000, true);
  EXPECT_EQ(map->leftTime(), 80);
  EXPECT_EQ(map->maxBlur(), 100);
  const std::vector<std::pair<double, double>> ticks = {
      {120, 41}, {140, 81}, {160, 100}, {180, 100}};
  for (const auto& [x, blurred] : ticks) {
    map->passTime(20);
    EXPECT_DOUBLE_EQ(map->positionX(), x);
    EXPECT_EQ(map->cameraX(), int(x));
    EXPECT_EQ(DramaMap::blurX(), blurred) << x;
    ASSERT_EQ(map->filters().size(), 1u);
  }
  // The fourth tick reaches 180 with the filter still on. A fifth is needed to end the move, set
  // leftTime to -1 and take the blur off.
  map->passTime(20);
  EXPECT_EQ(map->leftTime(), -1);
  EXPECT_EQ(map->cameraX(), 180);
  EXPECT_TRUE(map->filters().empty());
}

TEST(DramaMapCamera, LongMovesBlurByTheTimeLeftUpToTheCapAndPlainMovesNotAtAll) {
  const auto map = wideMap();
  map->moveMap(1100, 100, 200, true);
  EXPECT_EQ(map->leftTime(), 5000);
  EXPECT_EQ(map->maxBlur(), 20);
  map->passTime(20);
  EXPECT_EQ(DramaMap::blurX(), 255);
  EXPECT_DOUBLE_EQ(map->positionX(), 104);

  const auto plain = wideMap();
  plain->moveMap(1100, 900, 1000, false);
  plain->passTime(20);
  // blurX is static and may still hold the first map's value, so the plain move is judged by its
  // own filter list.
  EXPECT_TRUE(plain->filters().empty());
}

TEST(DramaMapCamera, ScriptedMovesStartWhenTheClockReachesThemAndSpeedZeroJumps) {
  const auto map = wideMap();
  // Design points: x × 0.75 − 68, y × 0.75.
  map->addmoveXml({500, 1000, 400, false, 0});
  // This earlier move is added second, so the start has to follow the clock and not the order of
  // adding. Its x becomes 400 × 0.75 − 68 = 232.
  map->addmoveXml({100, 400, 400, false, 0});
  map->updateTimeLine(99, 20);
  EXPECT_EQ(map->cameraX(), 100);
  map->updateTimeLine(100, 20);
  EXPECT_EQ(map->cameraX(), 232);
  EXPECT_EQ(map->cameraY(), 300);
  map->updateTimeLine(600, 20);
  EXPECT_EQ(map->cameraX(), 682);
  EXPECT_EQ(map->leftTime(), -1);
}

TEST(DramaMapCamera, TheCameraStaysInsideTheMap) {
  const auto map = wideMap();
  map->moveMap(-50, 5000, 0, false);
  EXPECT_EQ(map->cameraX(), 0);
  EXPECT_EQ(map->cameraY(), 2000 - scene::MapStatic::stageH());
}

TEST(DramaMapUrl, TakesOutTheMapPrefixAndRefusesPathsThatLeaveTheFolder) {
  scene::MapStatic::FolderMap() = "assets/map/";
  EXPECT_EQ(DramaMap::backdropUrl("assets/map/drama/scene1"), "assets/map/drama/scene1");
  // The folder text is taken out wherever it stands, here at the end, before the folder is put in
  // front.
  EXPECT_EQ(DramaMap::backdropUrl("scene1assets/map/"), "assets/map/scene1");
  EXPECT_EQ(DramaMap::backdropUrl("../town"), "");
  EXPECT_EQ(DramaMap::backdropUrl(""), "");
}

}  // namespace
}  // namespace mission
