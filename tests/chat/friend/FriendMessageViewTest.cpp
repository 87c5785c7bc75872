/*
 * Checks the notice for unread private messages: a box that slides in with one sender's oldest
 * line and the number of lines waiting. receive() stores lines by sender, and showing the notice
 * picks the first sender who still has some. From there Ignore drops that sender's lines, while
 * Open closes the box and leaves the lines until the player's detail arrives and the private chat
 * takes them over. The unread count of the notice and the bubble on the toolbar both count
 * senders, not lines. Time moves only when a test advances the loop.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "PrivateChatFixture.h"
#include "character/Mod_Player.h"
#include "character/PlayerDetailAttrEnum.h"
#include "character/PlayerDetailDelta.h"
#include "chat/friend/FriendMessage.h"
#include "chat/friend/FriendMessageBox.h"
#include "core/mvc/window/View.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/RichTextField.h"
#include "platform/text/TextField.h"
#include "support/ServerExchange.h"

namespace chat {
namespace {

class FriendMessageViewTest : public testing::PrivateChatFixture {
 protected:
  // Gives null when no friend message is up. boxText() and boxCount() use the result unchecked, so
  // a test should make sure of the box first.
  std::shared_ptr<FriendMessageBox> messageBox() {
    const auto shown = std::dynamic_pointer_cast<FriendMessage>(notice()->notice());
    return shown ? shown->box() : nullptr;
  }
  std::string boxText() { return messageBox()->text()->textField()->text(); }
  std::string boxCount() {
    const auto holder =
        std::dynamic_pointer_cast<platform::DisplayObjectContainer>(messageBox()->getChild("_num"));
    const auto text = std::dynamic_pointer_cast<platform::TextField>(holder->getChildByName("num"));
    return text->text();
  }
  bool boxShown() {
    // The box object alone does not prove that it is visible, so its content must also have a
    // parent and the notice must be on the stage.
    return messageBox() && messageBox()->content()->parent() != nullptr && notice()->inStage();
  }
};

TEST_F(FriendMessageViewTest, TheNoticeShowsTheFirstSendersOldestLineAndCountsOn) {
  receive(kAmy, "Amy", "first from amy");
  receive(kBob, "Bob", "from bob");
  receive(kAmy, "Amy", "second from amy");
  // Three lines from two senders count as 2. The box further down also says 2, but there it means
  // the two lines from Amy.
  EXPECT_EQ(notice()->messageCount(), 2u);
  EXPECT_EQ(view->toolbar()->bubbleCount(), 2);
  notice()->show();
  ASSERT_TRUE(boxShown());
  EXPECT_EQ(notice()->shownPlayer(), kAmy);
  EXPECT_NE(boxText().find("Amy 刚刚说"), std::string::npos);
  EXPECT_NE(boxText().find("first from amy"), std::string::npos);
  EXPECT_EQ(boxText().find("second from amy"), std::string::npos);
  EXPECT_EQ(boxCount(), "2");
  receive(kAmy, "Amy", "third from amy");
  // A new line from the sender shown raises the number in the open box, while its text stays on
  // the oldest line.
  EXPECT_EQ(boxCount(), "3");
  EXPECT_NE(boxText().find("first from amy"), std::string::npos);
  EXPECT_EQ(boxText().find("third"), std::string::npos);
}

TEST_F(FriendMessageViewTest, IgnoreDropsTheSendersLinesAndTheNextTapShowsTheNext) {
  receive(kAmy, "Amy", "a");
  receive(kBob, "Bob", "b");
  notice()->show();
  tap(messageBox()->getChild("_ignore"));
  EXPECT_FALSE(notice()->inStage());
  EXPECT_TRUE(notice()->msgList()[kAmy].empty());
  EXPECT_EQ(notice()->messageCount(), 1u);
  EXPECT_EQ(view->toolbar()->bubbleCount(), 1);
  // Amy stays in the player list with no lines left, so the next showing has to pass over her to
  // reach Bob.
  EXPECT_EQ(notice()->playerList(), (std::vector<std::string>{kAmy, kBob}));
  notice()->show();
  EXPECT_EQ(notice()->shownPlayer(), kBob);
  EXPECT_NE(boxText().find("b"), std::string::npos);
  tap(messageBox()->getChild("_ignore"));
  EXPECT_EQ(notice()->messageCount(), 0u);
  EXPECT_EQ(view->toolbar()->bubbleCount(), 0);
  notice()->show();
  EXPECT_FALSE(notice()->inStage()) << "with nothing unread nothing shows";
}

TEST_F(FriendMessageViewTest, OpenStartsThePrivateChatWhichTakesTheLines) {
  receive(kAmy, "Amy", "a1");
  receive(kBob, "Bob", "b1");
  receive(kAmy, "Amy", "a2");
  notice()->show();
  // Showing the notice has already asked for Amy's detail. After this wait the request made by
  // Open is no longer held back as a repeat.
  loop.advance(core::DataBase::REPEAT_GUARD_MS + 1);
  tap(messageBox()->getChild("_open"));
  EXPECT_FALSE(notice()->inStage());
  EXPECT_EQ(notice()->msgList()[kAmy].size(), 2u) << "the lines wait for the chat window";
  detail(kAmy, "Amy");
  ASSERT_TRUE(box() && box()->chat(kAmy));
  // The chat takes over both of Amy's lines when the detail arrives, which leaves only Bob as
  // unread.
  EXPECT_EQ(box()->chat(kAmy)->history().size(), 2u);
  EXPECT_EQ(notice()->messageCount(), 1u);
}

// Open tapped while the box slides in: the chat's detail request is held by the repeat guard
// of the notice's own, and the reply to that one opens the chat.
TEST_F(FriendMessageViewTest, OpenTappedWhileTheBoxSlidesInOpensTheChatOnTheNoticesReply) {
  // The detail comes over the connection as real bytes in this test, so the handlers that parse it
  // have to be registered first.
  character::Mod_Player::registerHandlers(data);
  receive(kAmy, "Amy", "a1");
  notice()->show();
  // A single tick out of the four, so the box is still moving when it is tapped.
  loop.advance(FriendMessageBox::TICK_MS);
  ASSERT_TRUE(messageBox()->sliding());
  tap(messageBox()->getChild("_open"));
  EXPECT_FALSE(notice()->inStage());
  platform::ByteArray body;
  body.setEndian(platform::Endian::Little);
  character::PlayerDetailDelta::write(body, kAmy,
                                      {{character::PlayerDetailAttrEnum::NAME, std::string("Amy")},
                                       {character::PlayerDetailAttrEnum::LEVEL, 20}});
  support::pushReply(loop, data, game, character::Mod_Player::Get_OtherPlayer_Detail, body.bytes());
  ASSERT_TRUE(box() && box()->chat(kAmy));
  EXPECT_EQ(box()->chat(kAmy)->history().size(), 1u);
  EXPECT_TRUE(chats()->inStage());
}

TEST_F(FriendMessageViewTest, TheNoticeHeedsOnlyTheDetailOfItsSender) {
  receive(kAmy, "Amy", "a1");
  notice()->show();
  const auto holder = std::dynamic_pointer_cast<platform::DisplayObjectContainer>(
      messageBox()->getChild("_McIcon"));
  const auto spot =
      std::dynamic_pointer_cast<platform::DisplayObjectContainer>(holder->getChildByName("_Icon"));
  // The spot may already hold children, so the checks compare against this number and not against
  // zero.
  const int empty = spot->numChildren();
  detail(kBob, "Bob");
  EXPECT_EQ(spot->numChildren(), empty) << "another player's detail shows no head";
  detail(kAmy, "Amy");
  EXPECT_EQ(spot->numChildren(), empty + 1);
}

TEST_F(FriendMessageViewTest, ASenderKeepsHisLastThirtyLines) {
  // With a limit of 30, the 31st line pushes out the oldest, which leaves n2 to n31.
  for (int i = 1; i <= 31; ++i) receive(kAmy, "Amy", "n" + std::to_string(i));
  const auto& lines = notice()->msgList()[kAmy];
  ASSERT_EQ(lines.size(), FriendMessageView::MAX_UNREAD);
  EXPECT_EQ(lines.front().message, "n2");
  EXPECT_EQ(lines.back().message, "n31");
}

TEST_F(FriendMessageViewTest, TheBoxSlidesInOverFourTicksAtTheLowerRight) {
  receive(kAmy, "Amy", "a <b> line");
  notice()->show();
  const auto box = messageBox();
  const double startY = box->y();
  // On the 800 by 480 stage the right edge stands at 760 and the bottom edge starts at 490, ten
  // below the stage.
  EXPECT_DOUBLE_EQ(box->x() + box->width(), 800 - 40);
  EXPECT_DOUBLE_EQ(startY + box->height(), 480 + 10);
  EXPECT_NE(boxText().find("a <b> line"), std::string::npos) << "markup shows as typed";
  for (int tick = 0; tick < 4; ++tick) loop.advance(FriendMessageBox::TICK_MS);
  EXPECT_FALSE(box->sliding());
  EXPECT_DOUBLE_EQ(box->content()->alpha(), 1);
  // Four ticks raise the box by 60 in all, so its bottom edge goes from 490 to 430.
  EXPECT_DOUBLE_EQ(box->y(), startY - 60);
  // More time after the last tick must not move it any further.
  loop.advance(200);
  EXPECT_DOUBLE_EQ(box->y(), startY - 60);
  notice()->reposition();
  EXPECT_DOUBLE_EQ(box->y(), startY - 60) << "a relayout keeps where the box rose to";
}

}  // namespace
}  // namespace chat
