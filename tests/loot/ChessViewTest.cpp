/*
 * Tests the chess board and its window by driving them with pushed replies, taps and a clock moved
 * by hand. Tests of the board alone take one from laidBoard and step it directly. Tests of the
 * window go through open, which shows it, answers the enter request and waits until the path is
 * laid. Results are read from the board's state, the request numbers sent, and the tips and
 * loading percentages that the constructor's service callbacks record.
 */
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ChessFixture.h"
#include "RecordingTip.h"
#include "character/PlayerData.h"
#include "core/OperatorResult.h"
#include "core/mvc/window/LoadResponder.h"
#include "items/ItemData.h"
#include "loot/ChessViewLang.h"
#include "loot/chess/BuyPoint.h"
#include "loot/chess/Chess.h"
#include "loot/chess/ChessBox.h"
#include "loot/chess/ChessView.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextEvent.h"
#include "ui/Image.h"

namespace loot {
namespace {

using testing::ChessBody;

// The board display and the window over the built stand-in movie; the layer map lays square k
// on cell k - 1.
class ChessViewTest : public testing::ChessFixture {
 protected:
  ChessViewTest() {
    packMovie("chess");
    inPackage("assets/chess/1.xml", straightMap());
    EXPECT_TRUE(loadResources({Chess::ASSET, "ToolBar"}));
    // Forty bag slots and 100 gold let a throw pass its checks; a test that wants a refusal takes
    // one of them away.
    items::ItemData::updataVectorSize(items::ItemData::EM_ITEM_CONTAINER_BAG, 40);
    data.player()->roleInfo.gold = 100;
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    // Reads the gold on every call instead of keeping a copy, so a test that changes roleInfo.gold
    // later changes what the window sees.
    services.playerAmounts = [this] {
      return core::View::PlayerAmounts{0, static_cast<std::uint32_t>(data.player()->roleInfo.gold),
                                       0};
    };
    services.showLoading = [this](const std::string& text, int percent, int, int) {
      loadings.emplace_back(text, percent);
    };
    view->setServices(std::move(services));
  }
  ~ChessViewTest() override {
    // Tests that use only a board of their own never show the window, so there is nothing to
    // close.
    if (!window()->inStage()) return;
    // The board refuses to close while the die rolls or the piece walks.
    settle([&] { return !board().isDicePlaying() && !board().isMoving(); });
    window()->close();
  }

  // The loading panel's texts and percentages, in order.
  std::vector<std::pair<std::string, int>> loadings;

  std::shared_ptr<ChessView> window() { return view->chess(); }
  Chess& board() { return *window()->layoutObject(); }
  // A board laid on the straight map, its piece on square 1.
  std::shared_ptr<Chess> laidBoard() {
    auto made = std::make_shared<Chess>();
    made->init();
    std::vector<int> cells;
    for (int cell = 0; cell < ChessData::MAX_STEP; ++cell) cells.push_back(cell);
    made->updateChessMap(cells);
    made->initMyPos(1);
    return made;
  }
  // Opens the window on square `step` with `points` action points and waits for the map.
  void open(int step = 1, int points = 30) {
    window()->show();
    push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, step, points, step));
    // A fatal failure here leaves only this helper; the calling test runs on.
    ASSERT_TRUE(settle([&] { return window()->inStage() && board().pathLength() == 100; }));
    // Drops the enter request, so that later checks see only the requests the test itself causes.
    sentNumbers();
  }
  void tapDie() { tap(board().die()); }
  // Moves the manual clock on frame by frame, letting loopback and file reads arrive between.
  bool settle(const std::function<bool()>& done) {
    // The condition is tested before the first frame, so one that already holds costs no time.
    // After 600 frames the loop gives up and the result is false instead of a hang.
    for (int frame = 0; frame < 600 && !done(); ++frame) {
      advanceFrames(1);
      // The frame clock is simulated but socket and file data arrive in real time, so each frame
      // also gives the loop up to 2 ms.
      loop.runUntil(done, std::chrono::milliseconds(2));
      ui::Image::enterFrameImage();
    }
    return done();
  }
};

