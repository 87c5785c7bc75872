#include "town/TownType.h"

#include <algorithm>
#include <cstdlib>

#include "core/RunContext.h"
#include "launcher/Config.h"

namespace town {

namespace {

struct State {
  std::map<int, TownType::Record> towns;
};

State& state() { return core::RunContext::current().get<State>(); }

}  // namespace

void TownType::init() {
  const auto read = launcher::Config::recordsBy(
      "towns", "town", "id", {"id", "name", "url", "desc", "type", "lock", "sound"});
  towns().insert(read.begin(), read.end());
  platform::Xml::release(launcher::Config::section("towns"));
}

std::map<int, TownType::Record>& TownType::towns() { return state().towns; }

const TownType::Record* TownType::getTown(int id) {
  const auto found = towns().find(id);
  return found == towns().end() ? nullptr : &found->second;
}

std::string TownType::getName(int id) {
  const Record* town = getTown(id);
  return town ? town->at("name") : std::string();
}

std::string TownType::getSign(int id) {
  const Record* town = getTown(id);
  return town ? town->at("url") : std::string();
}

int TownType::getIdBySign(const std::string& sign) {
  for (const auto& [id, town] : towns()) {
    if (town.at("url") == sign) return id;
  }
  return 0;
}

std::string TownType::getNameBySign(const std::string& sign) { return getName(getIdBySign(sign)); }

std::vector<int> TownType::getIdByType(int type) {
  std::vector<int> ids;
  for (const auto& [id, town] : towns()) {
    if (number(town, "type") == type) ids.push_back(id);
  }
  return ids;
}

std::vector<const TownType::Record*> TownType::getOpenTownList(int playerLevel) {
  std::vector<const Record*> open;
  for (const auto& [id, town] : towns()) {
    const int lock = number(town, "lock");
    if (lock == ALWAYS_OPEN || lock <= playerLevel) open.push_back(&town);
  }
  std::stable_sort(open.begin(), open.end(), [](const Record* a, const Record* b) {
    return number(*a, "lock") < number(*b, "lock");
  });
  return open;
}

int TownType::number(const Record& town, const std::string& name) {
  const auto found = town.find(name);
  return found == town.end() ? 0 : std::atoi(found->second.c_str());
}

}  // namespace town
