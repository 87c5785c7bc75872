/*
 * Drives the arena window from outside: taps and replies go in, and the tests read back request
 * bytes, shown texts and guard flags. The fixture fills the texts, ties the models to their
 * controllers and connects the client to a scripted server. A test usually starts with open, which
 * answers the window's info request and waits until the window is on the stage, since the layout
 * is read after that. Requests are then checked with sent and answered with reply, while
 * countdowns, slides and timeouts move when the test advances the manual clock.
 */
#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ArenaBodies.h"
#include "WindowFixture.h"
#include "activity/ActivitiesView.h"
#include "battle/view/SuperSportWarView.h"
#include "challenge/Mod_SuperSport.h"
#include "challenge/arena/RankRender.h"
#include "challenge/arena/RankWindow.h"
#include "challenge/arena/SuperPerson.h"
#include "challenge/arena/SuperSport.h"
#include "challenge/arena/SuperSportController.h"
#include "challenge/arena/SuperSportData.h"
#include "challenge/arena/SuperSportView.h"
#include "character/PlayerData.h"
#include "chat/ChatView.h"
#include "core/OperatorResult.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "mission/MissionController.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/paging/PageContainer.h"
#include "support/FakeGameServer.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "support/ReplyOrders.h"
#include "support/ServerExchange.h"
#include "ui/SymbolParts.h"

namespace challenge::arena {
namespace {

using Bytes = support::FakeGameServer::Bytes;
using testing::ArenaBody;

// Sixteen characters, the length of the player id at the front of the request bodies checked
// below.
constexpr const char* kOwn = "00000000000000a1";
constexpr std::int64_t kSettleMs = 5000;

// The arena window over the built stand-in movie, its requests and replies on a loopback
// connection to the scripted server, its countdowns on the manual clock.
class SuperSportViewTest : public shell::testing::WindowFixture {
 protected:
  SuperSportViewTest() {
    packMovie("arena");
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="1"><text><![CDATA[银币]]></text></Lang>
      <Lang id="2"><text><![CDATA[元宝]]></text></Lang>
      <Lang id="11"><text><![CDATA[声望]]></text></Lang>
      <Lang id="17"><text><![CDATA[确定]]></text></Lang>
      <Lang id="18"><text><![CDATA[取消]]></text></Lang>
      <Lang id="900"><text><![CDATA[清除需$<1>元宝]]></text></Lang>
      <Lang id="901"><text><![CDATA[花费$<1>清除冷却？]]></text></Lang>
      <Lang id="1301"><text><![CDATA[花费$<1>购买挑战？]]></text></Lang>
      <Lang id="2480"><text><![CDATA[挑战次数不足]]></text></Lang>
      <Lang id="3527"><text><![CDATA[购买次数已满]]></text></Lang>
      <Lang id="3530"><text><![CDATA[第$<1>名：]]></text></Lang>
    </Langs></Language>)"));
    auto services = core::View::Services{};
    // Tips are collected instead of drawn, so a test can tell a refusal with a tip from one with
    // an alert box.
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    // The amount is read at each call, so a test can change ingots while the window is open and
    // the next price check sees the new sum.
    services.playerAmounts = [this] { return core::View::PlayerAmounts{0, ingots, 0}; };
    view->setServices(std::move(services));
    ctrl.playerCtrl()->ownData->playerId = kOwn;
    // Tables and models are set up before the client connects, so no frame can arrive ahead of
    // them.
    data.registerTables();
    ctrl.superSportCtrl()->ownData = data.superSport();
    ctrl.missionCtrl()->ownData = data.mission();
    EXPECT_TRUE(support::connectClient(loop, data, game));
  }
  // Runs while the server, the loop and the view are still alive, so a window left open by a test
  // can still close in the normal way.
  ~SuperSportViewTest() override { arena()->close(); }

