/*
 * Drives character creation through the real interface: it waits for the registration window,
 * picks another figure, types a name and presses start. It then follows the story view until its
 * layout is gone. The window's state proves the early steps, the server's log the later ones, so
 * each wait must pass before the next tap.
 */
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/mvc/window/View.h"
#include "platform/text/TextField.h"
#include "shell/register/DramaRegisterView.h"
#include "shell/register/Register.h"
#include "shell/register/RegisterView.h"
#include "support/Tap.h"

namespace {

using apptest::runUntil;

// Ordered by role index: the test taps the child named at an index and expects roleIndex() to
// return that index.
const char* const kRoles[] = {"_JingLingNan", "_JingLingNv", "_RenLeiNan",
                              "_RenLeiNv",    "_XiuLuoNan",  "_XiuLuoNv"};

// The development server on free loopback ports and the client in this process, headless,
// with its own storage; the account is new, so the login leads to character creation.
TEST(RegisterEndToEndTest, NewUserCreatesARoleWatchesTheStoryAndAsksForItsScene) {
  apptest::DevServerRun run;
  ASSERT_TRUE(run.start()) << run.ports;

  ClientSession session(run.client("newcomer-7"));
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();

  // The checks short-circuit in this order, so the view is asked for only once its instance and
  // resource exist.
  ASSERT_TRUE(runUntil(loop, [] {
    return core::View::hasInstance() && core::View::getInstance().hasResource("Register") &&
           core::View::getInstance().registerView()->layout() != nullptr;
  }));
  core::View& view = core::View::getInstance();
  const auto layout = view.registerView()->layout();
  EXPECT_TRUE(view.registerView()->inStage());

  // Moving three places round six always changes the selection, so the tap has a visible effect:
  // from 4, (4 + 3) % 6 gives 1.
  const int role = (layout->roleIndex() + 3) % 6;
  support::tapCentre(stage, *layout->getChild(kRoles[role]));
  EXPECT_EQ(layout->roleIndex(), role);
  const auto nick = std::dynamic_pointer_cast<platform::TextField>(layout->getChild("_nick"));
  support::tapCentre(stage, *nick);
  // With the whole text selected, the typed name replaces any name already in the field.
  nick->setSelection(0, nick->length());
  stage.input().textInput("风行者");
  EXPECT_EQ(nick->text(), "风行者");
  EXPECT_TRUE(session.window().saveScreenshot(VORN_REGISTER_SCREENSHOT));

  support::tapCentre(stage, *layout->getChild("_start"));
  const auto drama = view.dramaRegister();
  ASSERT_TRUE(runUntil(loop, [&drama] { return drama->layout() != nullptr && drama->inStage(); }));
  EXPECT_FALSE(view.registerView()->inStage());
  EXPECT_TRUE(runUntil(loop, [&run] {
    return run.log().find("name \"风行者\": SUCCEED") != std::string::npos;
  })) << run.log();

  // The story's end continues the login: the new role asks for its scene.
  ASSERT_TRUE(runUntil(loop, [&drama] { return drama->layout() == nullptr; }));
  EXPECT_FALSE(drama->inStage());
  EXPECT_TRUE(runUntil(loop, [&run] {
    const std::string text = run.log();
    // The search starts at the success entry, so an earlier scene request doesn't count; without
    // that entry it starts at npos and finds nothing.
    return text.find("GET_SCENE_INFO(action:51) for ", text.find("SUCCEED")) != std::string::npos;
  })) << run.log();
}

}  // namespace
