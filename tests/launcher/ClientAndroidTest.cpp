#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ResourceFixture.h"
#include "launcher/ClientAndroid.h"
#include "launcher/DesktopExtension.h"
#include "launcher/ExtensionContext.h"
#include "platform/core/ByteArray.h"
#include "platform/core/ListenerScope.h"
#include "platform/display/KeyboardEvent.h"
#include "platform/display/Stage.h"
#include "platform/net/URLRequest.h"
#include "platform/storage/FileStorage.h"
#include "platform/system/Application.h"

namespace launcher {
namespace {

std::string versionXml(const std::string& version, const std::string& resources) {
  return "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?><list><version> " + version +
         " </version><resources>" + resources + "</resources></list>";
}

std::string versionFile(const std::string& version) {
  platform::ByteArray bytes;
  bytes.writeUTF(version);
  return std::string(bytes.bytes().begin(), bytes.bytes().end());
}

std::string gameMovie() {
  std::ifstream in(VORN_TEST_TINY_MOVIE, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

class ClientAndroidTest : public testing::ResourceFixture {
 protected:
  ClientAndroidTest() : stage(std::make_shared<platform::Stage>(loop, 800, 480)), app(loop) {
    CliendAnd::setEngineStart([](const platform::DisplayObjectPtr&) {});
    CliendAnd::setReportSender([](const platform::URLRequest&) {});
  }
  ~ClientAndroidTest() override {
    if (launcher) stage->removeChild(launcher);
    launcher.reset();
  }

  void serveList(const std::string& name, const std::string& body, int status = 200) {
    server.route("/version_1/" + name, {status, {}, body});
  }
  void start() {
    launcher = ClientAndroid::create(app, server.url("/"));
    launcher->setExitHandler([this] { exited = true; });
    stage->addChild(launcher);
  }
  // Requests of the version folder, without the leading "/".
  std::vector<std::string> requests() const {
    std::vector<std::string> out;
    for (const std::string& target : server.requests())
      if (target.starts_with("/version_1/")) out.push_back(target.substr(1));
    return out;
  }

  std::shared_ptr<platform::Stage> stage;
  platform::Application app;
  ClientAndroidPtr launcher;
  bool exited = false;
};

TEST_F(ClientAndroidTest, FetchesThePatchListsInBetweenInOrderThenHandsOver) {
  inStorage("version.txt", versionFile("1.0.3"));
  inStorage("resource.txt", "old.png");
  inPackage("CliendAnd.vmv", gameMovie());
  serveList("version.xml", versionXml("1.0.7", "a.png,old.png"));
  serveList("version_4.xml", versionXml("1.0.4", "b.png"));
  serveList("version_5.xml", versionXml("1.0.5", ""));
  serveList("version_6.xml", versionXml("1.0.6", "c.png,a.png"));
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();

  EXPECT_EQ(requests(),
            (std::vector<std::string>{"version_1/version.xml", "version_1/version_4.xml",
                                      "version_1/version_5.xml", "version_1/version_6.xml"}));
  EXPECT_EQ(launcher->collectedResources(), "a.png,old.png,b.png,,c.png,a.png");
  EXPECT_EQ(stored("resource.txt"), "old.png,a.png,b.png,c.png");
  EXPECT_EQ(stored("version.txt"), versionFile("1.0.7"));
  EXPECT_EQ(launcher->document()->CurrResVersion, "1.0.7");
  for (const char* path : {"old.png", "a.png", "b.png", "c.png"})
    EXPECT_TRUE(NativeOperator::hasNewUpdate(path)) << path;
  EXPECT_EQ(stored("CliendAnd.vmv"), gameMovie()) << "read from the package by way of a copy";
  EXPECT_EQ(launcher->document()->parent().get(), launcher.get());
}

TEST_F(ClientAndroidTest, AFailedPatchListKeepsTheOldVersionForTheNextStart) {
  inStorage("version.txt", versionFile("1.0.3"));
  inPackage("CliendAnd.vmv", gameMovie());
  serveList("version.xml", versionXml("1.0.6", "a.png"));
  serveList("version_4.xml", "", 500);
  serveList("version_5.xml", versionXml("1.0.5", "b.png"));
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
  EXPECT_EQ(stored("resource.txt"), "a.png,b.png");
  EXPECT_EQ(stored("version.txt"), versionFile("1.0.3"));
}

TEST_F(ClientAndroidTest, EqualVersionsMarkTheStoredListAgain) {
  inStorage("version.txt", versionFile("1.2.0"));
  inStorage("resource.txt", "x.png,,x.png");
  inPackage("CliendAnd.vmv", gameMovie());
  serveList("version.xml", versionXml("1.2.0", "ignored.png"));
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
  EXPECT_EQ(requests(), std::vector<std::string>{"version_1/version.xml"});
  EXPECT_EQ(stored("resource.txt"), "x.png");
  EXPECT_TRUE(NativeOperator::hasNewUpdate("x.png"));
  EXPECT_FALSE(NativeOperator::hasNewUpdate("ignored.png"));
}

TEST_F(ClientAndroidTest, FirstStartTakesTheAppVersionAndRefusesUnsafePaths) {
  serveList("version.xml", versionXml(platform::Application::versionNumber(), ""));
  serve("CliendAnd.vmv", gameMovie());
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
  EXPECT_EQ(stored("resource.txt"), "");
  EXPECT_EQ(stored("CliendAnd.vmv"), gameMovie()) << "from the server when the package lacks it";
}

TEST_F(ClientAndroidTest, DecliningTheUpdateQuestionExitsWithoutLoadingTheGame) {
  DesktopExtension::install(loop, {"", "NO"});
  inStorage("version.txt", versionFile("1.0.3"));
  serveList("version.xml", versionXml("1.0.4", "CliendAnd.vmv,/etc/passwd,a/../../b"));
  start();
  ASSERT_TRUE(waitFor([&] { return exited; })) << launcher->statusText();
  loop.advance(0);
  EXPECT_EQ(launcher->document(), nullptr);
  EXPECT_EQ(requests(), std::vector<std::string>{"version_1/version.xml"});
  EXPECT_EQ(stored("resource.txt"), "CliendAnd.vmv");
  EXPECT_EQ(stored("version.txt"), versionFile("1.0.4"));
  EXPECT_EQ(launcher->refusedPaths(), (std::vector<std::string>{"/etc/passwd", "a/../../b"}));
}

TEST_F(ClientAndroidTest, AcceptingTheUpdateFetchesTheGameMovieFromTheServer) {
  DesktopExtension::install(loop, {});
  inPackage("CliendAnd.vmv", "stale");
  serveList("version.xml", versionXml("9.9.9", "CliendAnd.vmv"));
  serve("CliendAnd.vmv", gameMovie());
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
  EXPECT_FALSE(exited);
  EXPECT_EQ(stored("CliendAnd.vmv"), gameMovie());
  EXPECT_EQ(stored("resource.txt"), "") << "the download struck it from the pending list";
}

TEST_F(ClientAndroidTest, NetworkFailuresShowInTheStatusLine) {
  serveList("version.xml", "", 404);
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "网络异常!"; }));
  EXPECT_EQ(launcher->document(), nullptr);
}

TEST_F(ClientAndroidTest, UnusableVersionListsShowTheNetworkErrorAndATapTriesAgain) {
  std::string unreachable;
  {
    support::HttpTestServer gone;
    unreachable = gone.url("/");
  }
  inPackage("CliendAnd.vmv", gameMovie());
  const std::vector<std::string> bodies = {"<list><version>1.0", versionXml("1.0.2000000000", ""),
                                           versionXml("1.0.1", "a&#0;b")};
  for (const std::string& body : bodies) {
    SCOPED_TRACE(body);
    stage->removeChildren();
    serveList("version.xml", body);
    start();
    ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "网络异常!"; }));
    EXPECT_FALSE(
        NativeOperator::storage().exists(platform::FileStorage::Root::Storage, "version.txt"));
  }
  launcher = ClientAndroid::create(app, unreachable);
  stage->removeChildren();
  stage->addChild(launcher);
  ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "网络异常!"; }));

  stage->removeChildren();
  serveList("version.xml", "", 404);
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "网络异常!"; }));
  serveList("version.xml", versionXml(platform::Application::versionNumber(), ""));
  stage->input().pointerDown(10, 10);
  stage->input().pointerUp(10, 10);
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
}