  std::shared_ptr<SuperSportView> arena() { return view->superSport(); }
  const std::shared_ptr<SuperSport>& layout() { return arena()->layout(); }
  // The casts are not checked: holder must be a container on the layout and name a text field
  // inside it.
  std::string text(const char* holder, const char* name) {
    return std::dynamic_pointer_cast<platform::TextField>(
               std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
                   layout()->getChild(holder))
                   ->getChildByName(name))
        ->text();
  }
  platform::DisplayObjectPtr part(const char* holder, const char* name) {
    return std::dynamic_pointer_cast<platform::DisplayObjectContainer>(layout()->getChild(holder))
        ->getChildByName(name);
  }
  // The movie of the ranking's page buttons.
  void loadPageButtons() {
    // Loading finishes through the loop, so the helper waits for the responder; the ranking tests
    // call it before the window opens.
    bool loaded = false;
    view->loadResources({"ToolBar"},
                        std::make_shared<core::LoadResponder>([&loaded] { loaded = true; }));
    ASSERT_TRUE(waitFor([&loaded] { return loaded; }));
  }
  // The ranks the ranking window's page shows, top row first.
  std::vector<std::string> shownRanks() {
    std::vector<std::string> ranks;
    // The last child of the item layer is the top row, so the children are walked from the end to
    // give the ranks in reading order.
    const auto& page = *layout()->rankWindow()->list()->itemLayer();
    for (int i = page.numChildren() - 1; i >= 0; --i) {
      const auto row =
          std::dynamic_pointer_cast<platform::DisplayObjectContainer>(page.getChildAt(i));
      ranks.push_back(
          std::dynamic_pointer_cast<platform::TextField>(row->getChildByName("_rank"))->text());
    }
    return ranks;
  }
  // A reply; returns once it is routed, its reader taking or refusing it.
  void reply(const core::ActionRecord&, int number, const Bytes& body) {
    // The count is taken before the send, so the wait ends on a frame routed after this point. The
    // record argument only documents the call; the number alone picks the reply.
    const std::uint64_t before = data.framesRouted();
    game.send(support::replyFrame(number, body));
    ASSERT_TRUE(waitFor([&] { return data.framesRouted() > before; }));
  }
  // Opens the window on an info of `count` opponents.
  void open(int cd, int left = 5, int price = 20, int count = 3, int reports = 0) {
    // Showing the window sends a request of 7 bytes, a bare header with no body. It is awaited and
    // cleared so that a test's own requests start from an empty buffer.
    arena()->show();
    ASSERT_TRUE(game.waitForBytes(loop, 7));
    game.clearReceived();
    ArenaBody body = ArenaBody().info(4, left, price, cd, kOwn).i32(count);
    // Fifteen zeros and one digit make a 16-character id, so count may be at most 10. The digit
    // later tells which opponent a card stands for.
    for (int i = 0; i < count; ++i) body.person("000000000000000" + std::to_string(i), "P", i, 1);
    body.i32(reports);
    // Each report gets its own text, L0, L1 and so on, so a replay request shows which row it came
    // from.
    for (int i = 0; i < reports; ++i)
      body.report(i % 2, "000000000000000b", 1, 6, "L" + std::to_string(i));
    reply(Mod_SuperSport::GET_INFO, 954, body.bytes());
    ASSERT_TRUE(waitFor([&] { return arena()->inStage(); }));
  }
  // The offsets in the returned body start after the 7-byte header: a 20-byte id field comes
  // first, so the value behind it is at index 20.
  Bytes sent(int number, std::size_t size) { return support::sentBody(loop, game, number, size); }
  // Cards are numbered as the layout holds them, the reverse of the order in the reply; an index
  // past the list throws.
  void pressCard(std::size_t i) { tap(ui::requirePart(*layout()->cards().at(i), "_btnTip")); }

  // The default covers the prices these tests ask for, 20 for a purchase and a few ingots for a
  // clearing; a test lowers it to see a refusal.
  std::uint32_t ingots = 100;
  support::FakeGameServer game;
};

