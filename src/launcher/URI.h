#pragma once

#include <map>
#include <string>

namespace launcher {

// The client's address table: launch parameters, the game server's address, the client base
// address that resources download from, the asset root with its folders and the movie suffix.
// Static; its values are the run's (see RunContext). Values marked as settings come from
// Config::applySettings.
class URI {
 public:
  using LaunchParameters = std::map<std::string, std::string>;

  static constexpr const char* MOVIE_SUFFIX = VORN_MOVIE_SUFFIX;
  // The videos that drama movies play (VP8 in WebM), and the folder of the drama movies
  // under dramaUrl().
  static constexpr const char* VIDEO_SUFFIX = VORN_VIDEO_SUFFIX;
  static constexpr const char* MOVIE_DIR = "movie/";

  // --- Set-up
  // Takes the launch parameters and sets the client and asset addresses. `mainUrl` is the
  // address of the game movie, used only when the client base address is "./".
  static void analyze(const LaunchParameters& params = {}, const std::string& mainUrl = {});
  // Settings: the game server's host and port, the resource server's base address (with a
  // trailing "/"), the private-network prefix completed by short "client_ip" values, and the
  // outside platform's image host.
  static void setDefaultDomain(const std::string& host);
  static void setResourceServer(const std::string& baseUrl);
  static void setLanPrefix(const std::string& prefix);
  static const std::string& lanPrefix();
  static void setOutsidePlatformUrl(const std::string& url);

  // --- Addresses and switches
  static const std::string& domain();
  static void setDomain(const std::string& host);
  static std::string ip();
  static int port();
  static int serverPort();
  static void setServerPort(int port);
  // The game host's web address, "http://" + domain, with ":" + the web port unless it is 80.
  static std::string webUrl();
  static void setWebPort(int port);
  static std::string domainName();
  static constexpr int policyPort = 843;
  static constexpr int gateWayPort = 10010;
  static constexpr int serverid = 1;
  static const std::string& clientUrl();
  static void setClientUrl(const std::string& url);
  static const std::string& fullClientUrl();
  static std::string fullAssetsUrl();
  static const std::string& assetsUrl();
  static bool test();
  static void setTest(bool value);
  static bool IsRavtPf();

  // --- Launch parameters
  static const LaunchParameters& parameters();
  // The value of a launch parameter, or "" when it is absent.
  static std::string parameter(const std::string& key);
  static bool hasParameter(const std::string& key);
  static std::string playerName();
  static void setPlayerName(const std::string& value);
  static std::string hashCode();
  static void setHashCode(const std::string& value);
  static std::string time();
  static void setTime(const std::string& value);
  static std::string serverName();
  static std::string serverUrl();
  static std::string webSiteUrl();
  static std::string bbsUrl();
  static std::string reportDir();
  static std::string bugUrl();
  static std::string bugListUrl();
  static std::string vipInfoUrl();
  static std::string sourceUrl();
  static int regdate();
  static std::string publish();
  static bool nonKid();
  static bool vipHidden();
  static bool isGM();
  static std::string gmUrl();
  // With `escaped`, ".", "-", "[" and "]" get a backslash so the text can stand in a regex.
  static std::string nickNameSuffix(bool escaped = false);

  // --- Asset folders, each under the asset root
  static std::string addonsUrl();
  static std::string townUrl();
  static std::string soundUrl();
  static std::string soundEffectUrl();
  static std::string mapUrl();
  static std::string getMapUrl();
  static std::string missionUrl();
  static std::string sportUrl();
  static std::string worldBossUrl();
  static std::string missionIconUrl();
  static std::string roleIconUrl();
  static std::string goodsIconUrl();
  // The goods picture of a configured icon name ("<goods folder><icon>.jpg"); "" when the name
  // is empty or holds a character other than A-Z, a-z, 0-9, '_' and '-', so that no name from
  // the configuration reaches outside the folder.
  static std::string goodsIconFile(const std::string& icon);
  static std::string monsterIconUrl();
  static std::string commonIconUrl();
  static std::string npcIconUrl();
  static std::string boxIconUrl();
  static std::string skillIconUrl();
  static std::string buffIconUrl();
  static std::string lingshiIconUrl();
  static std::string specialIconUrl();
  static std::string fateUrl();
  static std::string researchIconUrl();
  static std::string farmIconUrl();
  static std::string activityUrl();
  static std::string queueUrl();
  static std::string triggerUrl();
  static std::string vodaiIconUrl();
  static std::string familyIconUrl();
  static std::string mingPaiIconUrl();
  static std::string chessIconUrl();
  static std::string effectsUrl();
  static std::string screenUrl();
  static std::string bossUrl();
  static std::string avatarUrl();
  static std::string stuntsUrl();
  static std::string portalUrl();
  static std::string iconsUrl();
  static std::string chooseRolesUrl();
  static std::string warRolesUrl();
  static std::string homeEffectsUrl();
  static std::string getHomeUrl();
  static std::string dramaUrl();

  // --- File paths
  static std::string getRoleIconUrl(const std::string& name);
  static std::string getGoodsIconUrl(const std::string& id);
  static std::string getDeployEffectUrl(const std::string& id);

  // --- Version table
  // Lines of "key|version"; other lines are skipped.
  static void formatVersion(const std::string& text);
  static std::string getVersion(const std::string& path);

 private:
  static std::string folder(const char* name);
};

}  // namespace launcher
