#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/InitLoadingView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(60);

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A seeded account, the development server as a child process and the client in this
// process, headless: the role head shows the server's level, ingots, coins and action points,
// and a purchase of action points comes back as the server's delta. Writes its screenshot of
// the HUD next to the test.
TEST(HudEndToEndTest, RoleHeadFollowsTheServersDetailAndAPurchase) {
  support::TempDir dir;
  const auto accounts = dir / "accounts.sqlite";
  {
    devserver::Accounts seeded(accounts);
    const auto hana = seeded.create("e2e-hana", "Hana", 2);
    ASSERT_TRUE(hana.role);
    seeded.setStats(hana.role->guid, {.level = 23, .silver = 123456, .ingots = 789});
  }
  support::ChildProcess server(
      VORN_DEVSERVER_EXE, {"--http-port", "0", "--game-port", "0", "--resources", VORN_ASSET_DIR,
                           "--db", accounts.string(), "--log", (dir / "devserver.log").string(),
                           "--settings", VORN_DEV_SETTINGS});
  const std::string ports = server.firstLine();
  unsigned http = 0;
  unsigned game = 0;
  ASSERT_EQ(std::sscanf(ports.c_str(), "http=%u game=%u", &http, &game), 2) << ports;

  ClientSession session(CommandLine::parse(
      {"--headless", "--server", "127.0.0.1:" + std::to_string(game), "--resources",
       "http://127.0.0.1:" + std::to_string(http) + "/", "--package", VORN_ASSET_DIR, "--storage",
       (dir / "storage").string(), "--uid", "e2e-hana", "--settings", VORN_DEV_SETTINGS}));
  platform::Loop& loop = session.loop();
  const auto text = [](const char* name) {
    if (!core::View::hasInstance()) return std::string();
    const auto layout =
        std::dynamic_pointer_cast<hud::ToolBar>(core::View::getInstance().toolbar()->layout());
    if (!layout || layout->stage() == nullptr) return std::string();
    const auto field =
        std::dynamic_pointer_cast<platform::TextField>(layout->roleHead()->getChildByName(name));
    return field ? field->text() : std::string();
  };
  const auto shows = [&](const char* name, const std::string& expected) {
    return loop.runUntil([&] { return text(name) == expected; }, kDeadline);
  };
  ASSERT_TRUE(shows("_Level", "23")) << readFile(dir / "devserver.log");
  EXPECT_EQ(text("_Ingot"), "789");
  EXPECT_EQ(text("_Coins"), "123456");
  EXPECT_EQ(text("_Power"), "200/200");

  core::View::getInstance().toolbar()->buyPower();
  EXPECT_TRUE(shows("_Power", "220/200")) << readFile(dir / "devserver.log");
  EXPECT_EQ(text("_Ingot"), "784");
  // The town entry closes the start-up loading screen; without a town it is closed here.
  core::View::getInstance().getView<launcher::InitLoadingView>()->close();
  EXPECT_TRUE(session.window().saveScreenshot(VORN_HUD_SCREENSHOT));
}

}  // namespace