// Pressing the button only sends a request, here with an empty body. The window waits for the
// reply, and a second press closes it again.
TEST_F(SuperSportViewTest, TheStripButtonOpensTheWindowOnlyAfterTheInfo) {
  view->activities()->onStartActivity(hud::FunctionType::PK);
  const Bytes request = sent(952, 0);
  EXPECT_TRUE(request.empty());
  EXPECT_FALSE(arena()->inStage());
  reply(Mod_SuperSport::GET_INFO, 954, ArenaBody().info(0, 5, 20, 0, kOwn).i32(0).i32(0).bytes());
  ASSERT_TRUE(waitFor([&] { return arena()->inStage(); }));
  // The reply carries rank 0 for the first place, and the notice line shows it as 1.
  EXPECT_EQ(layout()->noticeLine().substr(0, std::string("第1名：").size()), "第1名：");
  view->activities()->onStartActivity(hud::FunctionType::PK);
  EXPECT_FALSE(arena()->inStage());
}

// The price is one ingot for each started minute: 125 s is 2 minutes and 5 seconds, so 3; 120 s is
// exactly 2; 3700 s is 61 minutes and 40 seconds, so 62. The hours appear in the text only when
// there are some.
TEST_F(SuperSportViewTest, TheCoolDownCountsDownWithItsClearPrice) {
  struct Case {
    int seconds;
    const char* shown;
    int price;
  };
  for (const Case& c : {Case{125, "02:05", 3}, Case{120, "02:00", 2}, Case{3700, "01:01:40", 62}}) {
    SCOPED_TRACE(c.seconds);
    open(c.seconds);
    EXPECT_EQ(text("_SportPerson", "_CDTimeText"), c.shown);
    EXPECT_EQ(layout()->clearPrice(), c.price) << "priced from the moment it is set";
    arena()->close();
    game.clearReceived();
    // Each round sends the same info request again, so the clock first moves past the repeat
    // guard.
    loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  }
  open(125);
  loop.advance(SuperSport::TICK_MS);
  EXPECT_EQ(text("_SportPerson", "_CDTimeText"), "02:04");
  // 124 s is still more than two minutes, so the price has not dropped yet.
  EXPECT_EQ(layout()->clearPrice(), 3);
  // Sets the countdown to one second, to reach its end without running through two minutes of
  // ticks.
  layout()->getClearTimer(1);
  loop.advance(SuperSport::TICK_MS);
  EXPECT_EQ(text("_SportPerson", "_CDTimeText"), "00:00");
  // Zero stays on show for one tick. The tick after it hides the display and takes the price to 0.
  EXPECT_TRUE(part("_SportPerson", "_CDTime")->visible());
  loop.advance(SuperSport::TICK_MS);
  EXPECT_FALSE(part("_SportPerson", "_CDTime")->visible());
  EXPECT_EQ(layout()->clearPrice(), 0);
}

// One press leads to two requests: after the confirmation the clearing goes out, and its success
// reply sends the challenge without another tap. The guard is already up while the clearing is
// under way.
TEST_F(SuperSportViewTest, ACardDuringACoolDownClearsItFirstThenChallenges) {
  open(90);
  // 90 s is a minute and a half, and the started minute counts in full.
  ASSERT_EQ(layout()->clearPrice(), 2);
  pressCard(0);
  EXPECT_EQ(alertText(), "花费2元宝清除冷却？");
  answerAlert("_yes");
  EXPECT_TRUE(arena()->battleGuard());
  // Request 961 serves two purposes, told apart by the byte after the id: 0 clears the cool-down,
  // 1 buys a challenge.
  EXPECT_EQ(sent(961, 21)[20], 0) << "clear";
  reply(Mod_SuperSport::CLEAR_CD_SUC, 970, {});
  const Bytes challenge = sent(955, 24);
  // Three opponents were sent with ids ending in 0, 1 and 2, so card 0 is the one ending in 2.
  EXPECT_EQ(std::string(challenge.begin(), challenge.begin() + 16), "0000000000000002")
      << "the list holds the opponents reversed";
  EXPECT_EQ(challenge[20], 1);
  EXPECT_TRUE(arena()->startChallenging);
  pressCard(1);
  // The clock runs on past the repeat guard before the buffer is checked, with the first challenge
  // still unanswered.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  EXPECT_TRUE(game.received().empty()) << "a second press while a challenge is out";

  // The server refuses: the window is free again.
  arena()->refused();
  EXPECT_FALSE(arena()->battleGuard());
  EXPECT_FALSE(arena()->startChallenging);
}

