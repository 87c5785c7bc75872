/*
 * Exercises Map as the factory for scenes, figures, boxes and stars. Map::install() builds it from
 * the loaded "Map" library, publishes it through MapStatic::mapInstance() and gives ui::Image its
 * pictures; later calls return the same object. Since that instance outlives a single test, the
 * fixture has to drop it each time.
 */
#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/mvc/window/Layout.h"
#include "familywar/FamilyWarMap.h"
#include "mission/DramaManage.h"
#include "mission/MissionMap.h"
#include "platform/display/BitmapData.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "scene/IFrameSprite.h"
#include "scene/Map.h"
#include "scene/MapStatic.h"
#include "timedevent/WorldBossMap.h"
#include "town/map/TownMap.h"
#include "ui/Image.h"

namespace scene {
namespace {

class MapTest : public testing::PanelFixture {
 protected:
  // Runs before the base destructor resets the view, so Map is dropped while its view still
  // exists. The last test expects a null mapInstance() and depends on this.
  ~MapTest() override { core::Layout::getInstance().delLayoutObject<Map>(); }
};

TEST_F(MapTest, TakesTheImagePicturesAndHandsOutBoxesAndStars) {
  const auto map = Map::install();
  EXPECT_EQ(MapStatic::mapInstance(), map.get());
  EXPECT_EQ(Map::install(), map) << "one factory for the run";
  EXPECT_GT(ui::Image::errorImage()->width(), 1);
  ASSERT_TRUE(ui::Image::loadClass());
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::MovieClip>(ui::Image::loadClass()()));

  const auto box = std::dynamic_pointer_cast<platform::Sprite>(map->boxObj());
  ASSERT_TRUE(box);
  EXPECT_TRUE(box->getChildByName("Icon"));
  EXPECT_NE(map->boxObj(), box);
  EXPECT_TRUE(std::dynamic_pointer_cast<platform::MovieClip>(map->boxStar()));
}

TEST_F(MapTest, EveryReadHandsOutANewSceneAFreeFrameAndADramaThatTakesItsStage) {
  const auto map = Map::install();
  EXPECT_NE(map->town(), map->town());
  EXPECT_NE(map->mission(), map->mission());
  EXPECT_NE(map->familyWar(), map->familyWar());
  EXPECT_NE(map->boss(), map->boss());

  const auto figure = map->frame();
  // The first figure is still in use here, so the factory has to hand out another.
  EXPECT_NE(map->frame(), figure);
  figure->dispose(true);
  EXPECT_EQ(map->frame(), figure) << "a figure disposed for reuse comes back";

  platform::Stage other(loop, 800, 480);
  const auto drama = map->drama();
  other.addChild(drama);
  EXPECT_EQ(MapStatic::mapStage(), &other);
  // The static pointer would otherwise outlive the local stage it points to.
  MapStatic::mapStage() = nullptr;
}

TEST_F(MapTest, WithoutTheMapLibraryNoFactoryIsMade) {
  // The base fixture has already loaded "Map", so it must be taken away to make install() fail.
  view->removeResource("Map");
  EXPECT_THROW(Map::install(), std::runtime_error);
  EXPECT_EQ(MapStatic::mapInstance(), nullptr);
}

}  // namespace
}  // namespace scene
