#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "DevServerRun.h"
#include "devserver/Accounts.h"
#include "platform/image/ImageDecoder.h"
#include "support/ChildProcess.h"

namespace {

using apptest::readFile;

constexpr auto kDeadline = std::chrono::seconds(90);
constexpr auto kPollStep = std::chrono::milliseconds(50);
// Far past the deadline: the test stops the client itself once it has seen what it waits for.
constexpr const char* kQuitAfter = "300";

bool eventually(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + kDeadline;
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(kPollStep);
  }
  return true;
}

// The development server and the client as child processes on free loopback ports; each
// client run has storage of its own and a fresh screenshot.
class EndToEndTest : public ::testing::Test {
 protected:
  void startServer() { ASSERT_TRUE(run.start()) << run.ports; }

  std::unique_ptr<support::ChildProcess> startClient(const std::string& uid) {
    return std::make_unique<support::ChildProcess>(
        VORN_CLIENT_EXE,
        std::vector<std::string>{
            "--headless", "--server", "127.0.0.1:" + std::to_string(run.game), "--resources",
            "http://127.0.0.1:" + std::to_string(run.http) + "/", "--package", VORN_ASSET_DIR,
            "--storage", (dir / uid).string(), "--uid", uid, "--settings", VORN_DEV_SETTINGS,
            "--quit-after", kQuitAfter, "--screenshot", screenshot(uid).string()});
  }

  // Waits until the server has logged every line, in any order.
  ::testing::AssertionResult serverLogged(const std::vector<std::string>& lines) {
    const bool all = eventually([&] {
      const std::string text = readFile(log());
      for (const auto& line : lines) {
        if (text.find(line) == std::string::npos) return false;
      }
      return true;
    });
    if (all) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "the server logged:\n" << readFile(log());
  }

  std::filesystem::path accounts() const { return run.accounts(); }
  std::filesystem::path log() const { return run.logFile(); }
  std::filesystem::path screenshot(const std::string& uid) const { return dir / (uid + ".png"); }

  apptest::DevServerRun run;
  const std::filesystem::path& dir = run.dir.path();
};

// The number of distinct colours of a PNG file; 0 when it does not decode.
std::size_t colourCount(const std::filesystem::path& file) {
  const std::string bytes = readFile(file);
  std::string error;
  const auto image = platform::ImageDecoder::decodePixels(
      reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), error);
  if (!image) return 0;
  return std::set<std::uint32_t>(image->pixels.begin(), image->pixels.end()).size();
}

TEST_F(EndToEndTest, NewUserThenKnownUserLogInAndReachTheGame) {
  std::string guid;
  {
    devserver::Accounts seeded(accounts());
    const auto made = seeded.create("e2e-veteran", "老玩家", 1);
    ASSERT_TRUE(made.role.has_value());
    guid = made.role->guid;
  }
  ASSERT_NO_FATAL_FAILURE(startServer());

  // A new user: the client brings its resources up to date from the server's version list,
  // logs in and is sent to character creation.
  auto newcomer = startClient("e2e-newcomer");
  EXPECT_TRUE(serverLogged({"http GET /version_1/version.xml HTTP/1.1 -> 200",
                            "Connect(action:0) for \"e2e-newcomer\": FIRST_TIME"}));
  EXPECT_EQ(newcomer->stop(), 0);
  EXPECT_NE(readFile(dir / "e2e-newcomer" / "version.txt").find("1.0.0"), std::string::npos);

  // A known user: the login succeeds with its role, the scene info follows, and the client
  // loads the toolbar set and builds the game screen behind the start-up loading screen,
  // whose first requests the server sees after the scene info.
  auto veteran = startClient("e2e-veteran");
  const std::string sceneInfo = "GET_SCENE_INFO(action:51) for " + guid + ": town 1";
  EXPECT_TRUE(serverLogged({"Connect(action:0) for \"e2e-veteran\": SUCCEED " + guid, sceneInfo}));
  EXPECT_TRUE(eventually([&] {
    const std::string text = readFile(log());
    const auto at = text.find(sceneInfo);
    return at != std::string::npos &&
           text.find("(module:", at + sceneInfo.size()) != std::string::npos;
  })) << readFile(log());
  EXPECT_EQ(veteran->stop(), 0);
  EXPECT_GT(colourCount(screenshot("e2e-veteran")), 16u);
}

}  // namespace
