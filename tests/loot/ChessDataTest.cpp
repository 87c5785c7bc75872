/*
 * Feeds encoded replies to the chess board's model and reads back the piece, the squares and the
 * awards; further tests cover the map file, the guard on sending and the dialog for a chosen
 * throw. ChessBody builds a reply body, push delivers it under the record of its request, and
 * model() and square() show the result. A board reply sets the starting point for the throws and
 * move results after it, so their order matters. Steps run on across layers of 100 squares: step
 * 103 is square 3 of layer 2.
 */
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ChessFixture.h"
#include "core/mvc/window/LoadResponder.h"
#include "loot/chess/BuyPoint.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"

namespace loot {
namespace {

using testing::ChessBody;
using testing::kStone;

class ChessDataTest : public testing::ChessFixture {};

TEST_F(ChessDataTest, TheBoardReplyPlacesThePieceAndReadsTheFlags) {
  // Step 150 becomes square 50 of layer 2. A flag pair is word and bit, with 32 bits to a word and
  // squares counted from 1: {0, 0} is square 1 and {31, 31} is 31 * 32 + 31 + 1 = 1024.
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(2, 150, 30, 150, {{0, 0}, {31, 31}}));
  EXPECT_EQ(model()->currLayer(), 2);
  EXPECT_EQ(model()->currPos(), 50);
  EXPECT_EQ(model()->currChessAction(), 30);
  EXPECT_TRUE(model()->taken(1));
  EXPECT_FALSE(model()->taken(2));
  EXPECT_TRUE(model()->taken(1024));
  EXPECT_EQ(square(3).step(), 103);
  EXPECT_EQ(square(3).currStep(), 3);
}

TEST_F(ChessDataTest, PassedStonesCountAsTakenButRestPointsKeepTheirIcon) {
  // The pair {1, 0} marks square 1 * 32 + 0 + 1 = 33, ahead of the piece on 20.
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 20, 30, 20, {{1, 0}}));
  EXPECT_FALSE(square(3).bShowIcon()) << "a stone passed";
  EXPECT_FALSE(square(13).bShowIcon());
  EXPECT_TRUE(square(10).bShowIcon()) << "a rest point";
  EXPECT_FALSE(square(33).bShowIcon()) << "not reached, its flag (word 1, bit 0) set";
  EXPECT_TRUE(square(43).bShowIcon()) << "not reached, its flag clear";
}

TEST_F(ChessDataTest, AThrowToTheNextLayersFirstSquareIsHeldBack) {
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 97, 30, 97));
  // 97 + 4 = 101 is the first square of layer 2. The model stays on square 97 of layer 1 and keeps
  // the target in tempPos until applyDelayLayer carries out the move.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 4, 101, 2));
  EXPECT_TRUE(model()->bHasDelayLayer());
  EXPECT_EQ(model()->currLayer(), 1);
  EXPECT_EQ(model()->currPos(), 97);
  EXPECT_EQ(model()->tempPos(), 101);
  EXPECT_EQ(model()->dicePoint(), 4);
  model()->applyDelayLayer();
  EXPECT_EQ(model()->currLayer(), 2);
  EXPECT_EQ(model()->currPos(), 1);

  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(20, 4, 105, 2));
  EXPECT_FALSE(model()->bHasDelayLayer());
  EXPECT_EQ(model()->currPos(), 5);
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(2, 103, 20, 105));
  // Step 101 is a first square again, but the piece comes from 103 in the same layer, so nothing
  // is held.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(20, 0, 101, 2));
  EXPECT_FALSE(model()->bHasDelayLayer()) << "a move back";
  EXPECT_EQ(model()->currPos(), 1);
}

