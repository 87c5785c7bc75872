/*
 * Parses argument lists and checks the resulting fields, the defaults and the refusals. Bad input
 * is reported by throwing std::invalid_argument, which the tests expect for faulty arguments and
 * faulty settings files alike. Temporary files supply the settings, so no test depends on files of
 * the machine it runs on.
 */
#include <fstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "devserver/Options.h"
#include "support/TempDir.h"

namespace {

using devserver::Options;

TEST(OptionsTest, ReadsEveryOption) {
  const Options o = Options::parse({"--http-port",
                                    "0",
                                    "--game-port",
                                    "9002",
                                    "--resources",
                                    "/srv/res",
                                    "--db",
                                    "/tmp/a.sqlite",
                                    "--log",
                                    "/tmp/s.log",
                                    "--resource-version",
                                    "1.0.7",
                                    "--duel-activity",
                                    "20",
                                    "--least-level",
                                    "10",
                                    "--least-silver",
                                    "5000",
                                    "--least-ingots",
                                    "300",
                                    "--family-war-phase",
                                    "-1",
                                    "--announce",
                                    "1",
                                    "--join-family",
                                    "同心会"});
  EXPECT_EQ(o.httpPort, 0);
  EXPECT_EQ(o.gamePort, 9002);
  EXPECT_EQ(o.resources, "/srv/res");
  EXPECT_EQ(o.db, "/tmp/a.sqlite");
  EXPECT_EQ(o.log, std::filesystem::path("/tmp/s.log"));
  EXPECT_EQ(o.resourceVersion, "1.0.7");
  EXPECT_EQ(o.duelActivity, 20);
  EXPECT_EQ(o.leastLevel, 10);
  EXPECT_EQ(o.leastSilver, 5000);
  EXPECT_EQ(o.leastIngots, 300);
  // A phase of -1 is accepted as a value of its own, while -2 is refused below. Leaving the option
  // out is a separate case, in which the field tests as false.
  EXPECT_EQ(o.familyWarPhase, -1);
  EXPECT_TRUE(o.announce);
  EXPECT_EQ(o.joinFamily, "同心会");
  EXPECT_FALSE(o.help);

  // Parsing --help returns normally with the other fields untouched, which makes it a handy way to
  // read the defaults.
  const Options defaults = Options::parse({"--help"});
  EXPECT_TRUE(defaults.help);
  EXPECT_EQ(defaults.httpPort, 8080);
  EXPECT_EQ(defaults.gamePort, 8002);
  EXPECT_FALSE(defaults.resources.empty());
  EXPECT_EQ(defaults.db.filename(), "accounts.sqlite");
  // The log path is optional: without the option there is no path at all, not an empty one.
  EXPECT_FALSE(defaults.log);
  EXPECT_EQ(defaults.duelActivity, 0);
  EXPECT_EQ(defaults.leastLevel, 1);
  EXPECT_FALSE(defaults.familyWarPhase) << "the stored phase stays";
  EXPECT_FALSE(defaults.announce);
  EXPECT_EQ(defaults.joinFamily, "");
  EXPECT_EQ(defaults.loginKey, "") << "no key unless the settings give one";
}

TEST(OptionsTest, TheNightmareIsClosedOpenOnceADayOrOpenToEveryVisit) {
  struct Case {
    const char* value;
    bool open;
    bool daily;
  };
  // Two flags come out of one digit: 1 opens the tower and keeps the daily limit, 2 opens it and
  // lifts the limit. With 0 the daily flag stays true although the tower is closed.
  for (const Case c : {Case{"0", false, true}, Case{"1", true, true}, Case{"2", true, false}}) {
    const Options o = Options::parse({"--nightmare", c.value});
    EXPECT_EQ(o.nightmareOpen, c.open) << c.value;
    EXPECT_EQ(o.nightmareDaily, c.daily) << c.value;
  }
}

TEST(OptionsTest, TheLoginKeyComesFromTheClientsSettingsFile) {
  support::TempDir dir;
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the file
  // before parse opens it.
  std::ofstream(dir / "good.json") << R"({"login_key": "secret-key", "web_port": 80})";
  EXPECT_EQ(Options::parse({"--settings", (dir / "good.json").string()}).loginKey, "secret-key");
  std::ofstream(dir / "keyless.json") << R"({"web_port": 80})";
  // Cut off after the key, so the text is invalid JSON that still contains the key. An error
  // message quoting its input would reveal it, which the catch block below rules out.
  std::ofstream(dir / "broken.json") << R"({"login_key": "secret-key",)";
  std::ofstream(dir / "empty.json") << R"({"login_key": ""})";
  for (const char* file : {"keyless.json", "broken.json", "empty.json", "missing.json"}) {
    try {
      Options::parse({"--settings", (dir / file).string()});
      // Reached when parse returns without throwing. An exception of another type is not caught
      // here and fails the test as well.
      ADD_FAILURE() << file;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(std::string(error.what()).find("secret-key"), std::string::npos) << file;
    }
  }
}

TEST(OptionsTest, RefusesBadArguments) {
  // Many rows sit one step outside a limit, such as port 65536 or level 201. Values like 80x make
  // sure that a number followed by other characters is refused and not cut short to 80.
  const std::vector<std::vector<std::string>> bad{
      {"--http-port"},
      {"--http-port", "65536"},
      {"--game-port", "-1"},
      {"--game-port", "80x"},
      {"--db", ""},
      {"--verbose"},
      {"--resource-version", "1.0"},
      {"--resource-version", "1.a.3"},
      {"--duel-activity", "17"},
      {"--duel-activity", "24"},
      {"--duel-activity", "19x"},
      {"--least-level", "0"},
      {"--least-level", "201"},
      {"--least-silver", "-1"},
      {"--least-silver", "100000001"},
      {"--family-war-phase", "-2"},
      {"--family-war-phase", "11"},
      {"--announce", "2"},
      {"--join-family", " 家族"},
      {"--nightmare", "3"},
  };
  for (const auto& args : bad) {
    // The message shows just the option's name, so rows that share an option are not told apart by
    // it.
    EXPECT_THROW(Options::parse(args), std::invalid_argument) << args.front();
  }
}

}  // namespace