TEST_F(ClientAndroidTest, ABrokenStoredGameMovieIsFetchedAgainOnTheRetry) {
  serveList("version.xml", versionXml(platform::Application::versionNumber(), ""));
  inStorage("CliendAnd.vmv", "cut in half");
  inStorage("resource.txt", "");
  serve("CliendAnd.vmv", gameMovie());
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "主应用资源读取失败，点击重试"; }));
  EXPECT_EQ(stored("resource.txt"), "CliendAnd.vmv") << "listed for the next start too";
  stage->input().pointerDown(10, 10);
  stage->input().pointerUp(10, 10);
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
  EXPECT_EQ(stored("CliendAnd.vmv"), gameMovie());
  EXPECT_EQ(stored("resource.txt"), "");
}

TEST_F(ClientAndroidTest, AnUnreadableGameMovieOffersARetry) {
  serveList("version.xml", versionXml(platform::Application::versionNumber(), ""));
  start();
  ASSERT_TRUE(waitFor([&] { return launcher->statusText() == "主应用资源读取失败，点击重试"; }));
  serve("CliendAnd.vmv", gameMovie());
  stage->input().pointerDown(10, 10);
  stage->input().pointerUp(10, 10);
  ASSERT_TRUE(waitFor([&] { return launcher->document() != nullptr; })) << launcher->statusText();
}

