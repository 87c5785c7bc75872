/*
 * Runs the static Engine from startup to shutdown on a manual clock, with a stage and a loopback
 * server in place of the real ones. startedRun() prepares the settings, starts the engine and
 * returns once the gateway header has arrived and the loading hook has run. The tests then move
 * the clock and look at the bytes received, or at marks left by the controller, data and view.
 * Engine's state is global, so every test ends in shutdown(), before the loop and the stage are
 * destroyed.
 */
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/Engine.h"
#include "core/RunContext.h"
#include "core/Structure.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/View.h"
#include "launcher/Config.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/Loop.h"
#include "platform/display/Graphics.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/storage/LocalDatabase.h"
#include "platform/text/TextField.h"
#include "shell/alert/AlertView.h"
#include "support/FakeGameServer.h"
#include "support/TempDir.h"

namespace core {
namespace {

using Bytes = support::FakeGameServer::Bytes;

// One run of the engine: a loop on the manual clock, a stage and a game server.
struct EngineRun {
  // The loop comes first because the stage is built on it; members are destroyed in reverse, so
  // the stage goes before its loop.
  platform::Loop loop{platform::Loop::Clock::Manual};
  support::FakeGameServer server;
  std::shared_ptr<platform::Stage> stage = std::make_shared<platform::Stage>(loop, 800, 480);
  platform::SpritePtr main = std::make_shared<platform::Sprite>();
  // The settings store that startup opens.
  support::TempDir storage;
  std::int64_t startedAt = 0;
  int loadViews = 0;
  std::size_t timersAtLoadView = 0;
  Bytes header;
};

bool started() { return Engine::data() != nullptr; }

// Records which root ran, to check the order of the clocks' passes.
std::string order;
// Each root gets its entry in its own list. The order of the letters therefore comes from the
// order in which the engine visits the roots, not from the order of these calls.
void addOrderEntries(bool perSecond) {
  SuperBase* roots[] = {Engine::ctrl(), Engine::data(), Engine::view()};
  const char* names[] = {"c", "d", "v"};
  for (int i = 0; i < 3; ++i) {
    const std::string mark = names[i];
    auto note = [mark] { order += mark; };
    if (perSecond) {
      roots[i]->addToTimerProcessList("engine-test", note);
    } else {
      roots[i]->addToFrameProcessList("engine-test", note);
    }
  }
}
// Clears both lists whichever one was filled, and empties the record, so a test can go from one
// clock to the other.
void removeOrderEntries() {
  for (SuperBase* root :
       std::initializer_list<SuperBase*>{Engine::ctrl(), Engine::data(), Engine::view()}) {
    root->removeFromTimerProcessList("engine-test");
    root->removeFromFrameProcessList("engine-test");
  }
  order.clear();
}

// Each test starts the engine at most once and shuts it down at its end, while the stage lives.
class EngineTest : public ::testing::Test {
 protected:
  // The body runs before the members are destroyed. It also runs after tests that never started
  // the engine or have already shut it down, so shutdown() has to accept both.
  ~EngineTest() override { Engine::shutdown(); }

  // Starts the engine with the "ip" parameter naming the fake server, as the name "other" at
  // 60 frames a second, and waits for the connection.
  EngineRun& startedRun() {
    EngineRun& r = run;
    // The main sprite must be on the stage before startup, which is given only the sprite and
    // reaches the stage through it.
    r.stage->addChild(r.main);
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(r.storage / "local.db"));
    // A host that cannot be reached: a connection can succeed only if the ip parameter replaces
    // it.
    launcher::URI::setDomain("unreachable.invalid");
    launcher::URI::setServerPort(r.server.port());
    launcher::Config::Parameters()["ip"] = "127.0.0.1";
    // Taken right before startup, so that the keep-alive test can work out where in the 30-second
    // period it stands.
    r.startedAt = r.loop.getTimer();
    Engine::startup(r.main, "other", 60);
    // Connecting finishes after startup: the clocks run by then, and the hook shows the
    // loading view once, after the gateway header.
    View::Services services;
    services.showLoad = [&r] {
      ++r.loadViews;
      r.timersAtLoadView = r.loop.pendingTimeouts();
    };
    Engine::view()->setServices(services);
    EXPECT_TRUE(r.loop.runUntil([&] { return r.loadViews == 1; }, support::FakeGameServer::kWait));
    EXPECT_TRUE(r.server.waitForBytes(r.loop, DataBase::GATEWAY_HEADER_SIZE));
    r.header = r.server.received();
    // The header is kept aside and the buffer emptied, so later byte counts start from zero.
    r.server.clearReceived();
    return r;
  }

