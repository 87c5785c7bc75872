/*
 * Checks how a scene shifts its background layers for a camera position and how a map movie
 * supplies the images on them. Each scene test sets the global screen size first, makes a scene,
 * hands it a movie through backMovie where images matter, and moves the camera with mapX and mapY.
 * The results are read back from the layers, whose offsets run opposite to the camera. backMovie
 * takes a raw pointer, so the tests hold the movie in a local shared_ptr.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PlacedBitmap.h"
#include "launcher/Config.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/PlacedInstance.h"
#include "scene/AvatarBase.h"
#include "scene/MapClass.h"
#include "scene/MapSpriteBase.h"
#include "scene/MapStatic.h"

namespace scene {
namespace {

using testing::placedBitmap;

// The screen and the visible scene size, as the game sets them before a scene shows.
struct Screen {
  Screen(int width, int height) {
    launcher::Config::ScreenRX() = width;
    launcher::Config::ScreenRY() = height;
    MapStatic::stageW() = width;
    MapStatic::stageH() = height;
  }
  // The sizes are global, so they return to the target size for the next test, even when an ASSERT
  // ends the test early. A scene declared after the Screen is destroyed before this runs.
  ~Screen() {
    launcher::Config::ScreenRX() = launcher::Config::TargetScreenRX;
    launcher::Config::ScreenRY() = launcher::Config::TargetScreenRY;
    MapStatic::stageW() = launcher::Config::TargetScreenRX;
    MapStatic::stageH() = launcher::Config::TargetScreenRY;
  }
};

// A background as a movie places it: the named bitmaps that it has.
std::shared_ptr<MapClass> background(bool far = true, bool foreground = true) {
  platform::PlacedInstance placed;
  placed.placed = true;
  // The order of the children is not the order of drawing: the middle image is added after the
  // foreground, yet the scene shows it at index 1, right over the far layer.
  if (far) placed.children.push_back(placedBitmap("BMD_BOTTOM", 1200, 487));
  if (foreground) placed.children.push_back(placedBitmap("BMD_TOP", 1875, 120));
  placed.children.push_back(placedBitmap("BMD_MIDDLE", 1875, 487));
  placed.children.push_back(placedBitmap("BMD_NAME", 120, 30));
  return MapClass::create(placed);
}

std::shared_ptr<MapSpriteBase> scene() { return std::make_shared<MapSpriteBase>(); }

TEST(MapSpriteBaseTest, CameraStaysInsideTheScene) {
  Screen screen(800, 480);
  const auto map = scene();
  map->mapX(2000);
  // The scene is 1875 wide before any setMapSize, so the camera stops at 1875 - 800 = 1075, where
  // the right edges of scene and stage meet.
  EXPECT_EQ(map->cameraX(), 1075);
  EXPECT_EQ(map->bgLayer()->x(), -1075);
  EXPECT_EQ(map->avatarLayer()->x(), -1075);
  EXPECT_EQ(map->proLayer()->x(), -1075);
  EXPECT_EQ(map->topLayer()->x(), 0) << "the top layer stays on the screen";
  map->mapX(-5);
  EXPECT_EQ(map->cameraX(), 0);

  map->setMapSize(600, 487.5);
  map->mapX(300);
  EXPECT_EQ(map->cameraX(), 0) << "a scene narrower than the stage keeps the camera at 0";
}

TEST(MapSpriteBaseTest, CameraOnALargeScreenWorksInScreenPixels) {
  Screen screen(1280, 720);
  const auto map = scene();
  map->setMapSize(3000, 731.25);
  map->mapX(1000);
  map->mapY(300);
  // mapX takes screen pixels, while the layer offsets are scene pixels: 1000 becomes 625, a ratio
  // of 1.6 = 1280 / 800. The y of 300 is held to 731.25 - 720 = 11.25, and 11.25 / 1.6 = 7.03
  // gives 7.
  EXPECT_EQ(map->bgLayer()->x(), -625);
  EXPECT_EQ(map->bgLayer()->y(), -7);
  EXPECT_EQ(map->cameraY(), 7);
}

TEST(MapSpriteBaseTest, FarLayerLagsBehindTheCamera) {
  Screen screen(800, 480);
  const auto map = scene();
  const auto movie = background();
  map->backMovie(movie.get());
  EXPECT_EQ(map->lowOff(), 562);
  EXPECT_EQ(map->bgLayer()->getChildIndex(map->lowLayer()), 0);
  // The far layer is a child of bgLayer, shifted by a fifth of the camera's distance from lowOff
  // with the fraction cut off: (0 - 562) / 5 = -112.4 gives -112, and (1075 - 562) / 5 = 102.6
  // gives 102. Added to its parent's offset, it crosses the screen at about four fifths of the
  // camera's speed.
  for (const auto& [camera, far] : {std::pair{0, -112}, {562, 0}, {1075, 102}}) {
    map->mapX(camera);
    EXPECT_EQ(map->lowLayer()->x(), far) << camera;
  }
  map->mapY(7);
  EXPECT_EQ(map->lowLayer()->y(), 1);

  // The foreground stands on the scene's bottom, once under and once over the figures.
  const auto top = movie->mapTopback();
  EXPECT_EQ(top->y(), 487.5 - 120);
  EXPECT_DOUBLE_EQ(top->alpha(), 0.6);
  ASSERT_EQ(map->proLayer()->numChildren(), 1);
  const auto over = std::dynamic_pointer_cast<platform::Bitmap>(map->proLayer()->getChildAt(0));
  EXPECT_EQ(over->bitmapData(), top->bitmapData());
  EXPECT_EQ(over->y(), top->y());
}

TEST(MapSpriteBaseTest, MissingImagesLeaveTheirPartsEmpty) {
  Screen screen(800, 480);
  const auto map = scene();
  const auto movie = background(false, false);
  map->backMovie(movie.get());
  EXPECT_EQ(map->lowOff(), 0);
  EXPECT_EQ(map->lowLayer()->numChildren(), 0);
  map->mapX(500);
  EXPECT_EQ(map->lowLayer()->x(), 0) << "no far image, no parallax";
  EXPECT_EQ(map->proLayer()->numChildren(), 0) << "nothing over the figures";
  EXPECT_EQ(map->bgLayer()->numChildren(), 2);  // the far layer and the middle image

  map->backMovie(nullptr);
  EXPECT_EQ(map->bgLayer()->numChildren(), 0);
}

TEST(MapSpriteBaseTest, ANewBackgroundReplacesTheOldOneAndKeepsTheCamera) {
  Screen screen(800, 480);
  const auto map = scene();
  const auto first = background();
  map->backMovie(first.get());
  const auto figure = std::make_shared<AvatarBase>();
  // The child makes disposal visible: clear() has to empty the figure itself, not just take it off
  // the avatar layer.
  figure->addChild(std::make_shared<platform::Sprite>());
  map->avatarLayer()->addChild(figure);
  map->clear();
  EXPECT_EQ(figure->numChildren(), 0) << "figures are disposed";
  EXPECT_TRUE(first->mapMiddleBack()->bitmapData() == nullptr) << "pixels released";
  EXPECT_EQ(map->avatarLayer()->numChildren(), 0);
  EXPECT_EQ(map->bgLayer()->numChildren(), 0);

  map->mapX(300);
  const auto second = background();
  map->backMovie(second.get());
  EXPECT_EQ(map->bgLayer()->numChildren(), 3);
  EXPECT_EQ(map->bgLayer()->getChildAt(1), second->mapMiddleBack());
  EXPECT_EQ(map->bgLayer()->x(), -300) << "the background takes the camera as it stands";
  // The camera stood at 300 before this movie came: (300 - 562) / 5 = -52.4 gives -52 without
  // another mapX.
  EXPECT_EQ(map->lowLayer()->x(), -52);
}

TEST(MapSpriteBaseTest, PreviewShowsUntilTheBackgroundArrives) {
  Screen screen(800, 480);
  const auto map = scene();
  const auto preview = std::make_shared<platform::BitmapData>(100, 30);
  map->backMini(preview);
  ASSERT_EQ(map->bgLayer()->numChildren(), 1);
  EXPECT_EQ(map->bgLayer()->getChildAt(0)->scaleX(), 4);
  const auto movie = background();
  map->backMovie(movie.get());
  EXPECT_EQ(map->bgLayer()->getChildAt(1), movie->mapMiddleBack());
  // The three are the far layer, the middle image and the foreground, so the preview is gone.
  EXPECT_EQ(map->bgLayer()->numChildren(), 3);
}

TEST(MapClassTest, PlacesTheImagesItHasAndIsFoundInTheRoot) {
  platform::PlacedInstance placed;
  placed.children.push_back(placedBitmap("BMD_TOP", 300, 87));
  placed.children.push_back(placedBitmap("BMD_NAME", 60, 20));
  const auto movie = MapClass::create(placed);
  EXPECT_FALSE(movie->mapBottomback());
  EXPECT_FALSE(movie->mapMiddleBack());
  // create() stands the foreground on row 487, so 487 - 87 = 400; a scene that takes the movie
  // stands it on 487.5.
  EXPECT_EQ(movie->mapTopback()->y(), 400);
  EXPECT_EQ(movie->mapName()->width(), 60);

  const auto root = std::make_shared<platform::Sprite>();
  root->addChild(std::make_shared<platform::Sprite>());
  root->addChild(movie);
  EXPECT_EQ(IMapMovie::of(root), movie.get());
  EXPECT_EQ(IMapMovie::of(std::make_shared<platform::Sprite>()), nullptr);
}

TEST(MapClassTest, FoldedImagesRepeatTheHalfWidthPicture) {
  // 938 wide: the second copy starts at 937 and covers the first copy's last column.
  auto half = std::make_shared<platform::BitmapData>(938, 100, true, 0xFF0000FF);
  half->fillRect({0, 0, 1, 100}, 0xFF00FF00);
  half->fillRect({937, 0, 1, 100}, 0xFFFF0000);
  platform::PlacedInstance placed;
  auto bitmap = std::make_shared<platform::Bitmap>(half);
  bitmap->setName("BMD_MIDDLE");
  placed.children.push_back(bitmap);
  const auto movie = FoldMapClass::create(placed);
  const auto& folded = *movie->mapMiddleBack()->bitmapData();
  // 938 + 938 - 1 = 1875. Picture column n lands at n and at 937 + n, unmirrored, so 937 shows the
  // green first column over the first copy's red last one, and red shows at 937 + 937 = 1874.
  EXPECT_EQ(folded.width(), 1875);
  EXPECT_EQ(folded.height(), 487);
  EXPECT_EQ(folded.getPixel32(0, 0), 0xFF00FF00u);
  EXPECT_EQ(folded.getPixel32(936, 0), 0xFF0000FFu);
  EXPECT_EQ(folded.getPixel32(937, 0), 0xFF00FF00u);
  EXPECT_EQ(folded.getPixel32(1874, 0), 0xFFFF0000u);
  EXPECT_EQ(folded.getPixel32(0, 100), 0u) << "transparent below the picture";
  EXPECT_TRUE(half->disposed());
  EXPECT_FALSE(movie->mapTopback());
}

}  // namespace
}  // namespace scene
