#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "character/PlayerData.h"
#include "core/mvc/connection/Data.h"
#include "core/mvc/registry/Controller.h"
#include "core/mvc/window/LoadResponder.h"
#include "core/mvc/window/View.h"
#include "core/utils/LangManager.h"
#include "hud/FcuntionOpenType.h"
#include "hud/toolbar/ToolBar.h"
#include "hud/toolbar/ToolbarView.h"
#include "launcher/Cookie.h"
#include "launcher/File.h"
#include "launcher/URI.h"
#include "platform/core/ByteArray.h"
#include "platform/display/Stage.h"
#include "platform/formats/Xml.h"
#include "platform/movie/ApplicationDomain.h"
#include "platform/storage/LocalDatabase.h"
#include "support/FakeGameServer.h"
#include "support/ReplyFrame.h"
#include "support/ServerExchange.h"
#include "town/map/MapViewBase.h"
#include "town/screen/ScreenView.h"
#include "ui/ImageClass.h"
#include "ui/KitClasses.h"

namespace hud::testing {

// The texts the HUD shows, with their placeholders.
constexpr const char* kLang = R"(<Language><Langs>
  <Lang id="17"><text><![CDATA[确定]]></text></Lang>
  <Lang id="18"><text><![CDATA[取消]]></text></Lang>
  <Lang id="103"><text><![CDATA[科技]]></text></Lang>
  <Lang id="715"><text><![CDATA[元宝不足]]></text></Lang>
  <Lang id="901"><text><![CDATA[花费$<1>元宝加速？]]></text></Lang>
  <Lang id="1520"><text><![CDATA[花费$<1>元宝开启$<2>队列?]]></text></Lang>
  <Lang id="1190"><text><![CDATA[已复制：$<1>]]></text></Lang>
  <Lang id="1191"><text><![CDATA[查看]]></text></Lang>
  <Lang id="1192"><text><![CDATA[加好友]]></text></Lang>
  <Lang id="1193"><text><![CDATA[私聊]]></text></Lang>
  <Lang id="1195"><text><![CDATA[屏蔽]]></text></Lang>
  <Lang id="1196"><text><![CDATA[复制]]></text></Lang>
  <Lang id="3782"><text><![CDATA[铜钱+$<1>]]></text></Lang>
  <Lang id="3783"><text><![CDATA[元宝+$<1>]]></text></Lang>
  <Lang id="3788"><text><![CDATA[经验+$<1>]]></text></Lang>
  <Lang id="3789"><text><![CDATA[次数已用完，查看VIP？]]></text></Lang>
  <Lang id="3790"><text><![CDATA[确定屏蔽$<1>吗？]]></text></Lang>
</Langs></Language>)";

// A scene view that records what the HUD shows over it.
class RecordingMap : public town::MapViewBase {
 public:
  void init() override {}
  void show() override {}
  void close() override {}
  void clear() override {}
  struct Shown {
    std::string text;
    std::uint32_t colour;
    bool operator==(const Shown&) const = default;
  };
  void showTextEffect(const std::string& text, std::uint32_t colour) override {
    shown.push_back({text, colour});
  }
  void showLevelUp() override { ++levelUps; }
  void startPractice() override { ++practiceStarts; }

  std::vector<Shown> shown;
  int levelUps = 0;
  int practiceStarts = 0;
};

// One request as the client wrote it.
using support::Request;

// The HUD over the built stand-in movies, the data root on a loopback connection to the
// scripted server, the manual clock.
class ToolbarFixture : public launcher::testing::ResourceFixture {
 protected:
  static constexpr const char* kOwnGuid = "0000000100000001";

