/*
 * Tests the row of small messages that sits in the toolbar, fed by direct calls and by mail list
 * replies from a fake game server. Ten messages show at once, further ones wait, and a tapped
 * message leaves with a short animation while a waiting one moves up. Unread mails become messages
 * that are rebuilt at each mail update, apart from the other messages. Much of this depends on
 * time, so the tests advance the loop by hand before they read positions.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "HudFixture.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailView.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "shell/delaymessage/DelayMessage.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "shell/tip/Tip.h"
#include "support/ReplyFrame.h"

namespace shell {
namespace {

// One mail as the server would list it. Type 0 shows the sender, 1 a system label and 2 a label
// for mails to execute; state 0 is unread and 1 gets no message.
struct Mail {
  int index;
  int type;
  int state;
  std::string name;
  std::string title;
};

class DelayMessageViewTest : public testing::HudFixture {
 protected:
  // Counts the mail list replies that have reached the corner messages.
  DelayMessageViewTest() {
    // replyMails() waits on this count, so it must be listening before the first reply is sent.
    data.patch(chat::Mod_Mail::OPEN_MAIL, core::DataListener([this] { ++m_updates; }));
  }
  // The stack is kept in a layout registry that the tests share, so it is taken out again here.
  ~DelayMessageViewTest() override { core::Layout::getInstance().delLayoutObject<DelayMessage>(); }

  std::shared_ptr<DelayMessageView> messages() { return view->delayMessage(); }
  std::shared_ptr<DelayMessage> stack() { return messages()->layoutObject(); }
  // Builds the stack and answers its first mail list request with these mails.
  void build(const std::vector<Mail>& mails = {}) {
    messages()->show();
    ASSERT_TRUE(waitFor([&] { return stack() != nullptr; }));
    // Takes the request out of the sent bytes, so that a later check sees just what was sent after
    // the build.
    EXPECT_EQ(takeSent(openMail().size()), openMail());
    replyMails(mails);
  }
  void replyMails(const std::vector<Mail>& mails) {
    // Holds the number of replies with this one included, so the loop runs until that many updates
    // have been counted.
    const std::size_t before = ++m_replies;
    game.send(support::replyFrame(981, mailList(mails, static_cast<int>(mails.size())).bytes()));
    EXPECT_TRUE(loop.runUntil([&] { return m_updates >= before; }, std::chrono::seconds(5)));
  }
  // The count is a separate argument, so a test can announce more mails than it writes. The order
  // and widths of the fields have to match what the reader of the list expects.
  static platform::ByteArray mailList(const std::vector<Mail>& mails, int count) {
    platform::ByteArray body = littleEndian();
    writeText(body, kPlayerId, 40);
    body.writeInt(count);
    for (const Mail& mail : mails) {
      body.writeInt(mail.index);
      body.writeInt(mail.type);
      body.writeInt(mail.state);
      writeText(body, "sender", 20);
      writeText(body, mail.name, 32);
      body.writeInt(20120705);
      body.writeInt(503);
      writeText(body, mail.title, 64);
      writeText(body, "content", 256);
      writeText(body, "", 24);
    }
    return body;
  }
  // Fills up with zero bytes or cuts to the exact width, counted in bytes. Any other length would
  // shift each field after it.
  static void writeText(platform::ByteArray& body, std::string text, std::size_t width) {
    text.resize(width, '\0');
    body.writeBytes(text.data(), text.size());
  }
  // The number in the text runs on across calls: after add(4), add(1) makes 消息4, so each text in a
  // test is unique.
  void add(int count, int kind = DelayNotifyType::TakeBibleSuccess) {
    for (int i = 0; i < count; ++i) {
      messages()->addDelayMessage(kind, "消息" + std::to_string(m_added++));
    }
  }
  static std::vector<std::string> texts(const std::vector<PlayerMessageBtnPtr>& buttons) {
    std::vector<std::string> out;
    for (const auto& button : buttons) out.push_back(button->message);
    return out;
  }
  std::vector<double> xs() {
    std::vector<double> out;
    for (const auto& button : stack()->shown()) out.push_back(button->display->x());
    return out;
  }
  // at() throws when fewer messages are shown, so a wrong place fails clearly.
  void tapMessage(std::size_t place) { tap(stack()->shown().at(place)->display); }
  bool clearOffered() { return stack()->clearControl()->visible(); }
  // Repeated calls must lead to the same mail store, since the tests read mails through one call
  // and change them through another.
  chat::MailData& mailData() { return *data.createObject<chat::MailData>(); }

  std::size_t m_replies = 0;
  std::size_t m_updates = 0;
  int m_added = 0;
};

TEST_F(DelayMessageViewTest, NothingIsKeptBeforeTheStackIsBuiltInTheHud) {
  // The message is dropped and not kept for later: the row is still empty once the stack has been
  // built.
  messages()->addDelayMessage(DelayNotifyType::TakeBibleSuccess, "早到的消息");
  messages()->onMailUpdate();
  EXPECT_FALSE(stack());
  build();
  EXPECT_TRUE(stack()->shown().empty());
  EXPECT_EQ(stack()->content()->parent(), view->toolbar()->content());
  EXPECT_EQ(stack()->x(), 185);
  EXPECT_EQ(stack()->y(), 300);
  stage->setStageSize(1280, 720);
  EXPECT_EQ(stack()->x(), 390);
  EXPECT_EQ(stack()->y(), 540);
}

TEST_F(DelayMessageViewTest, TenShowCentredAndAnEleventhWaitsForATap) {
  build();
  add(11);
  EXPECT_EQ(stack()->shown().size(), 10u);
  EXPECT_EQ(texts(stack()->waiting()), std::vector<std::string>{"消息10"});
  loop.advance(10);
  std::vector<double> expected;
  // The row is centred on x 215 with steps of 70, so n buttons start at 215 - 35 × (n - 1): ten
  // start at 215 - 315 = -100.
  for (int i = 0; i < 10; ++i) expected.push_back(-100 + 70 * i);
  EXPECT_EQ(xs(), expected);
  for (const auto& button : stack()->shown()) {
    EXPECT_EQ(button->display->y(), 0);
    EXPECT_EQ(button->display->alpha(), 1);
  }
  EXPECT_FALSE(stack()->moving());

  // The tap frees a place, so the message that was waiting joins at the right end and the row is
  // full again.
  tapMessage(3);
  EXPECT_EQ(alertText(), "消息3");
  EXPECT_EQ(stack()->shown().size(), 10u);
  EXPECT_TRUE(stack()->waiting().empty());
  EXPECT_EQ(stack()->shown().back()->message, "消息10");
  loop.advance(10);
  EXPECT_EQ(xs(), expected);
  // The tapped button has faded and risen, yet it stays in the leaving list and on the stage until
  // its animation is over.
  ASSERT_EQ(stack()->leaving().size(), 1u);
  const auto gone = stack()->leaving().front();
  EXPECT_EQ(gone->display->alpha(), 0);
  EXPECT_LT(gone->display->y(), 0);
  loop.advance(400);
  EXPECT_TRUE(stack()->leaving().empty());
  EXPECT_EQ(gone->display->parent(), nullptr);
  EXPECT_FALSE(stack()->moving());
}

TEST_F(DelayMessageViewTest, TheClearControlIsOfferedFromFiveShownMessages) {
  build();
  add(4);
  EXPECT_FALSE(clearOffered());
  add(1);
  EXPECT_TRUE(clearOffered());
  // One message fewer takes the row below five, and the clear control is withdrawn at once.
  tapMessage(0);
  answerAlert("_yes");
  EXPECT_FALSE(clearOffered());
  loop.advance(10);
  // Four buttons start at 215 - 35 × 3 = 110.
  EXPECT_EQ(xs(), (std::vector<double>{110, 180, 250, 320}));
}

TEST_F(DelayMessageViewTest, EachMessageCarriesItsTextAsAHoverTipUntilItLeaves) {
  build();
  const std::string longText(40, 'w');
  messages()->addDelayMessage(DelayNotifyType::TakeBibleSuccess, "短");
  messages()->addDelayMessage(DelayNotifyType::TakeBibleSuccess, longText);
  // A reference to the live registry, so the later checks see entries come and go.
  const auto& targets = Tip::getInstance().targets();
  const auto field = [&](std::size_t place) {
    const auto found = targets.find(stack()->shown().at(place)->display);
    EXPECT_NE(found, targets.end());
    return std::dynamic_pointer_cast<platform::TextField>(found->second.contents.at(0));
  };
  const auto shortField = field(0);
  EXPECT_EQ(shortField->text(), "短");
  EXPECT_EQ(shortField->textColor(), 0xFFFFFFu);
  EXPECT_EQ(shortField->height(), 22);
  const auto longField = field(1);
  EXPECT_EQ(longField->width(), 238);
  ASSERT_GT(longField->numLines(), 1);
  // The first line takes 22 and each further one 16, so three lines make 22 + 2 × 16 = 54.
  EXPECT_EQ(longField->height(), 22 + 16 * (longField->numLines() - 1));

  const auto first = stack()->shown().at(0)->display;
  tapMessage(0);
  answerAlert("_yes");
  // The tip goes as soon as the message leaves the row, before the fading button is taken off the
  // stage.
  EXPECT_EQ(targets.count(first), 0u);
  const auto second = stack()->shown().at(0)->display;
  // One message is left, and four more bring the row to the five at which the clear control is
  // offered.
  add(4);
  tap(stack()->clearControl()->getChildByName("_Btn"));
  EXPECT_EQ(targets.count(second), 0u);
}

TEST_F(DelayMessageViewTest, ClearingLetsTheFirstTenWaitingTakeTheRow) {
  build();
  // Messages 0 to 9 show and 10 to 21 wait. Clearing drops the ten shown ones, 10 to 19 move up,
  // and 20 and 21 go on waiting.
  add(22);
  tap(stack()->clearControl()->getChildByName("_Btn"));
  EXPECT_FALSE(view->alert()->boxVisible());
  std::vector<std::string> shown;
  for (int i = 10; i < 20; ++i) shown.push_back("消息" + std::to_string(i));
  EXPECT_EQ(texts(stack()->shown()), shown);
  EXPECT_EQ(texts(stack()->waiting()), (std::vector<std::string>{"消息20", "消息21"}));
  EXPECT_EQ(stack()->leaving().size(), 10u);
  // New messages start 30 below the row and invisible; the animation brings them into place.
  EXPECT_EQ(stack()->shown().front()->display->y(), 30);
  EXPECT_EQ(stack()->shown().front()->display->alpha(), 0);
  loop.advance(10);
  EXPECT_EQ(stack()->shown().front()->display->x(), -100);
}

TEST_F(DelayMessageViewTest, OneFriendRequestAtATimeAndItsTapOpensNoBox) {
  build();
  const std::string request = "有玩家加你为好友";
  messages()->addDelayMessage(DelayNotifyType::AddFriend, request);
  messages()->addDelayMessage(DelayNotifyType::AddFriend, request);
  messages()->addDelayMessage(DelayNotifyType::TakeBibleSuccess, request);
  // The second request is dropped while the first one is up. The third has another kind but the
  // same text and does not show either.
  ASSERT_EQ(stack()->shown().size(), 1u);
  EXPECT_EQ(stack()->shown().front()->flags, PlayerMessageBtn::NO_BOX);
  tapMessage(0);
  EXPECT_FALSE(view->alert()->boxVisible());
  EXPECT_TRUE(stack()->shown().empty());
  // With the first request gone from the row, the same one is accepted again.
  messages()->addDelayMessage(DelayNotifyType::AddFriend, request);
  EXPECT_EQ(stack()->shown().size(), 1u);
}

TEST_F(DelayMessageViewTest, OneMessagePerUnreadMailRebuiltAtEveryUpdate) {
  // Sent as 5, 9, 7, 2 but shown as 9, 5, 2, with 7 left out because its state is 1. The sender
  // counts just for type 0.
  build({{5, 0, 0, "<b>阿强</b>", "a&b"},
         {9, 1, 0, "ignored", "系统通知"},
         {7, 0, 1, "已读", "旧邮件"},
         {2, 2, 0, "x", "执行"}});
  // The texts are markup, so sender and title are escaped; otherwise the <b> in the name would act
  // as a tag.
  const std::vector<std::string> expected = {
      "<font color='#ffff00'>【系统】</font>给你发来邮件：\n系统通知",
      "<font color='#ffff00'>&lt;b&gt;阿强&lt;/b&gt;</font>给你发来邮件：\na&amp;b",
      "<font color='#ffff00'>【可执行邮件】</font>给你发来邮件：\n执行"};
  EXPECT_EQ(texts(stack()->shown()), expected);
  EXPECT_EQ(stack()->shown().front()->index, 9);

  add(1);
  mailData().readMail(*mailData().getMailById(9));
  // Reading mail 9 rebuilds the mail messages and puts them behind 消息0, which is not a mail and
  // stays.
  EXPECT_EQ(texts(stack()->shown()), (std::vector<std::string>{"消息0", expected[1], expected[2]}));

  // A list that ends early leaves the mails as they were.
  platform::ByteArray cut = mailList({{1, 0, 0, "x", "y"}}, 3);
  // Writing leaves the position at the end, so it is set back for the reader.
  cut.setPosition(0);
  EXPECT_THROW(mailData().updateMailList(cut), platform::EndOfDataError);
  // The list is replaced just after a full read, so the error halfway leaves the four old mails in
  // place.
  EXPECT_EQ(mailData().mailList().size(), 4u);
  replyMails({});
  EXPECT_EQ(texts(stack()->shown()), std::vector<std::string>{"消息0"});
}

TEST_F(DelayMessageViewTest, AMailTapOpensTheMailWindowOnThatMailOrOnNoneWhenItIsGone) {
  build({{5, 0, 0, "阿强", "一"}, {4, 0, 0, "阿珍", "二"}});
  tapMessage(0);
  EXPECT_FALSE(view->alert()->boxVisible());
  // The message carries the mail's index, which is looked up at the moment of the tap.
  EXPECT_EQ(view->mail()->defaultReadMail, mailData().getMailById(5));
  EXPECT_EQ(takeSent(openMail().size()), openMail());

  platform::ByteArray empty = littleEndian();
  // The 44 zero bytes are the 40 of the player id and a count of 0, which makes a valid empty
  // list.
  writeText(empty, "", 44);
  empty.setPosition(0);
  mailData().updateMailList(empty);  // the mails went without an update of the messages
  tapMessage(0);
  // The message for mail 4 is still in the row but its mail is gone, so the window opens with none
  // selected and still requests the list.
  EXPECT_EQ(view->mail()->defaultReadMail, nullptr);
  EXPECT_EQ(takeSent(openMail().size()), openMail());
}

}  // namespace
}  // namespace shell
