#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "ClientSession.h"
#include "CommandLine.h"
#include "DevServerRun.h"
#include "core/mvc/window/View.h"
#include "devserver/Accounts.h"
#include "hud/FunctionType.h"
#include "hud/GuidesType.h"
#include "hud/functionlink/FunctionLinkLabel.h"
#include "hud/functionopen/FunctionBar.h"
#include "hud/functionopen/FunctionOpen.h"
#include "hud/functionopen/FunctionOpenView.h"
#include "hud/guide/GuideView.h"
#include "hud/guide/IGuide.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/InputRouter.h"
#include "platform/display/Point.h"
#include "platform/display/Rectangle.h"
#include "platform/display/SimpleButton.h"
#include "platform/display/Stage.h"
#include "platform/render/Window.h"
#include "platform/text/TextField.h"
#include "support/ChildProcess.h"
#include "support/Tap.h"
#include "support/TempDir.h"
#include "tools/devserver/ServerHarness.h"

namespace {

constexpr auto kDeadline = std::chrono::seconds(60);

std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// A seeded account, the development server as a child process and the client in this
// process, headless: the role head shows the server's level, ingots, coins and action points,
// and a purchase of action points comes back as the server's delta.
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
}

// The seconds left that the HUD's queue row shows for a busy queue, or -1 when it shows none.
int busyQueueTime(core::View& view) {
  const auto layout = std::dynamic_pointer_cast<hud::ToolBar>(view.toolbar()->layout());
  if (!layout) return -1;
  for (const auto& label : layout->queueLabels()) {
    if (label->LiftTime() > 0) return label->LiftTime();
  }
  return -1;
}

