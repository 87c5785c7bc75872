#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/view/MengYanWarView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/Tap.h"
#include "timedevent/MengYan.h"
#include "timedevent/MengYanData.h"
#include "timedevent/MengYanRankView.h"
#include "timedevent/MengYanView.h"
#include "ui/SymbolParts.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// The nightmare tower against the development server as a child process, the client in this
// process, headless, on the manual clock: the strip's entry asks for the layer, the server's
// yes builds the window; a tap on the true monster brings its notice, whose acknowledgement
// plays the fight; its close scrolls to the next layer; the ranking button opens the layer's
// ranking. Writes its pictures of the window and the ranking next to the test.
TEST(NightmareEndToEndTest, TheStripOpensTheTowerWhereTheTrueMonsterLeadsToTheNextLayer) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    ASSERT_TRUE(seeded.create("e2e-tower", "入梦者", 1).role);
  }
  ASSERT_TRUE(run.start({"--nightmare", "1"})) << run.ports;
  ClientSession session(run.client("e2e-tower"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  ASSERT_TRUE(apptest::stripShows(loop, {hud::FunctionType::MengYan})) << run.log();
  support::tapCentre(stage, *strip->button(hud::FunctionType::MengYan));
  const auto tower = view.mengYan();
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return tower->inStage() && tower->layout() && tower->layout()->shownSlots().size() == 5;
  })) << run.log();
  EXPECT_TRUE(logged(run, "admitted the day's nightmare visit")) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_NIGHTMARE_SCREENSHOT));

  // The first slot holds the layer's true monster: its notice, then the fight.
  const auto model = core::Data::getInstance().mengYan();
  support::tapCentre(stage, *ui::requirePart(*tower->layout()->slotClip(0), "_McName"));
  ASSERT_TRUE(pumpUntil(loop, [&] { return view.alert()->boxVisible(); })) << run.log();
  EXPECT_EQ(tower->layout()->shownSlots(), std::vector<int>{0});
  ASSERT_TRUE(pumpUntil(loop, [&] { return model->currLayer() == 2; })) << run.log();
  support::tapCentre(stage, *view.alert()->alert()->getChild("_yes"));
  const auto replay = view.mengYanWar();
  ASSERT_TRUE(pumpUntil(loop, [&] { return replay->inStage(); })) << run.log();
  replay->onCloseHandler(true);
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return tower->layout()->layerShown() == 2 && tower->layout()->shownSlots().size() == 5;
  })) << run.log();

  loop.advance(201);
  ui::requirePart(*tower->layout(), "_BtnRanking")
      ->dispatchEvent(platform::MouseEvent(platform::MouseEvent::CLICK));
  const auto ranking = view.mengYanRank();
  ASSERT_TRUE(pumpUntil(loop, [&] { return ranking->inStage(); })) << run.log();
  EXPECT_TRUE(logged(run, "of layer 2: 1 rows")) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_NIGHTMARE_RANK_SCREENSHOT));
}

}  // namespace
