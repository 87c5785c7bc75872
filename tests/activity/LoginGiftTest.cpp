/*
 * Drives the login gift over a loopback connection: a test sends the list request, pushes a
 * hand-built reply, then reads the day entries, the strip's button, the boxes and the bytes sent
 * back. The fixture loads the tables and binds the modules before any reply can arrive. Boxes need
 * both an open window and a first list, in either order. State lives in the model's day entries,
 * which the window's boxes show, so a later list changes boxes already on screen.
 */
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "activity/ActivitiesGiftWinView.h"
#include "activity/ActivitiesView.h"
#include "activity/LoginChestsType.h"
#include "activity/LoginGift.h"
#include "activity/LoginGiftBox.h"
#include "activity/LoginGiftController.h"
#include "activity/LoginGiftData.h"
#include "activity/LoginGiftFriend.h"
#include "activity/LoginGiftView.h"
#include "activity/Mod_Gift.h"
#include "activity/Mod_LoginGift.h"
#include "character/Mod_Player.h"
#include "chat/friend/FriendController.h"
#include "chat/friend/FriendData.h"
#include "core/mvc/connection/DataListener.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "hud/FunctionType.h"
#include "items/GiftType.h"
#include "items/ItemType.h"
#include "launcher/Config.h"
#include "mission/Mod_Mission.h"
#include "platform/display/MouseEvent.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/BodyWriter.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "ui/Button.h"

namespace activity {
namespace {

using hud::FunctionType;
using Info = LoginGiftItemInfo;

// Adds no fields of its own; it only names the writer, so chained calls keep this type. The reward
// reply is built with it too.
class ListBody : public support::BodyWriter<ListBody> {};

// Twelve bytes: today's number, whether today is claimed, and a mask of the days already given to
// a friend. Bit n - 1 stands for day n, so 1U << 1 marks day 2.
ListBody list(int day, int hadGet, std::uint32_t given) {
  ListBody body;
  body.i32(day).i32(hadGet).i32(static_cast<std::int32_t>(given));
  return body;
}

// The mask with each day given: for 15 days, (1 << 15) - 1 = 0x7FFF, bits 0 to 14.
constexpr std::uint32_t kAllDays = (1U << LoginGiftData::MAX_DAY_COUNT) - 1;

// The login gift over its built stand-in movie, module 32 and the gift and mission tables
// bound on a loopback connection; day 1 gives pack 101 (six items, one of them -1), day 2 pack
// 102 (one item), the other days have no pack.
class LoginGiftTest : public shell::testing::HudFixture {
 protected:
  LoginGiftTest() {
    for (const char* stem : {"login_gift", "activities", "button_effect", "activities_gift"})
      packMovie(stem);
    // items and nums run in parallel, so the -1 has its own 0 in nums. Dropping the item without
    // its number would shift the counts of those after it.
    launcher::Config::GAME_CONFIG() = platform::Xml::parse(
        R"(<Config><LoginChests><LoginChest level="1" costtype="101" costvalue="0"/>)"
        R"(<LoginChest level="2" costtype="102" costvalue="0"/></LoginChests>)"
        R"(<GiftPacks><GiftPack id="101" items="12010001,-1,12040001,12040002,10010001,10020001,11010001")"
        R"( nums="1,0,2,3,4,5,6"/><GiftPack id="102" items="12040001" nums="7"/></GiftPacks>)"
        R"(<commonitems><item id="12010001" name="体力药" icon="12010001" color="ffffff"/>)"
        R"(<item id="12040001" name="幸运石" icon="../x" color="00aeef"/></commonitems></Config>)");
    LoginChestsType::init();
    items::GiftType::init();
    items::ItemType::init();
    core::LangManager::init(platform::Xml::parse(
        R"(<Language><Langs><Lang id="4510"><text>每天登录领取礼包</text></Lang></Langs></Language>)"));
    // A claim goes out through Mod_Gift while its reward comes back through Mod_Mission, so the
    // login gift's own module is not enough.
    for (const int module : {character::Mod_Player::MODULE, mission::Mod_Mission::MODULE,
                             Mod_Gift::MODULE, Mod_LoginGift::MODULE}) {
      core::Mod::Modules().at(module).bind(data);
    }
    // The friend controller gets the same model that addFriend fills.
    ctrl.friendCtrl()->ownData = data.friend_();
    FunctionType::enable(FunctionType::LoginGiftEnabled);
  }
  // Runs before the base fixture is torn down, so the window closes while the display it stands on
  // still exists.
  ~LoginGiftTest() override { window()->close(); }