// A purchase is checked before its box appears, so at 19 ingots for a price of 20 there is a tip
// and no box. An exact 20 is enough.
TEST_F(SuperSportViewTest, SpendsCheckTheIngotsFirst) {
  ingots = 19;
  open(0);
  tap(part("_SportPerson", "_addChallenge"));
  EXPECT_EQ(alertText(), "(no box)");
  EXPECT_FALSE(tips.empty());
  ingots = 20;
  tap(part("_SportPerson", "_addChallenge"));
  EXPECT_EQ(alertText(), "花费20元宝购买挑战？");
  answerAlert("_yes");
  EXPECT_EQ(sent(961, 21)[20], 1) << "buy";

  ingots = 1;
  // 90 s costs 2 ingots and the player has 1. Here the box still comes up, and the sum is checked
  // after the yes.
  layout()->getClearTimer(90);
  pressCard(0);
  answerAlert("_yes");
  EXPECT_FALSE(arena()->battleGuard()) << "no guard when the ingots do not cover the clearing";
}

// Covers how the battle guard comes down again: it never goes up without a challenge left, a
// refusal lifts it, and so does the end of the wait for a report.
TEST_F(SuperSportViewTest, ANoChallengeLeftPressSendsNothingAndARefusalFrees) {
  open(0, 0);
  pressCard(0);
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("挑战次数不足"), std::string::npos);
  EXPECT_FALSE(arena()->battleGuard());

  // Gives one challenge directly on the layout, so the next press passes the check that has just
  // failed.
  layout()->getChallengeNum(1);
  pressCard(0);
  sent(955, 24);
  EXPECT_TRUE(arena()->battleGuard());
  arena()->refused();
  EXPECT_FALSE(arena()->battleGuard());
  // The next press repeats the same challenge, which the repeat guard would otherwise hold back.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  pressCard(0);
  sent(955, 24);
  loop.advance(SuperSportView::REPORT_WAIT_MS);
  EXPECT_FALSE(arena()->battleGuard()) << "no report within 30 s";
}

// No card was pressed, so no challenge is waiting when the battle report comes in, and the
// launcher keeps no war data.
TEST_F(SuperSportViewTest, OnlyAnAwaitedReportGoesToTheBattleLauncher) {
  open(0);
  const auto launcher = view->superSportWar();
  reply(mission::Mod_Mission::Fight_Monster, 401, {});
  EXPECT_FALSE(launcher->warData);
}

// Both views share the popup layer, where a higher child index lies in front. The chat opens first
// and so starts behind the window; after the battle the window has to come back underneath it.
TEST_F(SuperSportViewTest, TheWindowComingBackAfterABattleLeavesTheChatPanelOnTop) {
  packMovie("chat");
  ASSERT_TRUE(loadResources({"Chat"}));
  view->chat()->show();
  const auto panel = view->chat()->content();
  const auto depth = [&](const platform::DisplayObjectPtr& object) {
    return popup().getChildIndex(object);
  };
  open(0);
  const auto window = layout()->content();
  ASSERT_LT(depth(panel), depth(window));
  pressCard(0);
  sent(955, 24);
  reply(mission::Mod_Mission::Fight_Monster, 401, {});
  // The battle took the window off the layer; its end adds it again.
  popup().closeView(*arena());
  ASSERT_FALSE(arena()->inStage());
  // Ending the battle puts the window back on the stage and also releases the guard raised by the
  // press.
  view->superSportWar()->onClose(true);
  ASSERT_TRUE(arena()->inStage());
  EXPECT_GT(depth(panel), depth(window));
  EXPECT_FALSE(arena()->battleGuard());
}

