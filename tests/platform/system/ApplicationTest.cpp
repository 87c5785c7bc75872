/*
 * Checks Application: its exit code, its facts about the build and machine, the opening of web
 * addresses, the starting of programs and the clipboard. The fixture replaces the launcher by one
 * that records its arguments, so openURL can be tested without starting a browser. The spawn tests
 * call the static function directly and start real programs.
 */
#include <stdexcept>
#include <string>
#include <unistd.h>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Loop.h"
#include "platform/system/Application.h"
#include "platform/system/Clipboard.h"

namespace platform {
namespace {

class ApplicationTest : public ::testing::Test {
 protected:
  ApplicationTest() {
    // launcherResult is read at each call, so a test can make a later launch fail.
    app.setLauncher([this](const std::vector<std::string>& argv) {
      launched.push_back(argv);
      return launcherResult;
    });
  }

  Loop loop{Loop::Clock::Manual};
  Application app{loop};
  std::vector<std::vector<std::string>> launched;
  bool launcherResult = true;
};

TEST_F(ApplicationTest, ExitEndsTheRunWithTheCode) {
  Loop real;
  Application running(real);
  // Posted before run, so that the exit happens inside the running loop and ends it; otherwise run
  // would have nothing to stop it.
  real.post([&] { running.exit(3); });
  EXPECT_EQ(real.run(), 3);
}

TEST_F(ApplicationTest, DescribesTheBuildAndTheMachine) {
  // The expected values are macros that have to be defined by the build.
  EXPECT_EQ(Application::descriptorId(), EXPECTED_APP_ID);
  EXPECT_EQ(Application::versionNumber(), EXPECTED_APP_VERSION);
  EXPECT_EQ(Application::osName(), "Linux");
#if defined(__x86_64__)
  EXPECT_EQ(Application::cpuArchitecture(), "x64");
#elif defined(__aarch64__)
  EXPECT_EQ(Application::cpuArchitecture(), "ARM");
#endif
}

TEST_F(ApplicationTest, ScreenSizeAndKeepAwake) {
  EXPECT_EQ(app.screenResolutionX(), 800);
  EXPECT_EQ(app.screenResolutionY(), 480);
  app.setScreenResolution(1280, 720);
  EXPECT_EQ(app.screenResolutionX(), 1280);
  EXPECT_EQ(app.screenResolutionY(), 720);
  EXPECT_THROW(app.setScreenResolution(0, 720), std::invalid_argument);
  app.setKeepAwake(true);
  EXPECT_TRUE(app.keepAwake());
}

TEST_F(ApplicationTest, OpenURLRefusesAnythingButWebAddresses) {
  for (const char* url : {"file:///etc/passwd", "javascript:x", "; rm -rf /", "", "http://",
                          "https://", "ftp://host/file", "-h", " http://host", "httpx://host",
                          "http:/host", "mailto:a@b.c", "http://host/\nsecond line"}) {
    EXPECT_FALSE(app.openURL(url)) << url;
  }
  // Refusal comes before the launcher is called.
  EXPECT_TRUE(launched.empty());
}

TEST_F(ApplicationTest, OpenURLPassesTheAddressAsOneUntouchedArgument) {
  // Quotes, spaces, backquotes and $() would be interpreted by a shell; here they must arrive in a
  // single argument.
  const std::string url = "https://example.com/a b?q=\"x\";rm -rf /&y='z'|$(id)`id`";
  EXPECT_TRUE(app.openURL(url));
  // The scheme is matched without regard to case, but the address is passed on as written.
  EXPECT_TRUE(app.openURL("HTTP://Example.com"));
  ASSERT_EQ(launched.size(), 2u);
  EXPECT_EQ(launched[0], (std::vector<std::string>{"xdg-open", url}));
  EXPECT_EQ(launched[1], (std::vector<std::string>{"xdg-open", "HTTP://Example.com"}));

  launcherResult = false;
  EXPECT_FALSE(app.openURL("http://example.com")) << "a launch that fails";
}

TEST_F(ApplicationTest, SpawnDetachedReportsWhetherTheProgramStarted) {
  EXPECT_TRUE(Application::spawnDetached({"true", "ignored argument"}));
  // Failure to start the program has to be reported back to the caller, not just end the child.
  EXPECT_FALSE(Application::spawnDetached({"vorn-no-such-program"}));
  EXPECT_THROW(Application::spawnDetached({}), std::invalid_argument);
}

TEST_F(ApplicationTest, SpawnedProgramsGetOnlyTheStandardDescriptors) {
  // A pipe open without close-on-exec, as the game's socket is.
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  // The number goes into the script's redirection: descriptor 5 gives ">&5", which fails in the
  // shell if 5 was not inherited.
  const std::string writeEnd = std::to_string(ends[1]);
  // The program writes into the pipe only when it holds the descriptor.
  ASSERT_TRUE(Application::spawnDetached(
      {"sh", "-c", "{ printf inherited >&" + writeEnd + "; } 2>/dev/null; exit 0"}));
  ::close(ends[1]);
  // The read ends once every write end is closed: ours now, the program's when it exits.
  std::string received;
  char buffer[64];
  // read returns 0 at the end of the pipe and -1 on an error, and both end the loop. Until then it
  // blocks, which also waits for a program that did inherit the write end.
  for (ssize_t n; (n = ::read(ends[0], buffer, sizeof buffer)) > 0;) {
    received.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(ends[0]);
  EXPECT_EQ(received, "");
}

TEST_F(ApplicationTest, ClipboardKeepsTextUntilReplaced) {
  EXPECT_EQ(app.clipboard().text(), "");
  app.clipboard().setText("player name");
  EXPECT_EQ(app.clipboard().text(), "player name");
  app.clipboard().clear();
  EXPECT_EQ(app.clipboard().text(), "");

  // Overrides text alone, enough to show that the application asks the clipboard it was given.
  struct Fixed : Clipboard {
    std::string text() const override { return "desktop"; }
  };
  app.setClipboard(std::make_shared<Fixed>());
  EXPECT_EQ(app.clipboard().text(), "desktop");
  EXPECT_THROW(app.setClipboard(nullptr), std::invalid_argument);
}

}  // namespace
}  // namespace platform
