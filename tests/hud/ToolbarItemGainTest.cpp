#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "core/Structure.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/QuestGoods.h"
#include "launcher/URI.h"
#include "platform/display/MovieClip.h"

namespace hud {
namespace {

// The stand-in flight: frame 1 still, the flight on frames 2 to 13, one frame per pulse.
constexpr int kFlightFrames = 12;

class ToolbarItemGainTest : public testing::ToolbarFixture {
 protected:
  static constexpr const char* kIcon = "10010001.jpg";
  static constexpr const char* kMovie = "assets/addons/quest_goods";

  void provide(const std::string& file) {
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
  }
  static std::string iconFile() { return std::string("assets/icons/goods/") + kIcon; }
  static std::string iconUrl() { return launcher::URI::goodsIconUrl() + kIcon; }
  static std::string movieFile() { return std::string(kMovie) + launcher::URI::MOVIE_SUFFIX; }
  // The flight in the HUD, or null.
  std::shared_ptr<QuestGoods> flight() {
    const auto content = hud()->content();
    for (int i = 0; i < content->numChildren(); ++i) {
      if (auto goods = std::dynamic_pointer_cast<QuestGoods>(content->getChildAt(i))) return goods;
    }
    return nullptr;
  }
  // Starts one flight of that icon and waits until it stands in the HUD or the gain went on.
  std::shared_ptr<QuestGoods> play(const std::shared_ptr<ToolbarView>& toolbar, int& next,
                                   const std::string& icon = iconUrl()) {
    const int before = next;
    toolbar->playItemGetEffect(icon, [&next] { ++next; });
    EXPECT_TRUE(waitFor([&] { return next > before || flight() != nullptr; }));
    return flight();
  }
};

TEST_F(ToolbarItemGainTest, TheIconFliesAtTheBagPointAndTheGainGoesOnOnceItLeaves) {
  provide(iconFile());
  provide(movieFile());
  const auto toolbar = hud();
  // On a wide stage the layers stand moved, and the flight is placed in the HUD's own
  // coordinates.
  stage->removeChild(toolbar->content());
  view->structure()->content()->addChild(toolbar->content());
  stage->setStageSize(1920, 1080);
  toolbar->reposition();
  const platform::Point offset = core::Structure::stageOffset();
  ASSERT_EQ(offset.x, 320);

  int next = 0;
  const auto goods = play(toolbar, next);
  ASSERT_TRUE(goods);
  EXPECT_TRUE(view->hasResource("ItemEffect"));
  EXPECT_FALSE(goods->mouseEnabled());
  EXPECT_EQ(goods->clip()->currentFrame(), QuestGoods::FLIGHT_START);
  advanceFrames(1);
  const platform::Point pack = toolbar->layout()->getFunctionPoint(FunctionType::Pack);
  ASSERT_NE(pack.x, 0);
  EXPECT_EQ(goods->x(), pack.x - 67 - offset.x);
  EXPECT_EQ(goods->y(), pack.y - 147 - offset.y);
  ASSERT_TRUE(goods->clip()->getChildByName(QuestGoods::ICON_HOLDER));

  advanceFrames(kFlightFrames - 3);
  EXPECT_EQ(next, 0) << "still flying";
  EXPECT_TRUE(goods->parent());
  advanceFrames(1);
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(goods->parent()) << "the flight takes itself away at its end";
  advanceFrames(kFlightFrames);
  EXPECT_EQ(next, 1) << "once";

  // The second gain reuses the loaded movie.
  const auto second = play(toolbar, next);
  ASSERT_TRUE(second);
  advanceFrames(kFlightFrames);
  EXPECT_EQ(next, 2);
}

TEST_F(ToolbarItemGainTest, AGainWhoseIconOrMovieCannotLoadGoesOnAtOnce) {
  const auto toolbar = hud();
  provide(iconFile());
  int next = 0;
  EXPECT_FALSE(play(toolbar, next)) << "no movie";
  EXPECT_EQ(next, 1);
  EXPECT_FALSE(view->hasResource("ItemEffect"));

  provide(movieFile());
  EXPECT_FALSE(play(toolbar, next, launcher::URI::goodsIconUrl() + "missing.jpg")) << "no icon";
  EXPECT_EQ(next, 2);
}

}  // namespace
}  // namespace hud
