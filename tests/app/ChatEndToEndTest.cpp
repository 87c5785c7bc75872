#include <algorithm>
#include <deque>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "DevServerRun.h"
#include "PictureWait.h"
#include "battle/WarShare.h"
#include "chat/ChatExt.h"
#include "chat/ChatView.h"
#include "chat/ChatWinView.h"
#include "chat/Mod_Chat.h"
#include "chat/Mod_Friend.h"
#include "chat/friend/FriendAddNotice.h"
#include "chat/friend/FriendChat.h"
#include "chat/friend/FriendChatBox.h"
#include "chat/friend/FriendChatView.h"
#include "chat/friend/FriendData.h"
#include "chat/friend/FriendInfo.h"
#include "chat/friend/FriendListView.h"
#include "chat/friend/FriendMessage.h"
#include "chat/friend/FriendMessageBox.h"
#include "chat/friend/FriendMessageView.h"
#include "chat/friend/FriendRecommand.h"
#include "chat/friend/FriendRecommandItem.h"
#include "chat/mail/MailData.h"
#include "chat/mail/MailReadView.h"
#include "chat/mail/MailSendView.h"
#include "chat/mail/MailView.h"
#include "chat/mail/Mod_Mail.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/connection/DataBase.h"
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/FriendStore.h"
#include "devserver/MailStore.h"
#include "devserver/Options.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "shell/delaymessage/DelayMessage.h"
#include "shell/delaymessage/DelayMessageView.h"
#include "shell/delaymessage/DelayNotifyType.h"
#include "support/Tap.h"
#include "tools/devserver/GameLogin.h"
#include "tools/devserver/ServerHarness.h"

namespace {

using apptest::pumpUntil;
using chat::Mod_Chat;
using core::DataUtils;

bool holds(const std::deque<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(), [&part](const std::string& line) {
    return line.find(part) != std::string::npos;
  });
}

// A chat request as the client sends it, without faces.
void say(devserver_test::GameClient& client, int channel, const std::string& text,
         const std::string& guid) {
  const auto block = [](const std::string& text, int width) {
    return DataUtils::transStrToByteArray(text, static_cast<std::size_t>(width));
  };
  client.send(Mod_Chat::SEND_CHAT,
              {channel, block(text, Mod_Chat::MAX_CHAT_WORD_SIZE), guid,
               block("", Mod_Chat::MAX_CHARACTER_NAME_SIZE), -1, -1, 0,
               block("", Mod_Chat::MAX_CHAT_FACE_SIZE), block("", Mod_Chat::MAX_CHAT_FACE_SIZE)});
}

// Two seeded players against the development server as a child process: A is the client in
// this process, headless, on the manual clock; B a plain game connection that logs in and acts.
class ChatEndToEndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    {
      devserver::Accounts seeded(run.accounts());
      const auto a = seeded.create("e2e-chat-a", "阿甲", 0);
      const auto b = seeded.create("e2e-chat-b", "阿乙", 3);
      ASSERT_TRUE(a.role && b.role);
      aGuid = a.role->guid;
      bGuid = b.role->guid;
      seeded.setStats(aGuid, {.level = 30, .silver = 1000, .ingots = 10});
    }
    ASSERT_TRUE(run.start()) << run.ports;
    session =
        std::make_unique<ClientSession>(run.client("e2e-chat-a"), platform::Loop::Clock::Manual);
    ASSERT_TRUE(apptest::enterTown(session->loop(), session->stage())) << run.log();
    b = std::make_unique<devserver_test::GameClient>(static_cast<std::uint16_t>(run.game));
    devserver_test::logIn(*b, "e2e-chat-b",
                          devserver::Options::parse({"--settings", VORN_DEV_SETTINGS}).loginKey);
    devserver_test::enterScene(*b, bGuid);
  }
  platform::Loop& loop() { return session->loop(); }
  platform::Stage& stage() { return session->stage(); }
  chat::ChatExt& panel() { return *core::View::getInstance().chat()->layoutObject(); }
  // The corner message of that kind shown now, or null.
  shell::PlayerMessageBtnPtr cornerMessage(int kind) {
    const auto stack = core::View::getInstance().delayMessage()->layoutObject();
    if (!stack) return nullptr;
    for (const auto& button : stack->shown()) {
      if (button->id == kind) return button;
    }
    return nullptr;
  }

  apptest::DevServerRun run;
  std::string aGuid;
  std::string bGuid;
  std::unique_ptr<ClientSession> session;
  std::unique_ptr<devserver_test::GameClient> b;
};