  // `movies`: the stems of further built movies to put in the package; `assets`: further
  // asset movies to load with the toolbar's.
  explicit ToolbarFixture(const std::vector<std::string>& movies = {},
                          const std::vector<std::string>& assets = {})
      : stage(std::make_shared<platform::Stage>(loop, 800, 480)) {
    // The unlock table may still point into an earlier test's configuration, which is gone;
    // a test that wants unlocks reads its own.
    FcuntionOpenType::FunctionOpens_XML = {};
    launcher::URI::analyze();
    std::vector<std::string> stems{"alert", "kit", "toolbar", "drama_level_ten"};
    stems.insert(stems.end(), movies.begin(), movies.end());
    for (const std::string& stem : stems) {
      const std::string file = "assets/" + stem + launcher::URI::MOVIE_SUFFIX;
      inPackage(file, readFile(std::string(VORN_ASSET_DIR) + "/" + file));
    }
    launcher::Cookie::setDatabase(platform::LocalDatabase::open(dir / "cookies.sqlite"));
    auto game = platform::ApplicationDomain::create("game");
    ui::KitClasses::registerAll(*game);
    launcher::File::setGlobalApplicationDomain(game);
    view = std::make_unique<core::View>(stage.get());
    view->init(&data, &ctrl);
    data.DataBase::init(view.get(), &ctrl);
    data.registerTables();
    core::View::Services services;
    services.showTip = [this](const std::string& text, const std::optional<std::string>&, int) {
      tips.push_back(text);
    };
    services.playerAmounts = [this] {
      const auto& role = data.player()->roleInfo;
      return core::View::PlayerAmounts{static_cast<std::uint32_t>(role.money),
                                       static_cast<std::uint32_t>(role.gold)};
    };
    view->setServices(std::move(services));
    bool done = false;
    std::vector<std::string> names{"Alert", "ToolBar"};
    names.insert(names.end(), assets.begin(), assets.end());
    view->loadResources(names, std::make_shared<core::LoadResponder>([&done] { done = true; }));
    EXPECT_TRUE(waitFor([&done] { return done; }));
    auto kit = launcher::File::create();
    kit->load("assets/kit" + std::string(launcher::URI::MOVIE_SUFFIX));
    EXPECT_TRUE(waitFor([&] { return kit->complete(); }));
    ui::ImageClass::installKit(kit->movie());
    core::LangManager::init(platform::Xml::parse(kLang));
    data.player()->playerId = kOwnGuid;
    EXPECT_TRUE(support::connectClient(loop, data, server));
  }
  ~ToolbarFixture() override { view.reset(); }

  // The HUD built and on the stage, over a scene view that records what it shows.
  std::shared_ptr<ToolbarView> hud() {
    const auto toolbar = view->toolbar();
    toolbar->init();
    if (toolbar->content()->stage() == nullptr) stage->addChild(toolbar->content());
    return toolbar;
  }
  std::shared_ptr<ToolBar> layout() { return std::dynamic_pointer_cast<ToolBar>(hud()->layout()); }
  std::shared_ptr<RecordingMap> enterScene() {
    auto map = view->getView<RecordingMap>();
    view->screen()->currentMap(map);
    return map;
  }

  // The requests the server has read so far, in order.
  std::vector<Request> requests() {
    loop.poll();
    return support::splitRequests(server.received());
  }
  // The requests of that number, once `expected` have come (or after a short wait).
  std::vector<Request> requestsOf(int number, std::size_t expected) {
    std::vector<Request> found;
    const auto collect = [&] {
      found.clear();
      for (auto& request : requests()) {
        if (request.number == number) found.push_back(std::move(request));
      }
      return found.size() >= expected;
    };
    loop.runUntil(collect, std::chrono::milliseconds(expected == 0 ? 100 : 2000));
    collect();
    return found;
  }

  std::shared_ptr<platform::Stage> stage;
  support::FakeGameServer server;
  // The run's data root, which the models that send by themselves reach as the instance.
  core::Data& data = core::Data::getInstance(loop);
  core::Controller& ctrl = core::Controller::getInstance();
  std::unique_ptr<core::View> view;
  std::vector<std::string> tips;
};

}  // namespace hud::testing
