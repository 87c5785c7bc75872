/*
 * Plays the server's side of the simple tower window: updates go in as reply frames, taps and
 * alert answers go in through the layout, and the requests that come out are read back as a list
 * of kinds. An update body starts with a mask whose set bit tells which value follows. Reading the
 * requests also clears them, so each check covers what was sent since the previous one.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "RecordingTip.h"
#include "TowerBody.h"
#include "TowerFixture.h"
#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/Record.h"
#include "challenge/tower/Tower.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerRecord.h"
#include "challenge/tower/TowerView.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/Button.h"
#include "ui/SymbolParts.h"

namespace challenge::tower {
namespace {

using Bytes = support::FakeGameServer::Bytes;

// The simple tower window over the built stand-in "tower" movie and the scripted server.
class TowerViewTest : public testing::TowerFixture {
 protected:
  // The movie is packed before the window is shown and the tables are registered before the client
  // connects. Showing the window sends request 0, and reading it here lets every test start with
  // no requests pending.
  TowerViewTest() {
    packMovie("tower");
    // The amounts are computed at each call, so a test changes the player's ingots by assigning
    // the field.
    useAmounts([this] { return core::View::PlayerAmounts{0, ingots, 0}; });
    data.registerTables();
    EXPECT_TRUE(support::connectClient(loop, data, game));
    simple()->show();
    EXPECT_TRUE(waitFor([&] { return simple()->inStage(); }));
    EXPECT_EQ(sent(), (std::vector<int>{0}));
  }

  std::shared_ptr<TowerView> simple() { return view->tower(); }
  Tower& layout() { return *simple()->layout(); }
  // Returns after the listener has run, so the window can be checked directly after the call.
  void update(const testing::TowerBody& body) {
    int heard = 0;
    const core::DataListener counted([&heard] { ++heard; });
    data.patch(Mod_Tower::GET_INFO, counted);
    game.send(support::replyFrame(408, body.bytes()));
    ASSERT_TRUE(waitFor([&] { return heard > 0; }));
    // The listener refers to the local counter and must not stay registered beyond it. It is
    // removed through the same object that was registered.
    data.cancelPatch(Mod_Tower::GET_INFO, counted);
  }
  // The kinds of the tower requests since the last call.
  std::vector<int> sent() {
    // The condition is never true, so the loop runs for the full 50 ms. That gives an unwanted
    // extra request time to arrive and be seen.
    loop.runUntil([] { return false; }, std::chrono::milliseconds(50));
    const Bytes bytes = game.received();
    std::vector<int> kinds;
    // A tower request takes 15 bytes, 7 of header and 8 of body, so the low byte of its kind is at
    // offset 7. An incomplete tail is not counted.
    for (std::size_t at = 0; at + 15 <= bytes.size(); at += 15) kinds.push_back(bytes[at + 7]);
    game.clearReceived();
    return kinds;
  }
  void tapOn(const char* name) { tap(layout().getChild(name)); }
  std::string label(const char* name) {
    return ui::requirePart<platform::TextField>(layout(), name)->text();
  }
  bool shown(const char* name) { return layout().getChild(name)->visible(); }

  support::FakeGameServer game;
  std::uint32_t ingots = 0;
};

TEST_F(TowerViewTest, ACoolDownCountsDownEverySecondAndThenHides) {
  update(testing::TowerBody().i32(1 << 4).i32(3));
  EXPECT_TRUE(shown("_CDTime"));
  std::vector<std::string> seen;
  for (int second = 0; second < 3; ++second) {
    // Called by hand in place of a one-second timer: 3 seconds give 00:02 after the first tick and
    // 00:00 after the third.
    view->timerProcess();
    seen.push_back(label("_CDTime"));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"00:02", "00:01", "00:00"}));
  // The field still shows at 00:00; it takes one more tick to hide it.
  view->timerProcess();
  EXPECT_FALSE(shown("_CDTime"));
}

TEST_F(TowerViewTest, TheLayersPassedPlaceTheMarkerAndNameTheNextLayer) {
  update(testing::TowerBody().i32(1 << 1).i32(0));
  // With no layer passed the marker stands at 68 - 4.78 = 63.22 and the next layer is the first.
  EXPECT_DOUBLE_EQ(layout().getChild("_pgMc")->x(), 68 - 4.78);
  EXPECT_EQ(label("_currentStep"), "L1");
  // After 100 passed layers there is no layer 101 in the configuration, so the monster's name must
  // be blank.
  update(testing::TowerBody().i32(1 << 1).i32(100));
  EXPECT_EQ(label("_monsterName"), "");
}

TEST_F(TowerViewTest, SpeedUpHidesOnlyOnYesAndTheStopBringsAutoBack) {
  update(testing::TowerBody().i32(1 << 2).i32(30));
  tapOn("_auto");
  EXPECT_EQ(sent(), (std::vector<int>{1}));
  EXPECT_TRUE(shown("_speed"));
  EXPECT_FALSE(shown("_auto"));
  tapOn("_speed");
  answerAlert("_no");
  EXPECT_TRUE(shown("_speed"));
  tapOn("_speed");
  answerAlert("_yes");
  EXPECT_FALSE(shown("_speed"));
  // The requests were last read before the first tap on this button, so a single 3 also proves
  // that answering no sent nothing.
  EXPECT_EQ(sent(), (std::vector<int>{3}));
  update(testing::TowerBody().i32(1 << 0).i32(1));
  EXPECT_TRUE(shown("_auto"));
  EXPECT_TRUE(shown("_reset"));
  EXPECT_FALSE(shown("_stop"));
}

TEST_F(TowerViewTest, ResetAndBuyAreCheckedBeforeAnythingIsSent) {
  tapOn("_reset");
  EXPECT_EQ(tips.size(), 1u) << "no reset left";
  tapOn("_buyTimes");
  EXPECT_EQ(alertText(), "(no box)") << "no buys left";
  update(testing::TowerBody().i32(1 << 10).i32(2));
  // One ingot below the 100 that the purchase needs: the player gets a tip and no question.
  ingots = 99;
  tapOn("_buyTimes");
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_EQ(tips.size(), 2u) << "the ingot check tells the player";
  ingots = 100;
  tapOn("_buyTimes");
  answerAlert("_yes");
  // Nothing was read since the window opened, so the single 7 also shows that the three refused
  // taps sent no request.
  EXPECT_EQ(sent(), (std::vector<int>{7}));
}

TEST_F(TowerViewTest, ShowingAgainAsksAgainAndClosingSendsTheLayers) {
  simple()->show();
  simple()->close();
  // Showing a window that is already open sends request 0 again, and closing sends 5 after it.
  EXPECT_EQ(sent(), (std::vector<int>{0, 5}));
  EXPECT_FALSE(simple()->inStage());
}

TEST_F(TowerViewTest, TheRecordPanelTogglesAndListsItsRewards) {
  tapOn("_record");
  EXPECT_TRUE(layout().recordShown());
  tapOn("_record");
  EXPECT_FALSE(layout().recordShown());
  // The rewards arrive while the panel is hidden, and the one with amount 0 still gets its row.
  layout().rewardRecord({{"体力药", 2, std::nullopt}, {"经验", 0, std::nullopt}});
  ASSERT_EQ(layout().record()->rows().size(), 2u);
  EXPECT_FALSE(layout().record()->scrolls());
}

}  // namespace
}  // namespace challenge::tower