// The toolbar's chat button opens the chat window; B's world line shows in it, and a battle
// report A shares comes back from the server into its panel as a link. Writes the picture of
// the chat window next to the test.
TEST_F(ChatEndToEndTest, AnotherPlayersWorldLineAndTheOwnSharedReportShowInTheChatWindow) {
  core::View& view = core::View::getInstance();
  const auto toolbar = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
  ASSERT_TRUE(toolbar);
  ASSERT_TRUE(apptest::functionBarReady(loop()));
  support::tapCentre(stage(), *toolbar->chatBtn());
  ASSERT_TRUE(pumpUntil(loop(), [&] { return view.chatWin()->inStage(); })) << run.log();

  say(*b, Mod_Chat::WORLD, "阿甲你好", bGuid);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return holds(panel().worldList(), "阿甲你好"); }))
      << run.log();
  EXPECT_TRUE(holds(panel().worldList(), "阿乙")) << "the sender's name from the server";

  view.chat()->showMsg(battle::WarShare::chatParts("战报", "war/client/r/e2e_7", "1"));
  ASSERT_TRUE(pumpUntil(
      loop(), [&] { return holds(panel().worldList(), "event:PlayReport_1_war/_e2e_7_1"); }))
      << run.log() << ::testing::PrintToString(panel().worldList());
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_CHAT_SCREENSHOT));
}

// B's private line waits unread: the toolbar's bubble counts it and the friend button shows
// the notice, whose open button asks for B's detail and moves the line into B's private chat
// window. Writes the pictures of the notice and the private chat next to the test.
TEST_F(ChatEndToEndTest, AnotherPlayersPrivateLineRaisesTheNoticeAndOpensInThePrivateChat) {
  core::View& view = core::View::getInstance();
  const auto notice = view.friendMessage();
  say(*b, Mod_Chat::PRIVATE, "阿甲，在吗", aGuid);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return notice->messageCount() == 1; })) << run.log();
  EXPECT_EQ(view.toolbar()->bubbleCount(), 1);
  const auto toolbar = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
  ASSERT_TRUE(toolbar);
  ASSERT_TRUE(apptest::unfoldFunctionBar(loop(), stage()));
  EXPECT_TRUE(toolbar->friendBubble()->visible());
  const auto friendButton = toolbar->functionBar()->getChild("_Friend");
  ASSERT_TRUE(friendButton);
  support::tapCentre(stage(), *friendButton);
  const auto shown = [&] {
    const auto box = std::dynamic_pointer_cast<chat::FriendMessage>(notice->notice());
    return box && box->box() && notice->inStage() ? box->box() : nullptr;
  };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return shown() != nullptr; })) << run.log();
  EXPECT_EQ(notice->shownPlayer(), bGuid);
  // The box slides in over four 40 ms ticks; a person's tap on it comes later than the 200 ms
  // repeat guard of the notice's own look-up of B's head picture.
  loop().advance(core::DataBase::REPEAT_GUARD_MS + 1);
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_NOTICE_SCREENSHOT));

  support::tapCentre(stage(), *shown()->getChild("_open"));
  const auto chats = view.friendChat();
  const auto window = [&]() -> std::shared_ptr<chat::FriendChat> {
    const auto box = std::dynamic_pointer_cast<chat::FriendChatBox>(chats->container());
    return box && chats->inStage() ? box->chat(bGuid) : nullptr;
  };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return window() != nullptr; })) << run.log();
  ASSERT_EQ(window()->history().size(), 1U);
  EXPECT_NE(window()->history().front().msg.find("阿甲，在吗"), std::string::npos);
  EXPECT_EQ(notice->messageCount(), 0U);
  EXPECT_EQ(view.toolbar()->bubbleCount(), 0);
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_PRIVATE_CHAT_SCREENSHOT));
}

