#include "mission/MissionType.h"

#include <cstdlib>
#include <string_view>
#include <vector>

#include "launcher/Config.h"
#include "town/TownType.h"

namespace mission {

void MissionType::init() {
  using launcher::Config;
  using platform::Xml;
  chapters_XML = Config::section("chapters");
  missions.clear();
  CopySceneMonsters_XML = Config::section("CopySceneMonsters");
  const pugi::xml_node section = Config::requiredSection("Scores");
  for (const auto& row : Xml::rows(section, "Score")) {
    const int id = std::atoi(Xml::attribute(row, "id").c_str());
    scores[id] = {id, std::atoi(Xml::attribute(row, "score").c_str()),
                  Xml::attribute(row, "evaluate")};
  }
  Xml::release(section);
}

const core::CustomObject::Record& MissionType::getMission(int id) {
  const auto cached = missions.find(id);
  if (cached != missions.end()) return cached->second;
  static const std::vector<std::string> names = {
      "id",       "name",  "url",      "desc",  "type", "preChapter", "nextChapter", "limitmode",
      "limitnum", "money", "prestige", "mapid", "item", "sound",      "monst1",      "icon"};
  core::CustomObject::Record& record = missions[id];
  for (const std::string& name : names) record[name];
  for (const pugi::xml_node row : platform::Xml::rowsWhere(chapters_XML, "id", id)) {
    if (std::string_view(row.name()) != "chapter") continue;
    core::CustomObject::listFromXmltoObj(row, record, names);
    break;
  }
  return record;
}

std::string MissionType::getMissionSign(int id, bool inWar) {
  const core::CustomObject::Record& mission = getMission(id);
  std::string sign;
  if (std::atoi(mission.at("type").c_str()) == 3) {
    sign = "JiaZu";
  } else {
    sign = town::TownType::getSign(std::atoi(mission.at("mapid").c_str()));
    sign += "/" + mission.at("url");
  }
  if (inWar) sign += "/war_icon.png";
  return sign;
}

int MissionType::getTownIdByMissionId(int id) {
  return std::atoi(getMission(id).at("mapid").c_str());
}

bool MissionType::isHeroMission(int id) {
  return std::atoi(getMission(id).at("type").c_str()) == 2;
}

}  // namespace mission