// A seeded account at level 12 in town, the development server as a child process and the
// client in this process, headless, on the manual clock: the queue row counts the server's
// busy queue down; a level raised on the server announces its unlock, whose button flies into
// the function bar once the announcement closes; the server's first tutorial tip points its
// arrow at the bag button, and a tap there takes it away and reports it. Writes its screenshot
// of the town with the HUD next to the test.
TEST(HudEndToEndTest, QueuesUnlocksAndTheTutorialPlayInTown) {
  apptest::DevServerRun run;
  {
    devserver::Accounts seeded(run.accounts());
    const auto kai = seeded.create("e2e-kai", "Kai", 3);
    ASSERT_TRUE(kai.role);
    seeded.setStats(kai.role->guid, {.level = 12, .silver = 5000, .ingots = 100});
  }
  ASSERT_TRUE(run.start()) << run.ports;
  ClientSession session(run.client("e2e-kai"), platform::Loop::Clock::Manual);
  platform::Loop& loop = session.loop();
  platform::Stage& stage = session.stage();
  const auto logged = [&run](const std::string& line) {
    return run.log().find(line) != std::string::npos;
  };
  ASSERT_TRUE(apptest::enterTown(loop, stage)) << run.log();
  core::View& view = core::View::getInstance();
  const auto toolbar = view.toolbar();

  // The queue row counts the server's busy queue down from its 310.
  int first = -1;
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return (first = busyQueueTime(view)) > 0; }))
      << run.log();
  EXPECT_TRUE(apptest::pumpUntil(loop, [&] {
    const int now = busyQueueTime(view);
    return now > 0 && now < first;
  })) << first;

  // The server's first tip points at the bag button of the function bar.
  const auto guide = view.guide();
  ASSERT_TRUE(
      apptest::pumpUntil(loop, [&] { return guide->arrow(hud::GuidesType::UI, 1) != nullptr; }));
  const auto arrow = guide->arrow(hud::GuidesType::UI, 1);
  const auto bag =
      std::dynamic_pointer_cast<platform::SimpleButton>(toolbar->getControlByName("_Pack"));
  ASSERT_TRUE(bag);
  EXPECT_EQ(arrow->content()->parent(), bag->upState());
  EXPECT_TRUE(arrow->content()->visible());

  // The town entry folds the function bar; a window that closes during the fold would leave it
  // folded, so the level rises once the fold is over.
  const auto layout = std::dynamic_pointer_cast<hud::ToolBar>(toolbar->layout());
  ASSERT_TRUE(layout);
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return layout->functionBarBtn()->mouseEnabled(); }));
  EXPECT_FALSE(toolbar->functionBarVisible());

  // A level raised on the server: the unlock of level 15 is announced in town.
  ASSERT_EQ(devserver_test::httpStatus(devserver_test::httpExchange(
                static_cast<std::uint16_t>(run.http),
                "GET /control/level?name=Kai&level=15 HTTP/1.1\r\nHost: x\r\n\r\n")),
            200);
  const auto announcement = view.functionOpen();
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return announcement->layout() != nullptr; }))
      << run.log();
  EXPECT_TRUE(announcement->inStage());
  EXPECT_FALSE(hud::FunctionType::isOpened(hud::FunctionType::Vodai));
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] {
    if (const auto layout = announcement->layout()) {
      support::tapCentre(stage, *layout->getChild("_Create"));
    }
    return announcement->layout() == nullptr;
  }));
  EXPECT_FALSE(announcement->inStage());
  // Its button flies into the unfolded bar, and the arrow keeps the bar open.
  const auto bar = toolbar->functionBar();
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return bar->animating(); }));
  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return !bar->animating(); }));
  EXPECT_TRUE(hud::FunctionType::isOpened(hud::FunctionType::Vodai));
  const auto vodai = bar->getChild("_Vodai");
  ASSERT_TRUE(vodai);
  EXPECT_TRUE(vodai->visible());
  EXPECT_EQ(vodai->alpha(), 1);
  EXPECT_TRUE(toolbar->functionBarVisible());
  EXPECT_TRUE(session.window().saveScreenshot(VORN_HUD_SCREENSHOT));
  // The bag's arrow covers no other button of the bar, so each takes its own taps. (A button's
  // state is no child of the button: its bounds come up to the stage through the button.)
  const auto up = bag->upState();
  const platform::Rectangle inUp = arrow->content()->getBounds(up.get());
  const platform::Point corner = bag->localToGlobal({up->x() + inUp.x, up->y() + inUp.y});
  const platform::Rectangle bubble{corner.x, corner.y, inUp.width, inUp.height};
  const auto row = bar->content();
  for (int i = 0; i < row->numChildren(); ++i) {
    const auto button = std::dynamic_pointer_cast<platform::SimpleButton>(row->getChildAt(i));
    if (!button || button == bag || !button->visible()) continue;
    const platform::Rectangle area = button->getBounds(&stage);
    EXPECT_FALSE(bubble.intersects(area)) << button->name();
    const platform::Point low = button->localToGlobal({22, 40});
    EXPECT_EQ(stage.input().targetAt(low.x, low.y).get(), button.get()) << button->name();
  }

  ASSERT_TRUE(apptest::pumpUntil(loop, [&] { return layout->functionBarBtn()->mouseEnabled(); }));

  // A tap on the bag button takes the arrow away and reports the tip; the server's next tip
  // is an unlock, reported at once.
  // The middle of the 44 × 44 button: its bounds now take the arrow in.
  const platform::Point middle = bag->localToGlobal({22, 22});
  stage.input().pointerDown(middle.x, middle.y);
  stage.input().pointerUp(middle.x, middle.y);
  EXPECT_FALSE(guide->arrow(hud::GuidesType::UI, 1));
  EXPECT_FALSE(arrow->content()->parent());
  EXPECT_TRUE(apptest::pumpUntil(loop, [&] { return logged("tip done: guide 1"); })) << run.log();
  EXPECT_TRUE(apptest::pumpUntil(loop, [&] { return logged("tip done: guide 2"); })) << run.log();
}

}  // namespace
