/*
 * Runs the built server as a child process and judges it from outside, by its first output line,
 * its HTTP answers and its exit code. The tests that start it properly pass port 0, so they must
 * parse the chosen ports from that line before they can connect.
 */
#include <csignal>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/ChildProcess.h"
#include "support/TempDir.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

TEST(ExecutableTest, PrintsItsFreePortsAndStopsCleanlyOnSignals) {
  // A stopped process cannot take the second signal, so each signal gets its own child and
  // directory.
  for (const int signal : {SIGINT, SIGTERM}) {
    // Declared before the child, so the directory is removed only after the child object is gone.
    support::TempDir dir;
    support::ChildProcess child(VORN_DEVSERVER_EXE,
                                {"--http-port", "0", "--game-port", "0", "--resources",
                                 dir.path().string(), "--db", (dir / "accounts.sqlite").string()});
    const std::string line = child.firstLine();
    unsigned http = 0;
    unsigned game = 0;
    ASSERT_EQ(std::sscanf(line.c_str(), "http=%u game=%u", &http, &game), 2) << line;
    EXPECT_EQ(httpStatus(httpExchange(static_cast<std::uint16_t>(http),
                                      "GET /version_1/version.xml HTTP/1.1\r\n\r\n")),
              200);
    // Lives until the end of the iteration, so the signal arrives while this client still exists.
    GameClient client(static_cast<std::uint16_t>(game));
    EXPECT_EQ(child.stop(signal), 0) << signal;
  }
}

TEST(ExecutableTest, ServesTheBuiltMissionTemplates) {
  support::TempDir dir;
  support::ChildProcess child(VORN_DEVSERVER_EXE,
                              {"--http-port", "0", "--game-port", "0", "--resources",
                               VORN_ASSET_DIR, "--db", (dir / "accounts.sqlite").string()});
  const std::string line = child.firstLine();
  unsigned http = 0;
  unsigned game = 0;
  ASSERT_EQ(std::sscanf(line.c_str(), "http=%u game=%u", &http, &game), 2) << line;
  for (const char* mission : {"1101", "1102", "1103"}) {
    const std::string response =
        httpExchange(static_cast<std::uint16_t>(http),
                     std::string("GET /mclient/assets/template/mission/") + mission +
                         ".txt HTTP/1.1\r\n\r\n");
    EXPECT_EQ(httpStatus(response), 200) << mission;
    // The status alone would not show that a mission template came back, so a key of its content
    // is looked for too.
    EXPECT_NE(httpBody(response).find("\"monster_list\""), std::string::npos) << mission;
  }
  EXPECT_EQ(child.stop(SIGTERM), 0);
}

TEST(ExecutableTest, RefusesABadCommandLine) {
  support::ChildProcess child(VORN_DEVSERVER_EXE, {"--game-port", "http"});
  EXPECT_EQ(child.firstLine(), "");
  // No signal is sent: the process has to end by itself, with code 2.
  EXPECT_EQ(child.wait(), 2);
}

}  // namespace
}  // namespace devserver_test
