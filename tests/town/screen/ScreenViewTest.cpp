/*
 * Checks how the screen swaps the scene at its bottom and what showing the screen sets in motion.
 * Setting a current map clears the one before it, takes that one off the display and puts the new
 * content at child index 0, so the HUD stays above. show() leads to the same arrangement with the
 * player's town, and sends the request to enter it.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "core/Structure.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "familywar/FamilyWarMapView.h"
#include "hud/toolbar/ToolbarView.h"
#include "mission/MissionMapView.h"
#include "platform/display/Sprite.h"
#include "timedevent/WorldBossMapView.h"
#include "town/map/TownMapView.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"

namespace town {
namespace {

// A scene that counts its clear() calls and still runs the base class's clearing. Its empty init()
// lets the test use it without a map movie.
class CountingView : public MapViewBase {
 public:
  void init() override {}
  void clear() override {
    ++clears;
    MapViewBase::clear();
  }
  int clears = 0;
};
// Views are looked up by type, so a second scene needs a class of its own; asking for CountingView
// twice would give the same object.
class OtherCountingView : public CountingView {};

class ScreenViewTest : public testing::SceneFixture {
 protected:
  std::shared_ptr<ScreenView> screen = view->screen();
};

TEST_F(ScreenViewTest, ACurrentSceneIsClearedBeforeTheNextOneTakesTheBottom) {
  screen->stopPlayerRun();  // nothing is current yet
  const auto first = view->getView<CountingView>();
  const auto second = view->getView<OtherCountingView>();
  const auto hud = std::make_shared<platform::Sprite>();
  // The HUD goes in first and so holds index 0; the scene has to be inserted beneath it, not
  // appended.
  screen->content()->addChild(hud);
  screen->currentMap(first);
  EXPECT_EQ(screen->content()->getChildIndex(first->content()), 0);
  screen->currentMap(second);
  EXPECT_EQ(first->clears, 1);
  EXPECT_EQ(first->content()->parent(), nullptr);
  // The two children are the HUD and the second scene, so nothing of the first is left.
  EXPECT_EQ(screen->content()->numChildren(), 2);
  EXPECT_EQ(screen->content()->getChildIndex(second->content()), 0);

  screen->currentMap(second);
  EXPECT_EQ(second->clears, 1) << "the same view is cleared too";
  EXPECT_EQ(screen->content()->getChildIndex(second->content()), 0);
  EXPECT_EQ(screen->currentMap(), second);
}

TEST_F(ScreenViewTest, ShowBuildsTheScreenStartsTheScenesAndEntersThePlayersTown) {
  packMovie("map");
  ASSERT_TRUE(loadResources({"Map"}));
  // Set before show(), because the enter request checked at the end carries this town id.
  player()->townId = 5;

  screen->show();
  EXPECT_EQ(screen->content()->parent(), view->structure()->content());
  EXPECT_EQ(screen->currentMap(), view->townMap());
  EXPECT_EQ(screen->content()->getChildIndex(view->townMap()->content()), 0);
  EXPECT_EQ(screen->content()->getChildIndex(view->toolbar()->content()), 1) << "the HUD above";
  const std::shared_ptr<MapViewBase> scenes[] = {view->townMap(), view->missionMap(),
                                                 view->bossMap(), view->familyWarMap()};
  // All four scenes have their map after show(), although only the town is current.
  for (const auto& scene : scenes) EXPECT_TRUE(scene->map());
  EXPECT_EQ(sentSoFar(), enterRequest(5, player()->avatarInfo->x(), player()->avatarInfo->y()));
}

}  // namespace
}  // namespace town
