#include <algorithm>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "formation/Deploy.h"
#include "formation/DeployController.h"
#include "formation/DeployData.h"
#include "formation/DeployGrid.h"
#include "formation/DeployPlayerIcon.h"
#include "formation/DeployView.h"
#include "hud/FunctionType.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/InputRouter.h"
#include "platform/display/InteractiveObject.h"
#include "platform/display/Stage.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// The centre of an object's bounds on the stage.
platform::Point centreOf(platform::Stage& stage, const platform::DisplayObject& object) {
  const auto bounds = object.getBounds(&stage);
  return {bounds.x + bounds.width / 2, bounds.y + bounds.height / 2};
}

// A press on one object, moves in steps to another and a release there, as a player's drag.
void drag(platform::Stage& stage, const platform::DisplayObject& from,
          const platform::DisplayObject& to) {
  const platform::Point start = centreOf(stage, from);
  const platform::Point end = centreOf(stage, to);
  stage.input().pointerMove(start.x, start.y);
  stage.input().pointerDown(start.x, start.y);
  constexpr int kSteps = 5;
  for (int step = 1; step <= kSteps; ++step) {
    stage.input().pointerMove(start.x + (end.x - start.x) * step / kSteps,
                              start.y + (end.y - start.y) * step / kSteps);
  }
  stage.input().pointerUp(end.x, end.y);
}

// How often the server's log holds that text.
int count(const apptest::DevServerRun& run, const std::string& text) {
  const std::string log = run.log();
  int found = 0;
  for (auto at = log.find(text); at != std::string::npos; at = log.find(text, at + 1)) ++found;
  return found;
}

// A new account against the development server as a child process, the client in this
// process, headless, on the manual clock: the formation button opens the window on the active
// formation with its skills; a pet dragged onto slot 3 is placed there by the server's
// answer, and Activate activates the viewed formation. Writes its picture of the window next
// to the test.
TEST(FormationEndToEndTest, TheButtonOpensTheWindowAPetIsDraggedOntoASlotAndActivated) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-strategist", "军师", 1).role);
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-strategist"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  // The login sweep's formation list brings the formation button into the function bar.
  ASSERT_TRUE(pumpUntil(loop, [] { return hud::FunctionType::isOpened(hud::FunctionType::Deploy); }))
      << run.log();
  const auto toolbar = view.toolbar();
  // The bar stands folded in the first town: the round button, once its fold is over,
  // unfolds it.
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop, stage));
  const auto bar = toolbar->functionBar();
  const auto button = toolbar->getControlByName("_Deploy");
  ASSERT_TRUE(button);
  support::tapCentre(stage, *button);
  const auto deploy = view.deploy();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return deploy->inStage() && core::Data::getInstance().deploy()->getCurrentSkillList().size() ==
                                    formation::DeployData::SKILL_COUNT;
  })) << run.log();
  EXPECT_TRUE(logged(run, "answered Mod_Deploy(module:4), Deploy_List")) << run.log();
  // The toolbar's first refresh and the window each ask once.
  EXPECT_TRUE(pumpUntil(loop, [&] {
    return count(run, "answered Mod_Deploy(module:4), GET_SKILL_LIST") == 2;
  })) << run.log();
  formation::Deploy& layout = *deploy->layoutObject();
  EXPECT_EQ(layout.deployButtonCount(), 5u);
  // Every unit's head picture is decoded and faded in before the picture is taken.
  ASSERT_TRUE(pumpUntil(loop, [] {
    const auto& units = core::Data::getInstance().deploy()->getCurrentPlayerList();
    return std::all_of(units.begin(), units.end(),
                       [](const auto& unit) { return apptest::decoded(unit.icon); });
  })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_FORMATION_SCREENSHOT));

  // A pet of the list dragged onto slot 3: 501 goes, and the slot holds the pet after 504.
  formation::DeployData& model = *core::Data::getInstance().deploy();
  const auto& units = model.getCurrentPlayerList();
  std::size_t pet = 0;
  while (pet < units.size() && (units[pet].index < 0 || units[pet].take)) ++pet;
  ASSERT_LT(pet, layout.unitCount()) << "no free pet in the list";
  const std::string guid = units[pet].id;
  drag(stage, *layout.unitIcon(static_cast<int>(pet)).content(),
       *layout.grid(3).playerIcon().content());
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto* slots = model.getCurrentGridInfo();
    return slots != nullptr && (*slots)[3].player && (*slots)[3].player->id == guid;
  })) << run.log();
  EXPECT_TRUE(logged(run, "answered Mod_Deploy(module:4), Set_Deploy")) << run.log();

  // Activate, off for the active formation, sends 502 for another one viewed.
  support::tapCentre(stage, *layout.deployButton(1).content());
  ASSERT_TRUE(pumpUntil(loop, [&] { return model.currentDeployIndex() == 1; })) << run.log();
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  support::tapCentre(stage, *deploy->getControlByName("_TheDefault"));
  EXPECT_TRUE(pumpUntil(loop, [&] {
    return logged(run, "answered Mod_Deploy(module:4), Active_Deploy");
  })) << run.log();
  EXPECT_TRUE(pumpUntil(loop, [&] { return model.activedDeployIndex() == 1; })) << run.log();
}

}  // namespace
