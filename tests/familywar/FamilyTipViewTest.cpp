/*
 * Drives the war tip end to end: a loopback push 158 fills the war model, the tip is shown, and
 * the tests read its parts or click its one button. What comes back is observed in two places, the
 * requests the server has received and the listener counts of the shared data object. Time moves
 * through the fixture's loop, so countdown ticks and the repeat guard are checked to the
 * millisecond. A state has to be pushed before the tip is shown, because the tip takes its values
 * from the model when it opens.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "familywar/FamilyTipView.h"
#include "familywar/FamilyWarActivityEnum.h"
#include "familywar/FamilyWarBettingView.h"
#include "familywar/FamilyWarController.h"
#include "familywar/FamilyWarData.h"
#include "familywar/FamilyWarTip.h"
#include "familywar/Mod_FamilyWar.h"
#include "platform/core/Event.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Xml.h"
#include "support/BodyWriter.h"
#include "support/Leftovers.h"
#include "support/ReplyFrame.h"
#include "town/Mod_Npc.h"
#include "ui/Button.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace familywar {
namespace {

using Activity = FamilyWarActivityEnum;

class Body : public support::BodyWriter<Body> {};

// The war tip over its built stand-in movie, the war model filled by pushes 158 from a
// loopback server, and the manual clock.
class FamilyTipViewTest : public hud::testing::ToolbarFixture {
 protected:
  // The expected strings in the tests below are these texts, so a change here has to be matched
  // there. Entries 4401 and 4407 are button captions, and 4403 to 4406 are the messages of the
  // four known states.
  static constexpr const char* kTexts = R"(<Language><Langs>
    <Lang id="4400"><text><![CDATA[报名]]></text></Lang>
    <Lang id="4401"><text><![CDATA[查看战况]]></text></Lang>
    <Lang id="4402"><text><![CDATA[正在加载家族战...]]></text></Lang>
    <Lang id="4403"><text><![CDATA[报名已开始]]></text></Lang>
    <Lang id="4404"><text><![CDATA[距离开战还有]]></text></Lang>
    <Lang id="4405"><text><![CDATA[已结束]]></text></Lang>
    <Lang id="4406"><text><![CDATA[已开始]]></text></Lang>
    <Lang id="4407"><text><![CDATA[进入战场]]></text></Lang>
  </Langs></Language>)";

  // The controllers get the data object and the language table is filled before a test body runs,
  // so the first tip shown already finds its texts.
  FamilyTipViewTest() : ToolbarFixture({"family_tip"}) {
    ctrl.init(&data);
    core::LangManager::init(platform::Xml::parse(kTexts));
  }
  ~FamilyTipViewTest() override { tip()->clear(); }

  std::shared_ptr<FamilyTipView> tip() { return view->familyActTip(); }
  // Null once the tip is closed, so fetch it anew after each opening instead of keeping it across
  // a close.
  std::shared_ptr<FamilyWarTip> layout() { return tip()->layoutObject(); }

  // The war model's activity state from a push 158.
  void pushState(int state, int seconds) {
    server.send(support::replyFrame(158, Body().i32(state).i32(seconds).bytes()));
    const auto model = data.familyWar();
    // Waits for both numbers, since two states can share the same seconds. A fatal assertion in a
    // helper leaves the helper alone; the calling test goes on.
    ASSERT_TRUE(
        waitFor([&] { return model->actState() == state && model->actLeftTime() == seconds; }));
  }
  void openAt(int state, int seconds) {
    // The push must come first: a tip that is already open does not follow the model.
    pushState(state, seconds);
    tip()->show();
    ASSERT_TRUE(waitFor([&] { return tip()->inStage(); }));
  }
  std::shared_ptr<ui::Label> label(const char* name) {
    return ui::requirePart<ui::Label>(*layout(), name);
  }
  std::shared_ptr<ui::Button> button() { return ui::requirePart<ui::Button>(*layout(), "_op"); }
  void tapButton() { button()->dispatchEvent(platform::Event(platform::MouseEvent::CLICK, true)); }
  // The flags of the war operations the server has read, once `count` have come.
  std::vector<int> operations(std::size_t count) {
    // The result grows over a test unless the server's received list is cleared, so a second call
    // returns the earlier flags as well.
    std::vector<int> flags;
    for (auto& request : requestsOf(159, count)) {
      // Each request carries its flag as the first little-endian integer of the body, and the byte
      // order has to be set before the read.
      request.body.setEndian(platform::Endian::Little);
      flags.push_back(request.body.readInt());
    }
    return flags;
  }
};

// Each activity state as the tip shows it: the button, the message at its height and the
// countdown; a state the war does not know offers no button.
TEST_F(FamilyTipViewTest, EachStateShowsItsButtonMessageAndCountdown) {
  // The message sits at 64 when the countdown needs room beneath it and at 90 when it stands
  // alone. State 7 is outside the four known ones and gets an empty message and no button.
  const struct {
    int state;
    bool button;
    std::string op;
    std::string message;
    double messageY;
    bool countdown;
  } cases[] = {
      {Activity::SIGN, true, "报名", "报名已开始", 90, false},
      {Activity::BETTING, true, "查看战况", "距离开战还有", 64, true},
      {Activity::WAR, true, "进入战场", "已开始", 90, false},
      {Activity::FINISH, true, "查看战况", "已结束", 90, false},
      {7, false, "", "", 90, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    openAt(c.state, 30);
    EXPECT_EQ(layout()->state(), c.state);
    EXPECT_EQ(button()->visible(), c.button);
    // The caption is compared just for states that offer the button; a hidden button's text is
    // left unspecified.
    if (c.button) {
      EXPECT_EQ(button()->text(), c.op);
    }
    EXPECT_EQ(label("_tip")->text(), c.message);
    EXPECT_EQ(label("_tip")->y(), c.messageY);
    EXPECT_EQ(label("_timerTip")->visible(), c.countdown);
    // Without this close the next round would show an open tip, which keeps its old state.
    tip()->close();
  }
}

TEST_F(FamilyTipViewTest, TheCountdownShowsItsFirstFigureASecondLaterAndStopsAtZero) {
  // 3725 seconds are 1 h 2 min 5 s. The first tick comes after a full second and has already
  // counted down, so the first figure is 3724 seconds, 01:02:04.
  openAt(Activity::BETTING, 3725);
  EXPECT_TRUE(layout()->counting());
  loop.advance(999);
  EXPECT_EQ(label("_timerTip")->text(), "00:00:00") << "the movie's own until the first tick";
  loop.advance(1);
  EXPECT_EQ(label("_timerTip")->text(), "01:02:04");
  loop.advance(1000);
  EXPECT_EQ(label("_timerTip")->text(), "01:02:03");

  tip()->close();
  openAt(Activity::BETTING, 2);
  // Two ticks take 2 to 1 and then to 0. The timer is still running when zero is displayed; the
  // third tick finds nothing left and stops it without going negative.
  loop.advance(2000);
  EXPECT_EQ(label("_timerTip")->text(), "00:00:00");
  EXPECT_TRUE(layout()->counting());
  loop.advance(1000);
  EXPECT_EQ(label("_timerTip")->text(), "00:00:00");
  EXPECT_FALSE(layout()->counting());
}

TEST_F(FamilyTipViewTest, NoSecondsLeftReadsZeroAtOnceWithoutATimer) {
  // Zero and a negative rest are treated alike: the text is set at opening, with no wait for a
  // tick.
  for (const int seconds : {0, -5}) {
    SCOPED_TRACE(seconds);
    openAt(Activity::BETTING, seconds);
    EXPECT_EQ(label("_timerTip")->text(), "00:00:00");
    EXPECT_FALSE(layout()->counting());
    tip()->close();
  }
}

// The model is read once: a later push changes nothing in the open window, nor does showing
// it again.
TEST_F(FamilyTipViewTest, ShowingAgainWhileOpenChangesNothing) {
  openAt(Activity::SIGN, 0);
  // Holding the first layout keeps it alive, so the pointer comparison below cannot be satisfied
  // by a new object at the same address.
  const auto shown = layout();
  pushState(Activity::WAR, 0);
  tip()->show();
  EXPECT_EQ(layout(), shown);
  EXPECT_EQ(layout()->state(), Activity::SIGN);
  EXPECT_EQ(button()->text(), "报名");
}

TEST_F(FamilyTipViewTest, TheButtonSendsItsOperationAndCloses) {
  // A finished war sends the betting flag, because its button leads to the bracket; the other two
  // states listed send their own number.
  const struct {
    int state;
    int flag;
  } cases[] = {{Activity::FINISH, Activity::BETTING},
               {Activity::WAR, Activity::WAR},
               {Activity::SIGN, Activity::SIGN}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    openAt(c.state, 40);
    tapButton();
    EXPECT_FALSE(tip()->inStage());
    EXPECT_EQ(operations(1), std::vector<int>{c.flag});
    // Moves past the 200 ms repeat guard, so the next case's operation is not refused.
    loop.advance(300);
    // Empties the list so that the next round's single expected flag is its own.
    server.clearReceived();
  }
}

TEST_F(FamilyTipViewTest, FinishedLooksAtTheBracketWhosePushBecomesTheBracketWindows) {
  // This empty listener occupies the bracket record beforehand. A count of 1 after the click shows
  // that the bracket window's hook replaced it and did not join it.
  data.patch(Mod_FamilyWar::FAMILY_WAR_BETTING_INFO, core::DataListener([] {}));
  openAt(Activity::FINISH, 0);
  tapButton();
  EXPECT_EQ(operations(1), std::vector<int>{Activity::BETTING});
  EXPECT_EQ(data.listenerCount(Mod_FamilyWar::MODULE, 5), 1u) << "the bracket window's alone";
}

TEST_F(FamilyTipViewTest, WarHidesTheCountdownAndTheNextFamilyOperationReplyEntersTheScene) {
  openAt(Activity::WAR, 40);
  EXPECT_FALSE(label("_timerTip")->visible());
  // Taken while the tip is open and already including its hook: the count holds through the click
  // and falls by one when the reply has been used.
  const std::size_t hooked = data.listenerCount(town::Mod_Npc::MODULE, 6);
  tapButton();
  EXPECT_EQ(operations(1), std::vector<int>{Activity::WAR});
  EXPECT_EQ(data.listenerCount(town::Mod_Npc::MODULE, 6), hooked) << "closing keeps the hook";
  // Reply 147 carries the scene number 5001, which must come back twice in the entry request 125.
  server.send(support::replyFrame(147, Body().i32(5001).bytes()));
  const auto entries = requestsOf(125, 1);
  ASSERT_EQ(entries.size(), 1u) << "the war scene asks to enter";
  // A copy, because the list is const while setting the byte order and reading both change the
  // body.
  auto body = entries[0].body;
  body.setEndian(platform::Endian::Little);
  EXPECT_EQ(body.readInt(), 5001);
  EXPECT_EQ(body.readInt(), 5001);
  EXPECT_EQ(data.listenerCount(town::Mod_Npc::MODULE, 6), hooked - 1) << "the hook went";
}

TEST_F(FamilyTipViewTest, TwoLooksWithin200MsSendOneOperation) {
  const auto war = ctrl.familyWarCtrl();
  EXPECT_TRUE(war->operate(Activity::BETTING));
  loop.advance(150);
  EXPECT_FALSE(war->operate(Activity::BETTING));
  // Asks for two requests although one is expected, so a second one that slipped through the guard
  // would show up in the list.
  EXPECT_EQ(operations(2), std::vector<int>{Activity::BETTING});
  // 150 + 60 = 210 ms after the accepted call, just beyond the guard's 200 ms. The refused attempt
  // at 150 ms did not restart the interval.
  loop.advance(60);
  EXPECT_TRUE(war->operate(Activity::BETTING));
  EXPECT_EQ(operations(2), (std::vector<int>{Activity::BETTING, Activity::BETTING}));
}

TEST_F(FamilyTipViewTest, TheCloseControlClosesAndLeavesNothingRunning) {
  // A first opening loads the movie, which leaves its own delays.
  openAt(Activity::BETTING, 100);
  tip()->close();
  // The same 200 ms pass after both closings, so the two snapshots are taken at the same point of
  // the tip's life and can be compared for equality.
  loop.advance(200);
  const support::Leftovers before = support::leftovers(*stage);
  openAt(Activity::BETTING, 100);
  // The close request is an event on the layout's content, not a call to the tip's close method,
  // so this covers the path from the control to the tip.
  layout()->content()->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_FALSE(tip()->inStage());
  EXPECT_EQ(tip()->layoutObject(), nullptr);
  loop.advance(200);
  EXPECT_EQ(support::leftovers(*stage), before);
}

}  // namespace
}  // namespace familywar