// The second row is tapped because its text, L1, differs from the first row's, which proves that
// the replay takes the fields of its own row.
TEST_F(SuperSportViewTest, ReportRowsFollowTheListAndReplayTheirStoredFields) {
  open(0, 5, 20, 3, 3);
  EXPECT_TRUE(part("_SportReport", "_Report0")->visible());
  EXPECT_TRUE(part("_SportReport", "_Report1")->visible());
  tap(std::dynamic_pointer_cast<platform::DisplayObjectContainer>(part("_SportReport", "_Report1"))
          ->getChildByName("_btnLink"));
  const Bytes replay = sent(966, 408);
  EXPECT_EQ(std::string(replay.begin(), replay.begin() + 16), kOwn);
  // The id field fills bytes 0 to 19, the first stored text starts at 20 and the second 128 bytes
  // later, at 148.
  EXPECT_EQ(std::string(replay.begin() + 20, replay.begin() + 22), "L1");
  EXPECT_EQ(std::string(replay.begin() + 148, replay.begin() + 153), "d1_d2");
  EXPECT_TRUE(arena()->battleGuard());

  auto one = ArenaBody().info(4, 5, 20, 0, kOwn).i32(0).i32(1).report(0, "0", 0, 4).bytes();
  // A new info reply while the window is open redraws the rows in place. With one report left, the
  // second row must be hidden, not keep its old text.
  reply(Mod_SuperSport::GET_INFO, 954, one);
  EXPECT_TRUE(part("_SportReport", "_Report0")->visible());
  EXPECT_FALSE(part("_SportReport", "_Report1")->visible());
}

// There are five slots, so with seven cards the first two start outside: card 2 takes slot 0 and
// card 6 takes slot 4. At that end there is only something to slide to on the _pre side.
TEST_F(SuperSportViewTest, SevenOpponentsShowTheLastFiveAndSlideToTheFirst) {
  open(0, 5, 20, 7);
  const auto& cards = layout()->cards();
  ASSERT_EQ(cards.size(), 7u);
  EXPECT_EQ(cards[2]->x(), SuperSport::slotX(0));
  EXPECT_EQ(cards[6]->x(), SuperSport::slotX(4));
  EXPECT_TRUE(part("_SportPerson", "_pre")->visible());
  EXPECT_FALSE(part("_SportPerson", "_next")->visible());
  tap(part("_SportPerson", "_pre"));
  // Time for 34 ticks, 17 for each of the two hidden cards; at seven pixels a tick that allows 238
  // pixels of travel.
  loop.advance(17 * SuperPerson::SLIDE_MS * 2);
  EXPECT_EQ(cards[0]->x(), SuperSport::slotX(0));
  // The slide state returns to 0 once the card has arrived.
  EXPECT_EQ(cards[0]->playType, 0);
  EXPECT_TRUE(part("_SportPerson", "_next")->visible());
}

TEST_F(SuperSportViewTest, EachOfFiveCardsShowsWholeInsideTheStripsMask) {
  open(0, 5, 20, 5);
  const auto& cards = layout()->cards();
  ASSERT_EQ(cards.size(), 5u);
  const auto box = cards[0]->content()->parent();
  ASSERT_TRUE(box && box->mask());
  // Mask and cards are both measured in the coordinates of the cards' parent, so the rectangles
  // can be compared directly.
  const platform::Rectangle seen = box->mask()->getBounds(box.get());
  for (std::size_t i = 0; i < cards.size(); ++i) {
    const platform::Rectangle card = cards[i]->content()->getBounds(box.get());
    EXPECT_TRUE(seen.containsRect(card))
        << "card " << i << " spans x " << card.x << " to " << card.x + card.width;
  }
}

