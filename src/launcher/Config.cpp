/*
 * Holds the client's configuration for one run and passes the addresses in it on to URI. Settings
 * arrive as JSON: loadSettingsFile parses a file and hands the object to applySettings, which
 * checks a copy, stores it and then calls publish. The accessors return references into one State
 * kept by the current RunContext, so writers and readers share the same values. The section
 * readers work on GAME_CONFIG, which must hold the wanted section before requiredSection or
 * recordsBy runs, or they throw.
 */
#include "launcher/Config.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/RunContext.h"
#include "launcher/URI.h"
#include "platform/formats/Json.h"

namespace launcher {

namespace {

// The text settings, by key. Values are never echoed into error texts: some are secrets.
struct TextSetting {
  const char* key;
  // A pointer to member, so one loop in applySettings can check and fill whichever field the key
  // names.
  std::string Config::Settings::*field;
};

const TextSetting kTextSettings[] = {
    {"login_key", &Config::Settings::loginKey},
    {"ku_game_id", &Config::Settings::kuGameId},
    {"ku_app_key", &Config::Settings::kuAppKey},
    {"po_app_key", &Config::Settings::poAppKey},
    {"po_app_secret", &Config::Settings::poAppSecret},
    {"server_host", &Config::Settings::serverHost},
    {"resource_url", &Config::Settings::resourceUrl},
    {"lan_prefix", &Config::Settings::lanPrefix},
    {"private_host", &Config::Settings::privateHost},
    {"outside_url", &Config::Settings::outsideUrl},
};

// The port settings, by key.
struct PortSetting {
  const char* key;
  int Config::Settings::*field;
};

const PortSetting kPortSettings[] = {
    {"server_port", &Config::Settings::serverPort},
    {"web_port", &Config::Settings::webPort},
};

}  // namespace

struct Config::State {
  Settings settings = defaultSettings();
  // Starting at the target size makes MapScaleX and MapScaleY 1.0 until a caller writes another
  // size.
  int ScreenRX = TargetScreenRX;
  int ScreenRY = TargetScreenRY;
  std::map<std::string, std::string> Parameters;
  std::string USER_ID;
  platform::Xml GAME_CONFIG;
};

Config::State& Config::state() { return core::RunContext::current().get<State>(); }
const Config::Settings& Config::settings() { return state().settings; }
int& Config::ScreenRX() { return state().ScreenRX; }
int& Config::ScreenRY() { return state().ScreenRY; }
std::map<std::string, std::string>& Config::Parameters() { return state().Parameters; }
std::string& Config::USER_ID() { return state().USER_ID; }
platform::Xml& Config::GAME_CONFIG() { return state().GAME_CONFIG; }

// webPort is not set here and keeps the 80 of its member initializer.
Config::Settings Config::defaultSettings() {
  Settings s;
  // Development values that the development server knows; real ones come from the settings.
  // The login signing key has none: it comes only from the settings.
  s.kuGameId = "1001";
  s.kuAppKey = "00000000000000000000000000000000";
  s.poAppKey = "0000000000000000";
  s.poAppSecret = "00000000000000000000000000000000";
  s.serverHost = "127.0.0.1";
  s.serverPort = 8002;
  s.resourceUrl = "http://127.0.0.1:8080/";
  s.lanPrefix = "192.168.1.";
  s.privateHost = "192.168.1.100";
  s.outsideUrl = "http://127.0.0.1:8080/outside/";
  return s;
}

std::string Config::applySettings(const nlohmann::json& values) {
  if (!values.is_object()) return "settings: not a JSON object";
  // Works on a copy of the current settings: an error return halfway leaves the stored ones
  // untouched, and keys missing from the object keep the value they have now, not the default.
  Settings next = state().settings;
  for (const auto& setting : kTextSettings) {
    const auto it = values.find(setting.key);
    if (it == values.end()) continue;
    if (!it->is_string()) return std::string("settings: \"") + setting.key + "\" must be a text";
    next.*setting.field = it->get<std::string>();
  }
  for (const auto& setting : kPortSettings) {
    const auto it = values.find(setting.key);
    if (it == values.end()) continue;
    // The integer test comes first because get would throw on a text. Both 0 and 70000 are
    // refused, and so is 8080.0, which is parsed as a floating-point number.
    if (!it->is_number_integer() || it->get<long long>() < 1 || it->get<long long>() > 65535)
      return std::string("settings: \"") + setting.key + "\" must be a port number";
    next.*setting.field = it->get<int>();
  }
  if (next.resourceUrl.empty() || next.resourceUrl.back() != '/') next.resourceUrl += '/';
  state().settings = std::move(next);
  // Must follow the store, since publish reads settings() and not next.
  publish();
  return {};
}

std::string Config::loadSettingsFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return "settings: cannot read " + file.string();
  std::ostringstream text;
  text << in.rdbuf();
  const auto parsed = platform::Json::parse(text.str());
  if (!parsed.ok()) return "settings: " + file.string() + " is not valid JSON";
  return applySettings(parsed.value);
}

void Config::publish() {
  const Settings& s = settings();
  URI::setDefaultDomain(s.serverHost);
  URI::setServerPort(s.serverPort);
  URI::setWebPort(s.webPort);
  URI::setResourceServer(s.resourceUrl);
  URI::setLanPrefix(s.lanPrefix);
  URI::setOutsidePlatformUrl(s.outsideUrl);
}

std::string Config::ResourcesPathPrefix() { return "http://" + settings().privateHost + PORT; }
std::string Config::ResourcesPathPrefix1() { return std::string("http://127.0.0.1") + PORT; }

pugi::xml_node Config::section(std::string_view name) {
  return platform::Xml::child(GAME_CONFIG().root(), name);
}

pugi::xml_node Config::requiredSection(std::string_view name) {
  const pugi::xml_node found = section(name);
  if (!found) {
    throw std::runtime_error("the game configuration has no section " + std::string(name));
  }
  return found;
}

std::map<int, core::CustomObject::Record> Config::recordsBy(
    std::string_view sectionName, std::string_view row, const std::string& key,
    const std::vector<std::string>& format) {
  std::map<int, core::CustomObject::Record> records;
  for (const auto& node : platform::Xml::rows(requiredSection(sectionName), row)) {
    core::CustomObject::Record record;
    core::CustomObject::listFromXmltoObj(node, record, format);
    // atoi reads leading digits only: "12a" files the row under 12, and a text without digits
    // under 0, where such rows replace each other.
    records[std::atoi(platform::Xml::attribute(node, key).c_str())] = std::move(record);
  }
  return records;
}

}  // namespace launcher
