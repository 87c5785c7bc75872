/*
 * Sends raw HTTP requests to the dev server and checks status, headers and body of the answers.
 * Most tests share a harness that serves a small resource folder under /mclient/ and version lists
 * under /version_1/; the last one builds its own server with a short time limit. Refusals are also
 * checked for file contents, so an error status with leaked bytes would still fail.
 */
#include <chrono>
#include <filesystem>
#include <fstream>
#include <optional>

#include <gtest/gtest.h>

#include "devserver/HttpServer.h"
#include "devserver/RequestLog.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

// Each test gets a new fixture and so a freshly started server. The last number of the version, 3,
// is what bounds the patch lists below.
class HttpServerTest : public ::testing::Test {
 protected:
  void SetUp() override { server.start("1.0.3"); }
  std::string get(const std::string& target) {
    return httpExchange(server.httpPort(), "GET " + target + " HTTP/1.1\r\nHost: x\r\n\r\n");
  }
  ServerHarness server;
};

TEST_F(HttpServerTest, ServesFilesOfTheResourceFolder) {
  const std::string file = get("/mclient/assets/login.vmv");
  EXPECT_EQ(httpStatus(file), 200);
  EXPECT_EQ(httpBody(file), "login-bytes");
  EXPECT_NE(file.find("Content-Length: 11\r\n"), std::string::npos);
  // A cache-busting query names the same file.
  EXPECT_EQ(httpBody(get("/mclient/Lang.vmv?rnd=42")), "lang-bytes");

  // HEAD must announce the 11 bytes of login-bytes without sending them.
  const std::string head =
      httpExchange(server.httpPort(), "HEAD /mclient/assets/login.vmv HTTP/1.1\r\n\r\n");
  EXPECT_EQ(httpStatus(head), 200);
  EXPECT_EQ(httpBody(head), "");
  EXPECT_NE(head.find("Content-Length: 11\r\n"), std::string::npos);
}

TEST_F(HttpServerTest, VersionListNamesEveryFileAndPatchListsExistUpToTheVersion) {
  const std::string list = get("/version_1/version.xml");
  EXPECT_EQ(httpStatus(list), 200);
  EXPECT_EQ(httpBody(list),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<versions>\n  <version>1.0.3</version>\n"
            "  <resources>Lang.vmv,assets/login.vmv</resources>\n</versions>\n");

  // The patch list for the current version exists but names no files.
  const std::string patch = get("/version_1/version_3.xml");
  EXPECT_EQ(httpStatus(patch), 200);
  EXPECT_NE(httpBody(patch).find("<resources></resources>"), std::string::npos);
  // The numbers just outside 1 to 3, one with a leading zero and one that is no number: the name
  // has to match exactly.
  for (const char* missing : {"/version_1/version_0.xml", "/version_1/version_4.xml",
                              "/version_1/version_02.xml", "/version_1/version_x.xml"}) {
    EXPECT_EQ(httpStatus(get(missing)), 404) << missing;
  }
}

TEST_F(HttpServerTest, HiddenFilesAndLinksAreNeitherListedNorServed) {
  namespace fs = std::filesystem;
  fs::create_directories(server.resources() / ".git");
  // The temporary stream is closed at the end of this statement, so the file is written in full
  // before the first request.
  std::ofstream(server.resources() / ".git" / "config", std::ios::binary) << "secret";
  fs::create_symlink(server.resources() / "Lang.vmv", server.resources() / "linked.vmv");
  fs::create_directory_symlink(server.resources() / "assets", server.resources() / "linked");

  // The hidden folder and the links were made after the server started and are still left out,
  // while the two regular files stay listed.
  EXPECT_NE(httpBody(get("/version_1/version.xml"))
                .find("<resources>Lang.vmv,assets/login.vmv</resources>"),
            std::string::npos);
  for (const char* target : {"/mclient/.hidden", "/mclient/.git/config", "/mclient/./.hidden",
                             "/mclient/linked.vmv", "/mclient/linked/login.vmv"}) {
    const std::string response = get(target);
    EXPECT_EQ(httpStatus(response), 404) << target;
    EXPECT_EQ(response.find("secret"), std::string::npos) << target;
    // Both served files end in this word, so it would show content reached through a link.
    EXPECT_EQ(response.find("bytes"), std::string::npos) << target;
  }
}

TEST_F(HttpServerTest, RefusesPathsOutsideTheFolderAndOtherRequests) {
  struct Case {
    std::string head;
    int status;
  };
  // Each row is a raw request and its status. The encoded forms of .. get the same 403 as the
  // plain one, so the path is judged after decoding; %zz cannot be decoded and gives 400. The last
  // two rows exceed the size limit in different places: a long request line gives 414, a long
  // header 400.
  const std::vector<Case> cases{
      {"GET /mclient/../outside.txt HTTP/1.1\r\n\r\n", 403},
      {"GET /mclient/%2e%2e/outside.txt HTTP/1.1\r\n\r\n", 403},
      {"GET /mclient/assets/..%2F..%2Foutside.txt HTTP/1.1\r\n\r\n", 403},
      {"GET /mclient/Lang.vmv%00.txt HTTP/1.1\r\n\r\n", 403},
      {"GET /mclient/%zz HTTP/1.1\r\n\r\n", 400},
      {"GET /mclient/nothing.vmv HTTP/1.1\r\n\r\n", 404},
      {"GET /mclient/assets HTTP/1.1\r\n\r\n", 404},
      {"GET /elsewhere HTTP/1.1\r\n\r\n", 404},
      {"POST /mclient/Lang.vmv HTTP/1.1\r\nContent-Length: 0\r\n\r\n", 405},
      {"nonsense\r\n\r\n", 400},
      {"GET /" + std::string(16 * 1024, 'a') + " HTTP/1.1\r\n\r\n", 414},
      {"GET /mclient/Lang.vmv HTTP/1.1\r\nX: " + std::string(16 * 1024, 'a') + "\r\n\r\n", 400},
  };
  for (const Case& c : cases) {
    const std::string response = httpExchange(server.httpPort(), c.head);
    // The start of the request is enough to name the failed row; two of them are over 16 KB long.
    EXPECT_EQ(httpStatus(response), c.status) << c.head.substr(0, 60);
    EXPECT_EQ(response.find("secret"), std::string::npos) << c.head.substr(0, 60);
  }
}

TEST(HttpServerIdle, SilentConnectionsAreClosedAndOthersStillServed) {
  devserver::RequestLog log{std::nullopt};
  // Port 0 lets the system choose a free port, which http.port() tells after the start. One second
  // is the time a connection may stay silent.
  devserver::HttpServer http(0, log, std::chrono::seconds(1));
  // The handler gets what follows the route's prefix, so /ok is answered with ok.
  http.route("/", [](std::string_view rest) {
    return devserver::HttpResponse{200, "text/plain", std::string(rest)};
  });
  http.start();
  // Opened first and left without a request, so the exchange below shows that a waiting connection
  // does not hold up others.
  GameClient silent(http.port(), false);
  EXPECT_EQ(httpBody(httpExchange(http.port(), "GET /ok HTTP/1.1\r\n\r\n")), "ok");
  // A request that stops half way is refused when the wait is over; one that never starts
  // is closed.
  EXPECT_EQ(httpStatus(httpExchange(http.port(), "GET /x HTTP/1.1\r\nHost:")), 400);
  // This connection is older than the half-sent request, whose refusal came after the full wait,
  // so its own time is up as well.
  EXPECT_TRUE(silent.closedByServer());
}

}  // namespace
}  // namespace devserver_test