TEST_F(ChessDataTest, PicksMarkTheSquaresWalkedOver) {
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 10, 30, 10));
  // A pick's index counts the squares walked, beginning after the start: from 10, index 0 is
  // square 11 and index 2 is square 13. Square 12 has no pick and keeps its icon.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 5, 15, 1, {{0, kStone}, {2, kStone}}));
  EXPECT_EQ(model()->oldPos(), 10);
  EXPECT_FALSE(square(11).bShowIconDelay());
  EXPECT_TRUE(square(12).bShowIconDelay());
  EXPECT_FALSE(square(13).bShowIconDelay());
  ASSERT_EQ(model()->awardList().size(), 2u);
  // The time is the square counted from 0, 13 - 1 = 12, plus 100 in layer 1.
  EXPECT_EQ(model()->awardList()[1].time, 12 + 100);

  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 21, 30, 21));
  // The piece moves back from 21 to 19, so index 0 is square 20.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 0, 19, 1, {{0, kStone}}));
  EXPECT_TRUE(square(20).bShowIconDelay()) << "a rest point keeps its icon";
  // The three awards expected below are two from the first throw and one from the second; the
  // board reply between them did not clear the list.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 0, 17, 1, {{0, 0}, {1, -1}}));
  EXPECT_EQ(model()->awardList().size(), 3u) << "ids 0 and -1 pick nothing";
}

TEST_F(ChessDataTest, PicksOfAThrowHeldBeforeTheFirstLayerAreKeptWithoutSquares) {
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 100, 30, 100));
  // The body names layer 1 for a first square, so the layer shown during the hold is the one
  // below, 0. The pick has no square to mark there but must still reach the award list.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 1, 101, 1, {{0, kStone}}));
  EXPECT_TRUE(model()->bHasDelayLayer());
  EXPECT_TRUE(model()->chessList().empty()) << "layer 0 has no squares";
  EXPECT_EQ(model()->awardList().size(), 1u);
}

TEST_F(ChessDataTest, AMoveResultTakesTheLandingSquaresPrize) {
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 50, 30, 50));
  push(Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(false, {}, 0));
  EXPECT_TRUE(square(50).bShowIcon()) << "nothing won";
  // The list holds amounts by kind: the leading 0 gives no award, and the 100 after it is silver.
  push(Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(false, {0, 100}, 1));
  EXPECT_FALSE(square(50).bShowIcon());
  EXPECT_EQ(model()->autoMoveFlag(), ChessData::AUTO_MOVE_FLAG_CHESS);
  ASSERT_EQ(model()->awardList().size(), 1u);
  EXPECT_EQ(model()->awardList()[0].name, "银币");
  EXPECT_EQ(model()->awardList()[0].time, 49 + 100);

  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 5, 30, 5));
  push(Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(true, {}, 1));
  EXPECT_TRUE(square(5).bShowIcon()) << "a forward square keeps its icon";
}

TEST_F(ChessDataTest, TheDropMessageShowsTheTwoLatestAwardsLatestFirst) {
  EXPECT_EQ(model()->getDropMsg(), "");
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 50, 30, 50));
  push(Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(true, {0, 100}, 0));
  // Puts the piece back on 2, so that the later awards lie on lower squares than the silver on 50.
  // An order by time would put the silver, 49 + 100, before the stone, 2 + 100.
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 2, 30, 50));
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 1, 3, 1, {{0, kStone}}));
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 0, 2, 1));
  push(Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(true, {0, 0, 0, 0, 0, 0, 0, 9}, 0));
  EXPECT_EQ(model()->getDropMsg(),
            "获得 <font color='#ffffff'>行动力x9</font>\n"
            "获得 <font color='#00aeef'><u><a href='event:12040001'>幸运石</a></u> x 1</font>\n")
      << "by arrival, though the silver lies farther on";
}

// A body a byte short of its layout changes nothing and runs no window's listener.
TEST_F(ChessDataTest, ABodyThatEndsEarlyChangesNothing) {
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 40, 30, 40));
  struct Case {
    const core::ActionRecord* record;
    ChessBody body;
  };
  // Applied whole, these bodies would change the model, for example to layer 2 or square 43. The
  // old values at the end therefore show that nothing was stored before the body ran out.
  const std::vector<Case> cases = {
      {&Mod_Chess::REQUEST_ENTER, ChessBody().infos(2, 150, 9, 150)},
      {&Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(20, 3, 43, 1, {{0, kStone}})},
      {&Mod_Chess::REQUEST_MOVE_RESULT, ChessBody().moved(true, {5}, 2)},
      {&Mod_Chess::BUY_CHESS_ACTION_POINT, ChessBody().i32(80)},
  };
  int heard = 0;
  const core::DataListener counted([&heard] { ++heard; });
  for (const Case& c : cases) {
    data.patch(*c.record, counted);
    platform::ByteArray cut = c.body.buffer(1);
    data.parseSocketData(cut, c.record->protocol_res);
    data.cancelPatch(*c.record, counted);
  }
  EXPECT_EQ(heard, 0);
  EXPECT_EQ(model()->currLayer(), 1);
  EXPECT_EQ(model()->currPos(), 40);
  EXPECT_EQ(model()->currChessAction(), 30);
  EXPECT_EQ(model()->autoMoveFlag(), 0);
  EXPECT_TRUE(model()->awardList().empty());
  EXPECT_EQ(model()->buyPointCost(), 5);
}

