/*
 * Runs the world map's layout on simulated time: a tap or a route picks a town, the marker moves
 * towards it frame by frame, and the arrival is reported by the town's sign. The fixture records
 * arrivals and closes, and a fake figure records the action, direction and time the layout gives
 * it. Nothing moves between calls to nextFrame(), so each step can be measured exactly.
 */
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "WindowFixture.h"
#include "core/mvc/window/Layout.h"
#include "platform/display/MovieClip.h"
#include "scene/IWorldFrame.h"
#include "town/TownType.h"
#include "town/world/World.h"

namespace town {
namespace {

// A marker that records what the layout asks of it.
class FakeFrame : public scene::IWorldFrame {
 public:
  platform::DisplayObjectPtr content() override { return m_content; }
  // Adds up the time handed on, so a test can tell that the figure was animated during the travel.
  void pass(int ms) override { passed += ms; }
  void move(int, int) override {}
  void moveTo(double, double, int) override {}
  int direction() const override { return m_direction; }
  void setDirection(int direction) override { m_direction = direction; }
  // An empty action leaves the recorded one as it was, so `action` holds the last one actually
  // named.
  void updateBodyUrl(std::optional<std::string> action, bool) override {
    if (action) this->action = *action;
  }
  void playerInfo(std::shared_ptr<character::PlayerInfo>) override {}

  int passed = 0;
  std::string action;

 private:
  platform::DisplayObjectPtr m_content = std::make_shared<platform::Sprite>();
  int m_direction = 0;
};

// The world map's layout over the built stand-in movie.
class WorldTest : public shell::testing::WindowFixture {
 protected:
  // The order matters: the movie is put in the package, then loaded, and only then is the layout
  // created from it. The default town is set before the figure is placed, so the marker starts at
  // YueHeCun with all three towns open and allowed.
  WorldTest() {
    const std::string file = "assets/world.vmv";
    inPackage(file, readFile(std::filesystem::path(VORN_ASSET_DIR) / file));
    EXPECT_TRUE(loadResources({World::ASSET}));
    world = core::Layout::getInstance().createLayoutObject<World>(false);
    world->onArrived([this](const std::string& sign) { arrivals.push_back(sign); });
    world->onClose([this] { ++closes; });
    world->defaultTown("YueHeCun");
    world->townOpen({"YueHeCun", "DaLiang", "ChangAn"});
    world->townAllowed({"YueHeCun", "DaLiang", "ChangAn"});
    world->updatePlayerPosition(figure);
  }

  int frame(const std::string& sign) const {
    return std::static_pointer_cast<platform::MovieClip>(world->townButton(sign))->currentFrame();
  }
  // Straight-line distance from the marker to the button, for example 5 when they are 3 apart in x
  // and 4 in y. The town must have a button.
  double distanceTo(const std::string& sign) const {
    const auto button = world->townButton(sign);
    return std::hypot(button->x() - world->marker()->x(), button->y() - world->marker()->y());
  }
  // One displayed frame of the 30-per-second pulse.
  void nextFrame() { loop.advance(34); }
  void tapTown(const std::string& sign) { tap(world->townButton(sign)); }

  std::shared_ptr<World> world;
  std::shared_ptr<FakeFrame> figure = std::make_shared<FakeFrame>();
  std::vector<std::string> arrivals;
  int closes = 0;
};

TEST_F(WorldTest, OpenTownsShowTheirOpenLookAndOthersStayHidden) {
  EXPECT_TRUE(world->townButton("DaLiang")->visible());
  EXPECT_EQ(frame("DaLiang"), 2);
  // KunLun is in neither list given by the fixture, so it stays hidden on its first frame.
  EXPECT_FALSE(world->townButton("KunLun")->visible());
  EXPECT_EQ(frame("KunLun"), 1);
  EXPECT_EQ(world->marker()->x(), world->townButton("YueHeCun")->x());
  EXPECT_EQ(figure->content()->parent()->name(), "_Icon");
  EXPECT_EQ(figure->action, "stand");
}

TEST_F(WorldTest, ATapOnTheStandingTownArrivesAtOnce) {
  // The marker already stands here, so the arrival comes without any frame passing.
  tapTown("YueHeCun");
  EXPECT_EQ(arrivals, std::vector<std::string>{"YueHeCun"});
  EXPECT_FALSE(world->isMoving());
}

TEST_F(WorldTest, TheMarkerRunsFiveUnitsAFrameAndArrivesWithinThirty) {
  tapTown("ChangAn");
  ASSERT_TRUE(world->isMoving());
  const double start = distanceTo("ChangAn");
  // One call advances 34 ms, just over the 33.3 ms of a frame at 30 per second, so the marker
  // makes one step.
  nextFrame();
  EXPECT_NEAR(distanceTo("ChangAn"), start - World::STEP, 1e-6);
  EXPECT_EQ(figure->action, "run");
  EXPECT_EQ(figure->direction(), 1);
  tap(world->getChild("_Close"));
  EXPECT_EQ(closes, 0) << "the close buttons wait for the arrival";

  tapTown("DaLiang");
  // During a travel currentTown() already names the destination, not the place the marker left.
  EXPECT_EQ(world->currentTown(), "DaLiang") << "a second tap turns the travel";
  // The limit of 200 frames ends the loop even if no arrival comes; at five units a frame it
  // covers 1000 units.
  for (int i = 0; i < 200 && arrivals.empty(); ++i) nextFrame();
  EXPECT_EQ(arrivals, std::vector<std::string>{"DaLiang"});
  // Arrival counts from within the threshold, so the marker need not stand exactly on the button.
  EXPECT_LT(distanceTo("DaLiang"), World::ARRIVED_BELOW);
  EXPECT_EQ(figure->action, "stand");
  EXPECT_GT(figure->passed, 0);
  // The same kind of tap that was ignored during the travel now closes the map, once.
  tap(world->getChild("_CloseBtn"));
  EXPECT_EQ(closes, 1);
}

TEST_F(WorldTest, ARouteToATownWithoutAButtonArrivesOnTheNextFrame) {
  // This route starts at DaLiang while the marker is at YueHeCun, so it is ignored. The next one
  // starts at the right town and is taken up.
  world->autoTown({"DaLiang", "Nowhere"});
  EXPECT_FALSE(world->isMoving()) << "the marker does not stand on the route's start";
  world->autoTown({"YueHeCun", "Nowhere"});
  nextFrame();
  // There is no button to walk to, so the town is reported without the marker covering any
  // distance.
  EXPECT_EQ(arrivals, std::vector<std::string>{"Nowhere"});
}

TEST_F(WorldTest, ClosingTakesTheFigureOutAndDropsTheHandlers) {
  world->close();
  // The fixture still owns the figure after closing; only its place on the map is gone.
  EXPECT_FALSE(figure->content()->parent());
  tapTown("DaLiang");
  EXPECT_FALSE(world->isMoving());
}

}  // namespace
}  // namespace town
