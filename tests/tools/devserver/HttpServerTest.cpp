#include <gtest/gtest.h>

#include "devserver/HttpServer.h"
#include "tools/devserver/ServerHarness.h"

namespace devserver_test {
namespace {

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
}

TEST_F(HttpServerTest, VersionListNamesEveryFileAndPatchListsExistUpToTheVersion) {
  const std::string list = get("/version_1/version.xml");
  EXPECT_EQ(httpStatus(list), 200);
  EXPECT_EQ(httpBody(list),
            "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<versions>\n  <version>1.0.3</version>\n"
            "  <resources>Lang.vmv,assets/login.vmv</resources>\n</versions>\n");

  const std::string patch = get("/version_1/version_3.xml");
  EXPECT_EQ(httpStatus(patch), 200);
  EXPECT_NE(httpBody(patch).find("<resources></resources>"), std::string::npos);
  for (const char* missing : {"/version_1/version_0.xml", "/version_1/version_4.xml",
                              "/version_1/version_02.xml", "/version_1/version_x.xml"}) {
    EXPECT_EQ(httpStatus(get(missing)), 404) << missing;
  }
}

TEST_F(HttpServerTest, RefusesPathsOutsideTheFolderAndOtherRequests) {
  struct Case {
    std::string head;
    int status;
  };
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
  };
  for (const Case& c : cases) {
    const std::string response = httpExchange(server.httpPort(), c.head);
    EXPECT_EQ(httpStatus(response), c.status) << c.head;
    EXPECT_EQ(response.find("secret"), std::string::npos) << c.head;
  }
  const std::string huge = "GET /" + std::string(devserver::HttpServer::MAX_HEAD, 'a');
  EXPECT_EQ(httpStatus(httpExchange(server.httpPort(), huge)), 431);
}

}  // namespace
}  // namespace devserver_test