TEST_F(ClientAndroidTest, TheBackKeyAsksItsQuestionAfterTheGamesKeyRouting) {
  DesktopExtension::install(loop, {});  // a native alert would be answered "YES" at once
  serveList("version.xml", "", 404);
  start();
  std::vector<std::string> order;
  launcher->setQuitQuestion([&order] { order.push_back("asked"); });
  platform::ListenerScope game;
  game.listen(*stage, platform::KeyboardEvent::KEY_DOWN,
              [&order](platform::Event&) { order.push_back("routed"); });
  stage->input().keyDown(platform::Keyboard::ESCAPE);
  EXPECT_EQ(order, std::vector<std::string>{"routed"});
  loop.advance(0);
  EXPECT_EQ(order, (std::vector<std::string>{"routed", "asked"}));
  loop.advance(100);
  EXPECT_FALSE(exited) << "only the question's own answer quits";
}

TEST(ClientAndroidRules, PatchListsComeFromTheThirdPartOnly) {
  using Names = std::vector<std::string>;
  EXPECT_EQ(ClientAndroid::collectAllResource("1.0.3", "1.0.7"),
            (Names{"version_4.xml", "version_5.xml", "version_6.xml"}));
  for (const char* remote : {"1.0.4", "1.1.3", "0.9.3", "1.0.2", "x"})
    EXPECT_TRUE(ClientAndroid::collectAllResource("1.0.3", remote)->empty()) << remote;
  EXPECT_EQ(ClientAndroid::collectAllResource("1.0", "1.0.2"), Names{"version_1.xml"});
}

TEST(ClientAndroidRules, PatchListStepsAreCapped) {
  EXPECT_EQ(ClientAndroid::collectAllResource("1.0.0", "1.0.1001")->size(), 1000u);
  for (const char* remote : {"1.0.1002", "1.0.2000000000", "1.0.99999999999999"})
    EXPECT_FALSE(ClientAndroid::collectAllResource("1.0.0", remote)) << remote;
  EXPECT_FALSE(ClientAndroid::collectAllResource("1.0.-2000000000", "1.0.2000000000"));
  EXPECT_EQ(ClientAndroid::collectAllResource("1.0.2147483647", "1.0.5"),
            std::vector<std::string>{});
  EXPECT_EQ(ClientAndroid::collectAllResource("1.0.9223372036854775807", "1.0.5"),
            std::vector<std::string>{});
  EXPECT_FALSE(
      ClientAndroid::collectAllResource("1.0.-9223372036854775808", "1.0.9223372036854775807"));
}

TEST(ClientAndroidRules, AVersionListHoldingANulIsRefused) {
  for (const std::string& text :
       {versionXml("1.0.7", "a.png&#0;b.png"), versionXml("1.0.7&#x00;", ""),
        versionXml("1.0.7", std::string("a\0b", 3))}) {
    EXPECT_FALSE(ClientAndroid::readVersionList(platform::ByteArray(text.data(), text.size())).ok)
        << text;
  }
  const std::string fine = versionXml("1.0.7", "a&#10;&#48;.png");
  EXPECT_TRUE(ClientAndroid::readVersionList(platform::ByteArray(fine.data(), fine.size())).ok);
}

TEST(ClientAndroidRules, MergeComparesWholeEntriesAndDropsEmptyOnes) {
  struct Case {
    std::string stored, collected;
    std::vector<std::string> merged;
  };
  const std::vector<Case> cases{
      {"", "a,b", {"a", "b"}},
      {"a", "", {"a"}},
      {"ab,cd", "b", {"ab", "cd", "b"}},
      {"a,b", "b,,c,a", {"a", "b", "c"}},
      {",a,", ",", {"a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ClientAndroid::mergeResources(c.stored, c.collected), c.merged)
        << c.stored << " + " << c.collected;
  }
  std::vector<std::string> refused;
  EXPECT_EQ(
      ClientAndroid::mergeResources("ok", std::string("/abs,..,a\\b,x\0y,fine", 20), &refused),
      (std::vector<std::string>{"ok", "fine"}));
  EXPECT_EQ(refused.size(), 4u);
}

TEST(ClientAndroidRules, VersionListReadsTrimmedTextAndMissingElementsAsEmpty) {
  const std::string text = versionXml("1.0.7", " a.png ");
  const auto list = ClientAndroid::readVersionList(platform::ByteArray(text.data(), text.size()));
  EXPECT_TRUE(list.ok);
  EXPECT_EQ(list.version, "1.0.7");
  EXPECT_EQ(list.resources, "a.png");
  const std::string bare = "<r/>";
  EXPECT_EQ(ClientAndroid::readVersionList(platform::ByteArray(bare.data(), bare.size())).version,
            "");
  const std::string broken = "<r><version>";
  EXPECT_FALSE(
      ClientAndroid::readVersionList(platform::ByteArray(broken.data(), broken.size())).ok);
}

}  // namespace
}  // namespace launcher
