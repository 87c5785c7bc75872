/*
 * Checks that a GameEvent dispatched on a SubData model reaches a listener of its type with the
 * payload intact, and that an event built without a payload holds none.
 */
#include <gtest/gtest.h>

#include "core/GameEvent.h"
#include "core/mvc/registry/SubData.h"

namespace core {
namespace {

class PetModel : public SubData {};

TEST(GameEventTest, ModelsDispatchNoticesWithTheirPayload) {
  PetModel model;
  int level = 0;
  model.addEventListener(GameEvent::Pet_Level_Change, [&](platform::Event& event) {
    // The any_cast needs the exact type that was stored, here int.
    level = std::any_cast<int>(dynamic_cast<GameEvent&>(event).data);
  });
  GameEvent event(GameEvent::Pet_Level_Change, 42);
  EXPECT_FALSE(event.bubbles());
  EXPECT_FALSE(event.cancelable());
  model.dispatchEvent(event);
  EXPECT_EQ(level, 42);
  EXPECT_FALSE(GameEvent(GameEvent::Mail_Status_Change).data.has_value());
  EXPECT_STREQ(GameEvent::Player_Level_Change, "plaerLevelChange");
}

}  // namespace
}  // namespace core
