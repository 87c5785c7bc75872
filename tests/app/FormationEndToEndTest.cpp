#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "formation/Deploy.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "formation/DeployView.h"
#include "formation/Mod_Deploy.h"
#include "launcher/InitLoadingView.h"
#include "scene/MapStatic.h"
#include "ui/Image.h"

namespace {

using apptest::pumpUntil;

// A new account against the development server as a child process, the client in this
// process, headless, on the manual clock: once the formations are known the formation window
// opens on the active one with its skills, and its picture is written next to the test.
TEST(FormationEndToEndTest, TheWindowOpensOnTheActiveFormationWithItsSkills) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-strategist", "军师", 1).role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-strategist"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(pumpUntil(loop, [&stage] { return scene::MapStatic::mapStage() == &stage; }))
      << run.log();
  core::View& view = core::View::getInstance();
  view.getView<launcher::InitLoadingView>()->close();
  view.hideLoading();

  const auto formations = core::Controller::getInstance().deployCtrl();
  core::Data::getInstance().call(formation::Mod_Deploy::Deploy_List);
  ASSERT_TRUE(pumpUntil(loop, [&] { return formations->hasOpen(); })) << run.log();
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  const auto deploy = view.deploy();
  deploy->show();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return deploy->inStage() && core::Data::getInstance().deploy()->getCurrentSkillList().size() ==
                                    formation::DeployData::SKILL_COUNT;
  })) << run.log();
  EXPECT_EQ(deploy->layoutObject()->deployButtonCount(), 5u);
  ASSERT_TRUE(pumpUntil(loop, [] {
    return ui::Image::queuedCompletions() == 0 && ui::Image::fading() == 0;
  }));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FORMATION_SCREENSHOT));
}

}  // namespace
