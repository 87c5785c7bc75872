/*
 * Holds the addresses and launch parameters of the run and builds resource paths from them.
 * analyze takes in the parameters and fixes the client and assets addresses; before it, assetsUrl
 * is empty and the folder paths lack their root. The parameter accessors read the stored map on
 * each call, so later changes show at once. formatVersion fills a separate table that getVersion
 * searches by path below the assets folder. All of it lives in one State of the current run
 * context.
 */
#include "launcher/URI.h"

#include <algorithm>
#include <charconv>

#include "core/RunContext.h"

namespace launcher {

namespace {

struct State {
  // Kept beside the domain so that setDefaultDomain can tell whether another domain has been
  // chosen.
  std::string defaultDomain = "127.0.0.1";
  std::string domain = "127.0.0.1";
  int serverPort = 8002;
  int webPort = 80;
  std::string clientUrl = "http://127.0.0.1:8080/mclient/";
  std::string fullClientUrl;
  std::string assetsUrl;
  std::string lanPrefix = "192.168.1.";
  std::string outsideUrl;
  URI::LaunchParameters parameters;
  std::map<std::string, std::string> versions;
  bool test = false;
  bool IsRavtPf = false;
};

State& state() { return core::RunContext::current().get<State>(); }

// A launch parameter read as a whole integer; 0 when absent or not a number.
int integerParameter(const std::string& key) {
  const std::string text = URI::parameter(key);
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be a number within int range: "12" gives 12, while "12a", " 12" and
  // "99999999999" give 0. A caller cannot tell these from a real 0.
  return ec == std::errc() && ptr == end ? value : 0;
}

}  // namespace

void URI::analyze(const LaunchParameters& params, const std::string& mainUrl) {
  State& s = state();
  // Stored first, because parameter() below reads from this map. The whole map is replaced, so a
  // name, hash or time set earlier is lost unless params carries it.
  s.parameters = params;
  const std::string clientIp = parameter("client_ip");
  // A value of up to three characters is the last part of a LAN address and is put behind
  // lanPrefix, so "25" becomes lanPrefix + "25". A longer one is used as the host itself. A
  // different prefix must therefore be set before this call.
  if (!clientIp.empty())
    s.clientUrl = "http://" + (clientIp.size() > 3 ? clientIp : s.lanPrefix + clientIp);
  s.assetsUrl = "assets/";
  s.fullClientUrl = s.clientUrl;
  // A relative client address says nothing about the host, so the full one is taken from the main
  // movie's own address, cut just before its file name. Without the marker the whole address is
  // used.
  if (s.clientUrl == "./" && !mainUrl.empty()) {
    const std::string marker = std::string("Main") + MOVIE_SUFFIX + "?";
    const auto cut = mainUrl.find(marker);
    s.fullClientUrl = cut == std::string::npos ? mainUrl : mainUrl.substr(0, cut);
  }
  if (s.IsRavtPf) {
    s.clientUrl = s.outsideUrl;
    s.fullClientUrl = s.outsideUrl;
  }
}

bool URI::test() { return state().test; }
void URI::setTest(bool value) { state().test = value; }
bool URI::IsRavtPf() { return state().IsRavtPf; }

void URI::setDefaultDomain(const std::string& host) {
  State& s = state();
  // Compared before the default changes: a domain still equal to the old default follows the new
  // one, while one chosen through setDomain stays.
  if (s.domain == s.defaultDomain) s.domain = host;
  s.defaultDomain = host;
}

void URI::setResourceServer(const std::string& baseUrl) {
  // The base must end with a slash, as the folder name is simply appended. fullClientUrl keeps its
  // value until the next analyze.
  state().clientUrl = baseUrl + "mclient/";
}
void URI::setLanPrefix(const std::string& prefix) { state().lanPrefix = prefix; }
const std::string& URI::lanPrefix() { return state().lanPrefix; }
void URI::setOutsidePlatformUrl(const std::string& url) { state().outsideUrl = url; }

const std::string& URI::domain() { return state().domain; }
void URI::setDomain(const std::string& host) { state().domain = host; }
// Presence decides, not content: an "ip" parameter that is present but empty gives an empty
// address.
std::string URI::ip() { return hasParameter("ip") ? parameter("ip") : domain(); }

int URI::port() {
  const int value = integerParameter("port");
  // An absent, malformed or zero port parameter falls back to the configured server port.
  return value != 0 ? value : serverPort();
}

int URI::serverPort() { return state().serverPort; }
void URI::setServerPort(int port) { state().serverPort = port; }

std::string URI::webUrl() {
  const State& s = state();
  // Port 80 is the HTTP default and is left out; 8081 would add ":8081". The result has no
  // trailing slash.
  return "http://" + s.domain + (s.webPort == 80 ? "" : ":" + std::to_string(s.webPort));
}

void URI::setWebPort(int port) { state().webPort = port; }
std::string URI::domainName() { return parameter("domainName"); }
const std::string& URI::clientUrl() { return state().clientUrl; }
void URI::setClientUrl(const std::string& url) { state().clientUrl = url; }
const std::string& URI::fullClientUrl() { return state().fullClientUrl; }
std::string URI::fullAssetsUrl() { return fullClientUrl() + "assets/"; }
const std::string& URI::assetsUrl() { return state().assetsUrl; }

const URI::LaunchParameters& URI::parameters() { return state().parameters; }

// Gives "" for a missing key without adding it to the map; hasParameter tells a missing key from
// an empty value.
std::string URI::parameter(const std::string& key) {
  const auto& params = state().parameters;
  const auto it = params.find(key);
  return it == params.end() ? std::string() : it->second;
}

bool URI::hasParameter(const std::string& key) { return state().parameters.count(key) != 0; }

std::string URI::playerName() { return parameter("player_name"); }
// Written into the launch parameters, so parameters() shows the new value as well.
void URI::setPlayerName(const std::string& value) { state().parameters["player_name"] = value; }
std::string URI::hashCode() { return parameter("hash_code"); }
void URI::setHashCode(const std::string& value) { state().parameters["hash_code"] = value; }
std::string URI::time() { return parameter("time"); }
void URI::setTime(const std::string& value) { state().parameters["time"] = value; }
std::string URI::serverName() { return parameter("server_name"); }
std::string URI::serverUrl() { return parameter("server_url"); }
std::string URI::webSiteUrl() { return parameter("website"); }
std::string URI::bbsUrl() { return parameter("bbs"); }

std::string URI::reportDir() {
  return hasParameter("reportDir") ? parameter("reportDir") : "vorn_demo/assets/CombatReport/";
}

std::string URI::bugUrl() { return parameter("bug"); }
std::string URI::bugListUrl() { return parameter("bug_list_url"); }
std::string URI::vipInfoUrl() { return parameter("vip_info"); }
std::string URI::sourceUrl() { return parameter("source"); }
int URI::regdate() { return integerParameter("regdate"); }
std::string URI::publish() { return parameter("publish"); }
// True only when the text parses to 1; an absent or malformed value counts as false, as in the two
// flags below.
bool URI::nonKid() { return integerParameter("non_kid") == 1; }
bool URI::vipHidden() { return integerParameter("vip_hidden") == 1; }
bool URI::isGM() { return integerParameter("gm") == 1; }
std::string URI::gmUrl() { return parameter("gm_url"); }

// When escaped, puts a backslash before each dot, hyphen and square bracket, so "[s1.x]" becomes
// "\[s1\.x\]". Other characters pass unchanged.
std::string URI::nickNameSuffix(bool escaped) {
  const std::string suffix = parameter("nickname_suffix");
  if (!escaped) return suffix;
  std::string out;
  for (char c : suffix) {
    if (c == '.' || c == '-' || c == '[' || c == ']') out += '\\';
    out += c;
  }
  return out;
}

// Joins without adding a separator, so each name passed in carries its own closing slash.
std::string URI::folder(const char* name) { return assetsUrl() + name; }

std::string URI::addonsUrl() { return folder("addons/"); }
std::string URI::townUrl() { return folder("map/town/"); }
std::string URI::soundUrl() { return folder("map/sound/"); }
std::string URI::soundEffectUrl() { return folder("sound_effect/"); }
std::string URI::mapUrl() { return folder("map/"); }
std::string URI::getMapUrl() { return folder("map/"); }
std::string URI::missionUrl() { return folder("map/mission/"); }
std::string URI::sportUrl() { return folder("map/sport/"); }
std::string URI::worldBossUrl() { return folder("map/world_boss/"); }
std::string URI::missionIconUrl() { return folder("icons/mission/"); }
std::string URI::roleIconUrl() { return folder("icons/role/"); }
std::string URI::goodsIconUrl() { return folder("icons/goods/"); }
std::string URI::goodsIconFile(const std::string& icon) {
  // Accepts only ASCII letters, digits, underscore and hyphen. With slashes and dots refused, the
  // name cannot point to another folder: "sword_01" gives "sword_01.jpg" under the goods folder,
  // while "a/b" and "" give an empty result that callers must expect.
  const bool plain = !icon.empty() && std::all_of(icon.begin(), icon.end(), [](char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
  return plain ? goodsIconUrl() + icon + ".jpg" : std::string{};
}
std::string URI::monsterIconUrl() { return folder("icons/monster/"); }
std::string URI::commonIconUrl() { return folder("icons/common/"); }
std::string URI::npcIconUrl() { return folder("icons/npc/"); }
std::string URI::boxIconUrl() { return folder("icons/box/"); }
std::string URI::skillIconUrl() { return folder("icons/skill/"); }
std::string URI::buffIconUrl() { return folder("icons/buff/"); }
std::string URI::lingshiIconUrl() { return folder("icons/lingshi/"); }
std::string URI::specialIconUrl() { return folder("icons/special/"); }
std::string URI::fateUrl() { return folder("icons/fate/"); }
std::string URI::researchIconUrl() { return folder("icons/research/"); }
std::string URI::farmIconUrl() { return folder("icons/farm/"); }
std::string URI::activityUrl() { return folder("icons/activity/"); }
std::string URI::queueUrl() { return folder("icons/queue/"); }
std::string URI::triggerUrl() { return folder("icons/trigger/"); }
std::string URI::vodaiIconUrl() { return folder("icons/vodai/"); }
std::string URI::familyIconUrl() { return folder("icons/family/"); }
std::string URI::mingPaiIconUrl() { return folder("icons/mingpai/"); }
std::string URI::chessIconUrl() { return folder("icons/chess/"); }
std::string URI::effectsUrl() { return folder("roles/effects/"); }
std::string URI::screenUrl() { return folder("roles/screen/"); }
std::string URI::bossUrl() { return folder("roles/boss/"); }
std::string URI::avatarUrl() { return folder("roles/avatar/"); }
std::string URI::stuntsUrl() { return folder("roles/stunts/"); }
std::string URI::portalUrl() { return folder("roles/portal/"); }
std::string URI::iconsUrl() { return folder("roles/icons/"); }
std::string URI::chooseRolesUrl() { return folder("roles/super_sport/"); }
std::string URI::warRolesUrl() { return folder("roles/war/"); }
std::string URI::homeEffectsUrl() { return folder("home/effect/"); }
std::string URI::getHomeUrl() { return folder("home/"); }
std::string URI::dramaUrl() { return folder("drama/"); }

std::string URI::getRoleIconUrl(const std::string& name) { return iconsUrl() + name + ".jpg"; }
std::string URI::getGoodsIconUrl(const std::string& id) { return goodsIconUrl() + id + ".png"; }

std::string URI::getDeployEffectUrl(const std::string& id) {
  return assetsUrl() + "deploy_effect/" + id + MOVIE_SUFFIX;
}

// Reads lines of the form path|version into the table. Entries are added to those already there,
// and a repeated path takes the later version.
void URI::formatVersion(const std::string& text) {
  auto& versions = state().versions;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(start, end - start);
    const auto bar = line.find('|');
    // Exactly one bar is required, so blank lines and lines with two bars are skipped.
    if (bar != std::string::npos && line.find('|', bar + 1) == std::string::npos)
      versions[line.substr(0, bar)] = line.substr(bar + 1);
    if (end == text.size()) break;
    // CR LF counts as one line break, a lone CR or LF as another. The end of the text was handled
    // above, so a character at this position exists.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
}

std::string URI::getVersion(const std::string& path) {
  std::string key = path;
  const std::string& root = assetsUrl();
  if (!root.empty()) {
    const auto at = key.find(root);
    // Removes the first occurrence of the assets root: "assets/map/a.jpg" becomes "map/a.jpg".
    if (at != std::string::npos) key.erase(at, root.size());
  }
  // The table's keys need a leading slash to match, as in "/map/a.jpg". A path without an entry
  // gives an empty version.
  key = "/" + key;
  const auto& versions = state().versions;
  const auto it = versions.find(key);
  return it == versions.end() ? std::string() : it->second;
}

}  // namespace launcher
