/*
 * Tests the strip of activity buttons beside the toolbar, from opening a key to claiming the gift
 * behind it. Keys, effect records and buttons are kept apart: a call made while the strip is away
 * is remembered and becomes visible at a later showing or update. Gift replies from a scripted
 * loopback server add buttons and countdowns, and taps open windows or send claims. Layout tests
 * check positions against the stage width, and the manual loop clock drives the countdown.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GiftBody.h"
#include "HudFixture.h"
#include "activity/Activities.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesView.h"
#include "activity/ActivityDownTimer.h"
#include "activity/GiftData.h"
#include "activity/HuoDongType.h"
#include "activity/Mod_Gift.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "formation/DanTiaoController.h"
#include "formation/DantTiaoType.h"
#include "formation/dantiao/DanTiaoView.h"
#include "hud/FunctionType.h"
#include "hud/toolbar/ToolbarView.h"
#include "items/GiftType.h"
#include "launcher/Config.h"
#include "mission/Mod_Mission.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "support/Tap.h"

namespace activity {
namespace {

using hud::FunctionType;
using test::GiftBody;

// The activity strip over the built stand-in movies, its toolbar holder on the stage, the
// tables bound on a loopback connection to the scripted server, the duel window's movie and
// tables for the duel button, and gift packs of the strip's pack types.
class ActivitiesViewTest : public shell::testing::HudFixture {
 protected:
  // Movies and tables have to be ready before a test shows the strip or taps the duel button. The
  // three gift packs have the ids 20, 40 and 100, which the gift tests push.
  ActivitiesViewTest() {
    for (const char* stem : {"activities", "button_effect", "activities_gift", "chongwudantiao"})
      packMovie(stem);
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><HuoDongs><HuoDong id="18" name="宠物战"/></HuoDongs><DanTiaos/>)"
        R"(<GiftPacks><GiftPack id="20" type="2"/><GiftPack id="40" type="4"/>)"
        R"(<GiftPack id="100" type="10"/></GiftPacks></Config>)");
    HuoDongType::init();
    formation::DantTiaoType::init();
    items::GiftType::init();
    core::LangManager::init(
        platform::Xml::parse(R"(<Language><Langs><Lang id="1015"><text>点击领取</text></Lang>)"
                             R"(<Lang id="1012"><text>日常俸禄</text></Lang></Langs></Language>)"));
    for (const int module :
         {character::Mod_Player::MODULE, mission::Mod_Mission::MODULE, Mod_Gift::MODULE}) {
      // Pushed gift and reward replies reach the data object through these bindings.
      core::Mod::Modules().at(module).bind(data);
    }
    // The two controllers get their models by hand, from the same data object that the replies
    // change.
    ctrl.danTiaoCtrl()->ownData = data.danTiao();
    ctrl.playerCtrl()->ownData = data.player();
    // The strip's buttons hang below the toolbar's content, so without this they would not be on
    // the stage and a tap at their centre would miss them.
    stage->addChild(view->toolbar()->content());
  }
  // Closes the duel window while the view of the base fixture still exists.
  ~ActivitiesViewTest() override { view->dantiao()->close(); }

  std::shared_ptr<ActivitiesView> strip() { return view->activities(); }
  void show() { showWindow(*strip()); }
  // Positions are relative to the button holder, so the first slot is at 0 whatever the width of
  // the stage.
  double buttonX(const char* type) { return strip()->button(type)->x(); }
  double buttonY(const char* type) { return strip()->button(type)->y(); }
  void pushGifts(const GiftBody& body) {
    support::pushReply(loop, data, game, Mod_Gift::GIF_UPDATE, body.bytes());
  }
  // The key must already have an entry, since the result is dereferenced without a check.
  std::shared_ptr<ActivityDownTimer> countdown(const char* type) {
    return strip()->layout()->entry(type)->downTimer;
  }
  static std::shared_ptr<platform::TextField> countdownText(const ActivityDownTimer& timer) {
    return std::dynamic_pointer_cast<platform::TextField>(timer.getChild("_DownTimer"));
  }
};

TEST_F(ActivitiesViewTest, EachOpenedStripKeyGetsOneButtonInOpeningOrder) {
  // Opened before the strip stands: remembered, built at the showing.
  strip()->openActivity(FunctionType::DanTiao);
  strip()->openActivity(FunctionType::FamilyWar);  // not a strip key
  strip()->openActivity(FunctionType::BossWar);
  strip()->openActivity(FunctionType::DanTiao);
  // No button exists before the first showing, although the keys are already recorded.
  EXPECT_FALSE(strip()->button(FunctionType::DanTiao));
  show();
  ASSERT_TRUE(strip()->button(FunctionType::DanTiao));
  ASSERT_TRUE(strip()->button(FunctionType::BossWar));
  EXPECT_FALSE(strip()->button(FunctionType::FamilyWar));
  // A known key that does not belong on the strip still counts as opened; it just gets no button.
  EXPECT_TRUE(strip()->hasActivity(FunctionType::FamilyWar));
  const auto holder = strip()->button(FunctionType::DanTiao)->parent();
  // Four calls leave two buttons: FamilyWar has no place here and the second DanTiao call adds
  // nothing.
  EXPECT_EQ(holder->numChildren(), 2);
  EXPECT_EQ(holder->parent(), view->toolbar()->content());
  EXPECT_EQ(buttonX(FunctionType::DanTiao), 0);
  EXPECT_EQ(buttonX(FunctionType::BossWar), ActivitiesView::SLOT_WIDTH);

  // Opened while shown: the button comes at once; a removed one leaves no gap.
  strip()->openActivity(FunctionType::Calendar);
  ASSERT_TRUE(strip()->button(FunctionType::Calendar));
  EXPECT_EQ(buttonX(FunctionType::Calendar), 2 * ActivitiesView::SLOT_WIDTH);
  strip()->removeActivity(FunctionType::BossWar);
  EXPECT_FALSE(strip()->button(FunctionType::BossWar));
  EXPECT_EQ(holder->numChildren(), 2);
  // The calendar moves from slot 2 to slot 1 when BossWar goes.
  EXPECT_EQ(buttonX(FunctionType::Calendar), ActivitiesView::SLOT_WIDTH);

  // Closed and shown again: the same buttons, no copies.
  strip()->close();
  EXPECT_FALSE(strip()->inStage());
  show();
  EXPECT_EQ(holder->numChildren(), 2);
}

TEST_F(ActivitiesViewTest, ATapOnTheDuelButtonOpensAndClosesTheDuelWindow) {
  strip()->openActivity(FunctionType::DanTiao);
  // Switches the glow on before the showing, so that the tap has something to clear.
  strip()->visibleBtnEffect(FunctionType::DanTiao, "", true);
  show();
  const auto button = strip()->button(FunctionType::DanTiao);
  ASSERT_TRUE(button);
  support::tapCentre(*stage, *button);
  ASSERT_TRUE(waitFor([&] { return view->dantiao()->inStage(); }));
  // Opening the window by its button also puts that button's glow out.
  EXPECT_FALSE(strip()->highlighted(FunctionType::DanTiao));
  support::tapCentre(*stage, *button);
  EXPECT_FALSE(view->dantiao()->inStage());
}

TEST_F(ActivitiesViewTest, TheStripFollowsTheStageWidthAndFillsRowsOfItsSlots) {
  show();
  for (const char* key : ActivitiesView::SHOW_LIST) strip()->openActivity(key);
  struct Case {
    int width;
    double x;
    int perRow;
  };
  // Up to a width of 1280 the strip stands 217 to the left of the right edge, as in 800 - 217 =
  // 583. From there on it stays at 1063, so 1600 gives the same place and the same eight buttons
  // per row.
  for (const Case& c :
       {Case{800, 583, 5}, Case{1000, 783, 7}, Case{1280, 1063, 8}, Case{1600, 1063, 8}}) {
    SCOPED_TRACE(c.width);
    stage->setStageSize(c.width, 600);
    strip()->reposition();
    EXPECT_EQ(strip()->layout()->content()->x(), c.x);
    std::vector<int> rows(3, 0);
    for (const char* key : ActivitiesView::SHOW_LIST) {
      // Dividing y by the slot height gives the row index. Three counters are enough, because the
      // narrowest case puts twelve buttons into rows of five.
      rows[static_cast<std::size_t>(buttonY(key) / ActivitiesView::SLOT_HEIGHT)]++;
    }
    EXPECT_EQ(rows[0], c.perRow);
  }
  // Back at 800 wide there are five buttons per row, which the positions below are based on.
  stage->setStageSize(800, 480);
  strip()->reposition();
  // Keys outside the sort list first, in opening order; then the scanned ones without effect
  // records; the calendar, which has one, last.
  EXPECT_EQ(buttonX(FunctionType::VipGift), 0);
  EXPECT_EQ(buttonX(FunctionType::RankingGift), ActivitiesView::SLOT_WIDTH);
  EXPECT_EQ(buttonX(FunctionType::ChessGift), 2 * ActivitiesView::SLOT_WIDTH);
  EXPECT_EQ(buttonX(FunctionType::DragonKing), 3 * ActivitiesView::SLOT_WIDTH);
  // The calendar is the last of twelve: index 11 is row 2, column 1 with five per row.
  EXPECT_EQ(buttonX(FunctionType::Calendar), ActivitiesView::SLOT_WIDTH);
  EXPECT_EQ(buttonY(FunctionType::Calendar), 2 * ActivitiesView::SLOT_HEIGHT);
  std::vector<int> rows(3, 0);
  for (const char* key : ActivitiesView::SHOW_LIST) {
    rows[static_cast<std::size_t>(buttonY(key) / ActivitiesView::SLOT_HEIGHT)]++;
  }
  EXPECT_EQ(rows, (std::vector<int>{5, 5, 2}));
  // A key with an effect record, even one that is off, goes behind those without.
  strip()->visibleBtnEffect(FunctionType::DragonKing, "", false);
  strip()->removeActivity(FunctionType::LoginGift);
  // Removing LoginGift leaves eleven keys. DragonKing, now behind those without a record, has
  // index 9, which is row 1, column 4; the calendar follows at index 10, the start of row 2.
  EXPECT_EQ(buttonX(FunctionType::DragonKing), 4 * ActivitiesView::SLOT_WIDTH);
  EXPECT_EQ(buttonY(FunctionType::DragonKing), ActivitiesView::SLOT_HEIGHT);
  EXPECT_EQ(buttonX(FunctionType::Calendar), 0);
}

// The calendar and Dragon both glow on their own buttons, but Dragon alone counts for hasEffing
// and the toolbar.
TEST_F(ActivitiesViewTest, OnlyAWindowKeysGlowLightsTheToolbarsActivitiesButton) {
  show();
  strip()->openActivity(FunctionType::Calendar);
  strip()->openActivity(FunctionType::Dragon);
  strip()->visibleBtnEffect(FunctionType::Calendar, "", true);
  EXPECT_TRUE(strip()->highlighted(FunctionType::Calendar));
  EXPECT_FALSE(strip()->hasEffing());
  EXPECT_FALSE(view->toolbar()->activitiesBtnEff());
  strip()->visibleBtnEffect(FunctionType::Dragon, "", true);
  EXPECT_TRUE(strip()->hasEffing());
  EXPECT_TRUE(view->toolbar()->activitiesBtnEff());
  // The glow is also stored with the key's data, apart from the clip on the button.
  EXPECT_TRUE(strip()->addActivityData()->at(FunctionType::Dragon).hasEff);
  // Removing the key puts the toolbar's glow out, as an effect-off call does.
  strip()->removeActivity(FunctionType::Dragon);
  EXPECT_FALSE(view->toolbar()->activitiesBtnEff());
  // The glow clip stands on the button.
  const auto glow = strip()->layout()->entry(FunctionType::Calendar)->buttonEffect;
  ASSERT_TRUE(glow);
  // The clip has to be a child of its button to move along when the strip is laid out again.
  EXPECT_EQ(glow->parent().get(), strip()->button(FunctionType::Calendar).get());
  EXPECT_TRUE(glow->visible());
}

TEST_F(ActivitiesViewTest, CallsWhileTheStripIsAwayWaitForTheNextRefresh) {
  // Opened and removed before the first showing: no button.
  strip()->openActivity(FunctionType::BossWar);
  strip()->removeActivity(FunctionType::BossWar);
  // An unknown key is not even remembered, unlike FamilyWar in the first test.
  strip()->openActivity("NoSuchKey");
  show();
  EXPECT_FALSE(strip()->button(FunctionType::BossWar));
  EXPECT_FALSE(strip()->hasActivity("NoSuchKey"));

  // Away in a mission: the addition and the effect wait; a removal acts at once.
  strip()->openActivity(FunctionType::Calendar);
  strip()->close();
  strip()->openActivity(FunctionType::MengYan, false);
  strip()->visibleBtnEffect(FunctionType::Calendar, "", true);
  strip()->removeActivity(FunctionType::Calendar);
  EXPECT_FALSE(strip()->hasActivity(FunctionType::Calendar));
  // The new key has no layout entry until update is called, even though it was opened before.
  EXPECT_FALSE(strip()->layout()->entry(FunctionType::MengYan));
  strip()->update();
  EXPECT_TRUE(strip()->layout()->entry(FunctionType::MengYan));
  // The calendar was removed before the refresh, yet its effect is on: effect records do not go
  // away with the key.
  EXPECT_TRUE(strip()->layout()->effectOn(FunctionType::Calendar));

  // Re-opened: no glow until the next effect call, though its records stay.
  show();
  strip()->visibleBtnEffect(FunctionType::MengYan, "", true);
  // With the strip on stage the effect call builds the clip immediately.
  ASSERT_TRUE(strip()->layout()->entry(FunctionType::MengYan)->buttonEffect);
  strip()->removeActivity(FunctionType::MengYan);
  strip()->openActivity(FunctionType::MengYan);
  EXPECT_TRUE(strip()->highlighted(FunctionType::MengYan));
  // Removing the key dropped its entry and clip. The new entry starts without a clip although the
  // record still says highlighted.
  EXPECT_FALSE(strip()->layout()->entry(FunctionType::MengYan)->buttonEffect);
}

TEST_F(ActivitiesViewTest, TheNewHandCountdownRunsOnTheLoopClockAndBlinksAtTheEnd) {
  show();
  // 3600 seconds show as "01:00:00"; once less than an hour is left, the hours disappear and the
  // text is "59:59".
  pushGifts(GiftBody::newHand(20, 3600));
  const auto timer = countdown(FunctionType::NewHandGift);
  ASSERT_TRUE(timer);
  EXPECT_EQ(countdownText(*timer)->text(), "01:00:00");
  EXPECT_FALSE(strip()->highlighted(FunctionType::NewHandGift));
  loop.advance(1000);
  EXPECT_EQ(countdownText(*timer)->text(), "59:59");
  // A late tick shows the true time left.
  loop.advance(3'598'500);
  EXPECT_EQ(countdownText(*timer)->text(), "00:01");
  // Now 3,600,500 ms have passed, so the countdown is over: the claim text replaces the time and
  // the button begins to glow.
  loop.advance(1000);
  EXPECT_EQ(countdownText(*timer)->text(), "点击领取");
  EXPECT_EQ(countdownText(*timer)->getTextFormat(0, 1).color, 0x00FFFFu);
  EXPECT_TRUE(strip()->highlighted(FunctionType::NewHandGift));
  loop.advance(1000);
  // The text swaps between two colours once a second, so the third check finds the first colour
  // again.
  EXPECT_EQ(countdownText(*timer)->getTextFormat(0, 1).color, 0xFF0000u);
  loop.advance(1000);
  EXPECT_EQ(countdownText(*timer)->getTextFormat(0, 1).color, 0x00FFFFu);
  // The server's -1 takes the button and its countdown away.
  pushGifts(GiftBody::newHand(-1, 0));
  EXPECT_FALSE(strip()->button(FunctionType::NewHandGift));
  // The gift leaves the model as well as the strip.
  EXPECT_TRUE(data.gift()->giftList().empty());
}

TEST_F(ActivitiesViewTest, AClaimSendsTheGiftAndShowsTheRewardWindowOnTheRewardReply) {
  show();
  // Pack 40 has type 4 in the table, which puts it behind the DailySalary button, and that button
  // glows from the start.
  pushGifts(GiftBody::list(GiftData::GIFT_PACK_FRESH_TIME, {40}));
  ASSERT_TRUE(strip()->button(FunctionType::DailySalary));
  EXPECT_TRUE(strip()->highlighted(FunctionType::DailySalary));
  int others = 0;
  // A second listener on the same reply shows that the claim's own listener neither blocks others
  // nor takes them along when it stops listening.
  const core::DataListener other([&others] { ++others; });
  data.patch(mission::Mod_Mission::SHOW_REWARD, other);

  support::tapCentre(*stage, *strip()->button(FunctionType::DailySalary));
  // The button goes at once, before any reply.
  EXPECT_FALSE(strip()->button(FunctionType::DailySalary));
  EXPECT_TRUE(data.gift()->giftList().empty());
  // The claim body is a 4-byte gift id and one byte, 5 in total, and the frame adds 7.
  const auto sent = support::sentBodies(loop, game, 234, 7 + 5);
  ASSERT_EQ(sent.size(), 1u);
  platform::ByteArray body = sent[0];
  EXPECT_EQ(body.length(), 5u);
  // The id sent is that of the pack, 40, and not its type, 4.
  EXPECT_EQ(body.readInt(), 40);
  EXPECT_EQ(body.readByte(), 0);

  GiftBody reward;
  reward.i32(40).i8(1).i32(1).i32(500);
  support::pushReply(loop, data, game, mission::Mod_Mission::SHOW_REWARD, reward.bytes());
  ASSERT_TRUE(waitFor([&] { return view->activitiesGiftWin()->inStage(); }));
  // The window's title comes from the language table and matches the gift that was claimed.
  EXPECT_EQ(view->activitiesGiftWin()->title(), "日常俸禄");
  EXPECT_EQ(view->activitiesGiftWin()->data.size(), 1u);
  EXPECT_EQ(others, 1);
  // The claim listened once: a later reward leaves the window alone.
  view->activitiesGiftWin()->close();
  // The same reply is sent again; the count of 2 proves it arrived while the window stayed closed.
  support::pushReply(loop, data, game, mission::Mod_Mission::SHOW_REWARD, reward.bytes());
  EXPECT_FALSE(view->activitiesGiftWin()->inStage());
  EXPECT_EQ(others, 2);
  // The listener's lambda refers to a local counter, so it has to be unregistered before the test
  // returns.
  data.cancelPatch(mission::Mod_Mission::SHOW_REWARD, other);
}

TEST_F(ActivitiesViewTest, AClaimThatIsNotSentPutsTheGiftAndItsButtonBack) {
  show();
  pushGifts(GiftBody::list(GiftData::GIFT_PACK_VIP, {100}));
  ASSERT_TRUE(strip()->button(FunctionType::VipGift));
  data.close();
  // Waiting until the server sees the close makes certain that the connection is down before the
  // tap.
  ASSERT_TRUE(game.waitForPeerClose(loop));
  support::tapCentre(*stage, *strip()->button(FunctionType::VipGift));
  // A claim normally removes the gift and its button before any reply comes, so a failed send has
  // to restore both.
  EXPECT_TRUE(strip()->button(FunctionType::VipGift));
  ASSERT_EQ(data.gift()->giftList().size(), 1u);
  EXPECT_EQ(data.gift()->giftList()[0]->id, 100);
}

}  // namespace
}  // namespace activity
