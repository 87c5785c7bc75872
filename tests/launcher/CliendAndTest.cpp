#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "launcher/CliendAnd.h"
#include "launcher/Config.h"
#include "launcher/ExtensionContext.h"
#include "launcher/GameEngineExtension.h"
#include "launcher/KuGameEngineExtension.h"
#include "platform/display/Stage.h"
#include "platform/net/URLRequest.h"
#include "platform/system/Application.h"
#include "platform/text/TextField.h"

namespace launcher {
namespace {

TEST(CliendAndRules, AppVersionComparesEveryPartAsANumber) {
  struct Case {
    const char* version;
    bool accepted;
  };
  for (const Case& c : std::vector<Case>{{"0.0.1", true},
                                         {"1.0.5", true},
                                         {"1.0", true},
                                         {"2.0.0", true},
                                         {"0.0.10", true},
                                         {"0.0.1.0", true},
                                         {"0.0.0", false},
                                         {"0", false},
                                         {"", false},
                                         {"x.y.z", false}}) {
    EXPECT_EQ(CliendAnd::appVersionAccepted(c.version), c.accepted) << c.version;
  }
}

TEST(CliendAndRules, EditionFromTheApplicationId) {
  using E = CliendAnd::Edition;
  const std::string po = CliendAnd::PO_ENGINGE_APP_ID;
  EXPECT_EQ(CliendAnd::editionOf(po), E::Po);
  EXPECT_EQ(CliendAnd::editionOf(po + ".debug"), E::Po);
  EXPECT_EQ(CliendAnd::editionOf(po + ".debug.debug"), E::Ku) << "only the first is removed";
  EXPECT_EQ(CliendAnd::editionOf(CliendAnd::KU_ENGINGE_APP_ID), E::Ku);
  EXPECT_EQ(CliendAnd::editionOf("org.other"), E::Ku);
}

std::string loginMovie() {
  std::ifstream in(VORN_TEST_LOGIN_MOVIE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// The document on a stage with the login movie in the package and a native context whose
// status events the test raises.
class CliendAndTest : public testing::ResourceFixture {
 protected:
  CliendAndTest() : stage(std::make_shared<platform::Stage>(loop, 800, 480)), app(loop) {
    Config::applySettings({{"login_key", "0123456789abcdef0123456789abcdef"}});
    inPackage("assets/login.vmv", loginMovie());
    context = std::make_shared<ExtensionContext>();
    context->setFunction(GameEngineExtension::INIT_ENGINE,
                         [](const std::vector<ExtensionValue>&) { return std::string("model"); });
    ExtensionContext::install(KuGameEngineExtension::EXTENSION_ID, context);
    CliendAnd::setEngineStart([this](const platform::DisplayObjectPtr& main) {
      ++starts;
      startedWith = main.get();
    });
    CliendAnd::setReportSender(
        [this](const platform::URLRequest& r) { reports.push_back(r.fullUrl()); });
    document = CliendAnd::create(app);
    stage->addChild(document);
  }
  ~CliendAndTest() override {
    stage->removeChild(document);
    document.reset();
  }

  void waitForScreen() {
    ASSERT_TRUE(waitFor([&] { return document->login()->symbol() != nullptr; }));
  }
  void tap(double x, double y) {
    stage->input().pointerDown(x, y);
    stage->input().pointerUp(x, y);
  }
  void tapLogin() { tap(310, 347); }

  std::shared_ptr<platform::Stage> stage;
  platform::Application app;
  ExtensionContextPtr context;
  CliendAndPtr document;
  int starts = 0;
  platform::DisplayObject* startedWith = nullptr;
  std::vector<std::string> reports;
};

TEST_F(CliendAndTest, LoginButtonThenPlatformLoginStartsTheEngineOnce) {
  EXPECT_EQ(CliendAnd::instance(), document.get());
  waitForScreen();
  ASSERT_EQ(reports.size(), 1u);
  EXPECT_NE(reports[0].find("phone_model=model"), std::string::npos) << reports[0];
  EXPECT_NE(reports[0].find("/Mobile/SavePhoneModel.php?"), std::string::npos) << reports[0];

  tapLogin();
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(startedWith, document.get());
  EXPECT_EQ(Config::Parameters()["uid"], "4");
  EXPECT_FALSE(stage->mouseChildren()) << "taps stay off until the loading screen closes";

  context->dispatchStatus(GameEngineExtension::LOGIN_EVENT, "77");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Config::Parameters()["uid"], "77");
  EXPECT_EQ(document->login()->userId(), "77");
  ASSERT_EQ(reports.size(), 2u);
  EXPECT_NE(reports[1].find("pogame_uid=77"), std::string::npos) << reports[1];
}

TEST_F(CliendAndTest, OnlyTheFirstPlatformLoginCountsAndTheRetryScreenReconnects) {
  context->dispatchStatus(GameEngineExtension::ALERT_EVENT, "YES");
  EXPECT_EQ(starts, 0);
  context->dispatchStatus(GameEngineExtension::LOGIN_EVENT, "77");
  context->dispatchStatus(GameEngineExtension::LOGIN_EVENT, "88");
  EXPECT_EQ(starts, 1);
  EXPECT_EQ(Config::Parameters()["pogame_uid"], "77");

  waitForScreen();
  document->showLogin(true);
  EXPECT_TRUE(stage->mouseChildren());
  auto error = document->login()->symbol()->getChildByName("_txtError");
  EXPECT_TRUE(error->visible());
  EXPECT_FALSE(document->login()->symbol()->getChildByName("mc")->visible());
  tapLogin();
  EXPECT_EQ(starts, 1) << "the retry screen reconnects instead";
}

TEST_F(CliendAndTest, WithoutALoginKeyTheLoginScreenSaysSoAndNothingStarts) {
  Config::applySettings({{"login_key", ""}});
  waitForScreen();
  auto mc = document->login()->symbol();
  const auto& error = dynamic_cast<platform::TextField&>(*mc->getChildByName("_txtError"));
  const std::string connectionFailed = error.text();
  tapLogin();
  context->dispatchStatus(GameEngineExtension::LOGIN_EVENT, "77");
  EXPECT_EQ(starts, 0);
  EXPECT_TRUE(error.visible());
  EXPECT_EQ(error.text(), CliendAnd::NO_LOGIN_KEY);

  // A signature given at launch needs no key; a later failure shows the movie's own text.
  Config::Parameters()["mac"] = "given-mac";
  tapLogin();
  EXPECT_EQ(starts, 1);
  document->showLogin(true);
  EXPECT_EQ(error.text(), connectionFailed);
}

TEST_F(CliendAndTest, ValuesSetBeforeTheMovieLoadsApplyWhenItIsThere) {
  document->login()->setUserId("1234");
  document->login()->showError();
  waitForScreen();
  auto mc = document->login()->symbol();
  EXPECT_TRUE(mc->getChildByName("_txtError")->visible());
  EXPECT_FALSE(mc->getChildByName("mc")->visible());
  EXPECT_EQ(dynamic_cast<platform::TextField&>(*mc->getChildByName("_txt")).text(), "1234");

  document->clearLogin();
  EXPECT_EQ(document->login()->parent(), nullptr);
  EXPECT_EQ(mc->getChildByName("mc"), nullptr) << "the connecting animation is taken apart";
  tapLogin();
  EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace launcher
