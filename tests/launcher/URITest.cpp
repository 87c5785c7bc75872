/*
 * Checks how launch parameters and settings turn into the addresses and paths the client uses.
 * URI::analyze takes the parameters of one start, Config::applySettings changes the defaults
 * beneath them, and static getters are then read back. No fixture here resets that state, so a
 * test that expects defaults has to start from an untouched table.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "launcher/Config.h"
#include "launcher/URI.h"
#include "support/TempDir.h"

namespace launcher {
namespace {

TEST(URITest, WithoutLaunchParametersEveryGetterGivesItsDefault) {
  // Read before analyze, so the comparison below shows that a start without parameters leaves the
  // address alone.
  const std::string clientUrl = URI::clientUrl();
  URI::analyze();
  EXPECT_EQ(URI::ip(), URI::domain());
  EXPECT_EQ(URI::domain(), "127.0.0.1");
  EXPECT_EQ(URI::port(), 8002);
  EXPECT_EQ(URI::domainName(), "");
  EXPECT_EQ(URI::reportDir(), "vorn_demo/assets/CombatReport/");
  EXPECT_EQ(URI::clientUrl(), clientUrl);
  EXPECT_EQ(URI::clientUrl(), "http://127.0.0.1:8080/mclient/");
  EXPECT_EQ(URI::assetsUrl(), "assets/");
  EXPECT_EQ(URI::regdate(), 0);
  EXPECT_FALSE(URI::isGM());
  EXPECT_EQ(URI::getVersion("assets/map/town/1.jpg"), "");
}

TEST(URITest, PortParameterCountsOnlyAsANumberOtherThanZero) {
  // The whole text has to be a number, so 12x gives the default just like abc, and 0 counts as not
  // given.
  const std::pair<const char*, int> cases[] = {
      {"0", 8002}, {"abc", 8002}, {"12x", 8002}, {"", 8002}, {"9001", 9001}};
  for (const auto& [value, port] : cases) {
    URI::analyze({{"port", value}});
    EXPECT_EQ(URI::port(), port) << value;
  }
}

TEST(URITest, ClientIpPicksTheHostOrCompletesTheLanPrefix) {
  // A bare 12 is joined to the LAN prefix 192.168.1., while a value with dots is taken as the
  // whole host.
  URI::analyze({{"client_ip", "12"}});
  EXPECT_EQ(URI::clientUrl(), "http://192.168.1.12");
  URI::analyze({{"client_ip", "10.0.0.5"}});
  EXPECT_EQ(URI::clientUrl(), "http://10.0.0.5");
  EXPECT_EQ(URI::fullClientUrl(), "http://10.0.0.5");
  EXPECT_EQ(URI::fullAssetsUrl(), "http://10.0.0.5assets/");
}

TEST(URITest, FlagsReadOnlyTheIntegerOne) {
  // The values are compared as integers: 01 equals 1 and sets its flag, 2 does not.
  URI::analyze({{"gm", "1"}, {"non_kid", "2"}, {"vip_hidden", "01"}, {"ip", "h"}});
  EXPECT_TRUE(URI::isGM());
  EXPECT_FALSE(URI::nonKid());
  EXPECT_TRUE(URI::vipHidden());
  EXPECT_EQ(URI::ip(), "h");
}

TEST(URITest, NickNameSuffixEscapesOnlyDotsDashesAndBrackets) {
  URI::analyze({{"nickname_suffix", "[s1].x.[a-b]*"}});
  EXPECT_EQ(URI::nickNameSuffix(), "[s1].x.[a-b]*");
  // Each doubled backslash in the literal is a single one in the string; the star passes through
  // as it is.
  EXPECT_EQ(URI::nickNameSuffix(true), "\\[s1\\]\\.x\\.\\[a\\-b\\]*");
}

TEST(URITest, PathsUseTheAssetRootAndTheMovieSuffix) {
  URI::analyze();
  EXPECT_STREQ(URI::MOVIE_SUFFIX, ".vmv");
  EXPECT_EQ(URI::getDeployEffectUrl("7"), "assets/deploy_effect/7.vmv");
  EXPECT_EQ(URI::getRoleIconUrl("hero"), "assets/roles/icons/hero.jpg");
  EXPECT_EQ(URI::getGoodsIconUrl("5"), "assets/icons/goods/5.png");
  EXPECT_EQ(URI::soundEffectUrl(), "assets/sound_effect/");
  EXPECT_EQ(URI::chooseRolesUrl(), "assets/roles/super_sport/");
}

TEST(URITest, VersionTableReadsTwoFieldLinesUnderTheKeyWithoutTheAssetRoot) {
  URI::analyze();
  // The text mixes three kinds of line end. The line for b.jpg has three fields and the last line
  // has one, so neither is stored. The key /map/a.jpg is what remains of the path once getVersion
  // has cut off assets.
  URI::formatVersion("/map/a.jpg|3\r\n/map/b.jpg|4|x\r/map/c.jpg|5\nbad");
  EXPECT_EQ(URI::getVersion("assets/map/a.jpg"), "3");
  EXPECT_EQ(URI::getVersion("assets/map/b.jpg"), "");
  EXPECT_EQ(URI::getVersion("assets/map/c.jpg"), "5");
}

TEST(URITest, FreshAddressTableMatchesTheDefaultSettings) {
  const Config::Settings defaults = Config::defaultSettings();
  EXPECT_EQ(URI::domain(), defaults.serverHost);
  EXPECT_EQ(URI::serverPort(), defaults.serverPort);
  // The default resource address already ends in a slash, so only the folder is added.
  EXPECT_EQ(URI::clientUrl(), defaults.resourceUrl + "mclient/");
  EXPECT_EQ(URI::lanPrefix(), defaults.lanPrefix);
}

TEST(ConfigTest, ScaleFollowsTheScreen) {
  EXPECT_DOUBLE_EQ(Config::MapScaleX(), 1.0);
  // The scales are relative to 800 by 480: 1280 / 800 = 1.6 and 720 / 480 = 1.5.
  Config::ScreenRX() = 1280;
  Config::ScreenRY() = 720;
  EXPECT_DOUBLE_EQ(Config::MapScaleX(), 1.6);
  EXPECT_DOUBLE_EQ(Config::MapScaleY(), 1.5);
}

TEST(ConfigTest, SettingsReachTheAddressTable) {
  EXPECT_EQ(Config::KEY(), "") << "no key is built in: it comes only from the settings";
  EXPECT_EQ(URI::webUrl(), "http://127.0.0.1");
  const std::string error =
      Config::applySettings({{"login_key", "ABCDEF0123456789abcdef0123456789"},
                             {"server_host", "10.1.1.1"},
                             {"server_port", 9100},
                             {"web_port", 8081},
                             {"resource_url", "http://res:81"},
                             {"lan_prefix", "10.0.0."}});
  EXPECT_EQ(error, "");
  EXPECT_EQ(Config::KEY(), "ABCDEF0123456789abcdef0123456789");
  EXPECT_EQ(URI::domain(), "10.1.1.1");
  EXPECT_EQ(URI::port(), 9100);
  EXPECT_EQ(URI::webUrl(), "http://10.1.1.1:8081");
  // The address was given without a slash at its end, and one is put in before mclient/.
  EXPECT_EQ(URI::clientUrl(), "http://res:81/mclient/");
  // This has to follow applySettings, so that 7 is joined to the new prefix 10.0.0. and not to the
  // default one.
  URI::analyze({{"client_ip", "7"}});
  EXPECT_EQ(URI::clientUrl(), "http://10.0.0.7");
}

TEST(ConfigTest, BadSettingsChangeNothingAndNeverEchoAValue) {
  // In turn: a key that is no string, a port above 65535, a port given as text, port 0, and an
  // array where an object is needed.
  const nlohmann::json bad[] = {{{"login_key", 5}},
                                {{"server_port", 70000}},
                                {{"server_port", "8002"}},
                                {{"web_port", 0}},
                                nlohmann::json::array({"secret-value"})};
  for (const auto& values : bad) {
    const std::string error = Config::applySettings(values);
    EXPECT_NE(error, "") << values.dump();
    EXPECT_EQ(error.find("secret-value"), std::string::npos);
  }
  // The rejected values must leave no trace. The check also needs a start without a key, unlike
  // the state the test above ends in.
  EXPECT_EQ(Config::settings().loginKey, "");
  EXPECT_EQ(URI::serverPort(), 8002);

  support::TempDir dir;
  // The unnamed stream closes at the end of the statement, so the file is complete before it is
  // loaded. The text breaks off after a comma to make the parser fail; its messages can quote what
  // it last read, hence the search for the value.
  std::ofstream(dir / "bad.json") << "{\"login_key\": \"secret-value\",";
  const std::string error = Config::loadSettingsFile(dir / "bad.json");
  EXPECT_NE(error, "");
  EXPECT_EQ(error.find("secret-value"), std::string::npos);
  std::ofstream(dir / "good.json") << "{\"po_app_secret\": \"Zz09\"}";
  EXPECT_EQ(Config::loadSettingsFile(dir / "good.json"), "");
  EXPECT_EQ(Config::settings().poAppSecret, "Zz09");
}

}  // namespace
}  // namespace launcher