  std::shared_ptr<LoginGiftView> window() { return view->loginGift(); }
  // A reference to the model's own list, so it shows the effect of each later answer without being
  // fetched again.
  const std::vector<LoginGiftItemInfoPtr>& days() { return data.loginGift()->giftList; }
  // The first town entry's request, answered with that list.
  void requestAndAnswer(const ListBody& body) {
    // A failed ASSERT here leaves only this helper, not the test that called it; the list is then
    // never answered.
    window()->Request();
    ASSERT_EQ(
        support::sentBodies(loop, game, Mod_LoginGift::REQUEST_GIFT_LIST.protocol_req, 7).size(),
        1u);
    answer(body);
  }
  void answer(const ListBody& body) {
    support::pushReply(loop, data, game, Mod_LoginGift::REQUEST_GIFT_LIST, body.bytes());
  }
  void open() { showWindow(*window()); }
  // Days count from 1, boxes from 0. The window must be open, as a closed one has no layout to
  // follow; before the first list at() throws, since there are no boxes.
  LoginGiftBox& box(int day) { return *window()->layoutObject()->boxes().at(day - 1); }
  void addFriend(const std::string& guid, const std::string& name) {
    auto entry = std::make_shared<chat::FriendInfo>();
    entry->guid = guid;
    entry->name = name;
    data.friend_()->friendList.push_back(entry);
  }
  // Separate from visible(): the claim button of a day still to come is shown but takes no taps.
  static bool tappable(const ui::Button& button) { return button.mouseEnabled(); }
};

TEST_F(LoginGiftTest, TheListSetsEachDaysClaimAndGiveStatesAndTheStripButton) {
  // One pushed list and what must follow from it; opened and glows are the strip button's presence
  // and highlight.
  struct Case {
    int day, hadGet;
    std::uint32_t given;
    std::vector<int> get, give;  // days 1 to 5
    bool opened, glows;
  };
  const int H = Info::STATE_GET_HAD_GET, C = Info::STATE_GET_CAN_GET,
            N = Info::STATE_GET_CAN_NOT_GET;
  const int G = Info::STATE_GIVE_HAD_GIVE, Y = Info::STATE_GIVE_CAN_GIVE,
            X = Info::STATE_GIVE_CAN_NOT_GIVE;
  // In the second row today is day 5, unclaimed, with bit 1 set: days 1 to 4 count as claimed, day
  // 5 can be claimed, day 2 is given, and day 5 cannot be given before its claim. The glow follows
  // today's claim alone. The button stays while a day is left to give, as day 4 is in the fourth
  // row, and goes only when nothing is left.
  const Case cases[] = {
      {1, 0, 0, {C, N, N, N, N}, {X, X, X, X, X}, true, true},
      {5, 0, 1U << 1, {H, H, H, H, C}, {Y, G, Y, Y, X}, true, true},
      {5, 1, 1U << 4 | 1U << 9, {H, H, H, H, H}, {Y, Y, Y, Y, G}, true, false},
      {15, 1, kAllDays & ~(1U << 3), {H, H, H, H, H}, {G, G, G, Y, G}, true, false},
      {15, 1, kAllDays, {H, H, H, H, H}, {G, G, G, G, G}, false, false},
  };
  // One request serves the whole test: lists pushed later without a new one are applied as well.
  window()->Request();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    answer(list(c.day, c.hadGet, c.given));
    ASSERT_EQ(days().size(), 15u);
    for (int n = 1; n <= 5; ++n) {
      EXPECT_EQ(days()[n - 1]->timesId, n);
      EXPECT_EQ(days()[n - 1]->getState, c.get[n - 1]) << n;
      EXPECT_EQ(days()[n - 1]->giveState, c.give[n - 1]) << n;
    }
    EXPECT_EQ(view->activities()->hasActivity(FunctionType::LoginGift), c.opened);
    EXPECT_EQ(view->activities()->highlighted(FunctionType::LoginGift), c.glows);
  }
  // A bit of a day after today leaves that day not to be given.
  answer(list(3, 0, 1U << 9));
  // Bit 9 is day 10, at index 9, while today is day 3.
  EXPECT_EQ(days()[9]->giveState, Info::STATE_GIVE_CAN_NOT_GIVE);
  EXPECT_EQ(days()[9]->getState, Info::STATE_GET_CAN_NOT_GET);
  // The entries are made once and rewritten in place.
  const LoginGiftItemInfoPtr first = days().front();
  answer(list(4, 0, 0));
  // Compares pointers, not contents: whoever holds an entry sees the new state without fetching it
  // again.
  EXPECT_EQ(days().front(), first);
}

TEST_F(LoginGiftTest, DaysTakeTheirPackAndItsItemsFromTheConfiguration) {
  requestAndAnswer(list(1, 0, 0));
  EXPECT_EQ(days()[0]->boxId, 101);
  ASSERT_EQ(days()[0]->awardList.size(), 6u);  // the -1 takes no place
  // Third in the configuration, second here, and still with its own count 2 rather than the 0 of
  // the dropped -1.
  EXPECT_EQ(days()[0]->awardList[1], std::make_pair(std::string("12040001"), std::string("2")));
  EXPECT_EQ(days()[1]->boxId, 102);
  EXPECT_EQ(days()[2]->boxId, 0);
  EXPECT_TRUE(days()[2]->awardList.empty());
}

// The list is cut from 12 bytes to 11. It must neither reach listeners nor stop the whole list
// behind it from being read.
TEST_F(LoginGiftTest, AShortListChangesNothing) {
  window()->Request();
  const ListBody cut = list(1, 0, 0);
  std::vector<std::uint8_t> bytes = cut.bytes();
  bytes.pop_back();
  int heard = 0;
  const core::DataListener counted([&heard] { ++heard; });
  data.patch(Mod_LoginGift::REQUEST_GIFT_LIST, counted);
  // Sent without waiting for an effect, as there is none to see. Replies arrive in order, so once
  // the next list is applied this one has been dealt with, and the count of 1 belongs to the whole
  // list.
  game.send(support::replyFrame(Mod_LoginGift::REQUEST_GIFT_LIST.protocol_res, bytes));
  answer(list(2, 1, 0));  // a whole one after it arrives
  EXPECT_EQ(heard, 1);
  EXPECT_EQ(days()[1]->getState, Info::STATE_GET_HAD_GET);
  // The listener writes to the local counter, so it has to be detached before the test returns.
  data.cancelPatch(Mod_LoginGift::REQUEST_GIFT_LIST, counted);
}

TEST_F(LoginGiftTest, BoxesAppearAtTheFirstListAndShowEachDaysState) {
  window()->Request();
  // Opened before any list has come, so the window stands with its text but no boxes; the answer
  // below fills it while open.
  open();
  EXPECT_TRUE(window()->layoutObject()->boxes().empty());
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(window()->layoutObject()->getChild("_txtInfo"))
          ->text(),
      "每天登录领取礼包");
  answer(list(5, 0, 1U << 1));
  ASSERT_EQ(window()->layoutObject()->boxes().size(), 15u);
  // Day 1 is past: the mark takes the place of the claim button. Today has the button without the
  // mark.
  EXPECT_FALSE(box(1).getButton()->visible());
  EXPECT_TRUE(box(1).hadGetMark()->visible());
  EXPECT_TRUE(box(5).getButton()->visible());
  EXPECT_TRUE(tappable(*box(5).getButton()));
  EXPECT_FALSE(box(5).hadGetMark()->visible());
  EXPECT_TRUE(box(6).getButton()->visible());
  EXPECT_FALSE(tappable(*box(6).getButton()));
  EXPECT_EQ(box(2).giveButton()->text(), LoginGiftBox::GIVEN);
  EXPECT_FALSE(tappable(*box(2).chooseButton()));
  EXPECT_EQ(box(3).giveButton()->text(), LoginGiftBox::GIVE);
  EXPECT_TRUE(tappable(*box(3).chooseButton()));
  EXPECT_FALSE(tappable(*box(3).giveButton()));  // no friend chosen yet
  EXPECT_FALSE(tappable(*box(5).chooseButton()));
  const double step = box(2).Instance()->y() - box(1).Instance()->y();
  EXPECT_EQ(step, box(1).Instance()->height() + LoginGift::BOX_GAP);

