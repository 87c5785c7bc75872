#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/CustomObject.h"
#include "platform/formats/Xml.h"

namespace launcher {

// The client's configuration values: screen size and scale, the values the game document and
// the login pass to each other, the game configuration document, the login signing key and
// the constants of the browser edition. Static; its values are the run's (see RunContext).
//
// Secrets (the login signing key, the store-platform SDK keys) come from the settings and are
// never logged or written anywhere by the client.
class Config {
 public:
  // What the settings file (JSON) may hold; every field but the login key has a development
  // default.
  struct Settings {
    std::string loginKey;     // "login_key": 32 hexadecimal digits, a secret; empty: unset
    std::string kuGameId;     // "ku_game_id": the first edition's channel game id
    std::string kuAppKey;     // "ku_app_key": 32 lower-case hex digits, a secret
    std::string poAppKey;     // "po_app_key": 16 lower-case hex digits, a secret
    std::string poAppSecret;  // "po_app_secret": 32 letters and digits, a secret
    std::string serverHost;   // "server_host": the game server's host
    int serverPort = 8002;    // "server_port"
    int webPort = 80;         // "web_port": the game host's web port (customer service)
    std::string resourceUrl;  // "resource_url": the resource server's base, ending in "/"
    std::string lanPrefix;    // "lan_prefix": completed by short "ip" and "client_ip" values
    std::string privateHost;  // "private_host": the private-network host of the web edition
    std::string outsideUrl;   // "outside_url": the outside platform's image host
  };

  // --- Settings
  static Settings defaultSettings();
  // Takes the known keys of a JSON object over the current settings and hands the addresses
  // to URI. Returns an error text (never holding a value) for a bad object; nothing changes then.
  static std::string applySettings(const nlohmann::json& values);
  // As applySettings, reading the file first.
  static std::string loadSettingsFile(const std::filesystem::path& file);
  static const Settings& settings();

  // --- Screen
  static int& ScreenRX();
  static int& ScreenRY();
  static constexpr int TargetScreenRX = 800;
  static constexpr int TargetScreenRY = 480;
  static double MapScaleX() { return double(ScreenRX()) / TargetScreenRX; }
  static double MapScaleY() { return double(ScreenRY()) / TargetScreenRY; }

  // --- Values passed between the game document and the login
  // Keys: "serverid", "uid", "pogame_uid", "time", "mac", "ip".
  static std::map<std::string, std::string>& Parameters();
  static std::string& USER_ID();
  static platform::Xml& GAME_CONFIG();
  // The first section of that name in GAME_CONFIG; an empty node when there is none.
  static pugi::xml_node section(std::string_view name);
  // A section that a reader walks at start: raises std::runtime_error naming it when the
  // game configuration lacks it.
  static pugi::xml_node requiredSection(std::string_view name);
  // The `row` rows of the section that a reader walks at start (requiredSection), each with
  // the attributes of `format` copied as texts, by the integer value of the attribute `key`;
  // a later row of the same key replaces an earlier one.
  static std::map<int, core::CustomObject::Record> recordsBy(
      std::string_view sectionName, std::string_view row, const std::string& key,
      const std::vector<std::string>& format);
  static const std::string& KEY() { return settings().loginKey; }

  // --- Constants
  static constexpr bool EnableWarIgnoreButton = false;
  static constexpr bool EnableDomainSelector = true;
  static constexpr bool EnableProtocolHelper = true;
  static const std::string& GameServerDomain() { return settings().privateHost; }
  static constexpr int GameServerPort = 8889;
  static constexpr const char* GameVersion = "20110422";
  static std::string ResourcesPathPrefix();
  static std::string ResourcesPathPrefix1();
  static constexpr const char* REPORT_DIR = "vorn_demo/assets/CombatReport/";
  static constexpr bool USE_ENCODE_MOVIE = false;
  // `PORT` of the web bootstrap.
  static constexpr const char* PORT = ":8080/";

 private:
  struct State;
  static State& state();
  static void publish();
};

}  // namespace launcher
