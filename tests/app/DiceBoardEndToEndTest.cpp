#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "activity/ActivitiesView.h"
#include "battle/view/ChessWarView.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "devserver/LootStore.h"
#include "hud/EventQueueData.h"
#include "hud/FunctionType.h"
#include "loot/ChessData.h"
#include "loot/chess/BuyPoint.h"
#include "loot/chess/Chess.h"
#include "loot/chess/ChessView.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Stage.h"
#include "shell/alert/Alert.h"
#include "shell/alert/AlertView.h"
#include "support/Tap.h"

namespace {

using apptest::enterTown;
using apptest::pumpUntil;

// An account of level 46 with ingots against the development server as a child process; the
// client in this process, headless, on the manual clock: the activities entry opens the dice
// board on its first layer, a tap offers to end the queue's cool-down, which is paid, a tap throws a two onto the stone of step 3, the chosen point three
// walks onto the fight of step 6, the fight's battle closes as won and the after-fight throw
// answers; the server keeps the board. Writes its picture of the board next to the test.
TEST(DiceBoardEndToEndTest, TheEntryOpensTheBoardWhereThrowsWalkIntoAFightAndBack) {
  apptest::DevServerRun run;
  std::string guid;
  {
    devserver::Accounts seeded(run.accounts());
    const auto player = seeded.create("e2e-dice", "掷骰人", 1);
    ASSERT_TRUE(player.role);
    guid = player.role->guid;
    seeded.setStats(guid, {.level = 46, .silver = 1000, .ingots = 1000});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-dice"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  ASSERT_TRUE(enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();

  const auto strip = view.activities();
  const auto entry = [] { return apptest::activityEntry(hud::FunctionType::Chess); };
  ASSERT_TRUE(pumpUntil(loop, [&] { return strip->inStage() && entry() != nullptr; })) << run.log();
  ASSERT_TRUE(apptest::functionBarReady(loop));
  entry()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  const auto board = view.chess();
  const auto layout = [&] { return board->layoutObject(); };
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return board->inStage() && layout() && layout()->pathLength() == 100 && board->_canClick;
  })) << run.log();
  EXPECT_EQ(layout()->layerText(), "1");
  ASSERT_TRUE(apptest::picturesSettle(loop));
  EXPECT_TRUE(session.window().saveScreenshot(VORN_DICE_BOARD_SCREENSHOT));

  const auto model = core::Data::getInstance().chess();
  // The board's queue cools down at first: the tap offers the speed-up, which is paid.
  support::tapCentre(stage, *layout()->die());
  ASSERT_TRUE(view.alert()->boxVisible());
  support::tapCentre(stage, *view.alert()->alert()->getChild("_yes"));
  ASSERT_TRUE(pumpUntil(loop, [&] {
    const auto queue = hud::EventQueueData::getQueue(hud::EventQueueData::CHESS_QUEUE_ID);
    return queue && queue->Status() != hud::EventQueueData::EM_QUEUE_BUSY;
  })) << run.log();
  loop.advance(1001);
  support::tapCentre(stage, *layout()->die());
  ASSERT_TRUE(pumpUntil(loop, [&] { return layout()->currSquare() == 3 && board->_canClick; }))
      << run.log();

  support::tapCentre(stage, *layout()->buyPointButton());
  ASSERT_TRUE(layout()->buyPointWin());
  support::tapCentre(stage, *layout()->buyPointWin()->getChild("_McPoint2"));
  const auto launcher = view.chessWar();
  ASSERT_TRUE(pumpUntil(loop, [&] { return launcher->inStage(); }, 60)) << run.log();
  EXPECT_EQ(layout()->currSquare(), 6);
  EXPECT_EQ(model->autoMoveFlag(), loot::ChessData::AUTO_MOVE_FLAG_WAR);
  launcher->onCloseHandler(true);
  ASSERT_TRUE(pumpUntil(loop, [&] {
    return board->_canClick && model->autoMoveFlag() == loot::ChessData::AUTO_MOVE_FLAG_NORMAL;
  })) << run.log();
  EXPECT_TRUE(board->inStage());

  devserver::Accounts stored(run.accounts());
  const auto kept = stored.loot().board(guid);
  EXPECT_EQ(kept.step, 6);
  EXPECT_EQ(kept.points, devserver::LootStore::BOARD_POINTS - 2 * devserver::LootStore::THROW_COST);
  EXPECT_EQ(kept.throws, 2) << "the tap and the chosen point";
}

}  // namespace