  EngineRun run;
  // The run's state, which goes before the stage and the loop.
  RunContext context;
};

TEST_F(EngineTest, IsStaticAndEmptyBeforeStartup) {
  ASSERT_FALSE(started());
  try {
    Engine engine;
    FAIL();
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "静态无法实例化");
  }
  EXPECT_EQ(Engine::stage(), nullptr);
  EXPECT_EQ(Engine::view(), nullptr);
  EXPECT_EQ(Engine::ctrl(), nullptr);
}

TEST_F(EngineTest, IpParameterDecidesTheHost) {
  launcher::URI::setLanPrefix("192.168.1.");
  struct Case {
    std::string ip;
    std::string host;
  };
  // A bare number is appended to the LAN prefix, while other text is taken as the whole host. An
  // empty parameter stays empty and does not become the bare prefix.
  const Case cases[] = {{"abcd", "abcd"}, {"12", "192.168.1.12"}, {"7", "192.168.1.7"}, {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(Engine::hostFromIpParameter(c.ip), c.host) << c.ip;
}

TEST_F(EngineTest, StartupWiresTheRootsAndConnectsToTheIpHost) {
  EngineRun& r = startedRun();
  ASSERT_TRUE(started());
  EXPECT_EQ(Engine::stage(), r.stage.get());
  EXPECT_EQ(Engine::applicationName(), "other");
  // Startup was asked for 60 frames a second, yet the stage runs at 30.
  EXPECT_EQ(r.stage->frameRate(), 30);
  EXPECT_EQ(r.stage->align(), platform::StageAlign::TopLeft);
  EXPECT_EQ(r.stage->scaleMode(), platform::StageScaleMode::NoScale);
  EXPECT_EQ(launcher::URI::domain(), "127.0.0.1");
  EXPECT_EQ(Engine::data()->controller(), Engine::ctrl());
  EXPECT_EQ(Engine::data()->view(), Engine::view());
  EXPECT_GT(Engine::data()->handlerCount(), 0u);
  EXPECT_NE(launcher::File::globalApplicationDomain(), nullptr);
  EXPECT_EQ(r.loadViews, 1);
  EXPECT_GE(r.timersAtLoadView, 2u);  // the second and keep-alive clocks were set
  // The Host value has no name before the colon, just the port. Only the start of the fixed-size
  // header is compared.
  const std::string text = "kvg_l7_forward\r\nHost: :" + std::to_string(r.server.port());
  ASSERT_EQ(r.header.size(), DataBase::GATEWAY_HEADER_SIZE);
  EXPECT_EQ(std::string(r.header.begin(), r.header.begin() + text.size()), text);
}

TEST_F(EngineTest, KeepAliveTicksEveryThirtySeconds) {
  EngineRun& r = startedRun();
  ASSERT_TRUE(Engine::data()->connected());
  r.server.clearReceived();
  const Bytes tick{0x01, 0x00, 0x01, 0x00, 0x00, 0x00, 0x00};
  const std::int64_t since = r.loop.getTimer() - r.startedAt;
  // Stops one millisecond short of the next tick. If 1200 ms have passed since startup, this
  // advances 30000 - 1200 - 1 = 28799 ms, and the single millisecond after it completes the
  // period.
  r.loop.advance(Engine::KEEP_ALIVE_MS - since % Engine::KEEP_ALIVE_MS - 1);
  r.loop.advance(1);
  ASSERT_TRUE(r.server.waitForBytes(r.loop, 7));
  EXPECT_EQ(r.server.received(), tick);  // nothing before the thirtieth second
  r.loop.advance(Engine::KEEP_ALIVE_MS);
  ASSERT_TRUE(r.server.waitForBytes(r.loop, 14));
  const Bytes both = r.server.received();
  EXPECT_EQ(Bytes(both.begin() + 7, both.end()), tick);
}

TEST_F(EngineTest, SecondAndFrameClocksRunControllerThenDataThenView) {
  startedRun();
  addOrderEntries(true);
  run.loop.advance(1000);
  EXPECT_EQ(order, "cdv");
  removeOrderEntries();

  addOrderEntries(false);
  run.loop.advance(1000);
  // One second at 30 frames, with three roots per frame, gives 90 letters.
  ASSERT_EQ(order.size(), 90u);  // thirty frames a second
  for (std::size_t i = 0; i < order.size(); i += 3) EXPECT_EQ(order.substr(i, 3), "cdv") << i;
  removeOrderEntries();
}

TEST_F(EngineTest, ServerCloseShowsTheViewsAlertAndDropsTheKeepAlive) {
  EngineRun& r = startedRun();
  auto domain = platform::ApplicationDomain::create("game");
  domain->registerClass("Alert", [](const platform::PlacedInstance&) {
    auto box = std::make_shared<platform::Sprite>();
    box->graphics().beginFill(0x336699, 1);
    box->graphics().drawRect(0, 0, 400, 200);
    auto text = std::make_shared<platform::TextField>();
    text->setName("_content");
    box->addChild(text);
    for (const char* name : {"_yes", "_no", "_cancel"}) {
      auto button = std::make_shared<platform::Sprite>();
      button->setName(name);
      box->addChild(button);
    }
    return box;
  });
  launcher::File::setGlobalApplicationDomain(domain);
  Engine::view()->addResource("Alert", launcher::File::create());

  r.server.closeClient();
  ASSERT_TRUE(r.loop.runUntil([] { return Engine::view()->alert()->boxVisible(); },
                              support::FakeGameServer::kWait));
  EXPECT_FALSE(Engine::data()->connected());
  r.server.clearReceived();
  // Long enough for two keep-alive ticks, had that clock still been running.
  r.loop.advance(60000);
  r.loop.poll();
  EXPECT_EQ(r.server.receivedSize(), 0u);
  EXPECT_EQ(r.server.clientCount(), 1u);  // no reconnect either
  Engine::view()->alert()->close();
}

TEST_F(EngineTest, UnsettleAgeStopsTheSecondAndFrameClocks) {
  startedRun();
  addOrderEntries(true);
  addOrderEntries(false);
  Engine::unsettleAge();
  // With the clocks running, three seconds would leave 3 * 3 letters from the second clock and 90
  // * 3 from the frames, 279 in all.
  run.loop.advance(3000);
  EXPECT_EQ(order, "");
  removeOrderEntries();
}

TEST_F(EngineTest, ShutdownTakesTheRunDownWhileTheStageLives) {
  EngineRun& r = startedRun();
  ASSERT_TRUE(Engine::data()->connected());
  ASSERT_TRUE(Structure::hasInstance());
  ASSERT_GT(r.stage->numChildren(), 1);  // the six layers beside the main sprite
  // Asks for the alert view beforehand, so that shutdown has to take that down as well.
  Engine::view()->alert();

  Engine::shutdown();
  EXPECT_EQ(Engine::stage(), nullptr);
  EXPECT_EQ(Engine::view(), nullptr);
  EXPECT_FALSE(View::hasInstance());
  EXPECT_FALSE(Data::hasInstance());
  EXPECT_FALSE(Structure::hasInstance());
  // What remains is the main sprite, which the test put there itself; the engine removes only its
  // own layers.
  EXPECT_EQ(r.stage->numChildren(), 1);
  EXPECT_TRUE(r.server.waitForPeerClose(r.loop));
  // The clocks went with it: no keep-alive and no pass over the destroyed roots.
  r.server.clearReceived();
  r.loop.advance(2 * Engine::KEEP_ALIVE_MS);
  r.loop.poll();
  EXPECT_EQ(r.server.receivedSize(), 0u);
  // A second call finds nothing running and must pass without effect; the fixture's destructor
  // makes yet another.
  Engine::shutdown();
}

}  // namespace
}  // namespace core