TEST_F(ChessViewTest, AWalkTakesFifteenFramesASquareAndEndsOnce) {
  const auto made = laidBoard();
  int ended = 0;
  made->setOnMoveCom([&ended] { ++ended; });
  made->updateMyPos(2);
  made->frame();
  EXPECT_EQ(made->currSquare(), 2) << "the first walk steps on its first frame";
  EXPECT_EQ(ended, 1);

  made->updateMyPos(6);
  EXPECT_TRUE(made->isMoving());
  std::vector<int> steps;
  // From square 2 to 6 are four squares, 4 * 15 = 60 frames. The ten frames beyond that would
  // reveal a further step or a second call of the end handler.
  for (int frame = 1; frame <= 70; ++frame) {
    const int before = made->currSquare();
    made->frame();
    if (made->currSquare() != before) steps.push_back(frame);
  }
  EXPECT_EQ(steps, (std::vector<int>{15, 30, 45, 60}));
  EXPECT_EQ(ended, 2);
  EXPECT_FALSE(made->isMoving());
  // Square 6 lies on cell 5 of the first row, and the marker stands in the middle of it: five and
  // a half icons across, half an icon down.
  EXPECT_EQ(made->markerPosition().x, 5 * Chess::IconW + Chess::IconW / 2);
  EXPECT_EQ(made->markerPosition().y, Chess::IconH / 2);
  made->updateMyPos(6);
  made->updateMyPos(0);
  EXPECT_FALSE(made->isMoving()) << "the current square and 0 start nothing";
}

TEST_F(ChessViewTest, ThePathAlternatesLooksAndTheLayerAsksItsMapOnce) {
  const auto made = laidBoard();
  EXPECT_EQ(made->pathLength(), 100U);
  EXPECT_TRUE(made->cell(0)->content()->visible());
  EXPECT_EQ(made->cell(1)->bgType(), 1);
  // The path covers indexes 0 to 99; the cell at 100 exists but stays hidden.
  EXPECT_FALSE(made->cell(100)->content()->visible());
  int asked = 0;
  made->setGetMapData([&asked] { ++asked; });
  made->currLayer(2);
  made->currLayer(2);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(made->layerText(), "2");
  // 125 seconds are 2 * 60 + 5, hence 00:02:05. Zero hides the display again.
  made->updateCoolTime(125);
  EXPECT_TRUE(made->coolTimeShown());
  EXPECT_EQ(made->coolTimeText(), "00:02:05");
  made->updateCoolTime(0);
  EXPECT_FALSE(made->coolTimeShown());
}

TEST_F(ChessViewTest, AnItemLinkInTheDropMessagePinsThatItemsTooltipAMomentLater) {
  // Declared before the board, which is handed a pointer to it, so it is destroyed after the board
  // variable.
  role::testing::RecordingTip tip;
  const auto made = laidBoard();
  made->setTip(&tip);
  stage->addChild(made->content());
  made->updateAwardMsg("<u><a href='event:16010002'>灵石</a></u>");
  platform::TextEvent link(platform::TextEvent::LINK, "16010002", true);
  made->awardText()->dispatchEvent(link);
  EXPECT_TRUE(tip.opened.empty()) << "the tapping click would close it at once";
  // The clock moves by exactly the delay, which is enough for the tooltip to open.
  loop.advance(items::ItemLinkTip::DELAY_MS);
  EXPECT_EQ(tip.opened, std::vector<std::string>{"(object)"});
  // The stage outlives this test body, while the tip the board points to does not.
  stage->removeChild(made->content());
}

TEST_F(ChessViewTest, TheLoadingPanelFollowsTheLayersBackgroundDownload) {
  // The content is no real picture; only the progress of its arrival matters here.
  inPackage("assets/icons/chess/1.jpg", std::string(64 * 1024, 'x'));
  open();
  // The layer map at 100 %, then the picture from 0 % up to 100 % as it arrives.
  std::vector<int> percents;
  for (const auto& [text, percent] : loadings) percents.push_back(percent);
  ASSERT_GE(percents.size(), 3u);
  EXPECT_EQ(percents[0], 100);
  EXPECT_EQ(percents[1], 0);
  EXPECT_EQ(percents.back(), 100);
  // The order is checked from the second entry on, because the leading 100 belongs to the map:
  // 100, 0, ..., 100 as a whole is not sorted.
  EXPECT_TRUE(std::is_sorted(percents.begin() + 1, percents.end()));
}

TEST_F(ChessViewTest, TheDieRollsOnlyForOneToSix) {
  const auto made = laidBoard();
  stage->addChild(made->content());
  int done = 0;
  made->setOnDicePlayCom([&done] { ++done; });
  made->doThrow(7);
  EXPECT_FALSE(made->isDicePlaying());
  made->doThrow(4);
  EXPECT_TRUE(made->isDicePlaying());
  ASSERT_TRUE(settle([&] { return done == 1; }));
  EXPECT_FALSE(made->isDicePlaying());
  const auto dice =
      std::dynamic_pointer_cast<platform::MovieClip>(made->die()->getChildByName("dice"));
  // The clip's frame number equals the thrown value, so a 4 comes to rest on frame 4.
  EXPECT_EQ(dice->currentFrame(), 4);
  stage->removeChild(made->content());
}

