#include <stdexcept>

#include <gtest/gtest.h>

#include "devserver/Options.h"

namespace {

using devserver::Options;

TEST(OptionsTest, ReadsEveryOption) {
  const Options o =
      Options::parse({"--http-port", "0", "--game-port", "9002", "--resources", "/srv/res", "--db",
                      "/tmp/a.sqlite", "--log", "/tmp/s.log", "--resource-version", "1.0.7"});
  EXPECT_EQ(o.httpPort, 0);
  EXPECT_EQ(o.gamePort, 9002);
  EXPECT_EQ(o.resources, "/srv/res");
  EXPECT_EQ(o.db, "/tmp/a.sqlite");
  EXPECT_EQ(o.log, std::filesystem::path("/tmp/s.log"));
  EXPECT_EQ(o.resourceVersion, "1.0.7");
  EXPECT_FALSE(o.help);

  const Options defaults = Options::parse({"--help"});
  EXPECT_TRUE(defaults.help);
  EXPECT_EQ(defaults.httpPort, 8080);
  EXPECT_EQ(defaults.gamePort, 8002);
  EXPECT_FALSE(defaults.resources.empty());
  EXPECT_EQ(defaults.db.filename(), "accounts.sqlite");
  EXPECT_FALSE(defaults.log);
}

TEST(OptionsTest, RefusesBadArguments) {
  const std::vector<std::vector<std::string>> bad{
      {"--http-port"},
      {"--http-port", "65536"},
      {"--game-port", "-1"},
      {"--game-port", "80x"},
      {"--db", ""},
      {"--verbose"},
      {"--resource-version", "1.0"},
      {"--resource-version", "1.a.3"},
  };
  for (const auto& args : bad) {
    EXPECT_THROW(Options::parse(args), std::invalid_argument) << args.front();
  }
}

}  // namespace