// B's mail reaches A's corner messages; a tap opens it in the read window over the mail box,
// whose reply opens the write window. The server keeps the mail in A's box. Writes the pictures
// of the mail box and the write window next to the test.
TEST_F(ChatEndToEndTest, AnotherPlayersMailArrivesAsACornerMessageAndOpens) {
  core::View& view = core::View::getInstance();
  const auto block = [](const std::string& text, int width) {
    return DataUtils::transStrToByteArray(text, static_cast<std::size_t>(width));
  };
  b->send(chat::Mod_Mail::SEED_MAIL,
          {bGuid, aGuid, block("阿乙", DataUtils::SIZE32), block("阿甲", DataUtils::SIZE32),
           block("约战", chat::MailData::MAX_MAIL_TITLE),
           block("明日午时，擂台见。", chat::MailData::MAX_MAIL_CONTEX)});
  const auto corner = [this] { return cornerMessage(shell::DelayNotifyType::Mail); };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return corner() != nullptr; })) << run.log();
  EXPECT_NE(corner()->message.find("约战"), std::string::npos);
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  support::tapCentre(stage(), *corner()->display);
  ASSERT_TRUE(pumpUntil(loop(), [&] { return view.mailRead()->inStage(); })) << run.log();
  EXPECT_TRUE(view.mail()->inStage());
  ASSERT_TRUE(view.mailRead()->mailInfo);
  EXPECT_EQ(view.mailRead()->mailInfo->title, "约战");
  EXPECT_EQ(view.mailRead()->mailInfo->content, "明日午时，擂台见。");
  view.mailRead()->close();
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_MAIL_SCREENSHOT));

  view.mailSend()->show();
  ASSERT_TRUE(pumpUntil(loop(), [&] { return view.mailSend()->inStage(); })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_MAIL_WRITE_SCREENSHOT));

  devserver::Accounts stored(run.accounts());
  const auto box = stored.mails().box(aGuid);
  ASSERT_EQ(box.size(), 1U);
  EXPECT_EQ(box.front().title, "约战");
  EXPECT_EQ(box.front().sender, bGuid);
}

// B adds A by name: A's corner message opens the added-me dialog, whose add button makes B A's
// friend; the dialog closes itself once the friend list names B, and the server keeps both
// relations.
TEST_F(ChatEndToEndTest, AnotherPlayerAddsTheOwnPlayerByNameAndTheAnswerIsATap) {
  core::View& view = core::View::getInstance();
  b->send(chat::Mod_Friend::FRINED_ACTION,
          {core::Value(core::ValueList{
              bGuid, chat::Mod_Friend::EM_OPER_FRIEND_ADD, std::string(DataUtils::GUID_INVALID),
              DataUtils::transStrToByteArray("阿甲", DataUtils::SIZE32)})});
  const auto corner = [this] { return cornerMessage(shell::DelayNotifyType::AddFriend); };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return corner() != nullptr; })) << run.log();
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  support::tapCentre(stage(), *corner()->display);
  const auto notice = view.friendAddNotice();
  const auto rows = [&] {
    return notice->inStage() && notice->window() ? notice->window()->items()
                                                 : decltype(notice->window()->items()){};
  };
  ASSERT_TRUE(pumpUntil(loop(), [&] { return rows().size() == 1; })) << run.log();
  EXPECT_EQ(rows().front()->data()->guid, bGuid);
  support::tapCentre(stage(), *rows().front()->Instance()->getChildByName("_BtnAgree"));
  ASSERT_TRUE(pumpUntil(loop(), [&] { return !notice->inStage(); })) << run.log();
  ASSERT_TRUE(pumpUntil(loop(), [&] {
    const auto model = core::Data::getInstance().friend_();
    return model->friendList.size() == 1 && model->friendList.front()->guid == bGuid;
  })) << run.log();

  devserver::Accounts stored(run.accounts());
  EXPECT_TRUE(stored.friends().has(aGuid, bGuid, devserver::FriendStore::FRIENDS));
  EXPECT_TRUE(stored.friends().has(bGuid, aGuid, devserver::FriendStore::FRIENDS));
}

}  // namespace