TEST_F(ChessDataTest, AMapFileAppliesOnlyWhole) {
  std::string cells;
  for (int i = 0; i < 100; ++i) cells += (i ? "," : "") + std::to_string(i * 9);
  const auto map = [](const std::string& list) {
    return ChessData::parseMap("<map><data data=\"" + list + "\"/></map>");
  };
  ASSERT_TRUE(map(cells));
  EXPECT_EQ(map(cells)->at(99), 891);
  EXPECT_FALSE(map(cells + ",5")) << "101 squares";
  EXPECT_FALSE(map(cells.substr(0, cells.rfind(',')))) << "99 squares";
  // substr(1) cuts off the leading 0, so 945 takes the place of the first cell. The count stays at
  // 100, and only the value can cause the refusal.
  EXPECT_FALSE(map("945" + cells.substr(1))) << "off the grid";
  EXPECT_FALSE(map("x" + cells.substr(1)));
  EXPECT_FALSE(ChessData::parseMap("<map><data"));
}

TEST_F(ChessDataTest, TheChosenPointThrowGuardsApartAndIsAnsweredAsAThrow) {
  // No reply comes in between, so the first throw is still pending at the third call, which is not
  // sent. BUY_POINT does not share that guard and goes out as 458.
  data.call(Mod_Chess::REQUEST_RANDOM, {}, {0});
  data.call(Mod_Chess::BUY_POINT, {}, {4, 5});
  data.call(Mod_Chess::REQUEST_RANDOM, {}, {0});
  EXPECT_EQ(sentNumbers(), (std::vector<int>{452, 458})) << "the second throw is guarded";

  int thrown = 0;
  const core::DataListener onThrow([&thrown] { ++thrown; });
  data.patch(Mod_Chess::REQUEST_RANDOM, onThrow);
  // A frame numbered 453 reaches the listeners of REQUEST_RANDOM. The listener has to be in place
  // before it is sent, and the wait ends once it has run.
  game.send(support::replyFrame(453, ChessBody().thrown(25, 4, 5, 1).bytes()));
  ASSERT_TRUE(loop.runUntil([&] { return thrown > 0; }, support::FakeGameServer::kWait));
  EXPECT_EQ(model()->dicePoint(), 4);
  data.cancelPatch(Mod_Chess::REQUEST_RANDOM, onThrow);
}

TEST_F(ChessDataTest, TheChosenPointDialogShowsThePriceAndHandsOnTheTappedPoint) {
  packMovie("chess");
  // The asset has to be loaded before the dialog is built, since the children looked up below come
  // from it.
  ASSERT_TRUE(loadResources({BuyPoint::ASSET}));
  BuyPoint dialog;
  std::vector<int> points;
  int closed = 0;
  dialog.setOnSelectPoint([&points](int point) { points.push_back(point); });
  dialog.setOnClose([&closed] { ++closed; });
  dialog.updateBuyPointCost(model()->buyPointCost());
  EXPECT_EQ(std::dynamic_pointer_cast<platform::TextField>(dialog.getChild("_txtCost"))->text(),
            "本次乾坤投掷消耗5仙丹");
  // The names count from 0 and the points from 1: _McPoint3 stands on frame 4 and hands on 4.
  const auto fourth = std::dynamic_pointer_cast<platform::MovieClip>(dialog.getChild("_McPoint3"));
  EXPECT_EQ(fourth->currentFrame(), 4);
  EXPECT_FALSE(fourth->getChildByName("_McLight")->visible());
  tap(fourth);
  tap(dialog.getChild("_btnClose"));
  EXPECT_EQ(points, std::vector<int>{4});
  EXPECT_EQ(closed, 1);
}

}  // namespace
}  // namespace loot
