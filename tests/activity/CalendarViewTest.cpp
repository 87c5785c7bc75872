/*
 * Drives the calendar window from request to screen: a test opens it, the scripted server answers,
 * and the checks read the display objects that result. The fixture first fills the config and
 * language tables and binds two message modules; open() then makes the request and pushes the
 * reply that brings the window on stage. claimed() pushes the claimed bits, and claims() reads
 * back what taps have sent. Time is advanced by hand between requests, since a request that
 * follows another too soon is dropped.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ActiveBody.h"
#include "HudFixture.h"
#include "activity/ActiveData.h"
#include "activity/ActiveValueType.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitychestType.h"
#include "activity/Calendar.h"
#include "activity/CalendarView.h"
#include "activity/EventItem.h"
#include "activity/EventItemSpace.h"
#include "activity/ZumochestsType.h"
#include "character/Mod_Player.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "hud/FcuntionOpenType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "mission/Mod_Mission.h"
#include "platform/display/MovieClip.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "shell/effects/MovieEffect.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/Label.h"
#include "ui/SymbolParts.h"

namespace activity {
namespace {

using test::ActiveBody;

// Longer than the 200 ms within which a repeated request is dropped, so advancing the loop by this
// much lets the next one out.
constexpr int kRepeatGuardMs = 250;

// The calendar over its built stand-in movie, the tables bound on a loopback connection to
// the scripted server; login chests at 3, 7, 14 and 28 days, the first with a pack of six
// items, the second of two.
class CalendarViewTest : public shell::testing::HudFixture {
 protected:
  CalendarViewTest() {
    ctrl.init(&data);
    for (const char* stem : {"calendar", "activities_gift"}) packMovie(stem);
    // Thresholds rise in id order, so an id is also the index of its chest or tab. Pack 11 names
    // six items, but only 12010001 and 12010002 have a row in commonitems.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(R"(<Config>
      <ActiveEvents>
        <ActiveEvent id="1" name="日常" displayorder="2" activevalue="10" view="Quest" functionId="-1"/>
        <ActiveEvent id="2" name="副本" displayorder="1" activevalue="5" view="-1" functionId="-1"/>
        <ActiveEvent id="3" name="竞技" displayorder="3" activevalue="10" view="superSport" functionId="6"/>
        <ActiveEvent id="4" name="家族上香" displayorder="4" activevalue="10" view="familyIncense" functionId="26"/>
      </ActiveEvents>
      <Activitychests>
        <Activitychest id="0" boxid="10" activavalue="30"/>
        <Activitychest id="1" boxid="10" activavalue="60"/>
        <Activitychest id="2" boxid="10" activavalue="90"/>
        <Activitychest id="3" boxid="10" activavalue="120"/>
      </Activitychests>
      <Zumochests>
        <Zumochest id="0" boxid="11" zumonum="3"/>
        <Zumochest id="1" boxid="12" zumonum="7"/>
        <Zumochest id="2" boxid="10" zumonum="14"/>
        <Zumochest id="3" boxid="10" zumonum="28"/>
      </Zumochests>
      <GiftPacks>
        <GiftPack id="10" items="12010001" nums="1" money="-1"/>
        <GiftPack id="11" items="12010001,12010002,12010003,12010004,12010005,12010006" nums="1,1,1,1,1,1" money="0"/>
        <GiftPack id="12" items="12010001,12010002" nums="1,1" money="-1"/>
      </GiftPacks>
      <commonitems>
        <item id="12010001" name="药" icon="yao1"/>
        <item id="12010002" name="丹" icon="../up"/>
      </commonitems>
      <FunctionOpens><FunctionOpen id="6" name="竞技场" level="12" icon="pk"/>
        <FunctionOpen id="26" name="家族" level="30" icon="faction"/></FunctionOpens>
    </Config>)");
    ActiveValueType::init();
    ActivitychestType::init();
    ZumochestsType::init();
    items::GiftType::init();
    items::ItemType::init();
    hud::FcuntionOpenType::init();
    core::LangManager::init(platform::Xml::parse(R"(<Language><Langs>
      <Lang id="9"><text>活跃度</text></Lang>
      <Lang id="19"><text>已领取</text></Lang>
      <Lang id="20"><text>可领取</text></Lang>
      <Lang id="1172"><text><![CDATA[已完成（$<1>）]]></text></Lang>
      <Lang id="1173"><text><![CDATA[未完成（$<1>）]]></text></Lang>
      <Lang id="1174"><text><![CDATA[登录$<1>天]]></text></Lang>
      <Lang id="1175"><text>该功能尚未开启</text></Lang>
      <Lang id="1176"><text>请先加入家族</text></Lang>
    </Langs></Language>)"));
    for (const int module : {character::Mod_Player::MODULE, mission::Mod_Mission::MODULE}) {
      core::Mod::Modules().at(module).bind(data);
    }
    // The controller gets the same player object that tests change through data.player(), so a new
    // level or family id counts from the next tap.
    ctrl.playerCtrl()->ownData = data.player();
  }
  // A derived destructor runs before that of its base, so both windows are closed while the
  // inherited view and loop still exist.
  ~CalendarViewTest() override {
    calendar()->close();
    view->activitiesGiftWin()->close();
  }

  std::shared_ptr<CalendarView> calendar() { return view->calendar(); }
  const std::shared_ptr<Calendar>& layout() { return calendar()->layoutObject(); }
  // Opens the window on an active-value reply: today's and the month's value, the login days.
  void open(int today, int month, int logins,
            const std::vector<ActiveBody::Event>& events = {{1, 1, 1}, {2, 1, 3}, {3, 0, 1}}) {
    // Without this pause a second open() in one test could fall within the repeat guard; its
    // request would be dropped and the count below would be 0.
    loop.advance(kRepeatGuardMs);
    calendar()->show();
    EXPECT_EQ(
        support::sentBodies(loop, game, character::Mod_Player::RequestActiveValue.protocol_req, 7)
            .size(),
        1u);
    // An event is its id, the times done and the times needed: by default event 1 is finished (1
    // of 1), event 2 partly done (1 of 3) and event 3 not started (0 of 1).
    support::pushReply(loop, data, game, character::Mod_Player::RequestActiveValue,
                       ActiveBody::activeValue(today, month, logins, events).bytes());
    // The reply is what brings the window on stage, hence the wait. A failed ASSERT leaves open()
    // only, and the calling test goes on with its next statement.
    ASSERT_TRUE(waitFor([&] { return calendar()->inStage(); }));
  }
  // Bit i of day marks chest i as claimed and bit i of month marks login tab i: 0b1001 in day
  // stands for chests 0 and 3.
  void claimed(int day, int month) {
    support::pushReply(loop, data, game, character::Mod_Player::ReceiveAwardInfo,
                       ActiveBody().i8(day).i8(month).bytes());
  }
  int backFrame(int tab) {
    return ui::requirePart<platform::MovieClip>(*layout()->checkTab(tab), "_back")->currentFrame();
  }
  std::string tabLabel(int tab) {
    return ui::requirePart<platform::TextField>(*layout()->checkTab(tab), "_text")->text();
  }
  std::string label(const char* name) {
    return ui::requirePart<ui::Label>(*layout(), name)->text();
  }
  platform::DisplayObjectPtr receive() { return layout()->getChild("_receiveBtn"); }
  // Each claim request's two bytes, once the server has read them.
  std::vector<std::pair<int, int>> claims(std::size_t requests) {
    std::vector<std::pair<int, int>> sent;
    for (auto& body : support::sentBodies(
             loop, game, character::Mod_Player::ReceiveAward.protocol_req, requests * 9)) {
      // The first byte goes into a local because C++ leaves the evaluation order of function
      // arguments open; two readByte() calls inside emplace_back could swap kind and index.
      const int kind = body.readByte();
      sent.emplace_back(kind, body.readByte());
    }
    return sent;
  }
};

TEST_F(CalendarViewTest, TheActiveValueReplyOpensTheWindowWithValuesThresholdsAndChests) {
  open(70, 640, 5);
  EXPECT_EQ(label("_monthActiveValue"), "640");
  EXPECT_EQ(label("_checkNum"), "5");
  EXPECT_EQ(label("_boxNeedValue0"), "30活跃度");
  EXPECT_EQ(label("_boxNeedValue3"), "120活跃度");
  // 70 reaches the first two chests: lit with their circling effect; the others grey.
  for (int i = 0; i < Calendar::MAX_BOX_NUM; ++i) {
    const bool reached = i < 2;
    EXPECT_EQ(layout()->chest(i)->filters().empty(), reached) << i;
    EXPECT_EQ(layout()->chest(i)->currentFrame(), 1) << i;
    const auto& effect = layout()->effect(i);
    EXPECT_EQ(effect && effect->parent() != nullptr, reached) << i;
  }

  // Claimed bits: a lit claimed chest turns to frame 2 without effect; a grey one keeps frame 1.
  claimed(0b1001, 0);
  EXPECT_EQ(layout()->chest(0)->currentFrame(), 2);
  // The effect of a chest that was lit is kept and only taken off its parent, while chest 3, still
  // below its 120, never got one.
  EXPECT_FALSE(layout()->effect(0)->parent());
  EXPECT_EQ(layout()->chest(3)->currentFrame(), 1);
  EXPECT_FALSE(layout()->effect(3));
  EXPECT_TRUE(layout()->effect(1)->parent());
}

TEST_F(CalendarViewTest, LoginTabsShowTheSixBackFramesAndTheReceiveButtonFollowsTheSelectedTab) {
  open(0, 0, 8);  // 8 days: tabs 0 and 1 reached, 2 and 3 short
  struct Case {
    int selected;
    int claimedBits;
    std::vector<int> frames;
    bool receiveShown, receiveGrey, checkedShown;
  };
  // The back frame works out as 1 + 2 * state + selected, with state 0 for too few days, 1 for
  // claimable and 2 for claimed. At 8 days tab 0, which needs 3, is claimable: selected it shows 1
  // + 2 + 1 = 4, unselected 3, and once claimed 5 or, selected, 6.
  const Case cases[] = {
      {0, 0, {4, 3, 1, 1}, true, false, false},
      {2, 0, {3, 3, 2, 1}, true, true, false},
      {1, 0b01, {5, 4, 1, 1}, true, false, false},
      {0, 0b01, {6, 3, 1, 1}, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.selected);
    // The cases share one open window, so claimed bits stay in force from case to case and the
    // order of the table matters: the two cases without a claim come first, as zero bits are not
    // pushed.
    if (c.claimedBits != 0) claimed(0, c.claimedBits);
    tap(layout()->checkTab(c.selected));
    EXPECT_EQ(layout()->selectedTab(), c.selected);
    for (int i = 0; i < Calendar::MAX_CHECK_NUM; ++i) EXPECT_EQ(backFrame(i), c.frames[i]) << i;
    EXPECT_EQ(receive()->visible(), c.receiveShown);
    EXPECT_EQ(!receive()->filters().empty(), c.receiveGrey);
    EXPECT_EQ(layout()->getChild("_checkedpic")->visible(), c.checkedShown);
  }
  EXPECT_EQ(tabLabel(0), "已领取");
  EXPECT_EQ(tabLabel(1), "可领取");
  EXPECT_EQ(tabLabel(2), "登录14天");
}

TEST_F(CalendarViewTest, TooFewLoginDaysGreyTheReceiveButtonOnEveryTab) {
  open(0, 0, 2);
  for (int tab = 0; tab < Calendar::MAX_CHECK_NUM; ++tab) {
    tap(layout()->checkTab(tab));
    EXPECT_FALSE(receive()->filters().empty()) << tab;
    EXPECT_EQ(tabLabel(tab).rfind("登录", 0), 0u) << tab;
  }
}

TEST_F(CalendarViewTest, ItemSlotsShowAtMostFiveItemsAndEmptyWhenATabHasFewer) {
  open(0, 0, 1);
  const auto slotIcons = [&] {
    std::vector<bool> shown;
    for (int s = 0; s < Calendar::ITEM_SLOTS; ++s) {
      // An empty slot already holds one child, so an icon shows as a second one.
      shown.push_back(layout()->slot(s)->numChildren() > 1);
    }
    return shown;
  };
  // Six items: five slots; "../up" is no plain icon name and draws nothing.
  EXPECT_EQ(slotIcons(), (std::vector<bool>{true, false, false, false, false}));
  // Pack 12 holds two items and the second is again the one with the unusable icon, so the slots
  // look the same as for pack 11, whose last four items have no row in commonitems.
  tap(layout()->checkTab(1));
  EXPECT_EQ(slotIcons(), (std::vector<bool>{true, false, false, false, false}));
  tap(layout()->checkTab(0));
  // Reopened: the selected tab stays.
  tap(layout()->checkTab(1));
  calendar()->close();
  EXPECT_FALSE(calendar()->inStage());
  // Closing keeps the layout, so this opening asks the server again yet finds tab 1 still
  // selected.
  open(0, 0, 1);
  EXPECT_EQ(layout()->selectedTab(), 1);
}

TEST_F(CalendarViewTest, TheEventListPutsTheUnfinishedHeaderFirstAndTheFinishedBeforeItsRows) {
  open(0, 0, 1);
  // Ordered partly done (2), not started (3), finished (1).
  const auto& list = layout()->eventLayer();
  // Two headers and three rows: header, event 2, event 3, header, event 1. State ranks before
  // displayorder: event 1 has order 2 and event 3 order 3, yet event 1 comes last for being
  // finished.
  ASSERT_EQ(list->numChildren(), 5);
  EXPECT_EQ(list->getChildAt(0), layout()->unfinishedHeader()->content());
  EXPECT_EQ(layout()->unfinishedHeader()->text(), "未完成（2）");
  EXPECT_EQ(list->getChildAt(3), layout()->finishedHeader()->content());
  EXPECT_EQ(layout()->finishedHeader()->text(), "已完成（1）");
  double y = 0;
  for (int i = 0; i < list->numChildren(); ++i) {
    EXPECT_EQ(list->getChildAt(i)->y(), y) << i;
    y += list->getChildAt(i)->height();
  }
  const auto& rows = layout()->eventRows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0]->data().name, "副本");
  EXPECT_EQ(EventItem::colorOf(rows[0]->data().status), std::string("#FFFF00"));
  EXPECT_EQ(EventItem::colorOf(-1), std::string("#CC0000"));
  EXPECT_EQ(EventItem::colorOf(1), std::string("#00FF00"));
  EXPECT_FALSE(rows[0]->getChild("_value")->visible());

  // A locked feature's row tips and opens nothing.
  data.player()->level = 5;
  // Row 1 is event 3, whose functionId 6 opens at level 12; level 5 falls short of it.
  tap(rows[1]->content());
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("该功能尚未开启"), std::string::npos);

  // A refresh reuses the rows; with none finished the finished header closes the list.
  const auto kept = rows[0];
  loop.advance(kRepeatGuardMs);
  calendar()->show();  // open: nothing
  support::pushReply(loop, data, game, character::Mod_Player::RequestActiveValue,
                     ActiveBody::activeValue(0, 0, 1, {{2, 1, 3}}).bytes());
  EXPECT_EQ(layout()->eventRows()[0], kept);
  ASSERT_EQ(list->numChildren(), 3);
  EXPECT_EQ(list->getChildAt(2), layout()->finishedHeader()->content());
  EXPECT_EQ(layout()->finishedHeader()->text(), "已完成（0）");
}

TEST_F(CalendarViewTest, AFamilyRowAsksForAFamilyAndWithoutAFamilyCityWalksNowhere) {
  // Level 40 clears the 30 that function 26 asks for, so the tap gets past the level lock and on
  // to the family check.
  data.player()->level = 40;
  open(0, 0, 1, {{4, 0, 1}});
  ASSERT_EQ(layout()->eventRows().size(), 1u);
  const auto row = layout()->eventRows()[0]->content();
  EXPECT_TRUE(row->showsHandCursor());
  tap(row);
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("请先加入家族"), std::string::npos);
  const std::size_t tipped = tips.size();
  data.player()->roleInfo.familyid = "00000000000000a1";
  data.player()->familycity = -1;
  // Now a family id is set but the family city is -1. The unchanged tip count and the window still
  // on stage show that the tap ended without a message or a close.
  tap(row);
  EXPECT_EQ(tips.size(), tipped);
  EXPECT_TRUE(calendar()->inStage());
}

TEST_F(CalendarViewTest, ClaimsSendKindAndIndexAndTheRewardOpensBesideTheCalendar) {
  open(70, 0, 8);
  int others = 0;
  const core::DataListener other([&others] { ++others; });
  data.patch(mission::Mod_Mission::SHOW_REWARD, other);
  game.clearReceived();
  tap(layout()->chest(3));  // grey: still sent, the server decides
  EXPECT_EQ(claims(1), (std::vector<std::pair<int, int>>{{0, 3}}));
  loop.advance(kRepeatGuardMs);
  tap(layout()->checkTab(1));
  // Tab 1 needs 7 of the 8 days, so it is claimable. The first byte sent is 1 for a login reward
  // and 0 for an active-value chest, the second is the index.
  tap(receive());
  EXPECT_EQ(claims(1), (std::vector<std::pair<int, int>>{{1, 1}}));

  // The reward push: the reward window opens with its title, the calendar stays open, and the
  // other listener still hears it.
  support::pushReply(loop, data, game, mission::Mod_Mission::SHOW_REWARD,
                     ActiveBody().i32(5).i8(1).i32(12010001).i32(2).bytes());
  const auto reward = view->activitiesGiftWin();
  ASSERT_TRUE(waitFor([&] { return reward->inStage(); }));
  EXPECT_EQ(reward->title(), CalendarView::REWARD_TITLE);
  EXPECT_TRUE(calendar()->inStage());
  EXPECT_EQ(others, 1);
  // The calendar's listener went with the push.
  support::pushReply(loop, data, game, mission::Mod_Mission::SHOW_REWARD,
                     ActiveBody().i32(5).i8(0).bytes());
  EXPECT_EQ(others, 2);
  // The listener captures others, a local, by reference, so it has to come off before the test
  // returns.
  data.cancelPatch(mission::Mod_Mission::SHOW_REWARD, other);

  // A claim within 200 ms of the previous is dropped.
  game.clearReceived();
  loop.advance(kRepeatGuardMs);
  tap(layout()->chest(0));
  tap(layout()->chest(1));
  EXPECT_EQ(claims(1).size(), 1u);
}

}  // namespace
}  // namespace activity