TEST_F(ChessViewTest, ATapThrowsOnceUntilTheMoveResult) {
  open();
  tapDie();
  advanceFrames(15);
  tapDie();
  EXPECT_EQ(sentNumbers(), std::vector<int>{452}) << "a throw is unanswered";
  // Points 25, die 9, square 3, layer 1. The 9 skips the die animation, so the walk can be checked
  // right after the push.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 9, 3, 1));
  EXPECT_TRUE(board().isMoving()) << "a die outside 1..6 walks at once";
  ASSERT_TRUE(settle([&] { return !board().isMoving(); }));
  EXPECT_EQ(board().currSquare(), 3);
  // The test does not ask for the move result itself: the end of the walk sends 454.
  EXPECT_EQ(sentNumbers(), std::vector<int>{454});
  push(Mod_Chess::REQUEST_MOVE_RESULT,
       ChessBody().moved(true, {}, ChessData::AUTO_MOVE_FLAG_CHESS));
  EXPECT_EQ(sentNumbers(), std::vector<int>{452}) << "flag 1 throws on without a tap";
}

TEST_F(ChessViewTest, AThrowThatLeavesThePieceInPlaceAsksTheMoveResultAtOnce) {
  open(6);
  tapDie();
  // Drops the 452 of the tap, leaving only what the reply causes.
  sentNumbers();
  // The piece already stands on square 6, so no walk will end and trigger 454. The reply itself
  // has to lead to that request, or the throw would never be completed.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 0, 6, 1));
  EXPECT_FALSE(board().isMoving());
  EXPECT_EQ(sentNumbers(), std::vector<int>{454}) << "no walk to end";
}

TEST_F(ChessViewTest, AFullBagAsksFirst) {
  // Replaces the constructor's 40 slots: a bag without slots counts as full.
  items::ItemData::updataVectorSize(items::ItemData::EM_ITEM_CONTAINER_BAG, 0);
  open();
  tapDie();
  EXPECT_EQ(alertText(), "[1240]");
  EXPECT_TRUE(sentNumbers().empty());
  answerAlert("_yes");
  EXPECT_EQ(sentNumbers(), std::vector<int>{452});
  // The confirmed throw locks clicking, just as an unanswered throw has to.
  EXPECT_FALSE(window()->_canClick);
}

TEST_F(ChessViewTest, TheChosenPointNeedsPointsIngotsAndAnIdleBoard) {
  // Four points are refused and thirty accepted. The test clears one obstacle at a time, so each
  // refusal has a single cause: first points, then ingots, then a throw under way.
  open(1, 4);
  window()->onSelectPoint(3);
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("活力值不足"), std::string::npos);
  // A second enter reply only raises the points to 30; the window stays open.
  push(Mod_Chess::REQUEST_ENTER, ChessBody().infos(1, 1, 30, 1));
  data.player()->roleInfo.gold = 4;
  window()->onSelectPoint(3);
  EXPECT_TRUE(sentNumbers().empty()) << "four ingots buy nothing";
  data.player()->roleInfo.gold = 100;
  window()->onSelectPoint(3);
  EXPECT_EQ(sentNumbers(), std::vector<int>{458});
  window()->onSelectPoint(3);
  EXPECT_TRUE(sentNumbers().empty()) << "a throw is unanswered";
  // A 3 from square 1 leads to square 4. Unlike a 9, it lies within 1 to 6 and so rolls the die
  // first.
  push(Mod_Chess::REQUEST_RANDOM, ChessBody().thrown(25, 3, 4, 1));
  EXPECT_TRUE(board().isDicePlaying()) << "the answer rolls the die";
}

TEST_F(ChessViewTest, TheRefreshResultReopensAnOpenBoard) {
  // The window is not open yet; the call still has to return true.
  EXPECT_TRUE(ChessView::onRefresh(*data.player(), view.get(), 0));
  open();
  ChessView::onRefresh(*data.player(), view.get(), 0);
  EXPECT_EQ(alertText(), "今日白龙香车活动已经结束，请刷新");
  answerAlert("_yes");
  EXPECT_EQ(sentNumbers(), std::vector<int>{450}) << "closed and opened again";
  // Imitates a throw under way, so that the refusal can be seen to unlock clicking.
  window()->_canClick = false;
  ChessView::onThrowRefused(*data.player(), view.get(), 0);
  EXPECT_TRUE(window()->_canClick);
}

}  // namespace
}  // namespace loot