TEST_F(SuperSportViewTest, ACardTellsItsRewardsAndSlidesSevenPixelsATick) {
  open(0);
  SuperPerson& card = *layout()->cards().at(0);
  const std::string reward = card.rewardText()->text();
  EXPECT_NE(reward.find("300银币,5声望"), std::string::npos) << reward;
  EXPECT_NE(reward.find("100银币,1声望"), std::string::npos) << reward;
  // The way from 446 to -30 is 476 pixels, exactly 68 ticks of seven. After 67 ticks the card is
  // at -23 and still sliding; the 68th brings it to its target and ends the slide.
  card.setX(446);
  card.getPersonLive(-30);
  card.mcStart();
  loop.advance(67 * SuperPerson::SLIDE_MS);
  EXPECT_EQ(card.x(), 446 - 67 * 7);
  EXPECT_EQ(card.playType, SuperPerson::PLAY_SLIDE);
  loop.advance(SuperPerson::SLIDE_MS);
  EXPECT_EQ(card.x(), -30);
  EXPECT_EQ(card.playType, 0);
  // Forces the slide state at the target. One more step of seven would take the card to -37, so
  // the tick has to check the position before it moves.
  card.playType = SuperPerson::PLAY_SLIDE;
  card.mcStart();
  loop.advance(SuperPerson::SLIDE_MS);
  EXPECT_EQ(card.x(), -30) << "a card at its target stays";
}

// Follows one window through rankings of 12, 200 and 7 rows. With five rows to a page these make
// 3, 40 and 2 pages, while the same five row objects are filled again and again.
TEST_F(SuperSportViewTest, TheRankingPagesOnePageOfRowsAndARowAsksForItsPlayer) {
  loadPageButtons();
  open(0);
  tap(layout()->getChild("_viewRank"));
  EXPECT_EQ(sent(964, 0).size(), 0u);
  const auto ranking = [](int count) {
    ArenaBody body = ArenaBody().guid(kOwn).i32(count);
    for (int i = 0; i < count; ++i) {
      // Thirteen zeros and 100 + i make a 16-character id, so an id tells the row's index: index
      // 11 ends in 111.
      body.rankRow(i, "0000000000000" + std::to_string(100 + i), 4, 0, 0, 0);
    }
    return body.bytes();
  };
  reply(Mod_SuperSport::GET_RANK_LIST, 965, ranking(12));
  const auto& window = layout()->rankWindow();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->content()->parent());
  const auto& list = *window->list();
  EXPECT_EQ(list.pageCount(), 3);
  ASSERT_EQ(window->rows().size(), 5u);
  EXPECT_EQ(std::dynamic_pointer_cast<platform::MovieClip>(
                window->rows()[0]->content()->getChildByName("_sex"))
                ->currentFrame(),
            2);
  EXPECT_EQ(shownRanks(), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // A copy of the row pointers, so the later comparison shows that the objects are the same, not
  // merely equal in content.
  const std::vector<std::shared_ptr<RankRender>> pool = window->rows();
  window->list()->setPageIndex(2);
  EXPECT_EQ(shownRanks(), (std::vector<std::string>{"11", "12"}));
  // Second row of the third page: index 2 * 5 + 1 = 11, which is the player whose id ends in 111.
  tap(window->rows()[1]->content());
  const Bytes lookup = sent(107, 24);
  EXPECT_EQ(std::string(lookup.begin(), lookup.begin() + 16), "0000000000000111");

  // The longest ranking still keeps one page of rows; its last page shows the last ranks.
  reply(Mod_SuperSport::GET_RANK_LIST, 965,
        ranking(static_cast<int>(SuperSportData::MAX_RANK_NUM)));
  EXPECT_EQ(list.pageCount(), 40);
  window->list()->setPageIndex(39);
  EXPECT_EQ(shownRanks(), (std::vector<std::string>{"196", "197", "198", "199", "200"}));
  EXPECT_EQ(window->rows(), pool) << "the page reuses its rows";
  // A shorter ranking takes a page past its end back to its last page.
  reply(Mod_SuperSport::GET_RANK_LIST, 965, ranking(7));
  // The window was on page index 39. Seven rows fill two pages, so the index falls to 1.
  EXPECT_EQ(list.pageIndex(), 1);
  EXPECT_EQ(shownRanks(), (std::vector<std::string>{"6", "7"}));
  window->clear();
  EXPECT_TRUE(window->rows().empty());
  EXPECT_EQ(list.itemLayer()->numChildren(), 0);
}

