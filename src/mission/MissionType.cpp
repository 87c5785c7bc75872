#include "mission/MissionType.h"

#include <cstdlib>

#include "launcher/Config.h"

namespace mission {

void MissionType::init() {
  using launcher::Config;
  using platform::Xml;
  chapters_XML = Config::section("chapters");
  CopySceneMonsters_XML = Config::section("CopySceneMonsters");
  const pugi::xml_node section = Config::requiredSection("Scores");
  for (const auto& row : Xml::rows(section, "Score")) {
    const int id = std::atoi(Xml::attribute(row, "id").c_str());
    scores[id] = {id, std::atoi(Xml::attribute(row, "score").c_str()),
                  Xml::attribute(row, "evaluate")};
  }
  Xml::release(section);
}

}  // namespace mission
