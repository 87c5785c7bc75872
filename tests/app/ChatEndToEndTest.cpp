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
#include "core/mvc/window/View.h"
#include "core/protocols/DataUtils.h"
#include "devserver/Accounts.h"
#include "devserver/Options.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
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
  EXPECT_TRUE(run.log().find("relayed Mod_Chat(module:7), SEND_CHAT(action:0) channel 1 from " +
                             aGuid) != std::string::npos);
  ASSERT_TRUE(apptest::picturesSettle(loop()));
  EXPECT_TRUE(session->window().saveScreenshot(VORN_CHAT_SCREENSHOT));
}

}  // namespace
