/*
 * Checks the private chat windows: how they open, what they send, and where received lines go.
 * open() yields a partner's window, receive() delivers a line from him or the copy of an own one,
 * and takeSent() collects the bytes that went out. Lines for a partner without a shown window wait
 * as unread in notice() and move into his window when it opens. Opening a window sends a request
 * of its own, so tests that look at sent bytes collect that first.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "FriendBody.h"
#include "PrivateChatFixture.h"
#include "character/Mod_Player.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendData.h"
#include "core/OperatorTipLang.h"
#include "core/mvc/window/View.h"
#include "core/protocols/Mod.h"
#include "core/utils/LangManager.h"
#include "platform/formats/Xml.h"
#include "platform/text/TextField.h"
#include "support/ReplyFrame.h"
#include "ui/ChatField.h"

namespace chat {
namespace {

class FriendChatViewTest : public testing::PrivateChatFixture {
 protected:
  // A missing label gives "(none)" instead of a null access, so the comparison fails with a
  // readable value.
  static std::string state(const FriendChat& chat) {
    const auto text = std::dynamic_pointer_cast<platform::TextField>(chat.getChild("_State"));
    return text ? text->text() : "(none)";
  }
  static std::string shown(const FriendChat& chat) {
    return chat.historyField()->textField()->text();
  }
  // The length of one sent chat line, the same whatever its text.
  static constexpr std::size_t kChatFrame = 220;
};

TEST_F(FriendChatViewTest, TheDetailOfThePlayerAskedForOpensHisWindow) {
  chats()->privateChat(kAmy);
  detail(kBob, "Bob");
  EXPECT_FALSE(box()) << "another player's detail opens nothing";
  detail(kAmy, "Amy", 33);
  ASSERT_TRUE(box());
  const auto amy = box()->chat(kAmy);
  ASSERT_TRUE(amy);
  EXPECT_FALSE(box()->chat(kBob));
  EXPECT_TRUE(chats()->inStage());
  const auto title = std::dynamic_pointer_cast<platform::TextField>(amy->getChild("_title"));
  const auto info = std::dynamic_pointer_cast<platform::TextField>(amy->getChild("_Info"));
  EXPECT_EQ(title->text(), "与Amy交谈");
  EXPECT_EQ(info->text(), "Amy 33级");
  EXPECT_EQ(amy->playerInfo().fullHeadUrl.find(launcher::URI::iconsUrl()), 0u);
  // The window's wait ended with its reply: a later detail of the partner raises nothing new.
  detail(kBob, "Bob");
  EXPECT_EQ(box()->chatCount(), 1u);
}

TEST_F(FriendChatViewTest, AnOpenWindowIsRaisedNotMadeAgain) {
  const auto amy = open(kAmy, "Amy");
  const auto bob = open(kBob, "Bob");
  ASSERT_TRUE(amy && bob);
  EXPECT_EQ(box()->front(), bob);
  EXPECT_EQ(open(kAmy, "Amy"), amy);
  EXPECT_EQ(box()->front(), amy);
  EXPECT_EQ(box()->chatCount(), 2u);
  // Raising a window changes which one is in front but not the order of opening.
  EXPECT_EQ(box()->openOrder(), (std::vector<std::string>{kAmy, kBob}));
}

TEST_F(FriendChatViewTest, TheThirtyFirstLineLeavesEleven) {
  const auto amy = open(kAmy, "Amy");
  // The 31st line drops the oldest twenty, 31 - 20 = 11, so line21 to line31 remain. The dot
  // closes each number, so that "line2." is not found inside "line21.".
  for (int i = 1; i <= 30; ++i) receive(kAmy, "Amy", "line" + std::to_string(i) + ".");
  EXPECT_EQ(amy->history().size(), 30u);
  receive(kAmy, "Amy", "line31.");
  EXPECT_EQ(amy->history().size(), 11u);
  EXPECT_EQ(shown(*amy).find("line20."), std::string::npos);
  EXPECT_NE(shown(*amy).find("line21."), std::string::npos);
  EXPECT_NE(shown(*amy).find("Amy 刚刚说"), std::string::npos);
}

TEST_F(FriendChatViewTest, TheCounterAndTheFacesFollowTheCountedLength) {
  const auto amy = open(kAmy, "Amy");
  struct Case {
    std::string typed;
    bool firstFace;
    const char* counter;
  };
  // The limit is a counted length of 120, with "中" counting two. 117 letters and a face of three
  // make exactly 120; 118 would make 121, so the face is refused and 2 remain; 60 characters
  // already fill it.
  const Case cases[] = {
      {std::string(117, 'a'), true, "还可输入0个字"},
      {std::string(118, 'a'), false, "还可输入2个字"},
      {[] {
         std::string cjk;
         for (int i = 0; i < 60; ++i) cjk += "中";
         return cjk;
       }(),
       false, "还可输入0个字"},
  };
  for (const Case& c : cases) {
    amy->input()->setText(c.typed);
    amy->refreshCounter();
    amy->addFace("*01");
    EXPECT_EQ(amy->input()->text() != c.typed, c.firstFace) << c.typed.size();
    EXPECT_EQ(state(*amy), c.counter) << c.typed.size();
    const std::string afterFirst = amy->input()->text();
    amy->addFace("*02");
    EXPECT_EQ(amy->input()->text(), afterFirst) << "a second face is refused";
  }
}

TEST_F(FriendChatViewTest, AnOwnLineShowsOnlyWhenItsCopyComesBack) {
  const auto amy = open(kAmy, "Amy");
  // Removes the 31 bytes that opening the window sent, so that the next bytes are the chat line.
  takeSent(7 + 24);
  amy->input()->setText("你好");
  tap(amy->getChild("_SendMsg"));
  EXPECT_EQ(takeSent(kChatFrame).size(), kChatFrame);
  EXPECT_EQ(amy->input()->text(), "");
  // Sending clears the input but writes nothing to the history; the line enters it when the
  // server's copy arrives, with the own name and colour in its title.
  EXPECT_TRUE(amy->history().empty());
  receive(kAmy, "Amy", "你好", true);
  ASSERT_EQ(amy->history().size(), 1u);
  EXPECT_NE(amy->history()[0].title.find("f39800"), std::string::npos);
  EXPECT_NE(shown(*amy).find(std::string(kOwnName) + " 刚刚说"), std::string::npos);
}

TEST_F(FriendChatViewTest, AnInputThatLostTheFocusStopsListeningUntilItIsTapped) {
  const auto amy = open(kAmy, "Amy");
  ASSERT_TRUE(amy->listening());
  stage->setFocus(nullptr);
  EXPECT_FALSE(amy->listening());
  tap(amy->input());
  EXPECT_TRUE(amy->listening());
}

TEST_F(FriendChatViewTest, ALineToAPartnerGoneOfflineShowsTheServersRefusal) {
  core::LangManager::init(platform::Xml::parse(
      R"(<Language><Langs><Lang id="1773"><text>该玩家不在线</text></Lang></Langs></Language>)"));
  core::OperatorTipLang::intit();
  core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
  const auto amy = open(kAmy, "Amy");
  takeSent(7 + 24);
  amy->input()->setText("在吗");
  tap(amy->getChild("_SendMsg"));
  EXPECT_EQ(takeSent(kChatFrame).size(), kChatFrame);
  // The server's operation result: code -60 (the partner is offline), parameter 0.
  game.send(support::replyFrame(130, {0xc4, 0xff, 0xff, 0xff, 0, 0, 0, 0}));
  // The result's first four bytes, low byte first, read 0xffffffc4, which is -60 as a signed
  // number.
  ASSERT_TRUE(waitFor([&] { return !tips.empty(); }));
  EXPECT_NE(tips.back().find("该玩家不在线"), std::string::npos);
  EXPECT_TRUE(amy->history().empty()) << "no copy of the line comes back";
}

TEST_F(FriendChatViewTest, ALineThatDidNotGoOutKeepsItsText) {
  const auto amy = open(kAmy, "Amy");
  takeSent(7 + 24);
  amy->input()->setText("one");
  amy->sendMsg();
  EXPECT_EQ(takeSent(kChatFrame).size(), kChatFrame);
  amy->input()->setText("two");
  // Comes straight after the first send, so it is refused and the text stays for another try.
  amy->sendMsg();
  EXPECT_EQ(amy->input()->text(), "two") << "within the repeat guard nothing went out";
  amy->input()->setText("");
  amy->sendMsg();
  loop.advance(300);
  EXPECT_EQ(game.received().size(), 0u) << "an empty input sends nothing";
}

TEST_F(FriendChatViewTest, LinesWithoutAShownWindowWaitAsUnreadAndMoveInOrder) {
  for (const char* text : {"a1", "a2", "a3"}) receive(kAmy, "Amy", text);
  receive(kBob, "Bob", "b1");
  // Counts partners with unread lines, not the lines: four lines from two players give 2, and
  // opening Amy's window leaves 1.
  EXPECT_EQ(notice()->messageCount(), 2u);
  const auto amy = open(kAmy, "Amy");
  ASSERT_EQ(amy->history().size(), 3u);
  const std::string text = shown(*amy);
  EXPECT_LT(text.find("a1"), text.find("a2"));
  EXPECT_LT(text.find("a2"), text.find("a3"));
  EXPECT_EQ(notice()->messageCount(), 1u);
  EXPECT_EQ(view->toolbar()->bubbleCount(), 1);
  // Bob has no window while the container is shown: his line waits too.
  receive(kBob, "Bob", "b2");
  EXPECT_EQ(notice()->msgList()[kBob].size(), 2u);
  receive(kAmy, "Amy", "a4");
  EXPECT_EQ(amy->history().size(), 4u);
}

TEST_F(FriendChatViewTest, ClosingTheLastWindowClosesTheContainerAndOthersKeepTheirHistory) {
  const auto amy = open(kAmy, "Amy");
  open(kBob, "Bob");
  receive(kAmy, "Amy", "kept");
  // Closing the container just hides it; the windows inside and their histories are there again at
  // show().
  chats()->close();
  EXPECT_FALSE(chats()->inStage());
  chats()->show();
  EXPECT_TRUE(chats()->inStage());
  EXPECT_EQ(box()->chat(kAmy)->history().size(), 1u);
  box()->chat(kBob)->getChild("_Win")->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_FALSE(box()->chat(kBob));
  EXPECT_TRUE(chats()->inStage());
  // Unlike closing the container, this removes a window for good, and with the last one the
  // container closes too.
  amy->getChild("_Win")->dispatchEvent(platform::Event(platform::Event::CLOSE, true));
  EXPECT_EQ(box()->chatCount(), 0u);
  EXPECT_FALSE(chats()->inStage());
}

TEST_F(FriendChatViewTest, TheFriendListShowsTheNewRelationOfThePartner) {
  const auto amy = open(kAmy, "Amy");
  EXPECT_TRUE(amy->getChild("_AddFriend")->visible());
  EXPECT_FALSE(amy->getChild("_DeleteFriend")->visible());
  // The friend list now holds Amy as a friend.
  platform::ByteArray body = testing::FriendBody().i16(1).i32(1).entry(kAmy, "Amy", 1).buffer();
  // The list is read straight into the data, so its listeners have to be run by hand for the
  // window to swap its buttons.
  data.friend_()->getFriendList(body);
  data.dispatch(Mod_Friend::GET_FRIEND_LIST.module, Mod_Friend::GET_FRIEND_LIST.action);
  EXPECT_FALSE(amy->getChild("_AddFriend")->visible());
  EXPECT_TRUE(amy->getChild("_DeleteFriend")->visible());
}

TEST_F(FriendChatViewTest, AddingABlacklistedPartnerAsksFirst) {
  const auto amy = open(kAmy, "Amy");
  // Works on a copy of the partner's data, which takes effect once it is handed back to the
  // window.
  character::PlayerRoleInfo blacklisted = amy->playerInfo();
  blacklisted.friendGroup = Mod_Friend::EM_RELATION_BLACKLIST;
  amy->getPlayerInfo(blacklisted);
  takeSent(7 + 24);
  tap(amy->getChild("_AddFriend"));
  EXPECT_EQ(alertText(), FriendChatView::BLACKLIST_CONFIRM);
  answerAlert("_no");
  loop.advance(300);
  EXPECT_EQ(game.received().size(), 0u) << "cancel sends nothing";
  // Cancelling leaves the relation as it was, so the second tap must ask again before anything is
  // sent.
  tap(amy->getChild("_AddFriend"));
  answerAlert("_yes");
  EXPECT_GT(takeSent(7).size(), 7u) << "confirm adds the partner";
}

}  // namespace
}  // namespace chat
