/*
 * Drives the window for writing a mail: what it refuses to send, the exact bytes of a sent mail,
 * and what becomes of the window and the mail box afterwards. A receiver is handed over through
 * mailInfo before the show, the fields are filled by hand, and a tap on the send button either
 * raises a tip or puts a frame on the loopback connection. After a successful send or its own
 * close the window gives way to the box, which asks the server for its list again; that request
 * turns up in the byte counts.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "MailFixture.h"
#include "character/Mod_Player.h"
#include "chat/friend/FriendData.h"
#include "chat/mail/FriendBox.h"
#include "core/OperatorTipLang.h"
#include "core/mvc/connection/Data.h"
#include "core/protocols/Mod.h"

namespace chat {
namespace {

class MailSendViewTest : public testing::MailFixture {
 protected:
  std::shared_ptr<MailSendView> send() { return view->mailSend(); }
  // Opens the write window addressed to a player.
  void openTo(const std::string& guid, const std::string& name) {
    // The receiver and the reply flag are set before show(), which takes them over. The window may
    // appear later, once its movie has loaded, hence the wait.
    auto receiver = std::make_shared<MailInfo>();
    receiver->sour = guid;
    receiver->setSourName(name);
    send()->mailInfo = receiver;
    send()->isReplay = false;
    send()->show();
    ASSERT_TRUE(waitFor([&] { return send()->inStage(); }));
  }
  platform::TextFieldPtr field(const char* name) {
    // The result is null when the child is missing or is not a text field, so a wrong name crashes
    // the test at its first use.
    return std::dynamic_pointer_cast<platform::TextField>(writer()->getChild(name));
  }
  void type(const std::string& title, const std::string& content) {
    field("_txtTitle")->setText(title);
    field("_txtContent")->setText(content);
  }
};

TEST_F(MailSendViewTest, SendRefusesTheFirstMissingFieldAndSendsNothing) {
  const struct {
    const char* guid;
    const char* name;
    const char* title;
    const char* content;
    const char* tip;
  } cases[] = {{"00000000000000b2", "", "", "", "请选择收件人"},
               {"00000000000000b2", "李四", "", "", "请输入邮件标题"},
               {"00000000000000b2", "李四", "标题", "", "请输入邮件内容"}};
  for (const auto& [guid, name, title, content, tip] : cases) {
    openTo(guid, name);
    type(title, content);
    tap(writer()->getChild("_btnSend"));
    EXPECT_TRUE(lastTipIs(tip));
    EXPECT_TRUE(send()->inStage());
  }
  // Time moves on before the check so that a request sent with a delay would be caught too.
  loop.advance(250);
  EXPECT_EQ(game.receivedSize(), 0u);
}

TEST_F(MailSendViewTest, AWindowOpenedWithoutReceiverHasNone) {
  send()->show();
  ASSERT_TRUE(waitFor([&] { return send()->inStage(); }));
  EXPECT_EQ(field("_txtName")->text(), "");
  EXPECT_EQ(
      std::dynamic_pointer_cast<platform::TextField>(writer()->getChild("_TxtNameLabel"))->text(),
      "收件人：");
  EXPECT_FALSE(field("_txtTime")->text().empty());
  // The limits follow from the block widths with three-byte characters: 21 * 3 = 63 bytes fit into
  // the 64 of the title, and 85 * 3 = 255 into the 256 of the content.
  EXPECT_EQ(field("_txtTitle")->maxChars(), 21);
  EXPECT_EQ(field("_txtContent")->maxChars(), 85);
  EXPECT_FALSE(writer()->getChild("_btnReply")->visible());
  EXPECT_TRUE(writer()->getChild("_btnSend")->visible());
  type("标题", "内容");
  tap(writer()->getChild("_btnSend"));
  EXPECT_TRUE(lastTipIs("请选择收件人"));
}

TEST_F(MailSendViewTest, ASentMailCarriesItsBlocksAndGoesBackToTheBox) {
  openTo("00000000000000b2", "李四");
  // 30 three-byte characters: the title block keeps the 21 that fit whole.
  std::string title;
  // This makes 90 bytes. A 22nd character would end at byte 66, past the 64-byte block, and
  // cutting at 64 would leave a broken character at the end.
  for (int i = 0; i < 30; ++i) title += "中";
  type(title, "见信好");
  tap(writer()->getChild("_btnSend"));
  // Two frames are expected: the mail itself and the list request of the box that opens in its
  // place.
  const auto sent = requests(kSend + openMail().size());
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].number, 984);
  // The blocks add up to 20 + 20 + 32 + 32 + 64 + 256 = 424 bytes, in the order in which they are
  // read below.
  ASSERT_EQ(sent[0].body.length(), 424u);
  platform::ByteArray body = sent[0].body;
  EXPECT_EQ(body.readUTFBytes(20), kPlayerId);
  EXPECT_EQ(body.readUTFBytes(20), "00000000000000b2");
  EXPECT_EQ(body.readUTFBytes(32), "张三");
  EXPECT_EQ(body.readUTFBytes(32), "李四");
  const std::string titleBlock = body.readUTFBytes(64);
  EXPECT_EQ(titleBlock.size(), 63u);
  EXPECT_EQ(titleBlock, title.substr(0, 63));
  EXPECT_EQ(body.readUTFBytes(256), "见信好");
  EXPECT_EQ(sent[1].number, 980);
  ASSERT_TRUE(waitFor([&] { return box()->inStage(); }));
  EXPECT_FALSE(send()->inStage());
  EXPECT_EQ(writer(), nullptr);
}

TEST_F(MailSendViewTest, AMailToANameWithoutARoleShowsTheServersRefusal) {
  // The refusal comes back as a general operation result, not as a mail reply, so the tip texts
  // and the player module's table must be in place before it arrives.
  core::OperatorTipLang::intit();
  core::Mod::Modules().at(character::Mod_Player::MODULE).bind(data);
  openTo("ffffffffffffffff", "无此人");
  type("标题", "内容");
  tap(writer()->getChild("_btnSend"));
  // By now the mail has left and the box has been asked for. The refusal is a later, separate
  // message, so the tip is the one sign the player gets.
  ASSERT_EQ(requests(kSend + openMail().size()).size(), 2u);
  // The server's operation result: code -42 (no such player), parameter 0.
  game.send(support::replyFrame(130, {0xd6, 0xff, 0xff, 0xff, 0, 0, 0, 0}));
  ASSERT_TRUE(waitFor([&] { return !tips.empty(); }));
  EXPECT_NE(tips.back().find("该玩家不在线"), std::string::npos);
}

TEST_F(MailSendViewTest, AMailThatDidNotLeaveKeepsTheWindowAndItsTexts) {
  openTo("00000000000000b2", "李四");
  type("标题", "内容");
  // A send of the same action just before: the repeat guard holds this one back.
  data.call(Mod_Mail::SEED_MAIL, {},
            {core::Value("x"), core::Value("y"), core::Value(std::string(32, '\0')),
             core::Value(std::string(32, '\0')), core::Value(std::string(64, '\0')),
             core::Value(std::string(256, '\0'))});
  // Takes the first frame off the server's buffer, so that the zero below speaks of the tap alone.
  takeSent(kSend);
  tap(writer()->getChild("_btnSend"));
  loop.advance(50);
  EXPECT_EQ(game.receivedSize(), 0u);
  EXPECT_TRUE(send()->inStage());
  EXPECT_EQ(field("_txtTitle")->text(), "标题");
  EXPECT_EQ(field("_txtContent")->text(), "内容");
  // Going back to the box would close the window and lose the typed texts, so it has to wait for a
  // mail that really left.
  EXPECT_FALSE(box()->inStage());
}

TEST_F(MailSendViewTest, ItsOwnCloseReopensTheBoxButAnotherWindowTakingItsPlaceDoesNot) {
  openTo("00000000000000b2", "李四");
  tap(writer()->getChild("_btnClose"));
  // The close button leads back to the box, and the box asks for its list as it opens.
  EXPECT_EQ(takeSent(openMail().size()), openMail());
  ASSERT_TRUE(waitFor([&] { return box()->inStage(); }));
  EXPECT_EQ(writer(), nullptr);

  openTo("00000000000000b2", "李四");
  EXPECT_FALSE(box()->inStage());
  // The read window needs a mail before it is shown; an empty one is enough here.
  view->mailRead()->mailInfo = std::make_shared<MailInfo>();
  view->mailRead()->show();
  ASSERT_TRUE(waitFor([&] { return view->mailRead()->inStage(); }));
  EXPECT_FALSE(send()->inStage());
  EXPECT_EQ(writer(), nullptr);
  // Being replaced by another window must not count as a close by the player. Otherwise the box
  // would send its list request and come up over the read window.
  loop.advance(250);
  EXPECT_EQ(game.receivedSize(), 0u);
  EXPECT_FALSE(box()->inStage());
}

TEST_F(MailSendViewTest, TheFriendPickerListsTheFriendsOrTellsThatThereAreNone) {
  openTo("00000000000000b2", "李四");
  tap(writer()->getChild("_btnSelectFriend"));
  EXPECT_TRUE(lastTipIs("你还没有好友"));
  EXPECT_FALSE(writer()->pickerShown());

  for (const auto& [guid, name] :
       {std::pair{"00000000000000c1", "王五"}, std::pair{"00000000000000c2", "赵六"}}) {
    auto entry = std::make_shared<FriendInfo>();
    entry->guid = guid;
    entry->name = name;
    // The friends go straight into the model while the window stays open, so the picker has to
    // look at the list on each tap and not just when the window opens.
    data.friend_()->friendList.push_back(entry);
  }
  tap(writer()->getChild("_btnSelectFriend"));
  ASSERT_TRUE(writer()->pickerShown());
  ASSERT_EQ(writer()->friendRows().size(), 2u);
  EXPECT_EQ(writer()->friendRows()[0]->friendName(), "王五");
  EXPECT_EQ(writer()->friendRows()[1]->guid(), "00000000000000c2");
  // The same button hides the picker when it is already shown.
  tap(writer()->getChild("_btnSelectFriend"));
  EXPECT_FALSE(writer()->pickerShown());
}

TEST_F(MailSendViewTest, AFriendChosenInTheReplyPickerChangesTheReceiverButNotTheTitle) {
  openTo("00000000000000b2", "李四");
  field("_txtTitle")->setText("回复：约战");
  // Hands the rows to the picker directly, past the model's friend list, which is empty in this
  // test.
  writer()->showFriend({{"00000000000000c1", "王五"}, {"00000000000000c2", "赵六"}});
  EXPECT_TRUE(writer()->pickerShown());
  const auto& rows = writer()->friendRows();
  ASSERT_EQ(rows.size(), 2u);
  // The rows are stacked by their own height with a gap of one pixel.
  EXPECT_EQ(rows[1]->y(), rows[0]->y() + rows[0]->height() + 1);
  tap(rows[1]->Instance());
  EXPECT_FALSE(writer()->pickerShown());
  EXPECT_EQ(writer()->receiver().guid, "00000000000000c2");
  EXPECT_EQ(field("_txtName")->text(), "赵六");
  EXPECT_EQ(field("_txtTitle")->text(), "回复：约战");

  // A show without a receiver to take keeps the chosen one, with an empty name field.
  send()->show();
  EXPECT_EQ(field("_txtName")->text(), "");
  EXPECT_EQ(writer()->receiver().guid, "00000000000000c2");
}

}  // namespace
}  // namespace chat
