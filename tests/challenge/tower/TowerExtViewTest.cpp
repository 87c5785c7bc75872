/*
 * Plays the tower window against a scripted server: clicks and updates go in, and the tests
 * compare the shown texts, the alert boxes and the [kind, layer] pairs sent. The window listens
 * for updates while it is open, stops listening during a fight and holds a screen mask during an
 * automatic climb, so most tests check what a state lets through and how it ends. Since reading
 * the requests also empties the buffer, each check covers what was sent since the one before.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "TowerBody.h"
#include "TowerFixture.h"
#include "activity/ActivitiesView.h"
#include "battle/view/TowerWarView.h"
#include "challenge/tower/Mod_Tower.h"
#include "challenge/tower/TowerController.h"
#include "challenge/tower/TowerData.h"
#include "challenge/tower/TowerExt.h"
#include "challenge/tower/TowerExtView.h"
#include "challenge/tower/TowerTree.h"
#include "character/Mod_Player.h"
#include "character/PlayerData.h"
#include "character/VIPType.h"
#include "commerce/Mod_Rank.h"
#include "commerce/VipView.h"
#include "core/OperatorResult.h"
#include "core/protocols/DataUtils.h"
#include "core/structure/PopUp.h"
#include "hud/FunctionType.h"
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

// The tower window over the built stand-in movie, its requests and replies on a loopback
// connection to the scripted server. VIP level 1 adds `kAddition` resets.
class TowerExtViewTest : public testing::TowerFixture {
 protected:
  static constexpr int kAddition = 3;

  TowerExtViewTest() {
    // The VIP rows are added to the configuration the base fixture has already loaded, and before
    // the VIP table is built from it. Level 0 adds 0 resets, level 1 adds 3.
    auto config = launcher::Config::GAME_CONFIG().document().first_child();
    auto vips = config.append_child("Vips");
    for (int level = 0; level < 2; ++level) {
      auto row = vips.append_child("Vip");
      row.append_attribute("level") = level;
      row.append_attribute("towerTimesAddition") = level * kAddition;
    }
    character::VIPType::init();
    useAmounts([this] { return core::View::PlayerAmounts{0, ingots, 0}; });
    data.registerTables();
    ctrl.towerCtrl()->ownData = data.tower();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  ~TowerExtViewTest() override {
    // During an automatic climb close only asks for confirmation, so the climb is ended first;
    // otherwise the window would stay open.
    if (tower()->inStage()) tower()->resetAutoState();
    tower()->close();
  }

  std::shared_ptr<TowerExtView> tower() { return view->towerExt(); }
  std::shared_ptr<TowerExt> layout() {
    return std::dynamic_pointer_cast<TowerExt>(tower()->layout());
  }
  void open() { showWindow(*tower()); }
  // A reply; returns once it is routed, its reader taking or refusing it.
  void reply(const core::ActionRecord& record, const Bytes& body) {
    // Counted before the send, so only a frame routed afterwards ends the wait.
    const std::uint64_t before = data.framesRouted();
    game.send(support::replyFrame(record.protocol_res, body));
    ASSERT_TRUE(waitFor([&] { return data.framesRouted() > before; }));
  }
  void update(const testing::TowerBody& body) { reply(Mod_Tower::GET_INFO, body.bytes()); }
  // The [kind, layer] of every tower request since the last clear.
  std::vector<std::pair<int, int>> sent(std::size_t count) {
    // Each request is a 7-byte header and two 32-bit words, 15 bytes in all. The wait is for count
    // requests, but whatever has arrived is returned, so an extra one makes the comparison fail.
    EXPECT_TRUE(game.waitForBytes(loop, count * (7 + 8)));
    const Bytes bytes = game.received();
    std::vector<std::pair<int, int>> requests;
    for (std::size_t at = 0; at + 15 <= bytes.size(); at += 15) {
      EXPECT_EQ(bytes[at] | bytes[at + 1] << 8, 407);
      const auto word = [&](std::size_t from) {
        // Low byte first. The top byte is widened to unsigned before the shift, so four 0xff bytes
        // give -1 without shifting into the sign of an int.
        return static_cast<int>(bytes[from] | bytes[from + 1] << 8 | bytes[from + 2] << 16 |
                                static_cast<std::uint32_t>(bytes[from + 3]) << 24);
      };
      requests.emplace_back(word(at + 7), word(at + 11));
    }
    // Emptied here, so the next call starts with the next request.
    game.clearReceived();
    return requests;
  }
  ui::Button& button(const char* name) { return *ui::requirePart<ui::Button>(*layout(), name); }
  std::string info(const char* name) {
    const auto panel = ui::requirePart<platform::Sprite>(*layout(), "_info");
    return ui::requirePart<platform::TextField>(*panel, name)->text();
  }

  support::FakeGameServer game;
  std::uint32_t ingots = 0;
};

TEST_F(TowerExtViewTest, TheStripButtonTogglesTheWindowAndEveryKindIsSent) {
  view->activities()->onStartActivity(hud::FunctionType::Tower);
  ASSERT_TRUE(waitFor([&] { return tower()->inStage(); }));
  EXPECT_EQ(sent(1), (std::vector<std::pair<int, int>>{{0, -1}}));
  // Layer 4 is the last one cleared, so the panel and the tree show layer 5, the next to fight.
  update(testing::TowerBody().i32(1 << 1 | 1 << 2).i32(4).i32(30));
  EXPECT_EQ(info("_currentLayer"), "5");
  EXPECT_EQ(info("_monsterName"), "M5");
  EXPECT_EQ(layout()->tree()->currentLayer(), 5);
  view->activities()->onStartActivity(hud::FunctionType::Tower);
  EXPECT_FALSE(tower()->inStage());
  open();
  // The close request, kind 5, carries the layer the model holds, and the new opening asks with -1
  // again.
  EXPECT_EQ(sent(2), (std::vector<std::pair<int, int>>{{5, 4}, {0, -1}}))
      << "a close and an open within 200 ms both go";
}

// The panel shows the layer after the current one: 99 gives 100, while 100 would give 101, which
// does not exist, so the fields show the text for none.
TEST_F(TowerExtViewTest, TheLastLayersShowLayer100ThenNothing) {
  open();
  update(testing::TowerBody().i32(1 << 1).i32(99));
  EXPECT_EQ(info("_currentLayer"), "100");
  update(testing::TowerBody().i32(1 << 1).i32(100));
  EXPECT_EQ(info("_currentLayer"), "无");
  EXPECT_EQ(info("_monsterPower"), "无");
  EXPECT_EQ(info("_item0"), "");
}

TEST_F(TowerExtViewTest, AFightDropsTheUpdatesAndOnlyItsReportOpensTheBattle) {
  open();
  sent(1);
  update(testing::TowerBody().i32(1 << 1).i32(0));
  // No fight has been started, so the report must not open the battle or take the window away.
  reply(Mod_Tower::WAR_REPORT, {});
  EXPECT_FALSE(view->towerWar()->inStage());
  EXPECT_TRUE(tower()->inStage()) << "a report that no fight awaits opens nothing";

  button("_start").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  // Kind 2 is the fight; the model is at layer 0, so it asks for layer 1.
  EXPECT_EQ(sent(1), (std::vector<std::pair<int, int>>{{2, 1}}));
  update(testing::TowerBody().i32(1 << 1).i32(1));
  EXPECT_EQ(info("_currentLayer"), "1") << "the window hears no update after its fight";
  // A refused fight hooks the update again.
  game.send(support::replyFrame(130, testing::TowerBody().i32(-758).i32(0).bytes()));
  ASSERT_TRUE(waitFor([&] { return !tips.empty(); }));
  update(testing::TowerBody().i32(1 << 1).i32(1));
  EXPECT_EQ(info("_currentLayer"), "2");
}

TEST_F(TowerExtViewTest, ResetsAreFreeThenCost100Then200AndNoneLeftOffersTheVip) {
  ctrl.playerCtrl()->ownData->vipLevel = 1;
  open();
  struct Case {
    int left;
    const char* asked;
  };
  // The three added resets are the paid ones. With 4 left, one more than that, the reset is free;
  // at 3 the first paid one costs 100; at 2 and 1 the price stays at 200.
  for (const Case& c : {Case{kAddition + 1, "(free)"}, Case{kAddition, "100"},
                        Case{kAddition - 1, "200"}, Case{kAddition - 2, "200"}}) {
    update(testing::TowerBody().i32(1 << 7).i32(c.left));
    button("_refresh").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
    const std::string text = alertText();
    EXPECT_EQ(tower()->firstRefresh(), std::string(c.asked) == "(free)") << c.left;
    EXPECT_NE(text.find(std::string(c.asked) == "(free)" ? "免费" : c.asked), std::string::npos)
        << c.left << ": " << text;
    // Answering no closes the box without spending a reset, so the next round starts clean.
    answerAlert("_no");
  }
  game.clearReceived();
  // Two resets left cost 200, so 199 is one ingot short. The check comes after the yes and gives a
  // tip.
  ingots = 199;
  update(testing::TowerBody().i32(1 << 7).i32(kAddition - 1));
  button("_refresh").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  answerAlert("_yes");
  EXPECT_FALSE(tips.empty()) << "the ingot check tells the player";
  ingots = 200;
  button("_refresh").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  answerAlert("_yes");
  // Exactly one request was sent since the buffer was cleared, so the attempt with 199 ingots sent
  // nothing.
  EXPECT_EQ(sent(1), (std::vector<std::pair<int, int>>{{4, 0}}));

  // With no reset left the box offers the VIP window instead of a price, and yes opens it.
  update(testing::TowerBody().i32(1 << 7).i32(0));
  button("_refresh").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_NE(alertText(), "(no box)");
  EXPECT_NE(alertText().find("VIP"), std::string::npos);
  answerAlert("_yes");
  EXPECT_TRUE(waitFor([&] { return view->vip()->inStage(); }));
}

TEST_F(TowerExtViewTest, TheTopTenTabAsksEachTimeAndItsRowsOpenTheClimbersDetails) {
  ctrl.playerCtrl()->ownData->playerId = "00000000000000a1";
  open();
  sent(1);
  const auto tab = std::dynamic_pointer_cast<platform::MovieClip>(layout()->getChild("_tab2"));
  // Choosing the tab sends the ranking request by itself; its body is the id field and the list
  // type, 24 bytes.
  tab->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(layout()->shownTab(), 2);
  ASSERT_TRUE(game.waitForBytes(loop, 7 + 24));
  EXPECT_EQ(game.received()[0] | game.received()[1] << 8, 1012);
  game.clearReceived();

  testing::TowerBody body;
  body.guid("00000000000000a1").i32(2);
  // The reply always carries 50 rows. Only the first two have a real id; the rest must leave their
  // rows hidden.
  for (std::size_t i = 0; i < 50; ++i) {
    body.guid(i < 2 ? "00000000000000b" + std::to_string(i) : "0").i32(static_cast<int>(i)).i32(0);
    for (int c = 0; c < 32; ++c) body.i8(c == 0 && i < 2 ? 'A' + static_cast<int>(i) : 0);
    body.i8(1).i32(0).i8(1).i32(30).i32(40 - static_cast<int>(i));
  }
  reply(commerce::Mod_Rank::RankDetail, body.bytes());
  const auto top = ui::requirePart<platform::Sprite>(*layout(), "_top");
  const auto row = [&](int i) {
    return ui::requirePart<platform::Sprite>(*top, "_t" + std::to_string(i));
  };
  EXPECT_TRUE(row(1)->visible());
  EXPECT_EQ(ui::requirePart<platform::TextField>(*row(1), "_name")->text(), "B");
  // The second climber's value is 40 - 1 = 39.
  EXPECT_EQ(ui::requirePart<platform::TextField>(*row(1), "_layer")->text(), "39");
  EXPECT_FALSE(row(2)->visible());
  EXPECT_EQ(layout()->rowGuid(2), core::DataUtils::GUID_INVALID);
  // A hidden row holds the invalid id. The click on it comes before the one on a filled row, which
  // has to send the player lookup.
  row(2)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  row(0)->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(game.waitForBytes(loop, 7));
  EXPECT_EQ(game.received()[0] | game.received()[1] << 8,
            character::Mod_Player::Get_OtherPlayer_Detail.protocol_req);
}

TEST_F(TowerExtViewTest, AVipZeroPlayerWithResetsLeftAlwaysResetsFree) {
  open();
  // Level 0 adds no resets, so one left is already more than the paid share of 0.
  update(testing::TowerBody().i32(1 << 7).i32(1));
  EXPECT_TRUE(tower()->firstRefresh());
}

TEST_F(TowerExtViewTest, TheAutomaticClimbMasksTheScreenUntilItStopsOrTheBagIsFull) {
  open();
  // Sets stop to 1, the layer to 0 and the best layer to 30. The stop arrives before the climb and
  // must not end it later.
  update(testing::TowerBody().i32(1 << 0 | 1 << 1 | 1 << 2).i32(1).i32(0).i32(30));
  EXPECT_TRUE(button("_auto").visible());
  sent(1);
  button("_auto").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  EXPECT_EQ(sent(1), (std::vector<std::pair<int, int>>{{1, 0}}));
  EXPECT_TRUE(tower()->autoState());
  EXPECT_TRUE(tower()->masked());
  // Stop is 0 here, and the next update leaves the flag out. The climb must go on through both and
  // end only when a new stop arrives.
  update(testing::TowerBody().i32(1 << 0 | 1 << 1).i32(0).i32(1));
  update(testing::TowerBody().i32(1 << 1).i32(2));
  EXPECT_TRUE(tower()->autoState()) << "a stop applied once does not end a later climb";
  update(testing::TowerBody().i32(1 << 0).i32(1));
  EXPECT_FALSE(tower()->autoState());
  EXPECT_FALSE(tower()->masked()) << "the mask ends with the climb";

  button("_auto").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  ASSERT_TRUE(tower()->autoState());
  // A refusal of the climb comes as a general result, not as a tower update, so it has to lift the
  // state and the mask on its own path, and it also opens a box.
  game.send(support::replyFrame(130, testing::TowerBody().i32(-1047).i32(0).bytes()));
  ASSERT_TRUE(waitFor([&] { return !tower()->autoState(); }));
  EXPECT_FALSE(tower()->masked());
  EXPECT_NE(alertText(), "(no box)");
}

TEST_F(TowerExtViewTest, ClosingDuringTheClimbAsksAndNoKeepsEverything) {
  open();
  update(testing::TowerBody().i32(1 << 2).i32(30));
  sent(1);
  button("_auto").dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true));
  // Takes the climb's request out of the buffer, so the last check sees the close request alone.
  sent(1);
  // Does not close yet: it puts up the question, and the state changes only with the answer.
  tower()->close();
  answerAlert("_no");
  EXPECT_TRUE(tower()->inStage());
  EXPECT_TRUE(tower()->autoState());
  tower()->close();
  answerAlert("_yes");
  EXPECT_FALSE(tower()->inStage());
  EXPECT_FALSE(tower()->masked());
  EXPECT_EQ(sent(1), (std::vector<std::pair<int, int>>{{5, 0}}));
}

TEST_F(TowerExtViewTest, ClosingTakesOffOnlyTheWindowsOwnListeners) {
  // Counted before either listener is added: the separate one makes it one more, the open window
  // two more. After closing, the separate one must still be there.
  const std::size_t before = data.listenerCount(Mod_Tower::MODULE, 0);
  const core::DataListener other([] {});
  data.patch(Mod_Tower::GET_INFO, other);
  open();
  EXPECT_EQ(data.listenerCount(Mod_Tower::MODULE, 0), before + 2);
  tower()->close();
  EXPECT_EQ(data.listenerCount(Mod_Tower::MODULE, 0), before + 1);
  EXPECT_EQ(data.listenerCount(Mod_Tower::MODULE, 1), 0u);
  // Taken off with the same object it was added with, before that object goes out of scope.
  data.cancelPatch(Mod_Tower::GET_INFO, other);
}

}  // namespace
}  // namespace challenge::tower