// Whatever the order of a ranking over the cap, the window keeps the best ranks, from the
// best, and its first page shows ranks 1 to 5.
TEST_F(SuperSportViewTest, ARankingOverTheCapKeepsTheBestRanksInAnyReplyOrder) {
  loadPageButtons();
  open(0);
  tap(layout()->getChild("_viewRank"));
  // A hundred rows more than the model keeps, so any order that puts good ranks late would lose
  // them if the reader simply took the first rows.
  const int count = static_cast<int>(SuperSportData::MAX_RANK_NUM) + 100;
  for (const auto& order : support::replyOrders()) {
    ArenaBody body = ArenaBody().guid(kOwn).i32(count);
    for (const int n : order.numbers(count)) {
      // Ranks travel from 0, so number n is written as n - 1 and must come back as n.
      body.rankRow(n - 1, "0000000000" + std::to_string(100000 + n), 4, 0, 0, 0);
    }
    reply(Mod_SuperSport::GET_RANK_LIST, 965, body.bytes());
    const auto& kept = data.superSport()->rankList();
    ASSERT_EQ(kept.size(), SuperSportData::MAX_RANK_NUM) << order.name;
    // Checking rank against position proves three things at once: ascending order, no gap and no
    // duplicate.
    for (std::size_t i = 0; i < kept.size(); ++i) {
      ASSERT_EQ(kept[i]->rank, static_cast<int>(i) + 1) << order.name;
    }
    const auto& window = layout()->rankWindow();
    ASSERT_TRUE(window);
    window->list()->setPageIndex(0);
    EXPECT_EQ(shownRanks(), (std::vector<std::string>{"1", "2", "3", "4", "5"})) << order.name;
  }
}

TEST_F(SuperSportViewTest, ClosingLeavesNothingBehindAndALateInfoOpensNoWindow) {
  open(0);
  arena()->close();
  // The money blinks and the tips run out; the layout and its timers stay for the run, and a
  // second opening adds nothing to them.
  loop.advance(kSettleMs);
  // Taken after a first opening and closing, so that what the layout creates once is part of the
  // baseline and only growth from the second opening counts.
  const support::Leftovers before = support::leftovers(*stage);
  const std::size_t infoListeners = data.listenerCount(Mod_SuperSport::MODULE, 0);
  open(0);
  pressCard(0);
  sent(955, 24);
  // Closed with a challenge still unanswered; the guard must not outlive the window.
  arena()->close();
  loop.advance(kSettleMs);
  EXPECT_EQ(support::leftovers(*stage), before);
  EXPECT_EQ(data.listenerCount(Mod_SuperSport::MODULE, 0), infoListeners);
  EXPECT_FALSE(arena()->battleGuard());
  // The window is closed, so nobody waits for this info. The model still takes it, and rank 0 on
  // the wire is stored as 1.
  reply(Mod_SuperSport::GET_INFO, 954, ArenaBody().info(0, 5, 20, 0, kOwn).i32(0).i32(0).bytes());
  EXPECT_FALSE(arena()->inStage());
  EXPECT_EQ(data.superSport()->rank, 1) << "the model still follows";
}

}  // namespace
}  // namespace challenge::arena
