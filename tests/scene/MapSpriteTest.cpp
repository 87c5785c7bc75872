#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "core/structure/PopUp.h"
#include "platform/display/Bitmap.h"
#include "platform/display/BitmapData.h"
#include "platform/movie/PlacedInstance.h"
#include "scene/ItemGetPanel.h"
#include "scene/MapClass.h"
#include "scene/MapSprite.h"
#include "scene/MapStatic.h"
#include "scene/Practice.h"

namespace scene {
namespace {

// A scene whose own figure stands where a test puts it.
class TestScene : public MapSprite {
 public:
  void playerAt(int x, int y) {
    _playerX = x;
    _playerY = y;
    updateMapXY();
  }
};

platform::DisplayObjectPtr placedBitmap(const char* name, int width, int height,
                                        std::uint32_t argb) {
  auto bitmap = std::make_shared<platform::Bitmap>(
      std::make_shared<platform::BitmapData>(width, height, true, argb));
  bitmap->setName(name);
  return bitmap;
}

class MapSpriteTest : public testing::PanelFixture {
 protected:
  MapSpriteTest() {
    MapStatic::mapStage() = stage.get();
    MapSprite::initStatic();
    stage->addChild(map);
  }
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
  for (const auto& [width, anchor] : {std::pair{800, 361}, {740, 375}, {750, 361}}) {
    stage->setStageSize(width, 480);
    map->reposition();
    EXPECT_EQ(MapStatic::stageW(), width);
    EXPECT_DOUBLE_EQ(MapStatic::offX(), anchor) << width;
  }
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
  EXPECT_EQ(movie->mapName()->x(), (240 - 100) / 2);
  EXPECT_EQ(layer->x(), (800 - 240) / 2);

  map->clear();
  EXPECT_EQ(layer->numChildren(), 0);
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
  EXPECT_FALSE(first->disposed());
  EXPECT_EQ(first->width(), 937);
  EXPECT_EQ(first->height(), 487);
  EXPECT_EQ(first->getPixel32(10, 480), 0xFF0000FFu) << "no foreground in the snapshot";
  EXPECT_TRUE(movie->mapTopback()->visible());
}

TEST_F(MapSpriteTest, TheSharedClockTicksEvery15MsWithTheMeasuredTime) {
  std::vector<std::pair<int, int>> ticks;
  MapSprite::tickReceiver() = [&](int elapsed, int tick) { ticks.emplace_back(elapsed, tick); };
  loop.advance(45);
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
  tap(MapSprite::practice()->content()->getChildByName("BtnClose"));
  EXPECT_EQ(closedFirst, 0) << "the scene that set the callback last owns it";
  EXPECT_EQ(closedSecond, 1);
  EXPECT_EQ(map->practiceBtnSpeed1(), other->practiceBtnSpeed1());
  EXPECT_EQ(map->practiceBtnSpeed24()->name(), "BtnSpeed24");

  std::deque<ItemGetPanel::Entry> list{{"甲", "icons/goods/a.jpg"}};
  map->updateItemGetList(list);
  EXPECT_TRUE(list.empty());
  EXPECT_TRUE(MapSprite::itemGetPanel()->picture(0));
}

}  // namespace
}  // namespace scene