  // Slots: the first five items of day 1, one of day 2; a picture only of a plain icon name.
  for (int k = 0; k < LoginGiftBox::SLOT_COUNT; ++k) EXPECT_TRUE(box(1).slot(k)->visible()) << k;
  EXPECT_TRUE(box(2).slot(0)->visible());
  EXPECT_FALSE(box(2).slot(1)->visible());
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(box(1).slot(1)->getChildByName("_txtNum"))
          ->text(),
      "2");
  EXPECT_FALSE(box(1).slot(0)->getChildByName("_MCLight")->visible());
  box(1).slot(0)->dispatchEvent(platform::Event(platform::MouseEvent::ROLL_OVER, false));
  EXPECT_TRUE(box(1).slot(0)->getChildByName("_MCLight")->visible());
}

TEST_F(LoginGiftTest, AChosenFriendEnablesThatBoxesGiveWhichSendsTheDayNumber) {
  // The markup must come out exactly as typed, both in the picker's row and on the chooser button.
  addFriend("f-1", "<b>阿青</b>");
  addFriend("f-2", "小白");
  requestAndAnswer(list(5, 0, 0));
  open();
  tap(box(3).chooseButton());
  ASSERT_TRUE(window()->layoutObject()->pickerShown());
  const auto& rows = window()->layoutObject()->picker()->rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(rows[0]->getChildByName("_Name"))->text(),
      "<b>阿青</b>");  // plain text
  tap(rows[0]);
  EXPECT_FALSE(window()->layoutObject()->pickerShown());
  EXPECT_EQ(box(3).chooseButton()->text(), "<b>阿青</b>");
  EXPECT_EQ(box(3).chooseFriendGuid(), "f-1");
  EXPECT_TRUE(tappable(*box(3).giveButton()));
  // The choice belongs to one box: day 4 could be given too, but has no friend chosen.
  EXPECT_FALSE(tappable(*box(4).giveButton()));

  // 183 and 181 share module 32, action 0: a second give within 200 ms is dropped.
  tap(box(3).giveButton());
  tap(box(3).giveButton());
  // The list request meets the same guard, although it is a different message from the give.
  EXPECT_EQ(data.call(Mod_LoginGift::REQUEST_GIFT_LIST), core::CallResult::TooSoon);
  auto sent =
      support::sentBodies(loop, game, Mod_LoginGift::REQUEST_GIVE_TO_FRIEND.protocol_req, 7 + 24);
  ASSERT_EQ(sent.size(), 1u);
  // Reading moves through the body, so the friend's guid has to be taken before the day.
  EXPECT_EQ(core::SubData::readGuid(sent[0]), "f-1");
  EXPECT_EQ(sent[0].readInt(), 3);
  // One millisecond past the guard; the friend is still chosen, so the same button sends again.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  tap(box(3).giveButton());
  EXPECT_EQ(
      support::sentBodies(loop, game, Mod_LoginGift::REQUEST_GIVE_TO_FRIEND.protocol_req, 7 + 24)
          .size(),
      1u);
  // The box says given only when the next list has its bit.
  EXPECT_EQ(box(3).giveButton()->text(), LoginGiftBox::GIVE);
  answer(list(5, 0, 1U << 2));
  EXPECT_EQ(box(3).giveButton()->text(), LoginGiftBox::GIVEN);
  EXPECT_FALSE(tappable(*box(3).giveButton()));
}

