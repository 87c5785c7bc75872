#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "core/mvc/window/View.h"
#include "platform/text/TextField.h"
#include "shell/register/DramaRegisterView.h"
#include "shell/register/Register.h"
#include "shell/register/RegisterView.h"
#include "support/ChildProcess.h"
#include "support/Tap.h"
#include "support/TempDir.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(60);

const char* const kRoles[] = {"_JingLingNan", "_JingLingNv", "_RenLeiNan",
                              "_RenLeiNv",    "_XiuLuoNan",  "_XiuLuoNv"};

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The development server on free loopback ports and the client in this process, headless,
// with its own storage; the account is new, so the login leads to character creation.
TEST(RegisterEndToEndTest, NewUserCreatesARoleWatchesTheStoryAndAsksForItsScene) {
  support::TempDir dir;
  const auto log = dir / "devserver.log";
  support::ChildProcess server(
      VORN_DEVSERVER_EXE,
      {"--http-port", "0", "--game-port", "0", "--resources", VORN_ASSET_DIR, "--db",
       (dir / "accounts.sqlite").string(), "--log", log.string(), "--settings", VORN_DEV_SETTINGS});
  const std::string ports = server.firstLine();
  unsigned http = 0;
  unsigned game = 0;
  ASSERT_EQ(std::sscanf(ports.c_str(), "http=%u game=%u", &http, &game), 2) << ports;

  ClientSession session(CommandLine::parse(
      {"--headless", "--server", "127.0.0.1:" + std::to_string(game), "--resources",
       "http://127.0.0.1:" + std::to_string(http) + "/", "--package", VORN_ASSET_DIR, "--storage",
       (dir / "storage").string(), "--uid", "newcomer-7", "--settings", VORN_DEV_SETTINGS}));
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  const auto until = [&loop](const std::function<bool()>& done) {
    return loop.runUntil(done, kDeadline);
  };

  ASSERT_TRUE(until([] {
    return core::View::hasInstance() && core::View::getInstance().hasResource("Register") &&
           core::View::getInstance().registerView()->layout() != nullptr;
  }));
  core::View& view = core::View::getInstance();
  const auto layout = view.registerView()->layout();
  EXPECT_TRUE(view.registerView()->inStage());

  const int role = (layout->roleIndex() + 3) % 6;
  support::tapCentre(stage, *layout->getChild(kRoles[role]));
  EXPECT_EQ(layout->roleIndex(), role);
  const auto nick = std::dynamic_pointer_cast<platform::TextField>(layout->getChild("_nick"));
  support::tapCentre(stage, *nick);
  nick->setSelection(0, nick->length());
  stage.input().textInput("风行者");
  EXPECT_EQ(nick->text(), "风行者");
  EXPECT_TRUE(session.window().saveScreenshot(VORN_REGISTER_SCREENSHOT));

  support::tapCentre(stage, *layout->getChild("_start"));
  const auto drama = view.dramaRegister();
  ASSERT_TRUE(until([&drama] { return drama->layout() != nullptr && drama->inStage(); }));
  EXPECT_FALSE(view.registerView()->inStage());
  EXPECT_TRUE(until([&log] {
    const std::string text = readFile(log);
    return text.find("name \"风行者\": SUCCEED") != std::string::npos;
  })) << readFile(log);

  // The story's end continues the login: the new role asks for its scene.
  ASSERT_TRUE(until([&drama] { return drama->layout() == nullptr; }));
  EXPECT_FALSE(drama->inStage());
  EXPECT_TRUE(until([&log] {
    const std::string text = readFile(log);
    return text.find("GET_SCENE_INFO(action:51) for ", text.find("SUCCEED")) != std::string::npos;
  })) << readFile(log);
}

}  // namespace
