/*
 * Checks which events MapKey raises for key presses, releases and focus changes, and which keys it
 * reports as held. Key events go straight to its handlers, focus events go through the stage, and
 * the names of the raised events are collected in order. The stage must be set before initKey, as
 * focus changes reach MapKey through it.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Event.h"
#include "platform/core/ListenerScope.h"
#include "platform/core/Loop.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "scene/MapKey.h"
#include "scene/MapStatic.h"

namespace scene {
namespace {

class MapKeyTest : public ::testing::Test {
 protected:
  MapKeyTest() {
    MapStatic::mapStage() = &stage;
    for (const char* type : {MapKey::EVENT_KEY_CHANGE, MapKey::EVENT_SPACE, MapKey::EVENT_ACTIVATE})
      listeners.listen(MapKey::dispatcher(), type,
                       [this](platform::Event& e) { raised.push_back(e.type()); });
  }
  // The stage is destroyed together with the fixture, so the global pointer to it must not outlive
  // this point.
  ~MapKeyTest() override { MapStatic::mapStage() = nullptr; }

  static void down(int code) {
    platform::KeyboardEvent event(platform::KeyboardEvent::KEY_DOWN, 0, code);
    MapKey::keyDownHandler(event);
  }
  static void up(int code) {
    platform::KeyboardEvent event(platform::KeyboardEvent::KEY_UP, 0, code);
    MapKey::keyUpHandler(event);
  }

  // Declared before the stage, which is built on it, and so also destroyed after it.
  platform::Loop loop{platform::Loop::Clock::Manual};
  platform::Stage stage{loop, 800, 480};
  platform::ListenerScope listeners;
  std::vector<std::string> raised;
};

TEST_F(MapKeyTest, AHeldMovementKeyChangesOnceDownAndOnceUp) {
  MapKey::initKey();
  // Repeated presses stand for a key held down; just the first is a change.
  for (int i = 0; i < 3; ++i) down(MapKey::W);
  EXPECT_TRUE(MapKey::isDown(MapKey::W));
  up(MapKey::W);
  EXPECT_FALSE(MapKey::isDown(MapKey::W));
  EXPECT_EQ(raised, (std::vector<std::string>{"EVENT_KEY_CHANGE", "EVENT_KEY_CHANGE"}));
}

TEST_F(MapKeyTest, SpaceRaisesItsEventOnRelease) {
  MapKey::initKey();
  down(MapKey::Space);
  EXPECT_TRUE(raised.empty());
  up(MapKey::Space);
  // Code 70 has no event of its own, so the list must still hold nothing but the one from Space.
  down(70);
  up(70);
  EXPECT_EQ(raised, std::vector<std::string>{"EVENT_SPACE"});
}

TEST_F(MapKeyTest, MovementKeysAreMarkedOnlyOnceInitialised) {
  down(MapKey::UP);
  EXPECT_TRUE(raised.empty());
  EXPECT_TRUE(MapKey::isDown(MapKey::UP)) << "the key is recorded all the same";
  MapKey::initKey();
  EXPECT_FALSE(MapKey::isDown(MapKey::UP)) << "initKey clears the keys";
}

TEST_F(MapKeyTest, FocusChangesClearTheKeysUntilUninitialised) {
  MapKey::initKey();
  down(MapKey::A);
  // Once the window has lost focus, the release of A may not arrive, and the key would seem held
  // for good if it were not cleared. Losing focus raises EVENT_ACTIVATE as well.
  stage.dispatchEvent(platform::Event(platform::Event::DEACTIVATE));
  EXPECT_FALSE(MapKey::isDown(MapKey::A));
  EXPECT_EQ(raised, (std::vector<std::string>{"EVENT_KEY_CHANGE", "EVENT_ACTIVATE"}));

  MapKey::uninitKey();
  raised.clear();
  stage.dispatchEvent(platform::Event(platform::Event::ACTIVATE));
  EXPECT_TRUE(raised.empty());
  down(MapKey::D);
  EXPECT_EQ(raised, std::vector<std::string>{"EVENT_KEY_CHANGE"}) << "the marks stay";
}

}  // namespace
}  // namespace scene