TEST_F(LoginGiftTest, WithoutFriendsTheChooserOnlyTells) {
  requestAndAnswer(list(5, 0, 0));
  open();
  tap(box(3).chooseButton());
  EXPECT_FALSE(window()->layoutObject()->pickerShown());
  // Stops the test here if nothing was told, since back() on an empty list is undefined.
  ASSERT_FALSE(tips.empty());
  EXPECT_NE(tips.back().find("您目前没有好友"), std::string::npos) << tips.back();
}

TEST_F(LoginGiftTest, AClaimSendsThePackIdAndShowsTheRewardOnceLeavingOtherListeners) {
  requestAndAnswer(list(1, 0, 0));
  open();
  int others = 0;
  // Stands for any other part listening to the same reward message; the claim must remove its own
  // listener and leave this one.
  const core::DataListener other([&others] { ++others; });
  data.patch(mission::Mod_Mission::SHOW_REWARD, other);
  tap(box(1).getButton());
  // The body is five bytes: the pack id as an int, then one byte.
  auto sent = support::sentBodies(loop, game, Mod_Gift::GIF_ACTION.protocol_req, 7 + 5);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].length(), 5u);
  EXPECT_EQ(sent[0].readInt(), 101);  // the pack, not the day
  EXPECT_EQ(sent[0].readByte(), 0);

  ListBody reward;
  reward.i32(101).i8(1).i32(12010001).i32(1);
  game.send(support::replyFrame(mission::Mod_Mission::SHOW_REWARD.protocol_res, reward.bytes()));
  ASSERT_TRUE(waitFor([&] { return view->activitiesGiftWin()->inStage(); }));
  EXPECT_EQ(others, 1);
  EXPECT_EQ(view->activitiesGiftWin()->title(), "登陆礼包");
  EXPECT_TRUE(window()->inStage());  // the reward window stands beside it
  game.send(support::replyFrame(mission::Mod_Mission::SHOW_REWARD.protocol_res, reward.bytes()));
  ASSERT_TRUE(waitFor([&] { return others == 2; }));
  // After two rewards only the test's listener is left, so the claim's own did not outlive its
  // first reward.
  EXPECT_EQ(
      data.listenerCount(mission::Mod_Mission::MODULE, mission::Mod_Mission::SHOW_REWARD.action),
      1u);
  data.cancelPatch(mission::Mod_Mission::SHOW_REWARD, other);
}

TEST_F(LoginGiftTest, ClosingDropsTheBoxesAndTheChosenFriend) {
  addFriend("f-1", "阿青");
  requestAndAnswer(list(5, 0, 0));
  open();
  tap(box(3).chooseButton());
  tap(window()->layoutObject()->picker()->rows()[0]);
  // The window is open, so the toggle closes it. Its layout goes too, and with it the boxes;
  // references taken from box() before this must not be used after.
  window()->switchSelf();
  EXPECT_FALSE(window()->inStage());
  EXPECT_FALSE(window()->layoutObject());
  // No new list is sent: the boxes are built again from the days the model kept, while the chosen
  // friend was held by the old box and is gone.
  open();
  EXPECT_TRUE(box(3).chooseFriendGuid().empty());
  EXPECT_FALSE(tappable(*box(3).giveButton()));
}

}  // namespace
}  // namespace activity
